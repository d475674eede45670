#include "engine/Ersetzung.h"

#include <sys/mman.h>
#include <unistd.h>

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

// A pass over a word of hundreds of millions of symbols takes seconds. It counts, writes
// and compares in pieces of this many symbols and lets events be served between them.
constexpr std::size_t kAbschnitt = std::size_t{1} << 22;

// Adds the symbols of a piece of a word to anzahl. Four tables in turn, so that a run of one
// symbol does not wait for its one counter at every step.
void zaehlen(std::string_view wort, Haeufigkeiten& anzahl) {
    std::array<std::array<std::uint32_t, 256>, 4> teile{};
    static_assert(kAbschnitt <= std::numeric_limits<std::uint32_t>::max());
    std::size_t i = 0;
    for (; i + 4 <= wort.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) ++teile[k][static_cast<unsigned char>(wort[i + k])];
    }
    for (; i < wort.size(); ++i) ++teile[0][static_cast<unsigned char>(wort[i])];
    for (std::size_t zeichen = 0; zeichen < 256; ++zeichen) {
        for (const auto& teil : teile) anzahl[zeichen] += teil[zeichen];
    }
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
        laengstes_ = 1;
        for (unsigned char symbol : kSymbole) {
            if (anzahl[symbol] == 0) continue;
            eintragen(def, symbol);
            laengstes_ = std::max(laengstes_, laenge_[symbol]);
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

    // Where a writing stopped: the first symbol not written and the end of what was written.
    struct Geschrieben {
        std::size_t bis;
        char* ende;
    };

    // Writes what the symbols from von on append, up to bis and as long as it fits into
    // [ziel, zielEnde); every argument sign has its two characters (they may stand behind
    // bis), and kBlock bytes of slack follow zielEnde. As many symbols as surely fit go
    // without a test each.
    Geschrieben schreiben(const char* quelle, std::size_t von, std::size_t bis, char* ziel,
                          const char* zielEnde) const {
        std::size_t i = von;
        while (i < bis) {
            const auto platz = static_cast<std::size_t>(zielEnde - ziel);
            std::size_t anzahl = platz / laengstes_;
            if (anzahl == 0) {
                if (laenge_[static_cast<unsigned char>(quelle[i])] > platz) break;
                anzahl = 1;
            }
            const std::size_t ende = std::min(bis, i + anzahl);
            for (; i < ende; ++i) ziel = stueckSchreiben(quelle, i, ziel);
        }
        return {i, ziel};
    }

    // What a symbol appends; an argument sign's piece is copied from the word instead.
    std::string_view stueck(unsigned char zeichen) const {
        return std::string_view(vorrat_).substr(anfang_[zeichen], laenge_[zeichen]);
    }

  private:
    // Writes what the symbol at i appends and returns the end of it; kBlock bytes behind it
    // may be overwritten.
    char* stueckSchreiben(const char* quelle, std::size_t i, char* ziel) const {
        const auto zeichen = static_cast<unsigned char>(quelle[i]);
        const std::size_t laenge = laenge_[zeichen];
        if (kArten[zeichen] == Art::Argument) {
            std::memcpy(ziel, quelle + i, kArgumentlaenge);
        } else {
            const char* stueck = vorrat_.data() + anfang_[zeichen];
            for (std::size_t k = 0; k < laenge; k += kBlock) {
                std::memcpy(ziel + k, stueck + k, kBlock);
            }
        }
        return ziel + laenge;
    }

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
    std::size_t laengstes_ = 1;  // the longest piece of the pass, at least 1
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

// A pass that served events in its middle serves at its end too, where a word that stayed as
// it was is marked to be rewritten again: the generators may have changed.
static_assert(kAbschnitt >= FreieStrecke);

// Serves events between two pieces of a pass; returns false when the run is abandoned.
using Zwischendurch = std::function<bool()>;

// Serves while the run holds the buffers, then tests the abort flag.
template <typename... Puffer>
Zwischendurch zwischendurchMit(Laufsteuerung& steuerung, const Puffer&... puffer) {
    return [&steuerung, &puffer...] {
        const BelegterSpeicher belegt((puffer.capacity() + ...));
        steuerung.ereignisseBedienen();
        return !steuerung.abbruch();
    };
}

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

// Empties the buffer and gives its memory back. The system takes about a second per gigabyte
// to take back written pages, so the pages of a buffer larger than a piece go in pieces, with
// a serving between them; a smaller one goes at once, and the allocator may keep it for the
// next word. Returns false when the run was abandoned at a serving; the rest goes at once
// then.
bool stueckweiseFreigeben(std::string& puffer, const Zwischendurch& zwischendurch) {
    bool freigegeben = true;
    if (puffer.capacity() > kAbschnitt) {
        const auto anfang = reinterpret_cast<std::uintptr_t>(puffer.data());
        const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGE_SIZE));
        // Only whole pages inside the buffer: the allocator's own bytes around it stay.
        const std::uintptr_t von = (anfang + seite - 1) & ~(seite - 1);
        const std::uintptr_t bis = (anfang + puffer.capacity()) & ~(seite - 1);
        freigegeben = inAbschnitten(bis - von, zwischendurch, [&](auto a, auto b) {
            madvise(reinterpret_cast<void*>(von + a), b - a, MADV_DONTNEED);
        });
    }
    std::string().swap(puffer);
    return freigegeben;
}

// Room for laenge bytes in an empty buffer; a buffer that is too small is released before
// the new one is taken, and the new one is reserved to the exact size. Nothing is written:
// the pass appends to it. Returns false when the run was abandoned while the old one went.
bool platzSchaffen(std::string& puffer, std::size_t laenge, const Zwischendurch& zwischendurch) {
    puffer.clear();
    if (puffer.capacity() >= laenge) return true;
    if (!stueckweiseFreigeben(puffer, zwischendurch)) return false;
    puffer.reserve(laenge);
    grosseSeitenErbitten(puffer);
    return true;
}

// Writes the next word. The pieces go through a block that stays in the cache and are
// appended from there to the reserved word, which is so never filled with zeros before it is
// written: that took a pass over memory, and for a word of gigabytes seconds without serving.
// Events are served whenever kAbschnitt symbols were read or written since the last serving.
class Schreiber {
  public:
    Schreiber(const Ersetzungstabelle& tabelle, const Zwischendurch& zwischendurch)
        : tabelle_(tabelle), zwischendurch_(zwischendurch) {}

    // Returns false when the run was abandoned at a serving.
    bool schreiben(std::string_view wort, std::string& naechstes) {
        for (std::size_t i = 0; i < wort.size();) {
            if (!bedienenWennFaellig()) return false;
            const std::size_t bis = std::min(wort.size(), i + (kAbschnitt - gelesen_));
            const auto [weiter, ende] = tabelle_.schreiben(wort.data(), i, bis, block_.data(),
                                                           block_.data() + kZwischenblock);
            if (weiter == i) {
                if (!langesStueckAnhaengen(tabelle_.stueck(wort[i]), naechstes)) return false;
                ++gelesen_;
                ++i;
                continue;
            }
            const auto anzahl = static_cast<std::size_t>(ende - block_.data());
            naechstes.append(block_.data(), anzahl);
            gelesen_ += weiter - i;
            geschrieben_ += anzahl;
            i = weiter;
        }
        return true;
    }

  private:
    static constexpr std::size_t kZwischenblock = std::size_t{1} << 15;

    bool bedienenWennFaellig() {
        if (gelesen_ < kAbschnitt && geschrieben_ < kAbschnitt) return true;
        gelesen_ = 0;
        geschrieben_ = 0;
        return zwischendurch_();
    }

    // A generator longer than the block goes straight to the word, in parts.
    bool langesStueckAnhaengen(std::string_view stueck, std::string& naechstes) {
        while (!stueck.empty()) {
            if (!bedienenWennFaellig()) return false;
            const std::string_view teil = stueck.substr(0, kAbschnitt - geschrieben_);
            naechstes.append(teil);
            geschrieben_ += teil.size();
            stueck.remove_prefix(teil.size());
        }
        return true;
    }

    const Ersetzungstabelle& tabelle_;
    const Zwischendurch& zwischendurch_;
    std::size_t gelesen_ = 0;
    std::size_t geschrieben_ = 0;
    std::array<char, kZwischenblock + kBlock> block_;
};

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

    if (!platzSchaffen(naechstes, laenge, zwischendurch)) return Durchgang::Abgebrochen;
    if (!Schreiber(tabelle, zwischendurch).schreiben(wort, naechstes)) {
        return Durchgang::Abgebrochen;
    }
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
    const Zwischendurch zwischendurch = zwischendurchMit(steuerung, wort, naechstes);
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
        // The word before the last one.
        if (!stueckweiseFreigeben(naechstes, zwischendurch)) return Ausgang::Abgebrochen;
    } catch (const std::bad_alloc&) {
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
    return Ausgang::Fertig;
}

Ausgang wortFreigeben(std::string& wort, Laufsteuerung& steuerung) {
    return stueckweiseFreigeben(wort, zwischendurchMit(steuerung, wort)) ? Ausgang::Fertig
                                                                         : Ausgang::Abgebrochen;
}

}  // namespace zolmira
