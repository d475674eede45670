#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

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

}  // namespace
}  // namespace zolmira
