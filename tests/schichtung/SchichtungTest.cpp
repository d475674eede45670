#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zolmira {
namespace {

namespace fs = std::filesystem;

// The headers of the C++20 standard library, the C ones in their <cxxx> form included.
const std::set<std::string> kStandardbibliothek = {"algorithm",
                                                   "any",
                                                   "array",
                                                   "atomic",
                                                   "barrier",
                                                   "bit",
                                                   "bitset",
                                                   "cassert",
                                                   "cctype",
                                                   "cerrno",
                                                   "cfenv",
                                                   "cfloat",
                                                   "charconv",
                                                   "chrono",
                                                   "cinttypes",
                                                   "climits",
                                                   "clocale",
                                                   "cmath",
                                                   "codecvt",
                                                   "compare",
                                                   "complex",
                                                   "concepts",
                                                   "condition_variable",
                                                   "coroutine",
                                                   "csetjmp",
                                                   "csignal",
                                                   "cstdarg",
                                                   "cstddef",
                                                   "cstdint",
                                                   "cstdio",
                                                   "cstdlib",
                                                   "cstring",
                                                   "ctime",
                                                   "cuchar",
                                                   "cwchar",
                                                   "cwctype",
                                                   "deque",
                                                   "exception",
                                                   "execution",
                                                   "filesystem",
                                                   "format",
                                                   "forward_list",
                                                   "fstream",
                                                   "functional",
                                                   "future",
                                                   "initializer_list",
                                                   "iomanip",
                                                   "ios",
                                                   "iosfwd",
                                                   "iostream",
                                                   "istream",
                                                   "iterator",
                                                   "latch",
                                                   "limits",
                                                   "list",
                                                   "locale",
                                                   "map",
                                                   "memory",
                                                   "memory_resource",
                                                   "mutex",
                                                   "new",
                                                   "numbers",
                                                   "numeric",
                                                   "optional",
                                                   "ostream",
                                                   "queue",
                                                   "random",
                                                   "ranges",
                                                   "ratio",
                                                   "regex",
                                                   "scoped_allocator",
                                                   "semaphore",
                                                   "set",
                                                   "shared_mutex",
                                                   "source_location",
                                                   "span",
                                                   "sstream",
                                                   "stack",
                                                   "stdexcept",
                                                   "stop_token",
                                                   "streambuf",
                                                   "string",
                                                   "string_view",
                                                   "syncstream",
                                                   "system_error",
                                                   "thread",
                                                   "tuple",
                                                   "type_traits",
                                                   "typeindex",
                                                   "typeinfo",
                                                   "unordered_map",
                                                   "unordered_set",
                                                   "utility",
                                                   "valarray",
                                                   "variant",
                                                   "vector",
                                                   "version"};

// A header of the system or of POSIX, such as <unistd.h> or <sys/mman.h>.
bool systemkopf(const std::string& ziel) {
    static const std::regex kSystemkopf(R"([a-z0-9_/]+\.h)");
    return std::regex_match(ziel, kSystemkopf);
}

bool qtKopf(const std::string& ziel) { return ziel.size() > 1 && ziel[0] == 'Q'; }

struct Einbindung {
    fs::path datei;
    std::string ziel;
    bool spitz;  // <...> rather than "..."
};

std::vector<Einbindung> einbindungen(const fs::path& quelle) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Einbindung> gefunden;
    std::ifstream datei(quelle);
    std::string zeile;
    std::smatch treffer;
    while (std::getline(datei, zeile)) {
        if (std::regex_search(zeile, treffer, kInclude)) {
            gefunden.push_back({quelle, treffer[2], treffer[1] == "<"});
        }
    }
    return gefunden;
}

// One layer: its folder below the repository's root and the folders whose headers it may
// include, its own among them. Every arrow points down: a layer names only layers below it.
struct Schicht {
    const char* name;
    const char* ordner;
    std::set<std::string> darfEinbinden;
    bool qt;
};

void PrintTo(const Schicht& schicht, std::ostream* aus) { *aus << schicht.name; }

const Schicht kSchichten[] = {
    {"Maschine", "src/engine", {"engine"}, false},
    {"Dateien", "src/files", {"files", "engine"}, false},
    {"Leinwand", "src/leinwand", {"leinwand", "engine"}, false},
    {"Rtf", "src/rtf", {"rtf", "engine"}, true},
    {"Aufruf", "src/aufruf", {"aufruf", "engine"}, false},
    {"Bildausgabe", "src/bildausgabe", {"bildausgabe", "leinwand", "files", "engine"}, false},
    {"Plattform", "src/platform", {"platform", "leinwand", "files", "engine"}, true},
    {"Fenster",
     "src/ui",
     {"ui", "platform", "rtf", "bildausgabe", "leinwand", "files", "engine"},
     true},
    {"Programm",
     "src/app",
     {"app", "ui", "platform", "rtf", "bildausgabe", "aufruf", "leinwand", "files", "engine"},
     true},
    {"Renderer", "tools", {"tools", "bildausgabe", "aufruf", "leinwand", "files", "engine"}, false},
};

class Schichtung : public ::testing::TestWithParam<Schicht> {};

// A header or source that pulled in a layer above its own, or Qt into a layer without it,
// would carry that into every user and make the layers a tangle.
TEST_P(Schichtung, BindetNurTiefereSchichtenEin) {
    const Schicht& schicht = GetParam();
    const fs::path ordner = fs::path(ZOLMIRA_WURZEL) / schicht.ordner;
    std::size_t dateien = 0;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        const fs::path endung = eintrag.path().extension();
        if (endung != ".h" && endung != ".cpp") continue;
        ++dateien;
        for (const Einbindung& einbindung : einbindungen(eintrag.path())) {
            const std::string wo =
                einbindung.datei.filename().string() + " bindet " + einbindung.ziel + " ein";
            if (einbindung.spitz) {
                EXPECT_TRUE(kStandardbibliothek.contains(einbindung.ziel) ||
                            systemkopf(einbindung.ziel) || (schicht.qt && qtKopf(einbindung.ziel)))
                    << wo;
                continue;
            }
            const fs::path ziel(einbindung.ziel);
            const std::string zielordner = ziel.begin()->string();
            EXPECT_TRUE(schicht.darfEinbinden.contains(zielordner) && ++ziel.begin() != ziel.end())
                << wo;
            const fs::path wurzel(ZOLMIRA_WURZEL);
            EXPECT_TRUE(fs::exists(wurzel / "src" / ziel) || fs::exists(wurzel / ziel)) << wo;
        }
    }
    EXPECT_GT(dateien, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ordner, Schichtung, ::testing::ValuesIn(kSchichten),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zolmira
