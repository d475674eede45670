/*
 * Reads the headers of the engine directory as text and checks where each of their includes
 * points. The test walks the directory, has einbindungen collect the include lines of one header
 * after another, and judges each by its delimiters: a name in angle brackets must stand in
 * kStandardbibliothek, a quoted one must name a header of the engine itself. Nothing is
 * preprocessed, so an include counts whatever #if surrounds it. A header that starts to use a
 * library header absent from the list fails the test until the list has it.
 */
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

// One include line of a header, with the name of the header it stands in, so that a failure can
// say who includes what.
struct Einbindung {
    std::string datei;
    // The name as written between the delimiters, without them: "vector" or "engine/Fehler.h".
    std::string ziel;
    bool spitz;  // <...> rather than "..."
};

// Goes through the header line by line and keeps what the pattern matches, in the order of the
// lines. A header without includes gives an empty list.
std::vector<Einbindung> einbindungen(const fs::path& kopf) {
    // Group 1 is the opening delimiter and group 2 the name up to the closing one: from "# include
    // <vector>" come "<" and "vector". The anchor at the line start leaves out an include behind
    // "//". The pattern is static because building a regex is costly and the function runs once
    // for each header.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Einbindung> gefunden;
    std::ifstream datei(kopf);
    std::string zeile;
    std::smatch treffer;
    while (std::getline(datei, zeile)) {
        if (std::regex_search(zeile, treffer, kInclude)) {
            // The matches only point into zeile, which the next getline overwrites, so the name is
            // copied into a string here.
            gefunden.push_back({kopf.filename().string(), treffer[2], treffer[1] == "<"});
        }
    }
    return gefunden;
}

// The engine stands by itself: a header of it that pulled in Qt, the canvas or anything
// else outside the engine and the standard library would carry that into every user.
TEST(Schichtung, KoepfeDerMaschineBindenNurMaschineUndStandardbibliothekEin) {
    // The build must define ZOLMIRA_QUELLEN as the directory that holds "engine". If that
    // directory does not exist, the iterator below throws and the test fails.
    const fs::path maschine = fs::path(ZOLMIRA_QUELLEN) / "engine";
    std::size_t koepfe = 0;
    // Looks at the directory itself only; headers in a subdirectory would not be visited.
    for (const auto& eintrag : fs::directory_iterator(maschine)) {
        // Source files may include what they like: only a header passes its includes on to those
        // who use it.
        if (eintrag.path().extension() != ".h") continue;
        ++koepfe;
        for (const Einbindung& einbindung : einbindungen(eintrag.path())) {
            if (einbindung.spitz) {
                // EXPECT rather than ASSERT, so one run reports all the offending includes. The
                // name must match exactly: <cstdint> passes, <stdint.h> does not, and neither does
                // an engine header written in angle brackets.
                EXPECT_TRUE(kStandardbibliothek.contains(einbindung.ziel))
                    << einbindung.datei << " bindet <" << einbindung.ziel << "> ein";
            } else {
                const fs::path ziel(einbindung.ziel);
                // The first part of the path must be "engine", and the file name must exist
                // directly in the engine directory. "engine/Fehler.h" splits into "engine" and
                // "Fehler.h" and passes if that header is there; a bare "Fehler.h" fails even
                // then, because its first part is the file name itself.
                EXPECT_TRUE(*ziel.begin() == "engine" && fs::exists(maschine / ziel.filename()))
                    << einbindung.datei << " bindet \"" << einbindung.ziel << "\" ein";
            }
        }
    }
    // Without this floor the test would pass with nothing checked if the loop found no headers.
    // More than eight are fine; whoever reduces the engine to fewer has to lower the number.
    EXPECT_GE(koepfe, 8u);
}

}  // namespace
}  // namespace zolmira
