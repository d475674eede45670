#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include "rtf/RtfLeser.h"

namespace zolmira {
namespace {

// The instructions as the program shows them; a slip in the document's markup shows as
// stray braces or backslashes in its text.
class Anleitungsdokument : public ::testing::Test {
  protected:
    void SetUp() override {
        QFile datei(ZOLMIRA_ANLEITUNG);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << ZOLMIRA_ANLEITUNG;
        const QByteArray inhalt = datei.readAll();
        RtfErgebnis ergebnis = rtfLesen(inhalt);
        ASSERT_TRUE(ergebnis.dokument) << ergebnis.fehler.toStdString();
        text = ergebnis.dokument->toPlainText();
    }

    QString text;
};

TEST_F(Anleitungsdokument, IstSauberesRtf) {
    // The backslash itself is one of the symbols the instructions explain.
    const QRegularExpression steuerwort(
        R"(\\(pard?|plain|tab|pntext|[bi]0?|(fs|cf|f|li|fi|sa|sb|tx)-?\d+)(?![a-z]))");
    EXPECT_FALSE(text.contains(steuerwort)) << text.toStdString();
    EXPECT_FALSE(text.contains('{'));
    EXPECT_FALSE(text.contains('}'));
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    for (const QString& zeichen : {u"ä"_qs, u"ß"_qs, u"„"_qs, u"“"_qs, u"–"_qs, u"•"_qs}) {
        EXPECT_TRUE(text.contains(zeichen)) << zeichen.toStdString();
    }
}

TEST_F(Anleitungsdokument, ErklaertAlleFelderUndBefehle) {
    const QStringList begriffe = {"L-System",       "Axiom (Start)",   "Generator G",
                                  "Generator E",    "Generator F",     "Generator X",
                                  "Generator Y",    "Generator W",     "Generator Z",
                                  "Tiefe",          "Länge",           "X-Start",
                                  "Y-Start",        "Richtung",        "Winkeländerung",
                                  "Hintergrund",    "Pixel",           "Blätter",
                                  "Strg+S",         "Strg+Q",          "Strg+C",
                                  "Strg+L",         "Strg+N",          "Alt+F4",
                                  "&L-Grammatiken", "L2-&Grammatiken", "Speicher anzeigen",
                                  "Zwischenablage", "Laden",           "Speichern"};
    for (const QString& begriff : begriffe) {
        EXPECT_TRUE(text.contains(QString(begriff).remove('&'))) << begriff.toStdString();
    }
}

// What the document says of the program's later commands and of where files are looked for.
TEST_F(Anleitungsdokument, StimmtMitDemProgrammUeberein) {
    for (const QString& begriff :
         {u"Bild exportieren (Umsch+Strg+E)"_qs, u"zolmira Baum.txt"_qs, u"zolmira --help"_qs,
          u"darf deshalb vor .txt keinen Punkt enthalten"_qs, u"Definition kopieren"_qs,
          u"Definition einfügen"_qs, u"Zolmira (Zwischenablage)"_qs}) {
        EXPECT_TRUE(text.contains(begriff)) << begriff.toStdString();
    }
    // The load dialog begins in the current folder; a folder "Kurven-Definitionen" is there
    // only where the program was started.
    EXPECT_FALSE(text.contains(u"Dateiauswahl im Ordner Kurven-Definitionen"_qs));
}

// A teacher looks up where a figure comes from by the name the catalogue menu shows: every
// shipped file has its line "Name<Tab>source" in the list, and the list names nothing else.
TEST_F(Anleitungsdokument, NenntDieHerkunftJederKatalogfigur) {
    const qsizetype liste = text.indexOf(u"Woher die Figuren stammen"_qs);
    ASSERT_GE(liste, 0);
    const QStringList zeilen = text.mid(liste).split('\n');
    QStringList genannt;
    for (const QString& zeile : zeilen) {
        const qsizetype tab = zeile.indexOf('\t');
        if (tab <= 0) continue;
        genannt << zeile.left(tab);
        EXPECT_GT(zeile.size() - tab, 5) << zeile.toStdString();
    }
    QStringList dateien;
    for (const QString& katalog : {u"L-Systeme"_qs, u"L2-Systeme"_qs}) {
        for (const QString& datei :
             QDir(QString(ZOLMIRA_KATALOGE) + '/' + katalog).entryList({"*.txt"}, QDir::Files)) {
            dateien << datei.chopped(4);
        }
    }
    genannt.sort();
    dateien.sort();
    EXPECT_EQ(genannt, dateien);
}

}  // namespace
}  // namespace zolmira
