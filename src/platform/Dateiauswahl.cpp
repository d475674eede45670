#include "platform/Dateiauswahl.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace zolmira {

namespace {

// "*.png" in "PNG-Bild (*.png)" gives "png"; a filter without such a pattern gives nothing.
QString endungDesFilters(const QString& filter) {
    static const QRegularExpression muster(R"(\(\*\.(\w+))");
    return muster.match(filter).captured(1);
}

class QtDateiauswahlanzeige : public Dateiauswahlanzeige {
  public:
    std::optional<Dateiwahl> waehlen(const Dateiauswahl& auswahl) override {
        QFileDialog dialog(QApplication::activeWindow());
        const bool speichern = auswahl.art == Dateiauswahlart::Speichern;
        dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A typed name of a file that does not exist is let through; opening it tells why not.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !auswahl.ueberschreibenBestaetigen);
        if (!auswahl.titel.isEmpty()) dialog.setWindowTitle(auswahl.titel);
        dialog.setNameFilters(auswahl.filter);
        endungFolgen(dialog, auswahl);
        if (!auswahl.anfangsordner.isEmpty()) {
            dialog.setDirectory(QDir::current().absoluteFilePath(auswahl.anfangsordner));
        }
        if (!auswahl.vorschlag.isEmpty()) dialog.selectFile(auswahl.vorschlag);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return Dateiwahl{dialog.selectedFiles().front(),
                         static_cast<int>(std::max<qsizetype>(
                             0, auswahl.filter.indexOf(dialog.selectedNameFilter())))};
    }

  private:
    static void endungFolgen(QFileDialog& dialog, const Dateiauswahl& auswahl) {
        if (!auswahl.standardendung.isEmpty()) {
            dialog.setDefaultSuffix(auswahl.standardendung);
            return;
        }
        if (auswahl.filter.isEmpty()) return;
        dialog.setDefaultSuffix(endungDesFilters(auswahl.filter.front()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) {
                             dialog.setDefaultSuffix(endungDesFilters(filter));
                         });
    }
};

Dateiauswahlanzeige*& aktuelleAnzeige() {
    static Dateiauswahlanzeige* anzeige = &echteDateiauswahlanzeige();
    return anzeige;
}

}  // namespace

Dateiauswahlanzeige& echteDateiauswahlanzeige() {
    static QtDateiauswahlanzeige anzeige;
    return anzeige;
}

Dateiauswahlanzeige& dateiauswahlanzeige() { return *aktuelleAnzeige(); }

DateiauswahlanzeigeErsetzen::DateiauswahlanzeigeErsetzen(Dateiauswahlanzeige& ersatz)
    : vorher_(aktuelleAnzeige()) {
    aktuelleAnzeige() = &ersatz;
}

DateiauswahlanzeigeErsetzen::~DateiauswahlanzeigeErsetzen() { aktuelleAnzeige() = vorher_; }

bool Dateidialog::ausfuehren() {
    Dateiauswahl auswahl = einstellungen;
    if (!dateiname.isEmpty()) auswahl.vorschlag = dateiname;
    const auto wahl = dateiauswahlanzeige().waehlen(auswahl);
    if (!wahl) return false;
    dateiname = wahl->datei;
    filter = wahl->filter;
    return true;
}

}  // namespace zolmira
