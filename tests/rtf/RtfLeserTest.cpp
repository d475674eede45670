#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <ostream>
#include <random>
#include <string>

#include "rtf/RtfLeser.h"

namespace zolmira {
namespace {

// The text of every paragraph as it stands, line separators and no-break spaces included.
QString rohtext(const QTextDocument& dokument) {
    QStringList absaetze;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        absaetze << block.text();
    }
    return absaetze.join('\n');
}

QString lesen(const std::string& rtf) {
    const RtfErgebnis ergebnis = rtfLesen(QByteArrayView(rtf.data(), rtf.size()));
    if (!ergebnis.dokument) return "Fehler: " + ergebnis.fehler;
    return rohtext(*ergebnis.dokument);
}

struct Textfall {
    const char* name;
    std::string rtf;
    QString text;
};

void PrintTo(const Textfall& fall, std::ostream* aus) { *aus << fall.name; }

class RtfText : public ::testing::TestWithParam<Textfall> {};

TEST_P(RtfText, ErgibtDenText) { EXPECT_EQ(lesen(GetParam().rtf), GetParam().text); }

const std::string kSymbolschrift = "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset2 Symbol;}}";

INSTANTIATE_TEST_SUITE_P(
    Faelle, RtfText,
    ::testing::Values(
        Textfall{"Absaetze", "{\\rtf1 eins\\par zwei\\par}", "eins\nzwei"},
        Textfall{"LetzterAbsatzOhnePar", "{\\rtf1 eins\\par zwei}", "eins\nzwei"},
        Textfall{"LeererAbsatz", "{\\rtf1 a\\par\\par b\\par}", "a\n\nb"},
        Textfall{"ZeilenendenImQuelltextZaehlenNicht", "{\\rtf1 ge\r\nteilt\\par}", "geteilt"},
        Textfall{"BackslashZeilenendeIstAbsatz", "{\\rtf1 a\\\nb}", "a\nb"},
        Textfall{"Zeilenumbruch", "{\\rtf1 a\\line b}", u"a\u2028b"_qs},
        Textfall{"Tabulatoren", "{\\rtf1 a\\tab b\tc}", "a\tb\tc"},
        Textfall{"Trennzeichen", "{\\rtf1 \\{\\}\\\\}", "{}\\"},
        Textfall{"LeerzeichenNachWortGehoertZumWort", "{\\rtf1 \\b  zwei}", " zwei"},
        Textfall{"Sonderzeichen", "{\\rtf1 a\\~b\\emdash\\endash\\bullet\\ldblquote x\\rdblquote}",
                 u"a\u00A0b\u2014\u2013\u2022\u201Cx\u201D"_qs},
        Textfall{"HexInWindows1252", "{\\rtf1 \\'e4\\'f6\\'fc\\'df\\'80\\'84\\'93}", u"äöüß€„“"_qs},
        Textfall{"RohesByteInWindows1252", "{\\rtf1 Gr\xfc\xdf\x65}", u"Grüße"_qs},
        Textfall{"UnvollstaendigesHexWirdUebergangen", "{\\rtf1 x\\'4}", "x"},
        Textfall{"UnicodeMitErsatzzeichen", "{\\rtf1 \\u8364?\\u228\\'e4x}", u"€äx"_qs},
        Textfall{"UnicodeNegativ", "{\\rtf1 \\u-4064?}", u"\uF020"_qs},
        Textfall{"UnicodeZweiErsatzzeichen", "{\\rtf1\\uc2 \\u8364 ab c}", u"€ c"_qs},
        Textfall{"UnicodeOhneErsatzzeichen", "{\\rtf1\\uc0 \\u228 x}", u"äx"_qs},
        Textfall{"ErsatzzeichenEndenMitDerGruppe", "{\\rtf1 {\\uc3 \\u228}bc}", u"äbc"_qs},
        Textfall{"UnbekannteZieleMitSternFallenWeg", "{\\rtf1 {\\*\\neuesziel geheim}sichtbar}",
                 "sichtbar"},
        Textfall{"BekannteZieleFallenWeg",
                 "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                 "{\\stylesheet{\\s1 Titel;}}{\\info{\\title T}{\\author A}}"
                 "{\\header Kopf}{\\pict\\pngblip 89504e47}Text}",
                 "Text"},
        Textfall{"UnbekannteWoerterOhneSternBehaltenIhrenText", "{\\rtf1 \\neueswort5 text}",
                 "text"},
        Textfall{"BinaerdatenWerdenUebersprungen", "{\\rtf1 {\\pict\\bin4 }{{}}ok}", "ok"},
        Textfall{"BinaerlaengeUeberDasEndeHinaus", "{\\rtf1 a{\\pict\\bin999 xy", "a"},
        Textfall{"FeldZeigtSeinErgebnis",
                 "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Verweis}}}", "Verweis"},
        Textfall{"AufzaehlungWieTextverarbeitungen",
                 "{\\rtf1" + kSymbolschrift +
                     "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}Punkt\\par}",
                 u"\u2022\tPunkt"_qs},
        Textfall{"ListentextNeuererTextverarbeitungen",
                 "{\\rtf1" + kSymbolschrift +
                     "{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'01\\u-3913 ?;}}}}"
                     "{\\listtext\\f1\\'b7\\tab}Punkt\\par}",
                 u"\u2022\tPunkt"_qs},
        Textfall{"TabellenzellenAlsTabulatoren", "{\\rtf1 \\trowd a\\cell b\\cell\\row}", "a\tb\t"},
        Textfall{"SteuerzeichenAusEscapesTragenNichts",
                 "{\\rtf1\\uc0 a\\'0d\\'0a\\'00b\\u10 c\\u13 d\\u8 e\\'09f\\u9 g}", "abcde\tf\tg"},
        Textfall{"AbsatztrennerAlsZeichenWirdZeilenumbruch", "{\\rtf1 a\\u8233?b}", u"a\u2028b"_qs},
        Textfall{"RahmenzeichenDesDokumentsTragenNichts", "{\\rtf1 a\\u-560?b\\u-559?c}", "abc"},
        Textfall{"OffeneGruppenAmEnde", "{\\rtf1 {\\b fett", "fett"},
        Textfall{"NachDerAeusserstenGruppeEndetDasDokument", "{\\rtf1 a}b{c}", "a"},
        Textfall{"UeberzaehligeKlammern", "{\\rtf1 a}}}}", "a"},
        Textfall{"BackslashAmEnde", "{\\rtf1 x\\", "x"},
        Textfall{"UeberlangesWortUndZahl",
                 "{\\rtf1 \\" + std::string(100, 'b') + "99999999999999999999 ok}", "ok"},
        Textfall{"NurDerKopf", "{\\rtf", ""},
        Textfall{"KeinRtf", "Hallo {Welt}", u"Fehler: Kein RTF-Dokument."_qs},
        Textfall{"Leer", "", u"Fehler: Kein RTF-Dokument."_qs},
        Textfall{"ZuTiefVerschachtelt", "{\\rtf1" + std::string(1000, '{') + "x",
                 u"Fehler: Das Dokument ist zu tief verschachtelt."_qs},
        Textfall{"TiefAberErlaubt", "{\\rtf1" + std::string(998, '{') + "x", "x"},
        Textfall{"ZuGross", "{\\rtf1 " + std::string(rtfgrenze::Eingabe, 'x') + "}",
                 u"Fehler: Die Datei ist zu groß."_qs}),
    [](const ::testing::TestParamInfo<Textfall>& info) { return std::string(info.param.name); });

// The character format at the first character of a word of the document.
QTextCharFormat formatVon(const QTextDocument& dokument, const QString& wort) {
    QTextCursor cursor = dokument.find(wort);
    if (cursor.isNull()) return {};
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat();
}

struct Zeichenfall {
    const char* name;
    std::string rtf;
    QString wort;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    double punkte = 12;
    QColor farbe = QColor();
    QString schrift = QString();
};

void PrintTo(const Zeichenfall& fall, std::ostream* aus) { *aus << fall.name; }

class RtfZeichen : public ::testing::TestWithParam<Zeichenfall> {};

TEST_P(RtfZeichen, TraegtSeinFormat) {
    const Zeichenfall& fall = GetParam();
    const RtfErgebnis ergebnis = rtfLesen(QByteArrayView(fall.rtf.data(), fall.rtf.size()));
    ASSERT_TRUE(ergebnis.dokument);
    ASSERT_FALSE(ergebnis.dokument->find(fall.wort).isNull())
        << rohtext(*ergebnis.dokument).toStdString();
    const QTextCharFormat format = formatVon(*ergebnis.dokument, fall.wort);
    EXPECT_EQ(format.fontWeight() == QFont::Bold, fall.fett);
    EXPECT_EQ(format.fontItalic(), fall.kursiv);
    EXPECT_EQ(format.fontUnderline(), fall.unterstrichen);
    EXPECT_EQ(format.fontStrikeOut(), fall.durchgestrichen);
    EXPECT_DOUBLE_EQ(format.fontPointSize(), fall.punkte);
    EXPECT_EQ(format.hasProperty(QTextFormat::ForegroundBrush), fall.farbe.isValid());
    if (fall.farbe.isValid()) {
        EXPECT_EQ(format.foreground().color(), fall.farbe);
    }
    if (!fall.schrift.isEmpty()) {
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{fall.schrift});
    }
}

const std::string kTabellen =
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";

INSTANTIATE_TEST_SUITE_P(
    Faelle, RtfZeichen,
    ::testing::Values(
        Zeichenfall{"Schlicht", "{\\rtf1 wort}", "wort"},
        Zeichenfall{"Fett", "{\\rtf1 \\b wort}", "wort", true},
        Zeichenfall{"FettAus", "{\\rtf1 \\b fett \\b0 wort}", "wort"},
        Zeichenfall{"FettEndetMitDerGruppe", "{\\rtf1 {\\b fett} wort}", "wort"},
        Zeichenfall{"Kursiv", "{\\rtf1 \\i wort}", "wort", false, true},
        Zeichenfall{"Unterstrichen", "{\\rtf1 \\ul wort}", "wort", false, false, true},
        Zeichenfall{"UnterstrichenAus", "{\\rtf1 \\ul a\\ulnone wort}", "wort"},
        Zeichenfall{"Durchgestrichen", "{\\rtf1 \\strike wort}", "wort", false, false, false, true},
        Zeichenfall{"Groesse", "{\\rtf1 \\fs40 wort}", "wort", false, false, false, false, 20},
        Zeichenfall{"UnsinnigeGroesseWirdBegrenzt", "{\\rtf1 \\fs9999999 wort}", "wort", false,
                    false, false, false, 1638},
        Zeichenfall{"FarbeAusDerTabelle", "{\\rtf1" + kTabellen + "\\cf2 wort}", "wort", false,
                    false, false, false, 12, QColor(0, 128, 0)},
        Zeichenfall{"AutomatischeFarbe", "{\\rtf1" + kTabellen + "\\cf1 a\\cf0 wort}", "wort"},
        Zeichenfall{"FarbeAusserhalbDerTabelle", "{\\rtf1" + kTabellen + "\\cf99 wort}", "wort"},
        Zeichenfall{"SchriftAusDerTabelle", "{\\rtf1" + kTabellen + "\\f1 wort}", "wort", false,
                    false, false, false, 12, QColor(), "Courier New"},
        Zeichenfall{"PlainSetztZurueck", "{\\rtf1" + kTabellen + "\\b\\i\\fs40\\cf1 a\\plain wort}",
                    "wort"},
        Zeichenfall{"AllesZugleich", "{\\rtf1" + kTabellen + "\\b\\i\\ul\\strike\\fs18\\cf1 wort}",
                    "wort", true, true, true, true, 9, QColor(255, 0, 0)}),
    [](const ::testing::TestParamInfo<Zeichenfall>& info) { return std::string(info.param.name); });

struct Absatzfall {
    const char* name;
    std::string rtf;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    double links = 0;
    double ersteZeile = 0;
    double davor = 0;
    double danach = 0;
    // The first tab stop in pixels, from where the first line begins; 0: none.
    double tabstopp = 0;
};

void PrintTo(const Absatzfall& fall, std::ostream* aus) { *aus << fall.name; }

class RtfAbsatz : public ::testing::TestWithParam<Absatzfall> {};

// The format of the paragraph "ziel"; 1440 twips are 96 pixels.
TEST_P(RtfAbsatz, TraegtSeinFormat) {
    const Absatzfall& fall = GetParam();
    const RtfErgebnis ergebnis = rtfLesen(QByteArrayView(fall.rtf.data(), fall.rtf.size()));
    ASSERT_TRUE(ergebnis.dokument);
    const QTextCursor cursor = ergebnis.dokument->find("ziel");
    ASSERT_FALSE(cursor.isNull());
    const QTextBlockFormat format = cursor.blockFormat();
    EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, fall.ausrichtung);
    EXPECT_DOUBLE_EQ(format.leftMargin(), fall.links);
    EXPECT_DOUBLE_EQ(format.textIndent(), fall.ersteZeile);
    EXPECT_DOUBLE_EQ(format.topMargin(), fall.davor);
    EXPECT_DOUBLE_EQ(format.bottomMargin(), fall.danach);
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    EXPECT_DOUBLE_EQ(tabs.isEmpty() ? 0 : tabs.front().position, fall.tabstopp);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RtfAbsatz,
    ::testing::Values(
        Absatzfall{"Links", "{\\rtf1 ziel\\par}"},
        Absatzfall{"Zentriert", "{\\rtf1 \\qc ziel\\par}", Qt::AlignHCenter},
        Absatzfall{"Rechts", "{\\rtf1 \\qr ziel\\par}", Qt::AlignRight},
        Absatzfall{"Blocksatz", "{\\rtf1 \\qj ziel\\par}", Qt::AlignJustify},
        Absatzfall{"DasFormatBeimParZaehlt", "{\\rtf1 ziel\\qc\\par}", Qt::AlignHCenter},
        Absatzfall{"PardSetztZurueck", "{\\rtf1 \\qc\\li720 a\\par\\pard ziel\\par}"},
        Absatzfall{"FormatGiltFuerDieFolgendenAbsaetze", "{\\rtf1 \\qr a\\par ziel\\par}",
                   Qt::AlignRight},
        Absatzfall{"Einzuege", "{\\rtf1 \\li1440\\fi720 ziel\\par}", Qt::AlignLeft, 96, 48},
        Absatzfall{"AbstaendeDavorUndDanach", "{\\rtf1 \\sb120\\sa240 ziel\\par}", Qt::AlignLeft, 0,
                   0, 8, 16},
        Absatzfall{"HaengenderEinzugBekommtEinenTabstopp",
                   "{\\rtf1 \\fi-360\\li720 {\\pntext\\'b7\\tab}ziel\\par}", Qt::AlignLeft, 48, -24,
                   0, 0, 24},
        Absatzfall{"TabstoppsZaehlenVomAnfangDerErstenZeile",
                   "{\\rtf1 \\li1440\\fi720\\tx2880\\tx1000 ziel\\par}", Qt::AlignLeft, 96, 48, 0,
                   0, 48},
        Absatzfall{"EigeneTabstopps", "{\\rtf1 \\tx2880 a\\tab ziel\\par}", Qt::AlignLeft, 0, 0, 0,
                   0, 192},
        Absatzfall{"UnsinnigeEinzuegeWerdenBegrenzt", "{\\rtf1 \\li999999999 ziel\\par}",
                   Qt::AlignLeft, 2112}),
    [](const ::testing::TestParamInfo<Absatzfall>& info) { return std::string(info.param.name); });

TEST(RtfGrenzen, NachDerHoechstzahlDerAbsaetzeEndetDasDokument) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < rtfgrenze::Absaetze + 50; ++i) rtf += "a\\par ";
    const RtfErgebnis ergebnis = rtfLesen(QByteArrayView(rtf.data(), rtf.size()));
    ASSERT_TRUE(ergebnis.dokument);
    EXPECT_EQ(ergebnis.dokument->blockCount(), rtfgrenze::Absaetze);
}

// Characters that a text document takes for the end of a paragraph must not get past the
// limit on paragraphs.
TEST(RtfGrenzen, ZeilenendenAlsZeichenUeberschreitenDieAbsatzgrenzeNicht) {
    std::string rtf = "{\\rtf1\\uc0 ";
    for (int i = 0; i < rtfgrenze::Absaetze + 50; ++i) rtf += "a\\u10 \\'0d\\u8233 ";
    const RtfErgebnis ergebnis = rtfLesen(QByteArrayView(rtf.data(), rtf.size()));
    ASSERT_TRUE(ergebnis.dokument);
    EXPECT_EQ(ergebnis.dokument->blockCount(), 1);
}

TEST(RtfGrenzen, LangeTabellenWerdenAbgeschnitten) {
    std::string rtf = "{\\rtf1{\\colortbl;";
    for (int i = 0; i < rtfgrenze::Tabelleneintraege + 100; ++i) rtf += "\\red1;";
    rtf += "}{\\fonttbl";
    for (int i = 0; i < rtfgrenze::Tabelleneintraege + 100; ++i) {
        rtf += "{\\f" + std::to_string(i) + " Schrift" + std::string(300, 'x') + ";}";
    }
    rtf += "}\\cf5000\\f5000 text}";
    const RtfErgebnis ergebnis = rtfLesen(QByteArrayView(rtf.data(), rtf.size()));
    ASSERT_TRUE(ergebnis.dokument);
    EXPECT_EQ(ergebnis.dokument->toPlainText(), "text");
    EXPECT_FALSE(formatVon(*ergebnis.dokument, "text").hasProperty(QTextFormat::ForegroundBrush));
}

// Random documents from pieces that the reader treats specially: every one is read to its
// end, with a document or an error, and never more paragraphs than the input has bytes.
TEST(RtfGrenzen, ZufaelligeDokumenteWerdenOhneAbsturzGelesen) {
    const std::vector<std::string> stuecke = {
        "{",        "}",       "\\b",     "\\b0",      "\\par ",     "\\line",
        "\\'e4",    "\\'",     "\\u-5",   "\\u8364?",  "\\uc5",      "\\uc0",
        "\\bin3 ",  "\\bin-2", "\\*",     "\\fonttbl", "\\colortbl", "\\red300",
        ";",        "\\f7",    "\\cf3",   "\\fs-4",    "\\li-99999", "\\fi999999999999",
        "\\pard",   "\\plain", "\\pict",  "\\tab",     "\\tx5",      "\\\\",
        "\\{",      "x",       " ",       "\r\n",      "\xfc",       "\\fcharset2",
        "\\pntext", "\\cell",  "\\deff3", "\\"};
    std::mt19937 zufall(20081);
    std::uniform_int_distribution<std::size_t> wahl(0, stuecke.size() - 1);
    for (int durchlauf = 0; durchlauf < 2000; ++durchlauf) {
        std::string rtf = "{\\rtf1";
        const int laenge = durchlauf % 200;
        for (int i = 0; i < laenge; ++i) rtf += stuecke[wahl(zufall)];
        const RtfErgebnis ergebnis = rtfLesen(QByteArrayView(rtf.data(), rtf.size()));
        ASSERT_TRUE(ergebnis.dokument || !ergebnis.fehler.isEmpty()) << rtf;
        if (ergebnis.dokument) {
            EXPECT_LE(ergebnis.dokument->blockCount(), static_cast<int>(rtf.size())) << rtf;
        }
    }
}

}  // namespace
}  // namespace zolmira
