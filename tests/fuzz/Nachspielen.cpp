// Replays a fuzz target's corpus in the normal build: every file of the given folders goes
// through the target once. A finding aborts, so a case that once failed, once fixed and put
// into fuzz/korpus/, stays a regression test of every test run.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main(int argc, char** argv) {
    int anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& eintrag : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream datei(eintrag.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(datei), {}};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++anzahl;
        }
    }
    std::printf("%d Eingaben nachgespielt\n", anzahl);
    return anzahl > 0 ? 0 : 1;
}
