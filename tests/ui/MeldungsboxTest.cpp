#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "Testhilfen.h"
#include "platform/Meldung.h"
#include "platform/Wortanzeige.h"

namespace zolmira {
namespace {

QPushButton* knopfMitText(QWidget& box, const QString& text) {
    for (QPushButton* knopf : box.findChildren<QPushButton*>()) {
        if (knopf->text() == text) return knopf;
    }
    return nullptr;
}

QStringList knopftexte(QMessageBox& box) {
    QStringList texte;
    for (QAbstractButton* knopf : box.buttons()) texte << knopf->text();
    texte.sort();
    return texte;
}

// Runs the check on the modal box as soon as it is open; a check that fails before it has
// answered the box closes it, so that the test goes on.
[[nodiscard]] test::ModalesFensterErwartet beiModalerBox(std::function<void(QWidget&)> pruefung) {
    return test::beiModalemFenster(std::move(pruefung));
}

void zentriert(QWidget& box) {
    const QPoint mitte = box.screen()->geometry().center();
    EXPECT_LE((box.frameGeometry().center() - mitte).manhattanLength(), 1)
        << box.windowTitle().toStdString();
}

// The frame of a dialog: the title bar has only the close box.
void nurSchliessfeld(QWidget& box) {
    const Qt::WindowFlags rahmen = box.windowFlags();
    EXPECT_TRUE(rahmen.testFlag(Qt::WindowCloseButtonHint)) << box.windowTitle().toStdString();
    EXPECT_FALSE(rahmen.testFlag(Qt::WindowMinimizeButtonHint)) << box.windowTitle().toStdString();
    EXPECT_FALSE(rahmen.testFlag(Qt::WindowMaximizeButtonHint)) << box.windowTitle().toStdString();
}

using Antworten = std::function<void(QMessageBox&)>;

Antworten klick(const char* text) {
    return [text](QMessageBox& box) { QTest::mouseClick(knopfMitText(box, text), Qt::LeftButton); };
}

Antworten taste(Qt::Key key) {
    return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

struct Boxfall {
    const char* name;
    Meldung meldung;
    QMessageBox::Icon symbol;
    const char* standard;
    Antworten antworten;
    Knopf antwort;
};

void PrintTo(const Boxfall& fall, std::ostream* aus) { *aus << fall.name; }

class EchteMeldungsbox : public ::testing::TestWithParam<Boxfall> {};

TEST_P(EchteMeldungsbox, ZeigtTitelSymbolTextUndKnoepfeUndNimmtAntworten) {
    const Boxfall& fall = GetParam();
    const auto box = beiModalerBox([&fall](QWidget& fenster) {
        auto* box = qobject_cast<QMessageBox*>(&fenster);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), fall.meldung.titel);
        EXPECT_EQ(box->text(), fall.meldung.text);
        EXPECT_EQ(box->icon(), fall.symbol);
        QStringList erwartet;
        for (Knopf knopf : fall.meldung.knoepfe) erwartet << knopftext(knopf);
        erwartet.sort();
        EXPECT_EQ(knopftexte(*box), erwartet);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), fall.standard);
        zentriert(*box);
        nurSchliessfeld(*box);
        fall.antworten(*box);
    });
    EXPECT_EQ(echteMeldungsanzeige().zeigen(fall.meldung), fall.antwort);
}

INSTANTIATE_TEST_SUITE_P(
    Meldungsbox, EchteMeldungsbox,
    ::testing::Values(
        Boxfall{"NeinGeklickt",
                meldung(Meldungsart::Bestaetigung, "Programmabbruch", {Knopf::Ja, Knopf::Nein}),
                QMessageBox::Question, "&Ja", klick("&Nein"), Knopf::Nein},
        Boxfall{"JaGeklickt",
                meldung(Meldungsart::Bestaetigung, "Programmabbruch", {Knopf::Ja, Knopf::Nein}),
                QMessageBox::Question, "&Ja", klick("&Ja"), Knopf::Ja},
        Boxfall{"EscHeisstNein",
                meldung(Meldungsart::Bestaetigung, "Willst du aufhören?", {Knopf::Ja, Knopf::Nein}),
                QMessageBox::Question, "&Ja", taste(Qt::Key_Escape), Knopf::Nein},
        Boxfall{"EnterHeisstJa",
                meldung(Meldungsart::Bestaetigung, "Willst du aufhören?", {Knopf::Ja, Knopf::Nein}),
                QMessageBox::Question, "&Ja", taste(Qt::Key_Return), Knopf::Ja},
        Boxfall{"EscHeisstOK",
                meldung(Meldungsart::Warnung, "Das Zeichnen wird abgebrochen!", {Knopf::OK}),
                QMessageBox::Warning, "OK", taste(Qt::Key_Escape), Knopf::OK},
        Boxfall{"Fehler",
                meldung(Meldungsart::Fehler, "Du siehst doch NICHTS, du Blindfisch!",
                        {Knopf::Wiederholen}),
                QMessageBox::Critical, "&Wiederholen",
                [](QMessageBox& box) {
                    QTest::keyClick(&box, Qt::Key_Escape);  // no answer for Esc: the box stays open
                    ASSERT_TRUE(box.isVisible());
                    QTest::mouseClick(knopfMitText(box, "&Wiederholen"), Qt::LeftButton);
                },
                Knopf::Wiederholen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Speicherinhaltbox, ZeigtDasWortUmgebrochenMitEinemOKKnopf) {
    const QString wort = QString("F+F--F+F").repeated(56);
    Speicherinhaltbox box(wort);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.windowTitle(), "Speicherinhalt");
    const QList<QPushButton*> knoepfe = box.findChildren<QPushButton*>();
    ASSERT_EQ(knoepfe.size(), 1);
    EXPECT_EQ(knoepfe.front()->text(), "OK");
    EXPECT_TRUE(knoepfe.front()->isDefault());
    zentriert(box);
    nurSchliessfeld(box);

    Textflaeche& text = box.textflaeche();
    EXPECT_EQ(text.text(), wort);
    EXPECT_GE(text.spalten(), 40);
    EXPECT_LE(text.spalten(), 80);
    EXPECT_EQ(text.zeilen(), (448 + text.spalten() - 1) / text.spalten());
    // The whole of a short word is in sight, without a scroll bar.
    EXPECT_EQ(text.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(text.verticalScrollBar()->isVisible());
    EXPECT_GE(text.viewport()->height(), text.zeilen() * text.zeilenhoehe());

    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

TEST(Speicherinhaltbox, EinWortVonMillionenZeichenBleibtBedienbar) {
    const QString wort(7340032, QChar('F'));
    Speicherinhaltbox box(wort);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The box fits on the screen and scrolls through all rows.
    EXPECT_TRUE(box.screen()->geometry().contains(box.geometry()));
    Textflaeche& text = box.textflaeche();
    const int sichtbar = text.viewport()->height() / text.zeilenhoehe();
    EXPECT_TRUE(text.verticalScrollBar()->isVisible());
    EXPECT_EQ(text.verticalScrollBar()->maximum(), text.zeilen() - sichtbar);
    EXPECT_GE(static_cast<qsizetype>(text.zeilen()) * text.spalten(), wort.size());
    text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum());
    EXPECT_FALSE(text.grab().isNull());
}

TEST(Speicherinhaltbox, DerBenutzerMarkiertUndKopiertDenText) {
    const QString wort = "F+F--F+F" + QString("G").repeated(200);
    Speicherinhaltbox box(wort);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    Textflaeche& text = box.textflaeche();
    QWidget* sicht = text.viewport();
    // From before the first character to behind the fourth, in the first row.
    const int breite = sicht->fontMetrics().horizontalAdvance('M');
    const int mitteDerZeile = text.zeilenhoehe() / 2;
    QTest::mousePress(sicht, Qt::LeftButton, {}, {breite, mitteDerZeile});
    QTest::mouseMove(sicht, {5 * breite, mitteDerZeile});
    QTest::mouseRelease(sicht, Qt::LeftButton, {}, {5 * breite, mitteDerZeile});
    EXPECT_EQ(text.markierung(), "F+F-");
    EXPECT_TRUE(text.hasFocus());
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "F+F-");

    // Shift extends the selection into the second row.
    QTest::mouseClick(sicht, Qt::LeftButton, Qt::ShiftModifier,
                      {3 * breite, text.zeilenhoehe() + mitteDerZeile});
    EXPECT_EQ(text.markierung(), wort.left(text.spalten() + 2));

    QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), wort);
}

TEST(Speicherinhaltbox, WartetBisOKGedruecktIst) {
    bool geoeffnet = false;
    const auto wortbox = beiModalerBox([&geoeffnet](QWidget& box) {
        geoeffnet = box.windowTitle() == "Speicherinhalt";
        QTest::mouseClick(knopfMitText(box, "OK"), Qt::LeftButton);
    });
    echteMeldungsanzeige().wortZeigen("");
    EXPECT_TRUE(geoeffnet);
}

}  // namespace
}  // namespace zolmira
