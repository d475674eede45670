#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Naht.h"

namespace zolmira {

enum class Dateiauswahlart { Oeffnen, Speichern };

// What a file dialog asks, set before each use.
struct Dateiauswahl {
    Dateiauswahlart art = Dateiauswahlart::Oeffnen;
    // Empty: the platform's title ("Öffnen", "Speichern unter").
    QString titel;
    // Qt's form, the patterns in brackets: "Wortdateien (*.txt)", "PNG-Bild (*.png)".
    QStringList filter;
    // Added to a typed name without one ("txt", no dot). Empty: the suffix of the chosen
    // filter's first pattern.
    QString standardendung;
    // Where the dialog opens; a relative folder is resolved against the current directory.
    QString anfangsordner;
    // The name the dialog proposes.
    QString vorschlag;
    // Saving onto an existing file asks first.
    bool ueberschreibenBestaetigen = true;
};

// The user's choice: the file's full name and the filter in force when it was chosen.
struct Dateiwahl {
    QString datei;
    int filter = 0;
};

// Where the file dialogs are shown: Qt's dialogs, or whatever a test puts in their place.
class Dateiauswahlanzeige {
  public:
    virtual ~Dateiauswahlanzeige() = default;
    // Shows the dialog modally; nothing when the user cancels.
    virtual std::optional<Dateiwahl> waehlen(const Dateiauswahl& auswahl) = 0;
};

Dateiauswahlanzeige& echteDateiauswahlanzeige();
// The instance that every file dialog of the program goes through, and its replacement in
// tests.
using Dateiauswahlnaht = Naht<Dateiauswahlanzeige, echteDateiauswahlanzeige>;
inline Dateiauswahlanzeige& dateiauswahlanzeige() { return Dateiauswahlnaht::aktuell(); }
using DateiauswahlanzeigeErsetzen = Dateiauswahlnaht::Ersetzen;

// A file dialog of a window: its settings, and the name last chosen in it, which it
// proposes the next time.
class Dateidialog {
  public:
    // True when the user chose a file; its name is then in dateiname.
    bool ausfuehren();

    Dateiauswahl einstellungen;
    QString dateiname;
    int filter = 0;
};

}  // namespace zolmira
