#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "platform/Eintragswahl.h"
#include "platform/Spaltenmenue.h"

namespace zolmira {
namespace {

// A menu of 45 entries with columns beginning at the 21st and the 41st, as the catalogue
// menus build them.
class SpaltenmenueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int nummer = 1; nummer <= 45; ++nummer) {
            eintraege.append(menue.addAction(QString("Eintrag %1").arg(nummer)));
        }
        menue.spalteBeginnen(eintraege[20]);
        menue.spalteBeginnen(eintraege[40]);
    }

    void aufklappen() {
        menue.popup(QPoint(10, 10));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
    }

    QRect platz(int index) const { return menue.eintragsrechteck(eintraege[index]); }

    Spaltenmenue menue{"&Menü"};
    QList<QAction*> eintraege;
};

TEST_F(SpaltenmenueTest, DreiSpaltenNebeneinander) {
    const auto spalten = menue.spalten();
    ASSERT_EQ(spalten.size(), 3);
    EXPECT_EQ(spalten[0].size(), 20);
    EXPECT_EQ(spalten[1].size(), 20);
    EXPECT_EQ(spalten[2].size(), 5);
    // The heads of the columns stand side by side, with room for the bar between them.
    EXPECT_EQ(platz(20).top(), platz(0).top());
    EXPECT_EQ(platz(40).top(), platz(0).top());
    EXPECT_GT(platz(20).left(), platz(19).right() + 1);
    EXPECT_GT(platz(40).left(), platz(39).right() + 1);
    EXPECT_EQ(platz(19).top(), platz(0).top() + 19 * platz(0).height());
    EXPECT_EQ(platz(19).left(), platz(0).left());
    EXPECT_EQ(platz(44).left(), platz(40).left());

    aufklappen();
    EXPECT_EQ(menue.size(), menue.sizeHint());
    EXPECT_TRUE(menue.rect().contains(platz(19)));
    EXPECT_TRUE(menue.rect().contains(platz(44)));
    menue.close();
}

TEST_F(SpaltenmenueTest, PfeiltastenZwischenDenSpaltenUndReturnWaehlt) {
    QSignalSpy gewaehlt(eintraege[39], &QAction::triggered);
    aufklappen();
    const struct {
        Qt::Key taste;
        int danach;
    } schritte[] = {
        {Qt::Key_Down, 0},   {Qt::Key_Right, 20}, {Qt::Key_Right, 40}, {Qt::Key_Down, 41},
        {Qt::Key_Down, 42},  {Qt::Key_Down, 43},  {Qt::Key_Down, 44},  {Qt::Key_Down, 40},
        {Qt::Key_Up, 44},    {Qt::Key_Left, 24},  {Qt::Key_Up, 23},    {Qt::Key_Left, 3},
        {Qt::Key_Right, 23}, {Qt::Key_Down, 24},  {Qt::Key_Right, 44}, {Qt::Key_Left, 24},
    };
    for (const auto& schritt : schritte) {
        QTest::keyClick(&menue, schritt.taste);
        ASSERT_EQ(menue.activeAction(), eintraege[schritt.danach])
            << "nach Taste " << schritt.taste << " erwartet Eintrag " << schritt.danach + 1;
    }
    for (int i = 0; i < 15; ++i) QTest::keyClick(&menue, Qt::Key_Down);
    ASSERT_EQ(menue.activeAction(), eintraege[39]);
    QTest::keyClick(&menue, Qt::Key_Return);
    EXPECT_EQ(gewaehlt.count(), 1);
    EXPECT_FALSE(menue.isVisible());
}

TEST_F(SpaltenmenueTest, MausklickWaehltDenEintragUnterDemZeiger) {
    QSignalSpy gewaehlt(eintraege[25], &QAction::triggered);
    aufklappen();
    QTest::mouseMove(&menue, platz(25).center());
    EXPECT_EQ(menue.activeAction(), eintraege[25]);
    QTest::mouseClick(&menue, Qt::LeftButton, {}, platz(25).center());
    EXPECT_EQ(gewaehlt.count(), 1);
    EXPECT_FALSE(menue.isVisible());
}

// ---------------------------------------------------------------------------------------
// A catalogue of 10,000 entries: 500 columns, far wider than any screen.

// Counts how often the menu's entries are measured: each measurement is part of an
// arrangement of the whole menu.
class Messzaehler : public QProxyStyle {
  public:
    QSize sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& groesse,
                           const QWidget* widget) const override {
        if (art == CT_MenuItem) ++messungen;
        return QProxyStyle::sizeFromContents(art, option, groesse, widget);
    }

    mutable int messungen = 0;
};

// Answers the list of the entries left out, and keeps what it was offered.
class Wahlattrappe : public Eintragswahl {
  public:
    std::optional<int> waehlen(const QString& titel, const QStringList& namen) override {
        this->titel = titel;
        this->namen = namen;
        return antwort;
    }

    QString titel;
    QStringList namen;
    std::optional<int> antwort;

  private:
    EintragswahlErsetzen ersetzen_{*this};
};

class VollesMenue : public ::testing::Test {
  protected:
    void SetUp() override {
        menue.setStyle(&zaehler);
        for (int nummer = 1; nummer <= 10000; ++nummer) {
            eintraege.append(menue.addAction(QString("Kurve %1").arg(nummer)));
            if (nummer > 1 && (nummer - 1) % 20 == 0) menue.spalteBeginnen(eintraege.back());
        }
    }

    void aufklappen() {
        menue.popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
    }

    // The menu does not own its style: it lives longer than the menu.
    Messzaehler zaehler;
    Spaltenmenue menue{"L2-&Grammatiken"};
    QList<QAction*> eintraege;
    Wahlattrappe wahl;
};

// Before, the menu was as wide as 500 columns and 9,800 entries lay beyond the screen.
TEST_F(VollesMenue, ZeigtWasAufDenSchirmPasstUndDannWeitere) {
    aufklappen();
    const int schirm = menue.screen()->availableGeometry().width();
    EXPECT_LE(menue.width(), schirm);
    const QRect weitere = menue.weitereRechteck();
    ASSERT_FALSE(weitere.isNull());
    EXPECT_TRUE(menue.rect().contains(weitere));
    const QList<QAction*> rest = menue.ausgelassen();
    ASSERT_FALSE(rest.isEmpty());
    const qsizetype gezeigt = eintraege.size() - rest.size();
    EXPECT_EQ(gezeigt % 20, 0);
    EXPECT_EQ(rest.front(), eintraege[gezeigt]);
    EXPECT_EQ(rest.back(), eintraege.back());
    for (qsizetype i = 0; i < gezeigt; ++i) {
        ASSERT_TRUE(menue.rect().contains(menue.eintragsrechteck(eintraege[i]))) << i;
    }
    // "Weitere..." ends the last column shown, below its last entry.
    const QRect letzter = menue.eintragsrechteck(eintraege[gezeigt - 1]);
    EXPECT_EQ(weitere.left(), letzter.left());
    EXPECT_EQ(weitere.top(), letzter.bottom() + 1);
    EXPECT_TRUE(menue.eintragsrechteck(rest.front()).isNull());
    menue.close();
}

// Before, every mouse move measured all 10,000 entries again (22 ms each).
TEST_F(VollesMenue, MausbewegungenOrdnenNichtNeuAn) {
    aufklappen();
    const int nachDemOeffnen = zaehler.messungen;
    for (int schritt = 0; schritt < 20; ++schritt) {
        QTest::mouseMove(&menue, menue.eintragsrechteck(eintraege[schritt * 3]).center());
    }
    EXPECT_EQ(menue.activeAction(), eintraege[57]);
    EXPECT_EQ(zaehler.messungen, nachDemOeffnen);
    menue.close();
    // The next opening arranges anew, once.
    aufklappen();
    EXPECT_LE(zaehler.messungen, 2 * nachDemOeffnen);
    menue.close();
}

// Before, the right arrow walked on into columns off the screen.
TEST_F(VollesMenue, PfeiltastenBleibenBeiDenGezeigtenSpalten) {
    aufklappen();
    const qsizetype gezeigt = eintraege.size() - menue.ausgelassen().size();
    QTest::keyClick(&menue, Qt::Key_Down);
    for (qsizetype spalte = 1; spalte < gezeigt / 20; ++spalte) {
        QTest::keyClick(&menue, Qt::Key_Right);
        ASSERT_EQ(menue.activeAction(), eintraege[spalte * 20]);
    }
    // From the last row of the last column down to "Weitere...", and round to its top.
    for (int zeile = 0; zeile < 20; ++zeile) QTest::keyClick(&menue, Qt::Key_Down);
    EXPECT_TRUE(menue.weitereMarkiert());
    EXPECT_EQ(menue.activeAction(), nullptr);
    QTest::keyClick(&menue, Qt::Key_Down);
    EXPECT_EQ(menue.activeAction(), eintraege[gezeigt - 20]);
    EXPECT_FALSE(menue.weitereMarkiert());
    menue.close();
}

TEST_F(VollesMenue, WeitereBietetDenRestAnUndWaehltDarausAus) {
    aufklappen();
    const QList<QAction*> rest = menue.ausgelassen();
    QSignalSpy gewaehlt(rest[5], &QAction::triggered);
    wahl.antwort = 5;
    QTest::mouseMove(&menue, menue.weitereRechteck().center());
    EXPECT_TRUE(menue.weitereMarkiert());
    QTest::mouseClick(&menue, Qt::LeftButton, {}, menue.weitereRechteck().center());
    EXPECT_FALSE(menue.isVisible());
    EXPECT_EQ(wahl.titel, "L2-Grammatiken");
    ASSERT_EQ(wahl.namen.size(), rest.size());
    EXPECT_EQ(wahl.namen.front(), rest.front()->text());
    EXPECT_EQ(gewaehlt.count(), 1);

    // Cancelled, nothing is triggered; the access letter W opens the list too.
    wahl.antwort = std::nullopt;
    aufklappen();
    QTest::keyClick(&menue, Qt::Key_W);
    EXPECT_FALSE(menue.isVisible());
    EXPECT_EQ(gewaehlt.count(), 1);
}

}  // namespace
}  // namespace zolmira
