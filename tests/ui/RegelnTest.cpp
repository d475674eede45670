/*
 * Drives the instructions window from the click handler to the text its viewer shows, and checks
 * the error boxes on the way. The document is looked up by a relative name, so these tests work in
 * a temporary current directory and rewrite the file between openings. AnleitungLesen feeds the
 * parser directly, without a window, and Bildverweise clicks the pictures and compares the address
 * handed on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <cerrno>
#include <filesystem>

#include "Testhilfen.h"
#include "engine/Fehler.h"
#include "files/Systemfehler.h"
#include "rtf/RtfLeser.h"
#include "ui/Fenster.h"
#include "ui/HilfeRegeln.h"
#include "ui/Kurven.h"

namespace zolmira {
namespace {

// The instructions window opened in a folder of its own, as the current directory.
class Anleitung : public test::FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        QDir::setCurrent(ordner_.path());
        // Runs at the moment a box would appear, so it can note whether the window was already
        // visible; then it answers with the default button.
        boxen.antwort = [this](const Meldung& meldung) {
            fensterOffenBeiFehler = RegelnBox->isVisible();
            return standardknopf(meldung.knoepfe);
        };
    }

    void TearDown() override {
        // The current directory is process-wide, and it must leave the temporary folder before
        // ordner_ deletes it.
        QDir::setCurrent(vorher_);
        FensterTest::TearDown();
    }

    static void schreiben(const QByteArray& inhalt) {
        QFile datei(anleitung::Dateiname);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }

    // Opens the window as "&Hinweise" does, waits until it is active and returns what the
    // viewer shows then.
    static QString oeffnen() {
        QString gezeigt;
        // Queued before the click because HinweiseClick returns only after the window is closed;
        // the callback runs inside that call, while gezeigt is still alive.
        QTimer::singleShot(0, RegelnBox, [&gezeigt] {
            // An expectation rather than an assertion: the callback must reach close() even after
            // a timeout, or HinweiseClick would not return.
            EXPECT_TRUE(QTest::qWaitFor([] { return RegelnBox->isActiveWindow(); }));
            gezeigt = RegelnBox->RegelnBox->toPlainText();
            RegelnBox->close();
        });
        Kurven->HinweiseClick();
        return gezeigt;
    }

    static QString nichtZuOeffnen(const std::filesystem::path& ordner) {
        return QString::fromStdString(
            mitSchlusspunkt("Datei " + (ordner / anleitung::Dateiname).string() +
                            " kann nicht geöffnet werden. " + systemFehlertext(ENOENT)));
    }

    bool fensterOffenBeiFehler = false;

  private:
    QTemporaryDir ordner_;
    QString vorher_;
};

TEST_F(Anleitung, LiestDasDokumentBeiJedemOeffnenNeu) {
    schreiben("{\\rtf1\\ansi Erste {\\b Fassung}\\par}");
    EXPECT_EQ(oeffnen(), "Erste Fassung");
    schreiben("{\\rtf1\\ansi Zweite Fassung\\par}");
    EXPECT_EQ(oeffnen(), "Zweite Fassung");
    EXPECT_TRUE(boxen.meldungen.empty());
}

// The start folder holds a document, but the catalogue folder is current when the window opens, so
// the lookup must fail there.
TEST_F(Anleitung, FehltDasDokumentImKatalogordnerNenntDerFehlerDessenVollenPfad) {
    schreiben("{\\rtf1 nur im Startordner\\par}");
    const std::filesystem::path katalog =
        std::filesystem::current_path() / "Kurven-Definitionen" / "L2-Systeme";
    std::filesystem::create_directories(katalog);
    QDir::setCurrent(QString::fromStdString(katalog.string()));

    EXPECT_EQ(oeffnen(), "");
    ASSERT_EQ(boxen.meldungen.size(), 1U);
    EXPECT_EQ(boxen.meldungen[0].text, nichtZuOeffnen(katalog));
    EXPECT_EQ(boxen.meldungen[0].symbol, Symbol::Stopp);
    EXPECT_TRUE(fensterOffenBeiFehler);
}

TEST_F(Anleitung, NachEinemFehlerBleibtDasLetzteGuteDokument) {
    schreiben("{\\rtf1 gut\\par}");
    EXPECT_EQ(oeffnen(), "gut");
    QFile::remove(anleitung::Dateiname);
    EXPECT_EQ(oeffnen(), "gut");
    EXPECT_EQ(boxen.texte(), QStringList{nichtZuOeffnen(std::filesystem::current_path())});

    // Neither as rich text nor as plain text: larger than the reader takes.
    schreiben(QByteArray(rtfgrenze::Eingabe + 1, 'x'));
    EXPECT_EQ(oeffnen(), "gut");
    ASSERT_EQ(boxen.meldungen.size(), 2U);
    EXPECT_EQ(boxen.meldungen[1].text, "Stream konnte nicht geladen werden.");
}

TEST_F(Anleitung, EinTextOhneRtfErscheintAlsKlartext) {
    // Without the RTF opening, braces and \par are ordinary characters and stay in the text.
    schreiben("Hallo {Welt}\\par\nzweite Zeile");
    EXPECT_EQ(oeffnen(), "Hallo {Welt}\\par\nzweite Zeile");
    EXPECT_TRUE(boxen.meldungen.empty());
}

struct Lesefall {
    const char* name;
    QByteArray inhalt;
    QString text;
};

void PrintTo(const Lesefall& fall, std::ostream* aus) { *aus << fall.name; }

class AnleitungLesen : public ::testing::TestWithParam<Lesefall> {};

TEST_P(AnleitungLesen, ErgibtDenText) {
    EXPECT_EQ(anleitungLesen(GetParam().inhalt)->toPlainText(), GetParam().text);
}

// In Windows-1252 FC is ü, DF is ß and 80 is €. FC cannot occur in UTF-8, so that row falls back
// to Windows-1252, while C3 BC C3 9F decodes as UTF-8. The e is written \x65 because the hex
// escape before it would otherwise swallow it as another digit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AnleitungLesen,
    ::testing::Values(Lesefall{"Rtf", "{\\rtf1 Gr\\'fc\\'dfe}", u"Grüße"_qs},
                      Lesefall{"KlartextInUtf8", "Gr\xc3\xbc\xc3\x9f\x65", u"Grüße"_qs},
                      Lesefall{"KlartextInWindows1252", "Gr\xfc\xdf\x65 \x80", u"Grüße €"_qs},
                      Lesefall{"Leer", "", ""}),
    [](const ::testing::TestParamInfo<Lesefall>& info) { return std::string(info.param.name); });

// Absaetze + 5 lines are cut to Absaetze blocks; a short text keeps one block per line.
TEST(AnleitungLesen, KlartextEndetNachSovielenZeilenWieRtfAbsaetzeHat) {
    QByteArray zeilen;
    for (int i = 0; i < rtfgrenze::Absaetze + 5; ++i) zeilen += "Zeile\n";
    EXPECT_EQ(anleitungLesen(zeilen)->blockCount(), rtfgrenze::Absaetze);
    EXPECT_EQ(anleitungLesen("a\nb")->blockCount(), 2);
}

struct Bildverweis {
    const char* name;
    // A pointer to member names the picture without needing a window; the test applies it to
    // RegelnBox when it runs.
    QLabel* TRegelnBox::*bild;
    QString adresse;
};

void PrintTo(const Bildverweis& fall, std::ostream* aus) { *aus << fall.name; }

// FensterTest already brings the googletest base class, so only the parameter interface is added;
// TestWithParam would add a second base.
class Bildverweise : public test::FensterTest, public ::testing::WithParamInterface<Bildverweis> {};

TEST_P(Bildverweise, EinKlickUebergibtGenauEineAdresseUndLaesstDasFensterOffen) {
    test::Adressattrappe shell;
    RegelnBox->show();
    QTest::mouseClick(RegelnBox->*GetParam().bild, Qt::LeftButton);
    // Comparing the whole list checks the count too: a second address would fail.
    EXPECT_EQ(shell.adressen, QStringList{GetParam().adresse});
    EXPECT_TRUE(RegelnBox->isVisible());
    RegelnBox->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Anleitung, Bildverweise,
    ::testing::Values(Bildverweis{"Schneeflocke", &TRegelnBox::Image2, anleitung::SeiteA},
                      Bildverweis{"Portraet", &TRegelnBox::Image3, anleitung::SeiteB}),
    [](const ::testing::TestParamInfo<Bildverweis>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
