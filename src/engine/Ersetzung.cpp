#include "engine/Ersetzung.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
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

void zaehlen(std::string_view wort, Haeufigkeiten& anzahl) {
    for (char zeichen : wort) ++anzahl[static_cast<unsigned char>(zeichen)];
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

// What each byte appends in one pass. The generators are read once per pass, after the word
// is counted: a change made while events are served later in the pass applies from the next.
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

    // Writes what the symbols from..bis of a word append, in which every argument sign has
    // its two characters (they may stand behind bis); ziel holds what they append plus
    // kBlock bytes. Returns the end of what was written.
    char* schreiben(const char* quelle, std::size_t von, std::size_t bis, char* ziel) const {
        for (std::size_t i = von; i < bis; ++i) {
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
        return ziel;
    }

  private:
    void eintragen(const Kurvendefinition& def, unsigned char zeichen) {
        switch (kArten[zeichen]) {
            case Art::Generator:
                stueckAblegen(zeichen, *generatorwort(def, static_cast<char>(zeichen)));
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

// A pass over a word of hundreds of millions of symbols takes seconds. It counts, writes
// and compares in pieces of this many symbols and lets events be served between them.
constexpr std::size_t kAbschnitt = std::size_t{1} << 22;
// A pass that served events in its middle serves at its end too, where a word that stayed as
// it was is marked to be rewritten again: the generators may have changed.
static_assert(kAbschnitt >= FreieStrecke);

// Serves events between two pieces of a pass; returns false when the run is abandoned.
using Zwischendurch = std::function<bool()>;

// Does arbeit(von, bis) for the pieces of 0..laenge, serving between them. Returns false when
// the run was abandoned at a serving.
template <typename Arbeit>
bool inAbschnitten(std::size_t laenge, const Zwischendurch& zwischendurch, Arbeit arbeit) {
    for (std::size_t von = 0; von < laenge; von += kAbschnitt) {
        if (von > 0 && !zwischendurch()) return false;
        arbeit(von, std::min(laenge, von + kAbschnitt));
    }
    return true;
}

enum class Durchgang { Veraendert, Unveraendert, Abgebrochen };

// One pass. An abandoned pass leaves the word as it was.
Durchgang durchgang(const Kurvendefinition& def, std::string& wort, std::string& naechstes,
                    Ersetzungstabelle& tabelle, const Zwischendurch& zwischendurch) {
    const std::size_t fehlerstelle = fehlendesArgument(wort);
    Haeufigkeiten anzahl{};
    const bool gezaehlt = inAbschnitten(fehlerstelle, zwischendurch, [&](auto von, auto bis) {
        zaehlen(std::string_view(wort).substr(von, bis - von), anzahl);
    });
    if (!gezaehlt) return Durchgang::Abgebrochen;
    tabelle.fuellen(def, anzahl);
    const std::size_t laenge = tabelle.naechsteLaenge(anzahl);
    // Linux grants more than it has and kills the process later: refuse beforehand.
    speicherPruefen(gesaettigteSumme(wort.size(), laenge));
    if (fehlerstelle != wort.size()) throw Fehler(fehlertext::Bereichspruefung);

    platzSchaffen(naechstes, gesaettigteSumme(laenge, kBlock));
    char* ziel = naechstes.data();
    const bool geschrieben = inAbschnitten(wort.size(), zwischendurch, [&](auto von, auto bis) {
        ziel = tabelle.schreiben(wort.data(), von, bis, ziel);
    });
    if (!geschrieben) return Durchgang::Abgebrochen;
    naechstes.resize(laenge);
    bool gleich = naechstes.size() == wort.size();
    if (gleich) {
        const bool verglichen = inAbschnitten(wort.size(), zwischendurch, [&](auto von, auto bis) {
            gleich =
                gleich && std::memcmp(wort.data() + von, naechstes.data() + von, bis - von) == 0;
        });
        if (!verglichen) return Durchgang::Abgebrochen;
    }
    if (gleich) return Durchgang::Unveraendert;
    wort.swap(naechstes);
    return Durchgang::Veraendert;
}

}  // namespace

Ausgang ersetzen(const Kurvendefinition& def, std::string& wort, Laufsteuerung& steuerung) {
    const std::int64_t tiefe = def.Tiefe;
    std::string naechstes;
    Ersetzungstabelle tabelle;
    // A pass that left the word as it was does so again as long as the generators stay;
    // they can change only while events are served. An empty word stays empty regardless.
    bool unveraendert = false;
    // Symbols read and written since events were last served.
    std::size_t seitDemBedienen = 0;
    const Zwischendurch zwischendurch = [&] {
        const BelegterSpeicher belegt(wort.capacity() + naechstes.capacity());
        steuerung.ereignisseBedienen();
        return !steuerung.abbruch();
    };
    try {
        for (std::int64_t nummer = 1; nummer <= tiefe; ++nummer) {
            if (!unveraendert) {
                const std::size_t gelesen = wort.size();
                const Durchgang ergebnis = durchgang(def, wort, naechstes, tabelle, zwischendurch);
                if (ergebnis == Durchgang::Abgebrochen) return Ausgang::Abgebrochen;
                unveraendert = ergebnis == Durchgang::Unveraendert;
                seitDemBedienen += gelesen + wort.size();
            }
            if (nummer % 40 == 0 || seitDemBedienen >= FreieStrecke) {
                const BelegterSpeicher belegt(wort.capacity() + naechstes.capacity());
                steuerung.ereignisseBedienen();
                unveraendert = wort.empty();
                seitDemBedienen = 0;
            }
            if (steuerung.abbruch()) return Ausgang::Abgebrochen;
        }
    } catch (const std::bad_alloc&) {
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
    return Ausgang::Fertig;
}

}  // namespace zolmira
