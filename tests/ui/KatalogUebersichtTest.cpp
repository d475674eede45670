#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "Testhilfen.h"
#include "bildausgabe/Vorschau.h"
#include "platform/Bildansicht.h"
#include "platform/Einstellungen.h"
#include "platform/Farben.h"
#include "platform/Spaltenmenue.h"
#include "platform/Tastenkuerzel.h"
#include "ui/Fenster.h"
#include "ui/KatalogUebersicht.h"
#include "ui/Kurven.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;

const char* const kErsterKatalog = "Kurven-Definitionen/L-Systeme";
const char* const kZweiterKatalog = "Kurven-Definitionen/L2-Systeme";

// Fourteen lines: the eight words and the six numbers, CR LF after each.
std::string definitionsdatei(const std::string& axiom, const std::string& f, int tiefe,
                             int winkel) {
    std::string inhalt = axiom + "\r\n\r\n\r\n" + f + "\r\n\r\n\r\n\r\n\r\n";
    for (const int zahl : {300, 400, tiefe, 8, 0, winkel}) inhalt += std::to_string(zahl) + "\r\n";
    return inhalt;
}

const std::string kQuadrat = definitionsdatei("F+F+F+F", "FF+F+F+F+FF", 3, 90);
const std::string kDreieck = definitionsdatei("F--F--F", "F+F--F+F", 4, 60);
const std::string kZweig = definitionsdatei("F", "F[+F]F[-F]F", 3, 25);
// One line short: the size rule refuses it.
const std::string kKaputt = kQuadrat.substr(0, kQuadrat.rfind("90\r\n"));

void ablegen(const fs::path& datei, const std::string& inhalt) {
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << inhalt;
}

QImage bildVon(const QListWidgetItem& feld) {
    return feld.icon()
        .pixmap(QSize(TKatalogUebersicht::Bildbreite, TKatalogUebersicht::Bildhoehe))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The picture the tile of the file must show in the main window's look.
QImage erwartetesBild(const fs::path& datei) {
    const Leinwand bild = dateivorschau(datei, Kurven->Definition, TKatalogUebersicht::Bildbreite,
                                        TKatalogUebersicht::Bildhoehe);
    return bildansicht(bild).copy();
}

// The window with four catalogue entries, one of them broken, and a cache folder of its own.
class Uebersicht : public test::FensterTest {
  protected:
    void startordnerFuellen() override {
        test::FensterTest::startordnerFuellen();
        ablegen(startordner / kErsterKatalog / "Quadrat.txt", kQuadrat);
        ablegen(startordner / kErsterKatalog / "Kaputt.txt", kKaputt);
        ablegen(startordner / kErsterKatalog / "Dreieck.txt", kDreieck);
        ablegen(startordner / kZweiterKatalog / "Zweig.txt", kZweig);
    }

    fs::path datei(const char* katalog, const std::string& name) const {
        return startordner / katalog / (name + ".txt");
    }

    // Opens the overview through its menu entry and waits until every shown tile is drawn.
    TKatalogUebersicht& oeffnen() {
        Kurven->KatalogUebersicht->trigger();
        EXPECT_NE(Kurven->Uebersicht, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([] { return Kurven->Uebersicht->fertig(); }));
        return *Kurven->Uebersicht;
    }

    // The overview is made anew, as at the next start of the program: only the disk keeps
    // the pictures.
    TKatalogUebersicht& neuOeffnen() {
        delete Kurven->Uebersicht;
        Kurven->Uebersicht = nullptr;
        return oeffnen();
    }

    static QListWidgetItem* kachel(const QString& name) {
        const QList<QListWidgetItem*> felder =
            Kurven->Uebersicht->Kacheln->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(felder.size(), 1) << name.toStdString();
        return felder.value(0);
    }

    static QStringList gezeigt() {
        QStringList namen;
        const QListWidget& kacheln = *Kurven->Uebersicht->Kacheln;
        for (int zeile = 0; zeile < kacheln.count(); ++zeile) {
            if (!kacheln.item(zeile)->isHidden()) namen << kacheln.item(zeile)->text();
        }
        return namen;
    }

    QTemporaryDir zwischenspeicher_;
    ZwischenspeicherordnerSetzen zwischenspeicherordner_{zwischenspeicher_.path()};
};

TEST_F(Uebersicht, MenuepunktOeffnetNichtModalMitUmschStrgK) {
    EXPECT_EQ(beschriftungOhneKuerzel(*Kurven->KatalogUebersicht), "Katalog&übersicht...");
    EXPECT_EQ(deutscherTastenname(Kurven->KatalogUebersicht->shortcut()), "Umsch+Strg+K");
    test::aktivieren(*Kurven);
    QTest::keyClick(Kurven, Qt::Key_K, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_NE(Kurven->Uebersicht, nullptr);
    EXPECT_TRUE(Kurven->Uebersicht->isVisible());
    EXPECT_EQ(Kurven->Uebersicht->windowTitle(), "Katalogübersicht");
    EXPECT_FALSE(Kurven->Uebersicht->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window's commands go on while it is open.
    Kurven->Neu->trigger();
    EXPECT_EQ(Kurven->windowTitle(), "Zolmira (selbst definiertes Fraktal)");
    EXPECT_EQ(Kurven->Uebersicht->SuchenLabel->text(), "&Suchen");
    EXPECT_EQ(Kurven->Uebersicht->ZeichnenBtn->text(), "&Zeichnen");
}

TEST_F(Uebersicht, KachelnStehenUnterIhrenKatalogenWieImMenue) {
    oeffnen();
    EXPECT_EQ(gezeigt(), (QStringList{"L-Grammatiken", "Dreieck", "Kaputt", "Quadrat",
                                      "L2-Grammatiken", "Zweig"}));
    // A catalogue's title is no tile: it cannot be chosen.
    EXPECT_EQ(kachel("L-Grammatiken")->flags(), Qt::NoItemFlags);
    EXPECT_TRUE(boxen.meldungen.empty());
}

// Each picture is the figure as a pick draws it, fitted, in the main window's colours.
TEST_F(Uebersicht, KachelnZeigenDieFigurInDenFarbenDesHauptfensters) {
    Kurven->Definition.Zeichenfarbe = farbe::Rot;
    Kurven->Definition.Hintergrundfarbe = 0x00FFFF;
    oeffnen();
    for (const auto& [name, katalog] :
         {std::pair{"Quadrat", kErsterKatalog}, std::pair{"Dreieck", kErsterKatalog},
          std::pair{"Zweig", kZweiterKatalog}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(bildVon(*kachel(name)), erwartetesBild(datei(katalog, name)));
        EXPECT_TRUE(kachel(name)->toolTip().isEmpty());
    }
    EXPECT_EQ(Kurven->Uebersicht->gezeichnet(), 3);
}

// A broken file, and one that went after the start: a mark, the error as the hint, no box.
TEST_F(Uebersicht, FehlerhafteDateienBekommenEinZeichenUndIhrenFehlerAlsHinweis) {
    fs::remove(datei(kErsterKatalog, "Dreieck"));
    oeffnen();
    EXPECT_EQ(kachel("Kaputt")->toolTip(), "Falsche Dateigröße!");
    EXPECT_EQ(kachel("Dreieck")->toolTip(),
              QString::fromStdString("Datei " + datei(kErsterKatalog, "Dreieck").string() +
                                     " kann nicht geöffnet werden. Das System kann die "
                                     "angegebene Datei nicht finden."));
    QImage leer(TKatalogUebersicht::Bildbreite, TKatalogUebersicht::Bildhoehe,
                QImage::Format_RGB32);
    leer.fill(qRgb(255, 255, 255));
    EXPECT_NE(bildVon(*kachel("Kaputt")), leer);
    EXPECT_EQ(bildVon(*kachel("Kaputt")), bildVon(*kachel("Dreieck")));
    EXPECT_EQ(bildVon(*kachel("Quadrat")), erwartetesBild(datei(kErsterKatalog, "Quadrat")));
    EXPECT_TRUE(boxen.meldungen.empty());
}

struct Suche {
    const char* name;
    QString text;
    QStringList gezeigt;
};

void PrintTo(const Suche& suche, std::ostream* aus) { *aus << suche.name; }

class Suchen : public Uebersicht, public ::testing::WithParamInterface<Suche> {};

TEST_P(Suchen, GrenztDieKachelnBeimTippenEin) {
    TKatalogUebersicht& fenster = oeffnen();
    QTest::keyClicks(fenster.SuchenEdit, GetParam().text);
    EXPECT_EQ(gezeigt(), GetParam().gezeigt);
    // The current tile is one that is shown, if any is.
    QListWidgetItem* aktuell = fenster.Kacheln->currentItem();
    const QStringList kacheln = GetParam().gezeigt.filter(QRegularExpression("^[^L]"));
    if (!kacheln.isEmpty()) {
        ASSERT_NE(aktuell, nullptr);
        EXPECT_EQ(aktuell->text(), kacheln.front());
    }
    EXPECT_TRUE(fenster.fertig());
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, Suchen,
    ::testing::Values(
        Suche{"Leer",
              "",
              {"L-Grammatiken", "Dreieck", "Kaputt", "Quadrat", "L2-Grammatiken", "Zweig"}},
        Suche{"OhneGrossUndKleinschreibung", "qUA", {"L-Grammatiken", "Quadrat"}},
        Suche{"MitteDesNamens", "ei", {"L-Grammatiken", "Dreieck", "L2-Grammatiken", "Zweig"}},
        Suche{"NurImZweitenKatalog", "zw", {"L2-Grammatiken", "Zweig"}},
        Suche{"Nichts", "Farn", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Uebersicht, PfeiltastenImSuchfeldWandernDurchDieKacheln) {
    TKatalogUebersicht& fenster = oeffnen();
    // One tile a row.
    fenster.resize(TKatalogUebersicht::Bildbreite + 100, 600);
    test::aktivieren(fenster);
    QTest::keyClicks(fenster.SuchenEdit, "a");
    EXPECT_EQ(fenster.Kacheln->currentItem()->text(), "Kaputt");
    QTest::keyClick(fenster.SuchenEdit, Qt::Key_Down);
    EXPECT_EQ(fenster.Kacheln->currentItem()->text(), "Quadrat");
    QTest::keyClick(fenster.SuchenEdit, Qt::Key_Up);
    EXPECT_EQ(fenster.Kacheln->currentItem()->text(), "Kaputt");
    EXPECT_EQ(fenster.SuchenEdit->text(), "a");
    EXPECT_TRUE(fenster.SuchenEdit->hasFocus());
}

// What a pick leaves behind, to compare a pick from the overview with the menu's.
struct Wahlergebnis {
    QString titel;
    Kurvendefinition definition;
    Leinwand bild;
    QStringList marken;
    fs::path ordner;
    QStringList meldungen;

    static Wahlergebnis jetzt(const QStringList& meldungen) {
        QStringList marken;
        for (const Spaltenmenue* menue : {Kurven->LG, Kurven->LG2}) {
            for (const QAction* eintrag : menue->actions()) {
                if (eintrag->isChecked()) marken << eintrag->text();
            }
        }
        return {Kurven->windowTitle(), Kurven->Definition, Kurven->Bild->leinwand(), marken,
                fs::current_path(),    meldungen};
    }
};

enum class Weg { Doppelklick, Eingabetaste, Zeichnen, EingabetasteImSuchfeld };

struct Wahl {
    const char* name;
    const char* eintrag;
    const char* katalog;
    Weg weg;
};

void PrintTo(const Wahl& wahl, std::ostream* aus) { *aus << wahl.name; }

class WahlAusDerUebersicht : public Uebersicht, public ::testing::WithParamInterface<Wahl> {
  protected:
    void inDerUebersichtWaehlen() {
        TKatalogUebersicht& fenster = oeffnen();
        test::aktivieren(fenster);
        QListWidgetItem* feld = kachel(GetParam().eintrag);
        switch (GetParam().weg) {
            case Weg::Doppelklick: {
                const QPoint mitte = fenster.Kacheln->visualItemRect(feld).center();
                // As the window system sends it: the second press arrives as the double click.
                QWidget* flaeche = fenster.Kacheln->viewport();
                QTest::mouseClick(flaeche, Qt::LeftButton, {}, mitte);
                QTest::mouseDClick(flaeche, Qt::LeftButton, {}, mitte);
                QTest::mouseRelease(flaeche, Qt::LeftButton, {}, mitte);
                break;
            }
            case Weg::Eingabetaste:
                fenster.Kacheln->setCurrentItem(feld);
                fenster.Kacheln->setFocus();
                QTest::keyClick(fenster.Kacheln, Qt::Key_Return);
                break;
            case Weg::Zeichnen:
                fenster.Kacheln->setCurrentItem(feld);
                QTest::mouseClick(fenster.ZeichnenBtn, Qt::LeftButton);
                break;
            case Weg::EingabetasteImSuchfeld:
                QTest::keyClicks(fenster.SuchenEdit, GetParam().eintrag);
                QTest::keyClick(fenster.SuchenEdit, Qt::Key_Return);
                break;
        }
    }

    void imMenueWaehlen() {
        const Spaltenmenue* menue =
            std::string(GetParam().katalog) == kErsterKatalog ? Kurven->LG : Kurven->LG2;
        for (QAction* eintrag : menue->actions()) {
            if (eintrag->text() == GetParam().eintrag) eintrag->trigger();
        }
    }

    // The program as it was at the start, without the overview.
    void neuStarten() {
        fensterZerstoeren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        fs::current_path(startordner);
        boxen.meldungen.clear();
        fensterErzeugen();
        Kurven->ereignisbedienung().abstandSetzen(std::chrono::milliseconds{0});
    }
};

TEST_P(WahlAusDerUebersicht, GleichtDerWahlImMenue) {
    inDerUebersichtWaehlen();
    const Wahlergebnis ausDerUebersicht = Wahlergebnis::jetzt(boxen.texte());
    neuStarten();
    imMenueWaehlen();
    const Wahlergebnis ausDemMenue = Wahlergebnis::jetzt(boxen.texte());

    EXPECT_EQ(ausDerUebersicht.titel, ausDemMenue.titel);
    EXPECT_EQ(ausDerUebersicht.definition, ausDemMenue.definition);
    EXPECT_TRUE(test::gleicheBilder(ausDerUebersicht.bild, ausDemMenue.bild));
    EXPECT_EQ(ausDerUebersicht.marken, QStringList{GetParam().eintrag});
    EXPECT_EQ(ausDerUebersicht.marken, ausDemMenue.marken);
    EXPECT_EQ(ausDerUebersicht.ordner, startordner / GetParam().katalog);
    EXPECT_EQ(ausDerUebersicht.ordner, ausDemMenue.ordner);
    EXPECT_EQ(ausDerUebersicht.meldungen, ausDemMenue.meldungen);
}

INSTANTIATE_TEST_SUITE_P(
    Wahlen, WahlAusDerUebersicht,
    ::testing::Values(
        Wahl{"ErsterKatalogMitDoppelklick", "Quadrat", kErsterKatalog, Weg::Doppelklick},
        Wahl{"ZweiterKatalogMitDerEingabetaste", "Zweig", kZweiterKatalog, Weg::Eingabetaste},
        Wahl{"MitZeichnen", "Dreieck", kErsterKatalog, Weg::Zeichnen},
        Wahl{"AusDemSuchfeld", "Zweig", kZweiterKatalog, Weg::EingabetasteImSuchfeld},
        // The menu's error box, and the mark as the menu leaves it.
        Wahl{"KaputteDatei", "Kaputt", kErsterKatalog, Weg::Doppelklick}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks that the broken file's pick showed the size rule's box at all.
TEST_F(Uebersicht, KaputteDateiZeigtDieBoxDerGroessenregel) {
    TKatalogUebersicht& fenster = oeffnen();
    fenster.Kacheln->setCurrentItem(kachel("Kaputt"));
    fenster.ZeichnenBtnClick();
    EXPECT_EQ(boxen.texte(), QStringList{"Falsche Dateigröße!"});
    EXPECT_EQ(Kurven->windowTitle(), "Zolmira (Schneeflockenkurve)");
}

std::map<fs::path, fs::file_time_type> zeitenIn(const QString& ordner) {
    std::map<fs::path, fs::file_time_type> zeiten;
    for (const auto& eintrag : fs::directory_iterator((ordner + "/").toStdString())) {
        zeiten[eintrag.path()] = eintrag.last_write_time();
    }
    return zeiten;
}

TEST_F(Uebersicht, ZweitesOeffnenNimmtDieBilderAusDemSpeicherUndVonDerPlatte) {
    EXPECT_EQ(oeffnen().gezeichnet(), 3);
    const auto zeiten = zeitenIn(zwischenspeicher_.path());
    EXPECT_EQ(zeiten.size(), 3U);
    Kurven->Uebersicht->close();
    EXPECT_EQ(oeffnen().gezeichnet(), 3);
    EXPECT_EQ(neuOeffnen().gezeichnet(), 0);
    EXPECT_EQ(bildVon(*kachel("Zweig")), erwartetesBild(datei(kZweiterKatalog, "Zweig")));
    EXPECT_EQ(zeitenIn(zwischenspeicher_.path()), zeiten);
}

TEST_F(Uebersicht, EineGeaenderteDateiWirdNeuGezeichnet) {
    oeffnen();
    const QImage vorher = bildVon(*kachel("Zweig"));
    ablegen(datei(kZweiterKatalog, "Zweig"), definitionsdatei("F", "F[+F]F", 3, 40));
    EXPECT_EQ(oeffnen().gezeichnet(), 4);
    EXPECT_NE(bildVon(*kachel("Zweig")), vorher);
    EXPECT_EQ(bildVon(*kachel("Zweig")), erwartetesBild(datei(kZweiterKatalog, "Zweig")));
    // The disk has the new one too.
    EXPECT_EQ(neuOeffnen().gezeichnet(), 0);
    EXPECT_EQ(bildVon(*kachel("Zweig")), erwartetesBild(datei(kZweiterKatalog, "Zweig")));
}

// The parameter dialog changes the colours while the overview is open; the overview, once
// active again, shows them, and does not take the pictures of the old colours from the disk.
TEST_F(Uebersicht, AndereFarbenZeichnenAlleBilderNeu) {
    TKatalogUebersicht& fenster = oeffnen();
    test::aktivieren(*Kurven);
    Kurven->Definition.Zeichenfarbe = farbe::Rot;
    test::aktivieren(fenster);
    ASSERT_TRUE(QTest::qWaitFor([&fenster] { return fenster.fertig(); }));
    EXPECT_EQ(fenster.gezeichnet(), 6);
    EXPECT_EQ(bildVon(*kachel("Quadrat")), erwartetesBild(datei(kErsterKatalog, "Quadrat")));
}

TEST_F(Uebersicht, EinZwischenspeicherDerNichtGeschriebenWerdenKannStoertNicht) {
    ablegen(startordner / "keinOrdner", "");
    const ZwischenspeicherordnerSetzen unbrauchbar(
        QString::fromStdString((startordner / "keinOrdner/zolmira").string()));
    EXPECT_EQ(oeffnen().gezeichnet(), 3);
    EXPECT_EQ(bildVon(*kachel("Quadrat")), erwartetesBild(datei(kErsterKatalog, "Quadrat")));
    EXPECT_EQ(neuOeffnen().gezeichnet(), 3);
    EXPECT_TRUE(boxen.meldungen.empty());
}

// A damaged picture on disk is drawn again and replaced.
TEST_F(Uebersicht, EinBeschaedigtesBildAufDerPlatteWirdErsetzt) {
    oeffnen();
    for (const auto& [pfad, zeit] : zeitenIn(zwischenspeicher_.path())) ablegen(pfad, "kaputt");
    EXPECT_EQ(neuOeffnen().gezeichnet(), 3);
    EXPECT_EQ(bildVon(*kachel("Quadrat")), erwartetesBild(datei(kErsterKatalog, "Quadrat")));
    EXPECT_EQ(neuOeffnen().gezeichnet(), 0);
}

// While a drawing run of the main window serves events, the pictures wait for its end.
TEST_F(Uebersicht, WaehrendEinesLaufsImHauptfensterWartenDieBilder) {
    Kurven->KatalogUebersicht->trigger();
    TKatalogUebersicht& fenster = *Kurven->Uebersicht;
    std::optional<int> imLauf;
    test::beimNaechstenBedienen([&fenster, &imLauf] {
        ASSERT_TRUE(Kurven->Laeufe.laeuft());
        ASSERT_TRUE(fenster.Zeichenuhr->isActive());
        for (int runde = 0; runde < 10; ++runde) QCoreApplication::processEvents();
        imLauf = fenster.gezeichnet();
    });
    Kurven->Definition.Tiefe = 6;
    Kurven->StartClick();
    EXPECT_EQ(imLauf, 0);
    EXPECT_TRUE(QTest::qWaitFor([&fenster] { return fenster.fertig(); }));
    EXPECT_EQ(fenster.gezeichnet(), 3);
}

// Closed before its pictures are done, the window draws no more until it is shown again.
TEST_F(Uebersicht, GeschlossenZeichnetSieNichtWeiter) {
    Kurven->KatalogUebersicht->trigger();
    TKatalogUebersicht& fenster = *Kurven->Uebersicht;
    fenster.close();
    EXPECT_FALSE(fenster.Zeichenuhr->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.gezeichnet(), 0);
    EXPECT_FALSE(fenster.fertig());
    fenster.show();
    EXPECT_TRUE(QTest::qWaitFor([&fenster] { return fenster.fertig(); }));
    EXPECT_EQ(fenster.gezeichnet(), 3);
}

// Esc in the search field or on the tiles closes the overview and leaves the main window
// alone: no question whether to end the program.
TEST_F(Uebersicht, EscSchliesstNurDieUebersicht) {
    QTest::keyClick(oeffnen().SuchenEdit, Qt::Key_Escape);
    EXPECT_FALSE(Kurven->Uebersicht->isVisible());
    QTest::keyClick(oeffnen().Kacheln, Qt::Key_Escape);
    EXPECT_FALSE(Kurven->Uebersicht->isVisible());
    EXPECT_TRUE(boxen.texte().isEmpty());
}

TEST_F(Uebersicht, MerktSichSeineGroesse) {
    TKatalogUebersicht& fenster = oeffnen();
    fenster.resize(530, 410);
    fenster.close();
    EXPECT_EQ(neuOeffnen().size(), QSize(530, 410));
}

// The shipped collection in the window: every tile drawn, none with an error, none blank.
class MitgelieferteKataloge : public test::FensterTest {
  protected:
    void startordnerFuellen() override {
        fs::copy(ZOLMIRA_KATALOGE, startordner / "Kurven-Definitionen",
                 fs::copy_options::recursive);
    }

    QTemporaryDir zwischenspeicher_;
    ZwischenspeicherordnerSetzen zwischenspeicherordner_{zwischenspeicher_.path()};
};

TEST_F(MitgelieferteKataloge, JedeKachelIstGezeichnetUndNichtLeer) {
    Kurven->KatalogUebersicht->trigger();
    TKatalogUebersicht& fenster = *Kurven->Uebersicht;
    ASSERT_TRUE(QTest::qWaitFor([&fenster] { return fenster.fertig(); }, 20000));
    const auto eintraege = Kurven->LG->actions().size() + Kurven->LG2->actions().size();
    EXPECT_GE(eintraege, 50);
    EXPECT_EQ(fenster.gezeichnet(), eintraege);
    const QRgb hintergrund = qtFarbe(Kurven->Definition.Hintergrundfarbe).rgb();
    for (int zeile = 0; zeile < fenster.Kacheln->count(); ++zeile) {
        const QListWidgetItem& feld = *fenster.Kacheln->item(zeile);
        if (feld.flags() == Qt::NoItemFlags) continue;
        SCOPED_TRACE(feld.text().toStdString());
        EXPECT_TRUE(feld.toolTip().isEmpty());
        const QImage bild = bildVon(feld);
        int gezeichnetePixel = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                gezeichnetePixel += bild.pixel(x, y) != hintergrund;
        }
        EXPECT_GE(gezeichnetePixel, bild.width() * bild.height() / 100);
    }
}

}  // namespace
}  // namespace zolmira
