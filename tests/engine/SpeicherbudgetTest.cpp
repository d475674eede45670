#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

// ---------------------------------------------------------------------------------------
// The limits of the process

namespace fs = std::filesystem;

// A cgroup's files: memory.max ("max" or bytes), memory.current and memory.stat; empty: no
// such file.
struct Cgroupdateien {
    std::string stufe;  // below the hierarchy's root
    std::string hoechstens;
    std::string belegt;
    std::string statistik = {};
};

struct Cgroupfall {
    const char* name;
    std::vector<Cgroupdateien> stufen;
    std::optional<std::size_t> spielraum;  // of the cgroup /a/b
};

void PrintTo(const Cgroupfall& fall, std::ostream* aus) { *aus << fall.name; }

class CgroupSpielraum : public ::testing::TestWithParam<Cgroupfall> {
  protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "zolmira-cgroup-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        wurzel_ = muster;
        fs::create_directories(wurzel_ / "a/b");
    }
    void TearDown() override { fs::remove_all(wurzel_); }

    fs::path wurzel_;
};

TEST_P(CgroupSpielraum, IstDerKleinsteBisZurWurzel) {
    for (const Cgroupdateien& stufe : GetParam().stufen) {
        if (!stufe.hoechstens.empty()) {
            std::ofstream(wurzel_ / stufe.stufe / "memory.max") << stufe.hoechstens << "\n";
        }
        if (!stufe.belegt.empty()) {
            std::ofstream(wurzel_ / stufe.stufe / "memory.current") << stufe.belegt << "\n";
        }
        if (!stufe.statistik.empty()) {
            std::ofstream(wurzel_ / stufe.stufe / "memory.stat") << stufe.statistik;
        }
    }
    EXPECT_EQ(cgroupSpielraum(wurzel_, "/a/b"), GetParam().spielraum);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CgroupSpielraum,
    ::testing::Values(
        Cgroupfall{"OhneDateien", {}, std::nullopt},
        Cgroupfall{"OhneGrenze", {{"a/b", "max", "5000"}, {"a", "max", "9000"}}, std::nullopt},
        Cgroupfall{"GrenzeDerEigenenGruppe", {{"a/b", "1000", "300"}, {"a", "max", "9000"}}, 700},
        Cgroupfall{"EngereGrenzeDarueber", {{"a/b", "1000", "300"}, {"a", "500", "400"}}, 100},
        Cgroupfall{"NurDarueberBegrenzt", {{"a/b", "max", "300"}, {"a", "4096", "1000"}}, 3096},
        Cgroupfall{"MehrBelegtAlsErlaubt", {{"a/b", "100", "200"}}, 0},
        // A cgroup filled to its limit by page cache, most of it inactive.
        Cgroupfall{
            "InaktiverSeitencacheIstFrei",
            {{"a/b", "1000", "900", "anon 100\nfile 800\nactive_file 200\ninactive_file 600\n"}},
            700},
        Cgroupfall{"MehrInaktivAlsBelegt", {{"a/b", "1000", "100", "inactive_file 600\n"}}, 1000},
        // The root's own files are no limit of the process.
        Cgroupfall{"DieWurzelZaehltNicht", {{"", "10", "0"}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The bytes the process has mapped now.
std::size_t adressraumBelegt() {
    std::size_t seiten = 0;
    std::ifstream("/proc/self/statm") >> seiten;
    return seiten * static_cast<std::size_t>(::sysconf(_SC_PAGE_SIZE));
}

// In a child whose address space may grow by 256 MiB more: before, the budget was half the
// physical memory all the same, and a large word failed with an allocation error instead.
TEST(Speicherbudget, HaeltSichAnDieGrenzeDesAdressraums) {
    constexpr std::size_t kSpielraum = 256u << 20;
    const pid_t kind = ::fork();
    if (kind == 0) {
        rlimit grenze{};
        ::getrlimit(RLIMIT_AS, &grenze);
        grenze.rlim_cur = adressraumBelegt() + kSpielraum;
        if (::setrlimit(RLIMIT_AS, &grenze) != 0) ::_exit(2);
        const std::size_t budget = standardbudget();
        ::_exit(budget <= kSpielraum && budget > kSpielraum / 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zolmira
