#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Testhilfen.h"
#include "engine/Farbtabelle.h"
#include "engine/Schildkroete.h"
#include "platform/Drehfeld.h"
#include "platform/Farbauswahl.h"
#include "platform/Glyphenknopf.h"
#include "platform/Wortfeld.h"

namespace zolmira {
namespace {

std::u16string u16(const char16_t* text) { return text; }

TEST(Drehfeld, DerTextwertIstDieGanzeZahlOderDasMinimum) {
    const struct {
        const char16_t* text;
        std::int32_t wert;
    } faelle[] = {
        {u"42", 42},         {u"+7", 7},
        {u"-5", -5},         {u"999", 999},
        {u"-0", 0},          {u"", 3},
        {u"-", 3},           {u"+", 3},
        {u"1.5", 3},         {u"1,5", 3},
        {u"12a", 3},         {u" 1", 3},
        {u"--1", 3},         {u"2147483647", 2147483647},
        {u"2147483648", 3},  {u"-2147483648", -2147483647 - 1},
        {u"-2147483649", 3}, {u"99999999999999", 3},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Drehfeld::textwert(u16(fall.text), 3), fall.wert)
            << QString::fromUtf16(fall.text).toStdString();
    }
}

// A spin edit in a dialog with a default button, as the parameter dialog has them.
class DrehfeldImDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        feld = new Drehfeld(1, 100, 3, &dialog);
        feld->setText("10");
        QObject::connect(knopf, &QPushButton::clicked, &dialog, &QDialog::accept);
        knopf->setDefault(true);
        test::aktivieren(dialog);
        feld->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return feld->hasFocus(); }));
    }
    void TearDown() override { dialog.close(); }

    void tippen(const QString& text) {
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }

    QDialog dialog;
    QPushButton* knopf = new QPushButton("OK", &dialog);
    Drehfeld* feld = nullptr;
};

// '#' in a row stands for the system's decimal separator, read when the row runs.
struct Tippfall {
    const char* name;
    std::string getippt;
    std::string text;
    int pieptoene;
};

void PrintTo(const Tippfall& fall, std::ostream* aus) { *aus << fall.name; }

std::string mitDezimaltrenner(std::string text) {
    std::replace(text.begin(), text.end(), '#', systemDezimaltrenner());
    return text;
}

class Tippen : public DrehfeldImDialog, public ::testing::WithParamInterface<Tippfall> {};

TEST_P(Tippen, NimmtNurZiffernVorzeichenUndDezimaltrenner) {
    const Tippfall& fall = GetParam();
    QSignalSpy piepen(feld, &Drehfeld::abgewiesen);
    tippen(QString::fromStdString(mitDezimaltrenner(fall.getippt)));
    EXPECT_EQ(feld->text(), QString::fromStdString(mitDezimaltrenner(fall.text)));
    EXPECT_EQ(piepen.count(), fall.pieptoene);
}

INSTANTIATE_TEST_SUITE_P(DrehfeldImDialog, Tippen,
                         ::testing::Values(Tippfall{"Ziffern", "42", "42", 0},
                                           Tippfall{"Minus", "-", "-", 0},
                                           Tippfall{"PlusUndZiffer", "+5", "+5", 0},
                                           Tippfall{"Dezimaltrenner", "1#", "1#", 0},
                                           Tippfall{"BuchstabenUndLeerzeichen", "a1 b", "1", 3},
                                           Tippfall{"HoechstensDreiZeichen", "1234", "123", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrehfeldImDialog, EnterPiepstUndEscapeTutNichtsBeidesBleibtImFeld) {
    QSignalSpy piepen(feld, &Drehfeld::abgewiesen);
    QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClick(feld, Qt::Key_Enter);
    EXPECT_EQ(piepen.count(), 2);
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_EQ(piepen.count(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(feld->text(), "10");
}

TEST_F(DrehfeldImDialog, LesenBegrenztNichtSchreibenUndVerlassenSchon) {
    tippen("999");
    EXPECT_EQ(feld->wert(), 999);
    EXPECT_EQ(feld->text(), "999");
    knopf->setFocus();
    EXPECT_EQ(feld->text(), "100");

    feld->setFocus();
    tippen("-");
    knopf->setFocus();
    EXPECT_EQ(feld->text(), "-");  // reads as the minimum, which lies in the range
    EXPECT_EQ(feld->wert(), 1);

    feld->wertSetzen(-7);
    EXPECT_EQ(feld->text(), "1");
    feld->wertSetzen(1000);
    EXPECT_EQ(feld->text(), "100");
}

TEST_F(DrehfeldImDialog, PfeileUndPfeiltastenZaehlenUmEinsInnerhalbDerGrenzen) {
    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(feld->text(), "11");
    QTest::keyClick(feld, Qt::Key_Down);
    QTest::keyClick(feld, Qt::Key_Down);
    EXPECT_EQ(feld->text(), "9");
    tippen("999");
    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(feld->text(), "100");
    tippen("-");
    QTest::keyClick(feld, Qt::Key_Down);
    EXPECT_EQ(feld->text(), "1");

    const QList<QToolButton*> pfeile = feld->findChildren<QToolButton*>();
    ASSERT_EQ(pfeile.size(), 2);
    for (QToolButton* pfeil : pfeile) {
        EXPECT_TRUE(feld->rect().contains(pfeil->geometry())) << "inside the field";
        EXPECT_EQ(pfeil->geometry().right(), feld->width() - 2);
    }
    const auto [auf, ab] = pfeile[0]->arrowType() == Qt::UpArrow ? std::pair{pfeile[0], pfeile[1]}
                                                                 : std::pair{pfeile[1], pfeile[0]};
    QTest::mouseClick(auf, Qt::LeftButton);
    EXPECT_EQ(feld->text(), "2");
    QTest::mouseClick(ab, Qt::LeftButton);
    QTest::mouseClick(ab, Qt::LeftButton);
    EXPECT_EQ(feld->text(), "1");
}

TEST_F(DrehfeldImDialog, JedeTextaenderungMeldetSich) {
    QSignalSpy aenderungen(feld, &QLineEdit::textChanged);
    feld->wertSetzen(20);
    QTest::keyClick(feld, Qt::Key_Up);
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, "5");
    EXPECT_EQ(aenderungen.count(), 4);
    EXPECT_EQ(feld->text(), "25");
}

TEST_F(DrehfeldImDialog, OhneTippenWirkenNurEntfernenUndDiePfeile) {
    feld->tippbarSetzen(false);
    QGuiApplication::clipboard()->setText("77");
    QSignalSpy piepen(feld, &Drehfeld::abgewiesen);
    feld->setCursorPosition(2);
    QTest::keyClicks(feld, "5-");
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(piepen.count(), 3);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), "10");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "77");

    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(feld->text(), "11");
    feld->setCursorPosition(0);
    QTest::keyClick(feld, Qt::Key_Delete);
    EXPECT_EQ(feld->text(), "1");
    EXPECT_EQ(piepen.count(), 3);

    // The context menu offers neither cutting nor pasting, with text selected to cut and the
    // clipboard holding text to paste.
    feld->selectAll();
    QContextMenuEvent menueAnfrage(QContextMenuEvent::Mouse, {5, 5},
                                   feld->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(feld, &menueAnfrage);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    const auto tasteVon = [](QKeySequence::StandardKey befehl) {
        return QKeySequence(befehl).toString(QKeySequence::NativeText);
    };
    QStringList angeboten;
    for (QAction* punkt : menue->actions()) {
        if (punkt->isEnabled()) angeboten << punkt->text().section('\t', 1);
    }
    menue->close();
    EXPECT_FALSE(angeboten.contains(tasteVon(QKeySequence::Cut)))
        << angeboten.join(' ').toStdString();
    EXPECT_FALSE(angeboten.contains(tasteVon(QKeySequence::Paste)))
        << angeboten.join(' ').toStdString();
    EXPECT_TRUE(angeboten.contains(tasteVon(QKeySequence::Copy)))
        << angeboten.join(' ').toStdString();
}

TEST(Drehfeld, GleicheGrenzenBegrenzenNicht) {
    Drehfeld feld(0, 0, 3, nullptr);
    feld.wertSetzen(1234);
    EXPECT_EQ(feld.text(), "1234");
    feld.wertSetzen(-5);
    EXPECT_EQ(feld.wert(), -5);
}

std::string alleBytesAusserNulCrLf() {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\n' && byte != '\r') bytes += static_cast<char>(byte);
    }
    return bytes;
}

struct Bytefall {
    const char* name;
    std::string bytes;
    QString angezeigt;  // null: not checked
};

void PrintTo(const Bytefall& fall, std::ostream* aus) { *aus << fall.name; }

class Wortfeldbytes : public ::testing::TestWithParam<Bytefall> {};

TEST_P(Wortfeldbytes, GehenDurchWindows1252UndKommenUnveraendertZurueck) {
    const Bytefall& fall = GetParam();
    Wortfeld feld(nullptr);
    feld.bytesSetzen(fall.bytes);
    if (!fall.angezeigt.isNull()) {
        EXPECT_EQ(feld.text(), fall.angezeigt);
    }
    EXPECT_EQ(feld.bytes(), fall.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Wortfeld, Wortfeldbytes,
    ::testing::Values(Bytefall{"Ascii", "F+F--F+F", "F+F--F+F"},
                      Bytefall{"Euro0x80", "\x80", QString::fromUtf16(u"€")},
                      Bytefall{"NichtBelegt0x81", "\x81", QString(QChar(0x81))},
                      Bytefall{"Anfuehrung0x84", "\x84", QString::fromUtf16(u"„")},
                      Bytefall{"YMitTrema0x9F", "\x9F", QString::fromUtf16(u"Ÿ")},
                      Bytefall{"Umlaute", "\xE4\xF6\xFC\xDF", QString::fromUtf16(u"äöüß")},
                      Bytefall{"KleinesYMitTrema0xFF", "\xFF", QString::fromUtf16(u"ÿ")},
                      Bytefall{"AlleBytesAusserNulCrLf", alleBytesAusserNulCrLf(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Codepagefall {
    const char* name;
    const char16_t* getippt;
    QString angezeigt;
    std::string bytes;
};

void PrintTo(const Codepagefall& fall, std::ostream* aus) { *aus << fall.name; }

class AusserhalbDerCodepage : public ::testing::TestWithParam<Codepagefall> {};

TEST_P(AusserhalbDerCodepage, WirdGetipptesZumFragezeichen) {
    const Codepagefall& fall = GetParam();
    Wortfeld feld(nullptr);
    feld.insert(QString::fromUtf16(fall.getippt));
    EXPECT_EQ(feld.text(), fall.angezeigt);
    EXPECT_EQ(feld.cursorPosition(), fall.angezeigt.size());
    EXPECT_EQ(feld.bytes(), fall.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Wortfeld, AusserhalbDerCodepage,
    ::testing::Values(Codepagefall{"Euro", u"€", QString::fromUtf16(u"€"), "\x80"},
                      Codepagefall{"AMitStrich", u"FĀF", "F?F", "F?F"},
                      Codepagefall{"ZeichenAusZweiEinheiten", u"F😀F", "F?F", "F?F"},
                      Codepagefall{"Kyrillisch", u"Жж", "??", "??"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Wortfeld, HatKeineLaengengrenze) {
    Wortfeld feld(nullptr);
    const std::string lang(100000, 'F');
    feld.bytesSetzen(lang);
    EXPECT_EQ(feld.bytes(), lang);
}

TEST(Farbauswahl, BietetDieZwanzigFarbenMitIhrenNamen) {
    Farbauswahl box(nullptr);
    ASSERT_EQ(box.count(), 20);
    const auto farben = farbtabelle();
    for (int i = 0; i < box.count(); ++i) {
        const BenannteFarbe& farbe = farben[static_cast<std::size_t>(i)];
        EXPECT_EQ(box.itemText(i).toStdString(), farbe.name);
        box.farbeSetzen(farbe.wert);
        EXPECT_EQ(box.currentIndex(), i);
        EXPECT_EQ(box.farbe(), farbe.wert);
        // The square shows the colour, framed in black.
        const QImage feld = box.itemIcon(i).pixmap(box.iconSize()).toImage();
        const QRgb mitte = feld.pixel(feld.width() / 2, feld.height() / 2);
        EXPECT_EQ(static_cast<Farbe>(qRed(mitte) | qGreen(mitte) << 8 | qBlue(mitte) << 16),
                  farbe.wert)
            << farbe.name;
        EXPECT_EQ(feld.pixel(0, 0), qRgb(0, 0, 0));
    }
    EXPECT_FALSE(box.isEditable());
}

TEST(Farbauswahl, EineFarbeAusserhalbDerListeWaehltNichtsUndBleibtDieFarbe) {
    Farbauswahl box(nullptr);
    box.farbeSetzen(0x00000F);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.farbe(), 0x00000Fu);
}

TEST(Farbauswahl, NurDieWahlDesBenutzersMeldetSich) {
    QDialog dialog;
    auto* box = new Farbauswahl(&dialog);
    QSignalSpy gewaehlt(box, &QComboBox::activated);
    box->farbeSetzen(0xFFFFFF);
    EXPECT_EQ(gewaehlt.count(), 0);
    test::aktivieren(dialog);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(box->farbe(), 0xFFFF00u);  // Aquamarin, the entry above Weiß
}

TEST(Glyphenknopf, HakenGruenKreuzRot) {
    const QImage haken = Glyphenknopf::bild(Glyphenknopf::Glyphe::Haken).toImage();
    const QImage kreuz = Glyphenknopf::bild(Glyphenknopf::Glyphe::Kreuz).toImage();
    const auto hatFarbe = [](const QImage& bild, auto pruefen) {
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor farbe = bild.pixelColor(x, y);
                if (farbe.alpha() == 255 && pruefen(farbe)) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hatFarbe(haken, [](QColor f) { return f.green() > 100 && f.red() < 50; }));
    EXPECT_TRUE(hatFarbe(kreuz, [](QColor f) { return f.red() > 150 && f.green() < 50; }));
    EXPECT_FALSE(hatFarbe(haken, [](QColor f) { return f.red() > 150; }));
}

}  // namespace
}  // namespace zolmira
