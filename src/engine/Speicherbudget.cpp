#include "engine/Speicherbudget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/Fehler.h"

namespace zolmira {

namespace {

std::size_t halberArbeitsspeicher() {
    const long seiten = sysconf(_SC_PHYS_PAGES);
    const long seitengroesse = sysconf(_SC_PAGE_SIZE);
    // Without an answer from the system nothing is refused beforehand.
    if (seiten <= 0 || seitengroesse <= 0) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(seiten) / 2 * static_cast<std::size_t>(seitengroesse);
}

std::size_t seitengroesse() { return static_cast<std::size_t>(sysconf(_SC_PAGE_SIZE)); }

// How far the address space may still grow: RLIMIT_AS less what is mapped now.
std::optional<std::size_t> adressraumSpielraum() {
    rlimit grenze{};
    if (getrlimit(RLIMIT_AS, &grenze) != 0 || grenze.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    std::size_t seiten = 0;
    if (!(std::ifstream("/proc/self/statm") >> seiten)) return std::nullopt;
    const std::size_t belegt = seiten * seitengroesse();
    return grenze.rlim_cur > belegt ? grenze.rlim_cur - belegt : 0;
}

// A number of bytes in a cgroup file; empty for "max", a missing file or anything else.
std::optional<std::size_t> cgroupZahl(const std::filesystem::path& datei) {
    std::size_t zahl = 0;
    if (!(std::ifstream(datei) >> zahl)) return std::nullopt;
    return zahl;
}

// Where the cgroup2 hierarchy is mounted (/sys/fs/cgroup, or /sys/fs/cgroup/unified beside
// the controllers of version 1), from the mount table: the fifth field is the mount point,
// the type follows the " - ".
std::optional<std::filesystem::path> cgroup2Wurzel() {
    std::ifstream tabelle("/proc/self/mountinfo");
    for (std::string zeile; std::getline(tabelle, zeile);) {
        const auto trenner = zeile.find(" - ");
        if (trenner == std::string::npos || zeile.compare(trenner + 3, 8, "cgroup2 ") != 0) {
            continue;
        }
        std::istringstream felder(zeile);
        std::string feld;
        for (int nummer = 0; nummer < 5; ++nummer) felder >> feld;
        return feld;
    }
    return std::nullopt;
}

// The process's cgroup in the cgroup2 hierarchy: the line "0::<path>" of /proc/self/cgroup.
std::optional<std::filesystem::path> eigeneCgroup() {
    std::ifstream gruppen("/proc/self/cgroup");
    for (std::string zeile; std::getline(gruppen, zeile);) {
        if (zeile.starts_with("0::")) return zeile.substr(3);
    }
    return std::nullopt;
}

// The page cache that the kernel takes back first when the cgroup reaches its limit: the line
// "inactive_file <bytes>" of memory.stat; 0 when there is none.
std::size_t zurueckholbar(const std::filesystem::path& ordner) {
    std::ifstream statistik(ordner / "memory.stat");
    std::string name;
    for (std::size_t bytes = 0; statistik >> name >> bytes;) {
        if (name == "inactive_file") return bytes;
    }
    return 0;
}

std::optional<std::size_t> eigenerCgroupSpielraum() {
    const auto wurzel = cgroup2Wurzel();
    const auto gruppe = eigeneCgroup();
    if (!wurzel || !gruppe) return std::nullopt;
    return cgroupSpielraum(*wurzel, *gruppe);
}

std::size_t& aktuellesBudget() {
    static std::size_t budget = standardbudget();
    return budget;
}

// The sum of the living BelegterSpeicher. Everything runs on one thread.
std::size_t& belegt() {
    static std::size_t bytes = 0;
    return bytes;
}

}  // namespace

std::size_t speicherbudget() { return aktuellesBudget(); }

std::size_t standardbudget() {
    std::size_t budget = halberArbeitsspeicher();
    for (const auto spielraum : {adressraumSpielraum(), eigenerCgroupSpielraum()}) {
        if (spielraum) budget = std::min(budget, *spielraum);
    }
    return budget;
}

std::optional<std::size_t> cgroupSpielraum(const std::filesystem::path& wurzel,
                                           const std::filesystem::path& gruppe) {
    std::optional<std::size_t> spielraum;
    // From the process's cgroup up to the root of the hierarchy, whose files name no limit.
    for (std::filesystem::path stufe = gruppe.lexically_normal(); stufe.has_relative_path();
         stufe = stufe.parent_path()) {
        const std::filesystem::path ordner = wurzel / stufe.relative_path();
        const auto grenze = cgroupZahl(ordner / "memory.max");
        if (!grenze) continue;
        // Files read and written, by the build of a compiler for instance, fill the page cache
        // up to the limit; what of it is inactive does not stand in a run's way.
        const std::size_t gesamt = cgroupZahl(ordner / "memory.current").value_or(0);
        const std::size_t belegt = gesamt - std::min(gesamt, zurueckholbar(ordner));
        const std::size_t hier = *grenze > belegt ? *grenze - belegt : 0;
        spielraum = std::min(spielraum.value_or(hier), hier);
    }
    return spielraum;
}

SpeicherbudgetSetzen::SpeicherbudgetSetzen(std::size_t bytes) : vorher_(aktuellesBudget()) {
    aktuellesBudget() = bytes;
}

SpeicherbudgetSetzen::~SpeicherbudgetSetzen() { aktuellesBudget() = vorher_; }

// The bytes are those of allocations that exist, so their sum fits.
BelegterSpeicher::BelegterSpeicher(std::size_t bytes) : bytes_(bytes) { belegt() += bytes; }

BelegterSpeicher::~BelegterSpeicher() { belegt() -= bytes_; }

void speicherPruefen(std::size_t bytes) {
    const std::size_t budget = speicherbudget();
    if (belegt() > budget || bytes > budget - belegt()) throw Fehler(fehlertext::Arbeitsspeicher);
}

}  // namespace zolmira
