#include "engine/Ersetzung.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>

#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"

namespace zolmira {

namespace {

// Pieces are copied in blocks of this size; the pieces and the next word carry that much
// slack, so the last block of a piece may run past its end.
constexpr std::size_t kBlock = 16;
constexpr std::size_t kArgumentlaenge = 3;  // an argument sign and its two characters

enum class Art : std::uint8_t { Weglassen, Selbst, Argument, Generator };

constexpr std::array<Art, 256> artenTabelle() {
    std::array<Art, 256> arten{};
    for (unsigned char zeichen : std::string_view("EFGWXYZ")) arten[zeichen] = Art::Generator;
    for (unsigned char zeichen : std::string_view("+-![]|")) arten[zeichen] = Art::Selbst;
    for (unsigned char zeichen : std::string_view("/\\<>")) arten[zeichen] = Art::Argument;
    return arten;
}

constexpr std::array<Art, 256> kArten = artenTabelle();
// The bytes that append anything; every other byte is dropped.
constexpr std::string_view kSymbole = "EFGWXYZ+-![]|/\\<>";

Art artVon(char zeichen) { return kArten[static_cast<unsigned char>(zeichen)]; }

const std::string& generator(const Kurvendefinition& def, unsigned char symbol) {
    switch (symbol) {
        case 'E':
            return def.GeneratorE;
        case 'F':
            return def.GeneratorF;
        case 'G':
            return def.GeneratorG;
        case 'W':
            return def.GeneratorW;
        case 'X':
            return def.GeneratorX;
        case 'Y':
            return def.GeneratorY;
        default:
            return def.GeneratorZ;
    }
}

std::size_t gesaettigteSumme(std::size_t a, std::size_t b) {
    std::size_t summe;
    return __builtin_add_overflow(a, b, &summe) ? std::numeric_limits<std::size_t>::max() : summe;
}

std::size_t gesaettigtesProdukt(std::size_t a, std::size_t b) {
    std::size_t produkt;
    return __builtin_mul_overflow(a, b, &produkt) ? std::numeric_limits<std::size_t>::max()
                                                  : produkt;
}

using Haeufigkeiten = std::array<std::size_t, 256>;

Haeufigkeiten zaehlen(std::string_view wort) {
    Haeufigkeiten anzahl{};
    for (char zeichen : wort) ++anzahl[static_cast<unsigned char>(zeichen)];
    return anzahl;
}

// The position at which the pass fails: an argument sign among the last two characters
// lacks its argument. The word's length when there is none.
std::size_t fehlendesArgument(std::string_view wort) {
    const std::size_t n = wort.size();
    for (std::size_t i = n >= 2 ? n - 2 : 0; i < n; ++i) {
        if (artVon(wort[i]) == Art::Argument) return i;
    }
    return n;
}

// What each byte appends in one pass. The generators are read once per pass: the definition
// can change only while events are served, which happens between passes.
class Ersetzungstabelle {
  public:
    // Prepares the symbols that occur in the word. The entries of other bytes stay 0; those
    // of absent symbols may be stale, but nothing reads them.
    void fuellen(const Kurvendefinition& def, const Haeufigkeiten& anzahl) {
        vorrat_.clear();
        for (unsigned char symbol : kSymbole) {
            if (anzahl[symbol] > 0) eintragen(def, symbol);
        }
    }

    // The exact length of the next word, saturated instead of overflowing.
    std::size_t naechsteLaenge(const Haeufigkeiten& anzahl) const {
        std::size_t laenge = 0;
        for (unsigned char symbol : kSymbole) {
            laenge = gesaettigteSumme(laenge, gesaettigtesProdukt(anzahl[symbol], laenge_[symbol]));
        }
        return laenge;
    }

    // Writes the next word of a word in which every argument sign has its two characters;
    // ziel holds the next word's length plus kBlock bytes.
    void schreiben(std::string_view wort, char* ziel) const {
        const char* quelle = wort.data();
        for (std::size_t i = 0; i < wort.size(); ++i) {
            const auto zeichen = static_cast<unsigned char>(quelle[i]);
            if (kArten[zeichen] == Art::Argument) {
                std::memcpy(ziel, quelle + i, kArgumentlaenge);
                ziel += kArgumentlaenge;
                continue;
            }
            const char* stueck = vorrat_.data() + anfang_[zeichen];
            const std::size_t laenge = laenge_[zeichen];
            for (std::size_t k = 0; k < laenge; k += kBlock) {
                std::memcpy(ziel + k, stueck + k, kBlock);
            }
            ziel += laenge;
        }
    }

  private:
    void eintragen(const Kurvendefinition& def, unsigned char zeichen) {
        switch (kArten[zeichen]) {
            case Art::Generator:
                stueckAblegen(zeichen, generator(def, zeichen));
                break;
            case Art::Selbst: {
                const char selbst = static_cast<char>(zeichen);
                stueckAblegen(zeichen, std::string_view(&selbst, 1));
                break;
            }
            case Art::Argument:  // the sign and its argument are copied from the word
                laenge_[zeichen] = kArgumentlaenge;
                break;
            case Art::Weglassen:
                break;
        }
    }

    void stueckAblegen(unsigned char zeichen, std::string_view stueck) {
        anfang_[zeichen] = vorrat_.size();
        laenge_[zeichen] = stueck.size();
        vorrat_.append(stueck);
        vorrat_.append(kBlock - stueck.size() % kBlock, '\0');
    }

    std::string vorrat_;  // the pieces, each padded to whole blocks
    std::array<std::size_t, 256> anfang_{};
    std::array<std::size_t, 256> laenge_{};
};

// Asks the system to back a large buffer with 2 MiB pages: a deep word of many megabytes
// otherwise costs a page fault per 4 KiB, which took longer than writing it.
void grosseSeitenErbitten(std::string& puffer) {
    constexpr std::uintptr_t kSeite = std::uintptr_t{2} << 20;
    const auto anfang = reinterpret_cast<std::uintptr_t>(puffer.data());
    const std::uintptr_t von = (anfang + kSeite - 1) & ~(kSeite - 1);
    const std::uintptr_t bis = (anfang + puffer.capacity()) & ~(kSeite - 1);
    if (von < bis) madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
}

// Room for laenge bytes; a buffer that is too small is released before the new one is taken,
// and the new one is reserved to the exact size.
void platzSchaffen(std::string& puffer, std::size_t laenge) {
    if (puffer.capacity() < laenge) {
        std::string().swap(puffer);
        puffer.reserve(laenge);
        grosseSeitenErbitten(puffer);
    }
    puffer.resize(laenge);
}

// One pass. Returns false when it left the word as it was.
bool durchgang(const Kurvendefinition& def, std::string& wort, std::string& naechstes,
               Ersetzungstabelle& tabelle) {
    const std::size_t fehlerstelle = fehlendesArgument(wort);
    const Haeufigkeiten anzahl = zaehlen(std::string_view(wort).substr(0, fehlerstelle));
    tabelle.fuellen(def, anzahl);
    const std::size_t laenge = tabelle.naechsteLaenge(anzahl);
    // Linux grants more than it has and kills the process later: refuse beforehand.
    speicherPruefen(gesaettigteSumme(wort.size(), laenge));
    if (fehlerstelle != wort.size()) throw Fehler(fehlertext::Bereichspruefung);

    platzSchaffen(naechstes, gesaettigteSumme(laenge, kBlock));
    tabelle.schreiben(wort, naechstes.data());
    naechstes.resize(laenge);
    if (naechstes == wort) return false;
    wort.swap(naechstes);
    return true;
}

}  // namespace

Ausgang ersetzen(const Kurvendefinition& def, std::string& wort, Laufsteuerung& steuerung) {
    const std::int64_t tiefe = def.Tiefe;
    std::string naechstes;
    Ersetzungstabelle tabelle;
    // A pass that left the word as it was does so again as long as the generators stay;
    // they can change only while events are served. An empty word stays empty regardless.
    bool unveraendert = false;
    try {
        for (std::int64_t nummer = 1; nummer <= tiefe; ++nummer) {
            if (!unveraendert) unveraendert = !durchgang(def, wort, naechstes, tabelle);
            if (nummer % 40 == 0) {
                const BelegterSpeicher belegt(wort.capacity() + naechstes.capacity());
                steuerung.ereignisseBedienen();
                unveraendert = wort.empty();
            }
            if (steuerung.abbruch()) return Ausgang::Abgebrochen;
        }
    } catch (const std::bad_alloc&) {
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
    return Ausgang::Fertig;
}

}  // namespace zolmira
