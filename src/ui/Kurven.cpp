/*
 * Builds the main window with its menus and turns menu choices, keys and window events into
 * commands, which run inside befehlAusfuehren. Commands that change the figure work on the one
 * Definition, and drawing is handed to Laeufe, which decides when a run begins. A new size leads
 * through FormResize to a new canvas and a new run. The constructor only prepares the window;
 * FormCreate has to follow, as it sets the first figure, draws it and fills the catalogue menus.
 */
#include "ui/Kurven.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>

#include "platform/Einstellungen.h"
#include "platform/Fehlerbox.h"
#include "platform/Mauszeiger.h"
#include "platform/Meldung.h"
#include "platform/Spaltenmenue.h"
#include "platform/Tastenkuerzel.h"
#include "platform/Zentrieren.h"
#include "ui/Fenster.h"
#include "ui/HilfeRegeln.h"
#include "ui/Info.h"
#include "ui/KatalogUebersicht.h"
#include "ui/Parameter.h"
#include "ui/Wachstum.h"

namespace zolmira {

namespace {

constexpr int StartBreite = 700;
constexpr int StartHoehe = 580;
// The character that a key event carries as its text for Esc.
constexpr char16_t Escape = 27;

}  // namespace

TKurven::TKurven() : Bild(new Bildanzeige(this)), lauf_(*this) {
    setObjectName("Kurven");
    setWindowTitle("Zolmira");
    setCentralWidget(Bild);
    // The menus come before the size, because clientGroesseSetzen adds the height of the filled
    // menu bar.
    menueAnlegen();
    Bild->installEventFilter(this);
    clientGroesseSetzen(StartBreite, StartHoehe);
    // The window itself holds the keyboard focus; the menu bar borrows it in its keyboard mode.
    setFocus();
    escapeAnnehmen();
}

void TKurven::figurBenennen(const QString& name) {
    figurenname_ = name;
    setWindowTitle("Zolmira (" + name + ")");
}

int TKurven::clientBreite() const { return Bild->width(); }

int TKurven::clientHoehe() const { return Bild->height(); }

// The size is meant for the picture alone, so the menu bar's height is added: 700 by 580 with a
// bar 22 high makes a window of 700 by 602.
void TKurven::clientGroesseSetzen(int breite, int hoehe) {
    resize(breite, hoehe + menuBar()->sizeHint().height());
    // Lays the hidden window out now, so that Bild has the client area's size before the
    // create handler draws.
    layout()->activate();
}

// The order of the calls is the order in the menu bar. LG and LG2 stay empty here until
// KatalogeFuellen fills them.
void TKurven::menueAnlegen() {
    dateimenueAnlegen();
    // An action directly in the bar, without a menu below it: a click on it opens the dialog at
    // once.
    Parameter = menuBar()->addAction(QString());
    Parameter->setObjectName("Parameter");
    menuepunktBeschriften(*Parameter, "&Parameter");
    befehlVerbinden(*Parameter, &TKurven::ParameterClick);
    LG = new Spaltenmenue("&L-Grammatiken", this);
    LG->setObjectName("LG");
    menuBar()->addMenu(LG);
    LG2 = new Spaltenmenue("L2-&Grammatiken", this);
    LG2->setObjectName("LG2");
    menuBar()->addMenu(LG2);
    Option = menuBar()->addMenu("&Option");
    Option->setObjectName("Option");
    // Has no handler: being checkable, the item changes its mark by itself when clicked.
    Anzeige = menuepunkt(*Option, "Anzeige", "Speicher anzeigen");
    Anzeige->setCheckable(true);
    // A one-item group that may be empty: the mark is a radio bullet that can be cleared.
    auto* optionsgruppe = new QActionGroup(this);
    optionsgruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    optionsgruppe->addAction(Anzeige);
    BildEinpassen =
        menuepunkt(*Option, "BildEinpassen", "Bild &einpassen", &TKurven::BildEinpassenClick);
    BildEinpassen->setCheckable(true);
    // Sets the remembered mark without running BildEinpassenClick, since setChecked does not emit
    // triggered, the signal that the handlers are connected to.
    BildEinpassen->setChecked(schalterGemerkt(EinpassenSchluessel));
    ansichtmenueAnlegen();
    hilfemenueAnlegen();
}

void TKurven::dateimenueAnlegen() {
    Datei = menuBar()->addMenu("&Datei");
    Datei->setObjectName("Datei");
    Start = menuepunkt(*Datei, "Start", "&Start", &TKurven::StartClick, Qt::CTRL | Qt::Key_S);
    N8 = trennlinie(*Datei, "N8");
    Neu = menuepunkt(*Datei, "Neu", "&Neu", &TKurven::NeuClick);
    Rueckgaengig = menuepunkt(*Datei, "Rueckgaengig", "&Rückgängig", &TKurven::RueckgaengigClick,
                              Qt::CTRL | Qt::Key_Z);
    Wiederherstellen = menuepunkt(*Datei, "Wiederherstellen", "&Wiederherstellen",
                                  &TKurven::WiederherstellenClick, Qt::CTRL | Qt::Key_Y);
    Quit = menuepunkt(*Datei, "Quit", "&Abbruch", &TKurven::QuitClick, Qt::CTRL | Qt::Key_Q);
    Zwischenablage = menuepunkt(*Datei, "Zwischenablage", "&Zwischenablage", &TKurven::AblageClick,
                                Qt::CTRL | Qt::Key_C);
    DefinitionKopieren = menuepunkt(*Datei, "DefinitionKopieren", "Definition &kopieren",
                                    &TKurven::DefinitionKopierenClick);
    DefinitionEinfuegen = menuepunkt(*Datei, "DefinitionEinfuegen", "Definition e&infügen",
                                     &TKurven::DefinitionEinfuegenClick);
    N5 = trennlinie(*Datei, "N5");
    Laden = menuepunkt(*Datei, "Laden", "&Laden", &TKurven::LadenClick, Qt::CTRL | Qt::Key_L);
    KatalogUebersicht =
        menuepunkt(*Datei, "KatalogUebersicht", "Katalog&übersicht...",
                   &TKurven::KatalogUebersichtClick, Qt::SHIFT | Qt::CTRL | Qt::Key_K);
    Speichern = menuepunkt(*Datei, "Speichern", "Speicher&n", &TKurven::SpeichernClick,
                           Qt::CTRL | Qt::Key_N);
    BildExportieren = menuepunkt(*Datei, "BildExportieren", "Bild &exportieren...",
                                 &TKurven::BildExportierenClick, Qt::SHIFT | Qt::CTRL | Qt::Key_E);
    N1 = trennlinie(*Datei, "N1");
    Ende = menuepunkt(*Datei, "Ende", "&Ende", &TKurven::EndeClick, Qt::ALT | Qt::Key_F4);
}

void TKurven::hilfemenueAnlegen() {
    Hilfe = menuBar()->addMenu("&Hilfe");
    Hilfe->setObjectName("Hilfe");
    Info = menuepunkt(*Hilfe, "Info", "&Info", &TKurven::InfoClick);
    N2 = trennlinie(*Hilfe, "N2");
    Hinweise = menuepunkt(*Hilfe, "Hinweise", "&Hinweise", &TKurven::HinweiseClick);
}

// Without a handler the item is left unconnected. The object name is set apart from the caption,
// so the item can be found whatever its text is.
QAction* TKurven::menuepunkt(QMenu& menue, const char* name, const QString& beschriftung,
                             void (TKurven::*handler)(), const QKeySequence& taste) {
    QAction* punkt = menue.addAction(QString());
    punkt->setObjectName(name);
    menuepunktBeschriften(*punkt, beschriftung, taste);
    if (handler != nullptr) befehlVerbinden(*punkt, handler);
    return punkt;
}

QAction* TKurven::trennlinie(QMenu& menue, const char* name) {
    QAction* linie = menue.addSeparator();
    linie->setObjectName(name);
    return linie;
}

// All menu handlers take this way into befehlAusfuehren. With the window as the context object,
// the connection ends when the window does.
void TKurven::befehlVerbinden(QAction& punkt, void (TKurven::*handler)()) {
    connect(&punkt, &QAction::triggered, this,
            [this, handler] { befehlAusfuehren([this, handler] { (this->*handler)(); }); });
}

// Needs the window already laid out, as the start values depend on the client size. The depth is
// noted after they are set, so the caption can tell later changes from it. StartClick reports its
// own failure, so the catalogue menus are filled even if the first drawing fails.
void TKurven::FormCreate() {
    befehlAusfuehren([this] {
        startwerteSetzen(Definition, clientBreite(), clientHoehe());
        figurBenennen("Schneeflockenkurve");
        namenstiefe_ = Definition.Tiefe;
        Definition.Blaetter = false;
        StartClick();
        KatalogeFuellen();
    });
}

void TKurven::StartClick() {
    // Another figure starts where it stands, unless it is fitted anyway.
    if (!(Definition == gezeichnet_)) {
        // Remembered so that Start on the same definition, or a new window size, keeps the zoom
        // and the position; only a changed definition returns to the identity view.
        gezeichnet_ = Definition;
        if (!BildEinpassen->isChecked()) Figurenansicht = {};
    }
    // The run reads Definition when it begins, not when it is asked for, so one that begins later
    // draws the newest state.
    Laeufe.starten(
        [this] { befehlAusfuehren([this] { zeichenlauf(Definition, lauf_, kaesten_); }); });
}

// The changes to definition, dialog and name are made inside aendern, so that one undo takes them
// all back. Clearing the picture stays outside, as it is no part of that state, and comes
// afterwards because it uses the new background colour. No run is started.
void TKurven::NeuClick() {
    aendern([this] {
        neuwerteSetzen(Definition, clientBreite(), clientHoehe(), neuFarben_.naechste());
        ParameterDLG->DefinitionEintragen(Definition);
        figurBenennen("selbst definiertes Fraktal");
        namenstiefe_ = Definition.Tiefe;
    });
    bildLoeschen(lauf_.flaeche(), Definition.Hintergrundfarbe);
    // The outline went with the old picture, though Auswahl itself stays.
    auswahlImBild_ = false;
    Bild->update();
}

void TKurven::QuitClick() {
    // A refusal returns before anything is touched, so a run in progress goes on.
    if (!bestaetigen("Programmabbruch")) return;
    warnen("Das Zeichnen wird abgebrochen!");
    Laeufe.abbrechen();
    mauszeigerSetzen(Mauszeiger::Normal);
    Bild->show();
}

void TKurven::FormKeyPress(QChar zeichen) {
    if (zeichen == QChar(Escape)) QuitClick();
}

// Leads through closeEvent, so the user is asked here as well.
void TKurven::EndeClick() { close(); }

void TKurven::FormCloseQuery(bool& darfSchliessen) {
    darfSchliessen = bestaetigen("Willst du aufhören?");
    if (darfSchliessen) informieren("Eldrovan verabschiedet sich!");
}

// The canvas comes first, as the run draws into it. The definition is the same as before, so the
// view is kept.
void TKurven::FormResize() {
    Bild->neueLeinwand();
    StartClick();
}

void TKurven::ParameterClick() { ParameterDLG->exec(); }

void TKurven::WachstumClick() {
    TWachstum fenster(this);
    fenster.exec();
}

void TKurven::tiefeZeichnen(std::int32_t tiefe) {
    Laeufe.starten([this, tiefe] {
        befehlAusfuehren([this, tiefe] {
            // Works on a copy: with Definition at depth 4 and tiefe 2, the picture shows depth 2
            // while Definition stays at 4. gezeichnet_ is not touched either, so the next Start
            // keeps the view. tiefe is captured by value because the run may begin after this call
            // has returned.
            Kurvendefinition andereTiefe = Definition;
            andereTiefe.Tiefe = tiefe;
            zeichenlauf(andereTiefe, lauf_, kaesten_);
        });
    });
}

void TKurven::KatalogUebersichtClick() {
    // Made once and then reused with its tiles and pictures; the window deletes it as its child.
    if (Uebersicht == nullptr) Uebersicht = new TKatalogUebersicht(this);
    Uebersicht->oeffnen();
}

void TKurven::InfoClick() { InfoBox->exec(); }

void TKurven::HinweiseClick() { RegelnBox->exec(); }

void TKurven::escapeAnnehmen() {
    // Esc is the window's whichever child holds the focus. The menu bar takes the focus in
    // its keyboard mode; a modal window opened from there ends that mode without handing the
    // focus back and returns it to the bar when it closes, and the bar, though no longer
    // worked with, would keep every later Esc. As a shortcut of the window, Esc still goes
    // first to an open menu, to a highlighted menu title and to a modal window.
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    escape->setContext(Qt::WindowShortcut);
    // A key used up as a shortcut does not arrive in keyPressEvent too, so one Esc asks only once.
    connect(escape, &QShortcut::activated, this,
            [this] { befehlAusfuehren([this] { FormKeyPress(QChar(Escape)); }); });
}

void TKurven::keyPressEvent(QKeyEvent* ereignis) {
    // Keys such as the arrows carry no text and go to the base class. This also guards front()
    // below, which needs at least one character.
    if (ereignis->text().isEmpty()) {
        QMainWindow::keyPressEvent(ereignis);
        return;
    }
    befehlAusfuehren([this, ereignis] { FormKeyPress(ereignis->text().front()); });
}

void TKurven::closeEvent(QCloseEvent* ereignis) {
    bool darfSchliessen = true;
    // Becomes true only when the query has run to its end. If it fails after darfSchliessen was
    // set to true, this flag alone keeps the window open.
    bool beantwortet = false;
    befehlAusfuehren([this, &darfSchliessen, &beantwortet] {
        FormCloseQuery(darfSchliessen);
        beantwortet = true;
    });
    // A close query that failed keeps the window open.
    ereignis->setAccepted(beantwortet && darfSchliessen);
}

void TKurven::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    // The cast below is valid for this type of event only.
    if (ereignis->type() != QEvent::WindowStateChange) return;
    const Qt::WindowStates vorher = static_cast<QWindowStateChangeEvent*>(ereignis)->oldState();
    // Minimising and restoring leave Qt's size as it is, but are size notifications too.
    if ((vorher ^ windowState()).testFlag(Qt::WindowMinimized)) {
        befehlAusfuehren([this] { FormResize(); });
    }
}

void TKurven::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // Later showings, as after hiding or minimising, leave the window where the user put it.
    if (zentriert_) return;
    zentrieren(*this);
    zentriert_ = true;
}

void TKurven::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    befehlAusfuehren([this] { FormResize(); });
}

}  // namespace zolmira
