/*
 * Checks the platform layer one piece at a time, from titles, message boxes and the command
 * boundary to dialog frames, shortcut names, the mouse pointer and event handling. Most tests run
 * a table of inputs and expected results through one function. Where a box would appear, a
 * Meldungsattrappe installed through MeldungsanzeigeErsetzen records the Meldung and supplies the
 * answer, and the assertions read that record back. The override cursor belongs to the whole
 * application, so its test ends without one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <new>
#include <stdexcept>

#include "Testhilfen.h"
#include "engine/Fehler.h"
#include "platform/Dialograhmen.h"
#include "platform/Ereignisbedienung.h"
#include "platform/Fehlerbox.h"
#include "platform/Mauszeiger.h"
#include "platform/Meldung.h"
#include "platform/Tastenkuerzel.h"

namespace zolmira {
namespace {

using test::Meldungsattrappe;

// The title is the last path component up to its first dot, with the first letter raised and the
// others lowered: "/home/a.b/zol.mira.exe" gives zol.mira.exe, then zol, then Zol. Raising has to
// work for an umlaut too.
TEST(Anwendungstitel, KommtAusDemNamenDerProgrammdatei) {
    const struct {
        const char* programmdatei;
        const char* titel;
    } faelle[] = {
        {"/usr/local/bin/zolmira", "Zolmira"},
        {"/opt/ZOLMIRA.EXE", "Zolmira"},
        {"zolMira", "Zolmira"},
        {"/home/a.b/zol.mira.exe", "Zol"},  // a dot in a folder does not count
        {"/bin/übung", "Übung"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(anwendungstitel(fall.programmdatei), QString(fall.titel)) << fall.programmdatei;
    }
}

TEST(Meldungen, IhreArtBestimmtTitelUndSymbol) {
    const struct {
        Meldungsart art;
        const char* titel;
        Symbol symbol;
    } faelle[] = {
        {Meldungsart::Bestaetigung, "Bestätigen", Symbol::Frage},
        {Meldungsart::Warnung, "Warnung", Symbol::Ausrufezeichen},
        {Meldungsart::Information, "Informationen", Symbol::Information},
        {Meldungsart::Fehler, "Fehler", Symbol::Stopp},
    };
    for (const auto& fall : faelle) {
        const Meldung box = meldung(fall.art, "Text", {Knopf::OK});
        EXPECT_EQ(box.titel, QString(fall.titel));
        EXPECT_EQ(box.symbol, fall.symbol) << fall.titel;
        EXPECT_EQ(box.text, "Text");
    }
}

// OK is the default button even when it stands last, as in Ja, Nein, OK; the rows without it
// expect their first button. Escape means Nein if there is one, otherwise OK, and with Wiederholen
// alone it has no button.
TEST(Meldungen, StandardknopfUndEscapeknopf) {
    const struct {
        std::vector<Knopf> knoepfe;
        Knopf standard;
        std::optional<Knopf> escape;
    } faelle[] = {
        {{Knopf::Ja, Knopf::Nein}, Knopf::Ja, Knopf::Nein},
        {{Knopf::OK}, Knopf::OK, Knopf::OK},
        {{Knopf::Ja, Knopf::Nein, Knopf::OK}, Knopf::OK, Knopf::Nein},
        {{Knopf::Wiederholen}, Knopf::Wiederholen, std::nullopt},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(standardknopf(fall.knoepfe), fall.standard);
        EXPECT_EQ(escapeknopf(fall.knoepfe), fall.escape);
    }
    EXPECT_EQ(knopftext(Knopf::Ja), "&Ja");
    EXPECT_EQ(knopftext(Knopf::Nein), "&Nein");
    EXPECT_EQ(knopftext(Knopf::OK), "OK");
    EXPECT_EQ(knopftext(Knopf::Wiederholen), "&Wiederholen");
}

TEST(Meldungen, KurzformenZeigenIhreBoxUndGebenDieAntwort) {
    Meldungsattrappe boxen;
    MeldungsanzeigeErsetzen ersetzen(boxen);
    boxen.antwort = [](const Meldung&) { return Knopf::Nein; };
    EXPECT_FALSE(bestaetigen("Frage?"));
    // With no answer function set, the question comes back as yes, in line with Ja being the
    // default of Ja and Nein.
    boxen.antwort = nullptr;
    EXPECT_TRUE(bestaetigen("Frage?"));
    warnen("Achtung");
    informieren("Nachricht");
    ASSERT_EQ(boxen.meldungen.size(), 4U);
    EXPECT_EQ(boxen.meldungen[0].titel, "Bestätigen");
    EXPECT_EQ(boxen.meldungen[0].knoepfe, (std::vector{Knopf::Ja, Knopf::Nein}));
    EXPECT_EQ(boxen.meldungen[2].titel, "Warnung");
    EXPECT_EQ(boxen.meldungen[2].knoepfe, (std::vector{Knopf::OK}));
    EXPECT_EQ(boxen.meldungen[3].titel, "Informationen");
    EXPECT_EQ(boxen.meldungen[3].text, "Nachricht");
}

TEST(Fehlerbox, ZeigtDenTextMitSchlusspunktUnterDemAnwendungstitel) {
    Meldungsattrappe boxen;
    MeldungsanzeigeErsetzen ersetzen(boxen);
    fehlerZeigen(fehlertext::Bereichspruefung);
    // A text that already ends in an exclamation mark gets no full stop after it.
    fehlerZeigen("Falsche Dateigröße!");
    ASSERT_EQ(boxen.meldungen.size(), 2U);
    const Meldung& box = boxen.meldungen[0];
    EXPECT_EQ(box.titel, anwendungstitel());
    EXPECT_EQ(box.symbol, Symbol::Stopp);
    EXPECT_EQ(box.knoepfe, (std::vector{Knopf::OK}));
    EXPECT_EQ(box.text, "Fehler bei Bereichsprüfung.");
    EXPECT_EQ(boxen.meldungen[1].text, "Falsche Dateigröße!");
}

// befehlAusfuehren catches what the command throws and shows its text with a full stop added.
// std::bad_alloc needs a text of its own, since its what() differs between standard libraries.
TEST(Befehlsgrenze, EinFehlerEndetDenBefehlUndErscheintInDerFehlerbox) {
    Meldungsattrappe boxen;
    MeldungsanzeigeErsetzen ersetzen(boxen);
    const struct {
        std::function<void()> wurf;
        const char* text;
    } faelle[] = {
        {[] { throw Fehler("Gleitkommaüberlauf"); }, "Gleitkommaüberlauf."},
        {[] { throw std::bad_alloc(); }, "Zu wenig Arbeitsspeicher."},
        {[] { throw std::runtime_error("Stream-Schreibfehler"); }, "Stream-Schreibfehler."},
    };
    for (const auto& fall : faelle) {
        bool weitergelaufen = false;
        befehlAusfuehren([&] {
            fall.wurf();
            weitergelaufen = true;
        });
        EXPECT_FALSE(weitergelaufen);
        ASSERT_FALSE(boxen.meldungen.empty());
        // Boxes pile up over the rows, so the latest one belongs to this row.
        EXPECT_EQ(boxen.meldungen.back().text, QString(fall.text));
    }
    // Emptied so that the last check sees only boxes from the command that succeeds.
    boxen.meldungen.clear();
    bool gelaufen = false;
    befehlAusfuehren([&] { gelaufen = true; });
    EXPECT_TRUE(gelaufen);
    EXPECT_TRUE(boxen.meldungen.empty());
}

// Dialogs ask for the close box, some for the minimise button, none for maximise.
TEST(Dialograhmen, NurDieVerlangtenKnoepfe) {
    const struct {
        Rahmenknoepfe knoepfe;
        bool minimieren;
    } faelle[] = {{Rahmenknoepfe::Schliessen, false},
                  {Rahmenknoepfe::SchliessenUndMinimieren, true}};
    for (const auto& fall : faelle) {
        QWidget fenster;
        dialograhmenSetzen(fenster, fall.knoepfe);
        const Qt::WindowFlags rahmen = fenster.windowFlags();
        // The window type is a value in the low bits, and Qt::Dialog includes the bit of
        // Qt::Window, so the masked value is compared whole.
        EXPECT_EQ(rahmen & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(rahmen.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(rahmen.testFlag(Qt::WindowMinimizeButtonHint), fall.minimieren);
        EXPECT_FALSE(rahmen.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

// Modifiers come in the fixed order Umsch, Strg, Alt, whatever order the flags were combined in.
TEST(Tastenkuerzel, DeutscheTastennamen) {
    const struct {
        QKeySequence taste;
        const char* name;
    } faelle[] = {
        {Qt::CTRL | Qt::Key_S, "Strg+S"},
        {Qt::ALT | Qt::Key_F4, "Alt+F4"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_N, "Umsch+Strg+N"},
        {Qt::ALT | Qt::CTRL | Qt::SHIFT | Qt::Key_E, "Umsch+Strg+Alt+E"},
        {QKeySequence(), ""},
    };
    for (const auto& fall : faelle) EXPECT_EQ(deutscherTastenname(fall.taste), fall.name);
}

TEST(Tastenkuerzel, DerMenuepunktZeigtDenDeutschenNamenUndTraegtDieTaste) {
    QAction punkt;
    menuepunktBeschriften(punkt, "&Start", Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(punkt.text(), "&Start\tStrg+S");
    EXPECT_EQ(beschriftungOhneKuerzel(punkt), "&Start");
    EXPECT_EQ(punkt.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(punkt.shortcutContext(), Qt::WindowShortcut);
    // Labelling again without a key has to remove the old shortcut as well as its name.
    menuepunktBeschriften(punkt, "&Neu");
    EXPECT_EQ(punkt.text(), "&Neu");
    EXPECT_TRUE(punkt.shortcut().isEmpty());
}

// Qt keeps override cursors on a stack, where two pushes need two restores. Here one Normal must
// undo two Sanduhr calls, and a further Normal must change nothing.
TEST(Mauszeiger, ZuweisungStattStapel) {
    mauszeigerSetzen(Mauszeiger::Sanduhr);
    mauszeigerSetzen(Mauszeiger::Sanduhr);
    EXPECT_EQ(mauszeiger(), Mauszeiger::Sanduhr);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    mauszeigerSetzen(Mauszeiger::Normal);
    EXPECT_EQ(mauszeiger(), Mauszeiger::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    mauszeigerSetzen(Mauszeiger::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Ereignisbedienung, BedientErstNachDemAbstand) {
    using namespace std::chrono_literals;
    // An hour does not pass between these two lines, while a gap of zero is over at once.
    Ereignisbedienung selten(1h);
    EXPECT_FALSE(selten.faellig());
    Ereignisbedienung immer(0ms);
    EXPECT_TRUE(immer.faellig());

    bool bedient = false;
    // A zero timer fires only when events are processed, so the flag proves that bedienen did so
    // before returning.
    QTimer::singleShot(0, [&bedient] { bedient = true; });
    immer.bedienen();
    EXPECT_TRUE(bedient);
}

}  // namespace
}  // namespace zolmira
