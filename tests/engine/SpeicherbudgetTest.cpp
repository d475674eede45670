#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <string>

#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"

namespace zolmira {
namespace {

// The physical memory as the kernel reports it in /proc/meminfo, in bytes.
std::size_t arbeitsspeicherLautKernel() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::size_t kilobytes = 0;
    while (meminfo >> name >> kilobytes) {
        if (name == "MemTotal:") return kilobytes * 1024;
        meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

TEST(Speicherbudget, VorgabeIstDieHalbeArbeitsspeichergroesse) {
    const std::size_t arbeitsspeicher = arbeitsspeicherLautKernel();
    ASSERT_GT(arbeitsspeicher, 0u) << "kein MemTotal in /proc/meminfo";
    // Counted in pages: half of an odd number of pages is rounded down.
    const auto seitengroesse = static_cast<std::size_t>(::sysconf(_SC_PAGE_SIZE));
    EXPECT_LE(speicherbudget(), arbeitsspeicher / 2);
    EXPECT_GE(speicherbudget(), arbeitsspeicher / 2 - seitengroesse);
    EXPECT_NO_THROW(speicherPruefen(speicherbudget()));
    EXPECT_THROW(speicherPruefen(speicherbudget() + 1), Fehler);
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

TEST(Speicherbudget, BelegterSpeicherFehltDemBudgetSolangeErLebt) {
    const SpeicherbudgetSetzen budget(1000);
    {
        const BelegterSpeicher aussen(600);
        EXPECT_NO_THROW(speicherPruefen(400));
        EXPECT_THROW(speicherPruefen(401), Fehler);
        {
            const BelegterSpeicher innen(500);  // more than is left: nothing more fits
            EXPECT_THROW(speicherPruefen(0), Fehler);
        }
        EXPECT_NO_THROW(speicherPruefen(400));
    }
    EXPECT_NO_THROW(speicherPruefen(1000));
}

}  // namespace
}  // namespace zolmira
