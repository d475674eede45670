#pragma once

#include <QMainWindow>
#include <QPoint>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ansicht.h"
#include "engine/Kastenspeicher.h"
#include "engine/Kurvendefinition.h"
#include "engine/Verlauf.h"
#include "files/Definitionsdatei.h"
#include "platform/Dateiauswahl.h"
#include "platform/Maus.h"
#include "ui/Bild.h"
#include "ui/Kurvenlauf.h"
#include "ui/Laufordnung.h"

class QAction;
class QMenu;
class QMouseEvent;
class QWheelEvent;

namespace zolmira {

class Spaltenmenue;
class TKatalogUebersicht;

// The selection rectangle; all -1: no selection.
struct Auswahlrechteck {
    std::int32_t X1 = -1;
    std::int32_t Y1 = -1;
    std::int32_t X2 = -1;
    std::int32_t Y2 = -1;

    bool operator==(const Auswahlrechteck&) const = default;
};

// An entry of a catalogue menu as the catalogue overview shows it.
struct Katalogeintrag {
    // Triggering it is the pick, as a click in the menu.
    QAction* punkt = nullptr;
    // As the menu shows it.
    QString name;
    // The file that the pick reads.
    std::filesystem::path datei;
};

// The entries of one catalogue menu under its title without the access letter.
struct Katalog {
    QString name;
    std::vector<Katalogeintrag> eintraege;
};

// What undo puts back: the definition, the figure's name with the depth it came with, and
// the caption.
struct Fensterstand {
    Kurvendefinition definition;
    QString figurenname;
    std::int32_t namenstiefe = 0;
    QString titel;

    bool operator==(const Fensterstand&) const = default;
};

// What a state costs in the undo history.
std::size_t fensterstandGroesse(const Fensterstand& stand);

// The main window: the picture, the menu and the commands that belong to the window itself.
// It owns the one curve definition.
class TKurven : public QMainWindow {
    Q_OBJECT

  public:
    TKurven();

    // The client area, which Bild always fills.
    int clientBreite() const;
    int clientHoehe() const;
    // The figure's name, and the caption "Zolmira (" + name + ")".
    void figurBenennen(const QString& name);
    const QString& figurenname() const { return figurenname_; }
    // The caption again after a change of Tiefe: "Zolmira (name, Tiefe n)" while the depth
    // differs from the one the name came with.
    void titelAuffrischen();
    // The same, but only where the caption already shows a depth: OK leaves the caption as
    // it was unless a depth step or an undo put a depth into it.
    void tiefeImTitelAuffrischen();
    // Runs steps that change the definition or the caption; the state before them is kept
    // for undo if they changed anything, also when they fail halfway. The steps must not
    // serve events, so that changes made meanwhile cannot come between.
    void aendern(const std::function<void()>& schritte);
    Ereignisbedienung& ereignisbedienung() { return lauf_.ereignisbedienung(); }

    // Handlers; the Click handlers can be called from any other handler.
    void FormCreate();
    // The drawing run of the current definition, under the rules of Laufordnung; reports its
    // own failure.
    void StartClick();
    void NeuClick();
    void QuitClick();
    void FormKeyPress(QChar zeichen);
    void EndeClick();
    void FormCloseQuery(bool& darfSchliessen);
    void FormResize();
    void ParameterClick();
    // Undo and redo of the definition's changes (KurvenVerlauf.cpp).
    void RueckgaengigClick();
    void WiederherstellenClick();
    // Tiefe one up or down within the parameter dialog's range, then a drawing run.
    void TiefePlusClick();
    void TiefeMinusClick();
    // The growth window, modal.
    void WachstumClick();
    // A drawing run of the definition at another depth, which the definition keeps.
    void tiefeZeichnen(std::int32_t tiefe);
    void InfoClick();
    void HinweiseClick();
    // Loading, saving and the catalogue menus (KurvenDateien.cpp).
    void LadenClick();
    // The rest of "&Laden" once the file is chosen: the file named in DateiLesen is read,
    // checked by the size rule, named in the caption and taken over.
    void gewaehlteDateiLaden();
    // The same for a file named by the system's bytes.
    void dateiLaden(const std::filesystem::path& datei);
    void SpeichernClick();
    // The definition as the text of its file on the clipboard, and back.
    void DefinitionKopierenClick();
    void DefinitionEinfuegenClick();
    // The picture as a PNG or SVG file (KurvenExport.cpp).
    void BildExportierenClick();
    // Names the figure after its file, takes DefZeilen over into the definition and the
    // parameter dialog, and draws: the rest of a load and of a catalogue pick.
    void ZeilenUebernehmen(const QString& name);
    void KatalogeFuellen();
    void LGClick(QAction* sender);
    void LG2Click(QAction* sender);
    // The entries of both catalogue menus, in their order.
    std::vector<Katalog> kataloge() const;
    // The catalogue overview, not modal; made at its first opening.
    void KatalogUebersichtClick();
    // The selection rectangle over Bild and its copy to the clipboard.
    void BildMouseDown(Maustaste taste, Umschaltzustand zustand, std::int32_t X, std::int32_t Y);
    void BildMouseMove(Umschaltzustand zustand, std::int32_t X, std::int32_t Y);
    void BildMouseUp(Maustaste taste, Umschaltzustand zustand, std::int32_t X, std::int32_t Y);
    void AblageClick();
    // The view (KurvenAnsicht.cpp): "Bild einpassen", zooming and moving the figure.
    void BildEinpassenClick();
    void VergroessernClick();
    void VerkleinernClick();
    void EinpassenClick();
    void OriginalgroesseClick();
    // The figure scaled by faktor about the picture point (x, y), and drawn again.
    void BildZoomen(double faktor, double x, double y);
    // The figure moved by (dx, dy) pixels, and drawn again.
    void BildVerschieben(int dx, int dy);

    // Controls.
    Bildanzeige* Bild;
    QMenu* Datei;
    QAction* Start;
    QAction* N8;
    QAction* Neu;
    QAction* Rueckgaengig;
    QAction* Wiederherstellen;
    QAction* Quit;
    QAction* Zwischenablage;
    QAction* DefinitionKopieren;
    QAction* DefinitionEinfuegen;
    QAction* N5;
    QAction* Laden;
    QAction* KatalogUebersicht;
    QAction* Speichern;
    QAction* BildExportieren;
    QAction* N1;
    QAction* Ende;
    QAction* Parameter;
    Spaltenmenue* LG;
    Spaltenmenue* LG2;
    QMenu* Option;
    // "Speicher anzeigen": a checkable item, so clicking it inverts its mark.
    QAction* Anzeige;
    // "Bild einpassen": every run fits the figure into the picture; remembered across starts.
    QAction* BildEinpassen;
    QMenu* Ansichtsmenue;
    QAction* Vergroessern;
    QAction* Verkleinern;
    QAction* Einpassen;
    QAction* Originalgroesse;
    QAction* N10;
    QAction* TiefePlus;
    QAction* TiefeMinus;
    QAction* N11;
    QAction* Wachstum;
    QMenu* Hilfe;
    QAction* Info;
    QAction* N2;
    QAction* Hinweise;
    Dateidialog DateiLesen;
    Dateidialog DateiSpeichern;
    Dateidialog DateiExportieren;
    TKatalogUebersicht* Uebersicht = nullptr;

    // Fields.
    Auswahlrechteck Auswahl;
    std::string Startverzeichnis;
    Zeilen DefZeilen;
    Kurvendefinition Definition;
    // The nesting of runs, the abort flag Abbruch and the parameter dialog's OK run.
    Laufordnung Laeufe;
    // How the figure lies in the picture: the identity view until a fit, a zoom or a move.
    Ansicht Figurenansicht;

  protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    // Centres the window on the screen when it is first shown.
    void showEvent(QShowEvent* ereignis) override;
    // Hands the mouse events of Bild to its handlers.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    void menueAnlegen();
    void escapeAnnehmen();
    void dateimenueAnlegen();
    void hilfemenueAnlegen();
    void ansichtmenueAnlegen();
    // A drawing run with the view as it is: no fit, no word display.
    void mitAnsichtZeichnen();
    // A run with one fit, whether "Bild einpassen" is on or not.
    void einmalEinpassen();
    void radBedienen(const QWheelEvent& ereignis);
    // Moving with the middle or right button held: the picture follows the pointer, and the
    // release draws the figure where it was moved.
    void verschiebenBedienen(const QMouseEvent& ereignis);
    QAction* menuepunkt(QMenu& menue, const char* name, const QString& beschriftung,
                        void (TKurven::*handler)() = nullptr, const QKeySequence& taste = {});
    QAction* trennlinie(QMenu& menue, const char* name);
    void befehlVerbinden(QAction& punkt, void (TKurven::*handler)());
    void clientGroesseSetzen(int breite, int hoehe);
    void katalogFuellen(Spaltenmenue& menue, const char* ordnertext,
                        void (TKurven::*handler)(QAction*));
    void katalogWaehlen(Spaltenmenue& menue, const char* ordnertext, QAction* eintrag);
    Fensterstand stand() const;
    void standHerstellen(const Fensterstand& ziel);
    void tiefeSchritt(std::int32_t schritt);
    void mausereignisBedienen(const QMouseEvent& ereignis);
    // Draws the outline of Auswahl with the canvas's current pen and brush.
    void auswahlZeichnen();
    // The pen and brush of the selection outline.
    void umrissstiftSetzen(Leinwand& bild) const;
    // The picture as it shows, without the selection outline.
    Leinwand bildOhneAuswahl() const;

    friend class Kurvenlauf;

    Kurvenlauf lauf_;
    // The box of the figure fitted last: Start again and a new size fit without measuring.
    Kastenspeicher kaesten_;
    // The definition of the last run: a run of another one returns to the identity view.
    Kurvendefinition gezeichnet_;
    // The next run fits once; the next run keeps the view and shows no word.
    bool einmalEinpassen_ = false;
    bool ansichtBehalten_ = false;
    // Where a move with the middle or right button began.
    std::optional<QPoint> verschiebenAb_;
    // Whether the outline of Auswahl is in the picture: a press draws it, "Neu" clears the
    // picture under it and keeps Auswahl.
    bool auswahlImBild_ = false;
    NeuFarbgenerator neuFarben_;
    QString figurenname_;
    // The depth that the named figure came with; the caption shows another one.
    std::int32_t namenstiefe_ = 0;
    // 100 steps of definitions with words of up to 2.5 MiB fit.
    static constexpr std::size_t VerlaufHoechstbytes = std::size_t{256} << 20;
    Verlauf<Fensterstand> verlauf_{&fensterstandGroesse, VerlaufHoechstbytes};
    bool zentriert_ = false;
};

}  // namespace zolmira
