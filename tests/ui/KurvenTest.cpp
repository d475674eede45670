/*
 * Drives the main window with Qt menu, key, mouse and resize events and checks its state, its
 * picture and the message boxes it asks for. The tests share the global window pointers and the
 * recorder boxen, which collects messages in meldungen and words in woerter and takes its replies
 * from the antwort callback. Where a modal window is to open, the code that will close it is set
 * up first, because the call that opens it returns only after it has closed. The parameterised
 * suites take a named function as their parameter, so one test body runs for several ways of
 * closing the window or leaving the menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <string>
#include <tuple>

#include "Testhilfen.h"
#include "platform/Mauszeiger.h"
#include "platform/Spaltenmenue.h"
#include "platform/Tastenkuerzel.h"
#include "ui/About.h"
#include "ui/Fenster.h"
#include "ui/HilfeRegeln.h"
#include "ui/Info.h"
#include "ui/Kurven.h"
#include "ui/Parameter.h"

namespace zolmira {
namespace {

// The tests of the main window, with all five windows of the program.
class Hauptfenster : public test::FensterTest {};

using test::gleicheBilder;

// Builds the expected definition with the function startwerteSetzen on a fresh object. The size is
// a parameter because the start point depends on it: 700 by 580 gives (175, 386).
Kurvendefinition startdefinition(int breite, int hoehe) {
    Kurvendefinition def;
    startwerteSetzen(def, breite, hoehe);
    return def;
}

// Nothing here shows or resizes the window, so the picture checked below has to come from the
// start of the program alone.
TEST_F(Hauptfenster, NachDemStartIstDieSchneeflockeGezeichnetBevorDasFensterErscheint) {
    ASSERT_NE(Kurven, nullptr);
    EXPECT_FALSE(Kurven->isVisible());
    EXPECT_EQ(Kurven->windowTitle(), "Zolmira (Schneeflockenkurve)");
    EXPECT_EQ(Kurven->clientBreite(), 700);
    EXPECT_EQ(Kurven->clientHoehe(), 580);
    EXPECT_EQ(Kurven->Definition, startdefinition(700, 580));
    // The comparison above uses startwerteSetzen for its expected side, so a wrong start value
    // there could pass it. These literals pin the start point independently.
    EXPECT_EQ(Kurven->Definition.XStart, 175);
    EXPECT_EQ(Kurven->Definition.YStart, 386);
    EXPECT_FALSE(Kurven->Definition.Blaetter);
    EXPECT_FALSE(Kurven->Anzeige->isChecked());
    EXPECT_FALSE(Kurven->Laeufe.abgebrochen());
    EXPECT_EQ(Kurven->Auswahl, Auswahlrechteck{});
    EXPECT_TRUE(
        gleicheBilder(Kurven->Bild->leinwand(), test::referenzbild(Kurven->Definition, 700, 580)));
    // Two empty pictures would also count as equal in the check above. At least one pixel in the
    // drawing colour shows that a curve was drawn.
    EXPECT_GT(test::pixelDerFarbe(Kurven->Bild->leinwand(), Kurven->Definition.Zeichenfarbe), 0);
    EXPECT_EQ(mauszeiger(), Mauszeiger::Normal);
    EXPECT_FALSE(Kurven->Bild->isHidden());
    EXPECT_TRUE(boxen.meldungen.empty());
}

// The assertions come first because a null pointer would otherwise crash the title checks and take
// the remaining tests down with it.
TEST_F(Hauptfenster, DieAnderenFensterTragenIhreTitel) {
    ASSERT_NE(ParameterDLG, nullptr);
    ASSERT_NE(InfoBox, nullptr);
    ASSERT_NE(RegelnBox, nullptr);
    ASSERT_NE(Autor, nullptr);
    EXPECT_EQ(ParameterDLG->windowTitle(), "Parameter");
    EXPECT_EQ(InfoBox->windowTitle(), "Über das Programm");
    EXPECT_EQ(RegelnBox->windowTitle(), "Anleitung");
    EXPECT_EQ(Autor->windowTitle(), "Der Autor");
}

TEST_F(Hauptfenster, DasFensterStehtInDerMitteDesBildschirms) {
    Kurven->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Kurven));
    const QPoint mitte = Kurven->screen()->geometry().center();
    // Centres are whole pixels, so halving a size can shift them by one. The Manhattan length adds
    // both axes: an offset of (1, 0) passes, while (1, 1) gives 2 and fails.
    EXPECT_LE((Kurven->frameGeometry().center() - mitte).manhattanLength(), 1);
    EXPECT_TRUE(Kurven->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(Kurven->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(Hauptfenster, DasMenueHatAllePunkteMitBeschriftungUndTaste) {
    const QStringList menues = {"&Datei",  "&Parameter", "&L-Grammatiken", "L2-&Grammatiken",
                                "&Option", "&Ansicht",   "&Hilfe"};
    QStringList leiste;
    for (QAction* eintrag : Kurven->menuBar()->actions()) leiste << eintrag->text();
    EXPECT_EQ(leiste, menues);

    // A row holds the object name, the label without its shortcut, and the German name of the
    // shortcut. An empty label marks a separator. The order of the rows is the expected order in
    // the menu.
    const struct {
        const char* name;
        const char* beschriftung;
        const char* kuerzel;
    } datei[] = {
        {"Start", "&Start", "Strg+S"},
        {"N8", "", ""},
        {"Neu", "&Neu", ""},
        {"Rueckgaengig", "&Rückgängig", "Strg+Z"},
        {"Wiederherstellen", "&Wiederherstellen", "Strg+Y"},
        {"Quit", "&Abbruch", "Strg+Q"},
        {"Zwischenablage", "&Zwischenablage", "Strg+C"},
        {"DefinitionKopieren", "Definition &kopieren", ""},
        {"DefinitionEinfuegen", "Definition e&infügen", ""},
        {"N5", "", ""},
        {"Laden", "&Laden", "Strg+L"},
        {"KatalogUebersicht", "Katalog&übersicht...", "Umsch+Strg+K"},
        {"Speichern", "Speicher&n", "Strg+N"},
        {"BildExportieren", "Bild &exportieren...", "Umsch+Strg+E"},
        {"N1", "", ""},
        {"Ende", "&Ende", "Alt+F4"},
    };
    const QList<QAction*> punkte = Kurven->Datei->actions();
    // This must stop the test on a mismatch, because the loop below uses the row number as an
    // index into the actions.
    ASSERT_EQ(punkte.size(), static_cast<qsizetype>(std::size(datei)));
    for (std::size_t i = 0; i < std::size(datei); ++i) {
        const QAction& eintrag = *punkte[static_cast<qsizetype>(i)];
        SCOPED_TRACE(datei[i].name);
        EXPECT_EQ(eintrag.objectName(), datei[i].name);
        EXPECT_EQ(eintrag.isSeparator(), QString(datei[i].beschriftung).isEmpty());
        EXPECT_EQ(beschriftungOhneKuerzel(eintrag), datei[i].beschriftung);
        // The displayed shortcut follows a tab in the menu text, so "&Start" with a tab and
        // "Strg+S" yields "Strg+S" here. Without a tab, section returns an empty string, which
        // matches the empty table entry.
        EXPECT_EQ(eintrag.text().section('\t', 1), datei[i].kuerzel);
        // The text above is only what the user reads; this is the key that really triggers the
        // action. Checking both against one table entry keeps them from drifting apart.
        EXPECT_EQ(deutscherTastenname(eintrag.shortcut()), datei[i].kuerzel);
    }

    EXPECT_TRUE(Kurven->LG->actions().isEmpty());
    EXPECT_TRUE(Kurven->LG2->actions().isEmpty());
    ASSERT_EQ(Kurven->Option->actions().size(), 2);
    EXPECT_EQ(Kurven->Option->actions().front(), Kurven->Anzeige);
    EXPECT_EQ(Kurven->Anzeige->text(), "Speicher anzeigen");
    EXPECT_TRUE(Kurven->Anzeige->isCheckable());
    QStringList hilfe;
    for (QAction* eintrag : Kurven->Hilfe->actions()) hilfe << eintrag->objectName();
    EXPECT_EQ(hilfe, (QStringList{"Info", "N2", "Hinweise"}));
    EXPECT_EQ(Kurven->Info->text(), "&Info");
    EXPECT_EQ(Kurven->Hinweise->text(), "&Hinweise");

    // findChildren searches recursively, so actions that belong to submenus are covered as well as
    // those directly below the window.
    for (QAction* eintrag : Kurven->findChildren<QAction*>()) {
        EXPECT_TRUE(eintrag->isEnabled()) << eintrag->objectName().toStdString();
    }
}

TEST_F(Hauptfenster, SpeicherAnzeigenKehrtSeineMarkeUm) {
    Kurven->Anzeige->trigger();
    EXPECT_TRUE(Kurven->Anzeige->isChecked());
    Kurven->Anzeige->trigger();
    EXPECT_FALSE(Kurven->Anzeige->isChecked());
}

TEST_F(Hauptfenster, NeuSetztDieWerteZurMitteUndLeertDasBild) {
    // Odd sizes show how the middle is rounded: 701 / 2 gives 350 and 581 / 2 gives 290.
    clientGroesseSetzen(701, 581);
    const Farbe hintergrund = Kurven->Definition.Hintergrundfarbe;
    // An arbitrary selection serves as a marker. It has to be set after the resize, since a resize
    // draws anew and resets the selection.
    Kurven->Auswahl = {1, 2, 3, 4};
    Kurven->Neu->trigger();
    EXPECT_EQ(Kurven->windowTitle(), "Zolmira (selbst definiertes Fraktal)");
    EXPECT_EQ(Kurven->Definition.XStart, 350);
    EXPECT_EQ(Kurven->Definition.YStart, 290);
    EXPECT_TRUE(Kurven->Definition.Axiom.empty());
    EXPECT_TRUE(Kurven->Definition.GeneratorF.empty());
    EXPECT_EQ(Kurven->Definition.Hintergrundfarbe, hintergrund);
    // Cleared, and no run: the selection is still there.
    const Leinwand& bild = Kurven->Bild->leinwand();
    // The count equals the whole area, 407281 pixels, so not a single pixel of the old curve may
    // remain.
    EXPECT_EQ(test::pixelDerFarbe(bild, hintergrund), 701 * 581);
    EXPECT_EQ(Kurven->Auswahl, (Auswahlrechteck{1, 2, 3, 4}));
    EXPECT_TRUE(boxen.meldungen.empty());
}

TEST_F(Hauptfenster, JedeGroessenaenderungZeichnetEinNeuesBild) {
    // The first resize moves away from the start size, and the marker is set only afterwards. The
    // reset seen at the end therefore belongs to the second resize.
    clientGroesseSetzen(640, 480);
    Kurven->Auswahl = {1, 2, 3, 4};
    clientGroesseSetzen(500, 400);
    const Leinwand& bild = Kurven->Bild->leinwand();
    EXPECT_EQ(bild.breite(), 500);
    EXPECT_EQ(bild.hoehe(), 400);
    // The start point stays; the curve is drawn afresh into the new picture.
    EXPECT_EQ(Kurven->Definition, startdefinition(700, 580));
    EXPECT_TRUE(gleicheBilder(bild, test::referenzbild(Kurven->Definition, 500, 400)));
    EXPECT_EQ(Kurven->Auswahl, Auswahlrechteck{});
}

TEST_F(Hauptfenster, MinimierenUndWiederherstellenZeichnenJeEinmal) {
    Kurven->show();
    // The loop goes through pointers to member functions, first minimising and then restoring, so
    // both changes of state pass the same checks.
    for (auto zeigen : {&QWidget::showMinimized, &QWidget::showNormal}) {
        Kurven->Auswahl = {1, 2, 3, 4};
        // With the display ticked, a run leaves one entry in woerter, which makes runs countable.
        // It is ticked only around the change of state, and the count is taken just before it.
        Kurven->Anzeige->setChecked(true);
        const std::size_t laeufeVorher = boxen.woerter.size();
        (Kurven->*zeigen)();
        Kurven->Anzeige->setChecked(false);
        // Exactly one more entry is expected: none would mean a stale picture, two a needless
        // second run.
        EXPECT_EQ(boxen.woerter.size(), laeufeVorher + 1);
        EXPECT_EQ(Kurven->Auswahl, Auswahlrechteck{});
    }
}

// A way to close the main window.
struct Schliessweg {
    const char* name;
    // A plain function pointer accepts only lambdas without captures. They reach the window
    // through the global Kurven, which is read when the test calls them and not when the parameter
    // is built.
    void (*schliessen)();
};

// GoogleTest finds this overload through the argument's namespace, and PrintToStringParamName
// turns its output into the test name. The names must therefore be unique and consist of letters,
// digits and underscores.
void PrintTo(const Schliessweg& weg, std::ostream* aus) { *aus << weg.name; }

class Schliessabfrage : public Hauptfenster, public ::testing::WithParamInterface<Schliessweg> {};

// The same way of closing is used twice, first refused and then accepted. The complete list of
// texts is compared, so a farewell after the refusal or a question asked twice fails the test.
TEST_P(Schliessabfrage, NeinLaesstDasFensterOffenJaSchliesstEs) {
    test::aktivieren(*Kurven);
    boxen.antwort = [](const Meldung&) { return Knopf::Nein; };
    GetParam().schliessen();
    EXPECT_TRUE(Kurven->isVisible());
    EXPECT_EQ(boxen.texte(), QStringList{"Willst du aufhören?"});
    EXPECT_EQ(boxen.meldungen.front().titel, "Bestätigen");
    EXPECT_EQ(boxen.meldungen.front().knoepfe, (std::vector{Knopf::Ja, Knopf::Nein}));

    boxen.meldungen.clear();
    // Without a callback the recorder falls back to its own reply, and the second attempt then
    // goes through to the farewell.
    boxen.antwort = nullptr;
    GetParam().schliessen();
    EXPECT_FALSE(Kurven->isVisible());
    EXPECT_EQ(boxen.texte(), (QStringList{"Willst du aufhören?", "Eldrovan verabschiedet sich!"}));
    EXPECT_EQ(boxen.meldungen.back().titel, "Informationen");
    EXPECT_EQ(boxen.meldungen.back().knoepfe, std::vector{Knopf::OK});
}

// The Alt+F4 case sends a real key press, so it also depends on the shortcut of the Ende entry and
// on the window being active.
INSTANTIATE_TEST_SUITE_P(
    Wege, Schliessabfrage,
    ::testing::Values(Schliessweg{"Schliessfeld", [] { Kurven->close(); }},
                      Schliessweg{"Ende", [] { Kurven->Ende->trigger(); }},
                      Schliessweg{"AltF4",
                                  [] { QTest::keyClick(Kurven, Qt::Key_F4, Qt::AltModifier); }}),
    ::testing::PrintToStringParamName());

TEST_F(Hauptfenster, DieMenuepunkteZeigenDieAnderenFensterModal) {
    const struct {
        QAction* punkt;
        QWidget* fenster;
    } faelle[] = {
        {Kurven->Parameter, ParameterDLG},
        {Kurven->Info, InfoBox},
        {Kurven->Hinweise, RegelnBox},
    };
    test::aktivieren(*Kurven);
    for (const auto& fall : faelle) {
        QWidget* modal = nullptr;
        // The timer fires inside the event loop that the modal window runs during trigger, so it
        // must be started beforehand. If no modal window is open, the pointer stays null and the
        // comparison below fails without a crash.
        QTimer::singleShot(0, [&modal] {
            modal = QApplication::activeModalWidget();
            if (modal != nullptr) modal->close();
        });
        fall.punkt->trigger();
        EXPECT_EQ(modal, fall.fenster) << fall.fenster->windowTitle().toStdString();
        EXPECT_FALSE(fall.fenster->isVisible());
    }
}

TEST_F(Hauptfenster, TastenWirkenNurImAktivenHauptfenster) {
    test::aktivieren(*Kurven);
    // The ticked display makes runs countable: Strg+S in the active main window adds the first
    // entry, and the count must still be 1 after the dialog.
    Kurven->Anzeige->setChecked(true);
    QTest::keyClick(Kurven, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxen.woerter.size(), 1U);

    // While the parameter dialog is modal, Strg+S and Strg+Q do not reach the main window.
    const auto parameterdialog = test::beiModalemFenster([](QWidget& dialog) {
        test::aktivieren(dialog);
        QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier);
    });
    Kurven->Parameter->trigger();
    EXPECT_EQ(boxen.woerter.size(), 1U);
    EXPECT_TRUE(boxen.meldungen.empty());
}

// Keys go where the window system sends them: to the focus widget, or to the active window.
void tasteDrucken(Qt::Key taste, Qt::KeyboardModifiers umschalter = Qt::NoModifier) {
    // The cast picks the overload for widgets; a bare nullptr would be ambiguous, since QTest also
    // offers keyClick for a QWindow.
    QTest::keyClick(static_cast<QWidget*>(nullptr), taste, umschalter);
}

// A way to leave the menu, by the keyboard.
struct Menueweg {
    const char* name;
    void (*menueBedienen)();
};

void PrintTo(const Menueweg& weg, std::ostream* aus) { *aus << weg.name; }

class EscNachDemMenue : public Hauptfenster, public ::testing::WithParamInterface<Menueweg> {};

TEST_P(EscNachDemMenue, ErreichtDasHauptfenster) {
    test::aktivieren(*Kurven);
    GetParam().menueBedienen();
    // While a popup is open it receives the keys itself, so the Esc under test may be sent only
    // after the popup has gone.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    // An item still highlighted in the menu bar takes one more Esc, as everywhere.
    if (Kurven->menuBar()->activeAction() != nullptr) tasteDrucken(Qt::Key_Escape);
    // Operating the menu may already have produced messages. Only those caused by the next Esc are
    // to count.
    boxen.meldungen.clear();
    boxen.antwort = [](const Meldung&) { return Knopf::Nein; };
    tasteDrucken(Qt::Key_Escape);
    EXPECT_EQ(boxen.texte(), QStringList{"Programmabbruch"});
}

INSTANTIATE_TEST_SUITE_P(Wege, EscNachDemMenue,
                         ::testing::Values(Menueweg{"AltDDannEsc",
                                                    [] {
                                                        tasteDrucken(Qt::Key_D, Qt::AltModifier);
                                                        // A failed assertion leaves only this lambda, not
                                                        // the test that called it; the test records the
                                                        // failure and carries on.
                                                        ASSERT_TRUE(QTest::qWaitFor([] {
                                                            return Kurven->Datei->isVisible();
                                                        }));
                                                        tasteDrucken(Qt::Key_Escape);
                                                    }},
                                           Menueweg{"AltDDannEinBuchstabe",
                                                    [] {
                                                        tasteDrucken(Qt::Key_D, Qt::AltModifier);
                                                        ASSERT_TRUE(QTest::qWaitFor([] {
                                                            return Kurven->Datei->isVisible();
                                                        }));
                                                        // S is the mnemonic of "&Start" and of no other
                                                        // entry in this menu, so the letter chooses that
                                                        // entry at once and closes the menu.
                                                        tasteDrucken(Qt::Key_S);
                                                    }},
                                           Menueweg{"AltAllein",
                                                    [] { tasteDrucken(Qt::Key_Alt); }}),
                         ::testing::PrintToStringParamName());

// A way to leave the menu bar in its keyboard mode, where it holds the focus.
struct Tastaturmodus {
    const char* name;
    void (*herbeifuehren)();
};

// A modal window that a shortcut opens, and the key that closes it again.
struct ModalesFenster {
    const char* name;
    QKeyCombination oeffnen;
    QKeyCombination schliessen;
};

// The names of the combined tests are built by a lambda further down. These two overloads serve
// the output of the parameter values, for instance when a test fails.
void PrintTo(const Tastaturmodus& modus, std::ostream* aus) { *aus << modus.name; }
void PrintTo(const ModalesFenster& fenster, std::ostream* aus) { *aus << fenster.name; }

// A key for the focus widget of the active window, where the window system sends it. QTest
// without a widget goes through the focus window instead, and there, under the offscreen
// platform, Strg+Q passed the menu's shortcut by once the menu bar had been clicked.
void tasteAnDenFokus(QKeyCombination taste) {
    QWidget* ziel = QApplication::focusWidget();
    // An active window need not have a focused child; the key then goes to the window itself.
    if (ziel == nullptr) ziel = QApplication::activeWindow();
    ASSERT_NE(ziel, nullptr);
    QTest::keyClick(ziel, taste.key(), taste.keyboardModifiers());
}

void dateimenueMitEscSchliessen() {
    // Waiting for the menu to appear comes first. Otherwise the later wait for "no popup" could
    // succeed before the menu had opened at all, and Esc would go elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([] { return Kurven->Datei->isVisible(); }));
    tasteDrucken(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

const Tastaturmodus tastaturmodi[] = {
    {"AltAllein", [] { tasteDrucken(Qt::Key_Alt); }},
    {"AltDDannEsc",
     [] {
         tasteDrucken(Qt::Key_D, Qt::AltModifier);
         dateimenueMitEscSchliessen();
     }},
    {"DateiGeklicktDannEsc",
     [] {
         QMenuBar& leiste = *Kurven->menuBar();
         // actionGeometry returns coordinates relative to the menu bar, which is also the widget
         // that receives the click, so no conversion is needed.
         QTest::mouseClick(&leiste, Qt::LeftButton, {},
                           leiste.actionGeometry(Kurven->Datei->menuAction()).center());
         dateimenueMitEscSchliessen();
     }},
};

// Strg+Q and Strg+L are the shortcuts of the entries Quit and Laden. The window behind Strg+Q
// appears twice, closed once by a letter with Alt and once by Esc.
const ModalesFenster modaleFenster[] = {
    {"StrgQAltN", Qt::CTRL | Qt::Key_Q, Qt::ALT | Qt::Key_N},
    {"StrgQEsc", Qt::CTRL | Qt::Key_Q, QKeyCombination(Qt::Key_Escape)},
    {"StrgLEsc", Qt::CTRL | Qt::Key_L, QKeyCombination(Qt::Key_Escape)},
};

class EscNachDemTastaturmodus
    : public test::FensterTest,
      public ::testing::WithParamInterface<std::tuple<Tastaturmodus, ModalesFenster>> {};

// The menu bar keeps the focus that a modal window gives back to it, without its keyboard
// mode; Esc is the window's all the same.
TEST_P(EscNachDemTastaturmodus, ErreichtDasHauptfensterNachEinemModalenFenster) {
    const auto& [modus, fenster] = GetParam();
    test::aktivieren(*Kurven);
    // The real boxes, answered with the keyboard as the file dialog is.
    boxen.antwort = [](const Meldung& meldung) { return echteMeldungsanzeige().zeigen(meldung); };
    modus.herbeifuehren();
    // The key is copied into the lambda under its own name, as a structured binding cannot be
    // captured directly before C++20. The handler has to be in place before the shortcut is sent.
    const auto modal = test::beiModalemFenster([schliessen = fenster.schliessen](QWidget& modal) {
        test::aktivieren(modal);
        tasteAnDenFokus(schliessen);
        EXPECT_TRUE(QTest::qWaitFor([&modal] { return !modal.isVisible(); }));
    });
    tasteAnDenFokus(fenster.oeffnen);
    // As the window manager does once the modal window is gone.
    test::aktivieren(*Kurven);

    boxen.meldungen.clear();
    // From here on a canned reply replaces the real box, which would otherwise open and wait for
    // an answer that nobody gives.
    boxen.antwort = [](const Meldung&) { return Knopf::Nein; };
    tasteAnDenFokus(Qt::Key_Escape);
    EXPECT_EQ(boxen.texte(), QStringList{"Programmabbruch"});

    // An open menu still takes its own Esc.
    boxen.meldungen.clear();
    tasteDrucken(Qt::Key_D, Qt::AltModifier);
    dateimenueMitEscSchliessen();
    // The Esc that closed the menu must not reach the window as well, which would show up as
    // another "Programmabbruch".
    EXPECT_TRUE(boxen.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(Hauptfenster, EscNachDemTastaturmodus,
                         ::testing::Combine(::testing::ValuesIn(tastaturmodi),
                                            ::testing::ValuesIn(modaleFenster)),
                         [](const auto& info) {
                             // Three ways times three windows give nine tests, with names such as
                             // AltAllein_StrgQAltN. The first part becomes a std::string because
                             // two character pointers cannot be joined with a plus sign.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_F(Hauptfenster, EscImModalenDialogGehoertDemDialog) {
    test::aktivieren(*Kurven);
    const auto parameterdialog = test::beiModalemFenster([](QWidget& dialog) {
        test::aktivieren(dialog);
        tasteDrucken(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }));
    });
    // Alt+P is the mnemonic of "&Parameter" in the menu bar and opens the dialog. The key press
    // returns only after the handler above has closed it with Esc.
    tasteDrucken(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(boxen.meldungen.empty());
}

TEST_F(Hauptfenster, AndereZeichenAlsEscTunNichts) {
    test::aktivieren(*Kurven);
    // A letter, a digit, a space and Return stand for ordinary keys. They may neither bring up a
    // question nor mark the runs as aborted.
    QTest::keyClicks(Kurven, "a1 ");
    QTest::keyClick(Kurven, Qt::Key_Return);
    EXPECT_TRUE(boxen.meldungen.empty());
    EXPECT_FALSE(Kurven->Laeufe.abgebrochen());
}

}  // namespace
}  // namespace zolmira
