#include <gtest/gtest.h>

#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"

namespace zolmira {
namespace {

TEST(Speicherbudget, VorgabeIstDieHalbeArbeitsspeichergroesse) {
    EXPECT_GT(speicherbudget(), std::size_t{64} << 20);
    EXPECT_NO_THROW(speicherPruefen(speicherbudget()));
}

TEST(Speicherbudget, GesetztesBudgetGiltSolangeEsLebt) {
    const std::size_t vorher = speicherbudget();
    {
        SpeicherbudgetSetzen budget(1000);
        EXPECT_EQ(speicherbudget(), 1000u);
        EXPECT_NO_THROW(speicherPruefen(1000));
        try {
            speicherPruefen(1001);
            FAIL() << "kein Fehler";
        } catch (const Fehler& fehler) {
            EXPECT_STREQ(fehler.what(), "Zu wenig Arbeitsspeicher");
        }
        {
            SpeicherbudgetSetzen innen(10);
            EXPECT_EQ(speicherbudget(), 10u);
        }
        EXPECT_EQ(speicherbudget(), 1000u);
    }
    EXPECT_EQ(speicherbudget(), vorher);
}

}  // namespace
}  // namespace zolmira
