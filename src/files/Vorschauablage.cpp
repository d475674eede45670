#include "files/Vorschauablage.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zolmira {

namespace {

namespace fs = std::filesystem;

// Part of every key: pictures drawn another way get other names.
constexpr std::string_view Fassung = "zolmira-vorschau-1";

// FNV-1a over 64 bits: a few thousand files make a collision unlikely beyond concern.
class Streuwert {
  public:
    Streuwert& operator<<(std::string_view bytes) {
        for (const char zeichen : bytes) {
            wert_ = (wert_ ^ static_cast<unsigned char>(zeichen)) * 0x100000001B3ULL;
        }
        // The length ends each part, so that parts cannot run into one another.
        return zahl(bytes.size());
    }
    Streuwert& zahl(std::uint64_t zahl) {
        for (int byte = 0; byte < 8; ++byte) {
            wert_ = (wert_ ^ ((zahl >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
        }
        return *this;
    }
    std::uint64_t wert() const { return wert_; }

  private:
    std::uint64_t wert_ = 0xCBF29CE484222325ULL;
};

std::string hexadezimal(std::uint64_t wert) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(wert));
    return text;
}

}  // namespace

std::optional<std::string> vorschauschluessel(const fs::path& datei, const Vorschauart& art) {
    std::error_code fehler;
    const fs::path pfad = fs::absolute(datei, fehler);
    const std::uintmax_t groesse = fs::file_size(pfad, fehler);
    if (fehler) return std::nullopt;
    const fs::file_time_type geaendert = fs::last_write_time(pfad, fehler);
    if (fehler) return std::nullopt;
    Streuwert streuwert;
    streuwert << Fassung << pfad.native();
    streuwert.zahl(groesse)
        .zahl(static_cast<std::uint64_t>(geaendert.time_since_epoch().count()))
        .zahl(static_cast<std::uint64_t>(art.breite))
        .zahl(static_cast<std::uint64_t>(art.hoehe))
        .zahl(art.linie)
        .zahl(art.hintergrund)
        .zahl(art.blaetter ? 1 : 0);
    return hexadezimal(streuwert.wert()) + ".png";
}

std::optional<std::string> Vorschauablage::lesen(const std::string& schluessel) const {
    if (ordner_.empty()) return std::nullopt;
    std::ifstream quelle(ordner_ / schluessel, std::ios::binary);
    if (!quelle) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(quelle), {}};
    if (quelle.bad()) return std::nullopt;
    return bytes;
}

void Vorschauablage::ablegen(const std::string& schluessel, std::string_view bytes) const {
    if (ordner_.empty()) return;
    std::error_code fehler;
    fs::create_directories(ordner_, fehler);
    if (fehler) return;
    const fs::path ziel = ordner_ / schluessel;
    const fs::path vorlaeufig = ordner_ / ("." + schluessel + "." + std::to_string(::getpid()));
    {
        std::ofstream strom(vorlaeufig, std::ios::binary | std::ios::trunc);
        strom.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        strom.close();
        if (strom) {
            fs::rename(vorlaeufig, ziel, fehler);
            if (!fehler) return;
        }
    }
    fs::remove(vorlaeufig, fehler);
}

}  // namespace zolmira
