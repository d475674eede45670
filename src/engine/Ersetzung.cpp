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

#include "engine/Ersetzungstabelle.h"
#include "engine/Fehler.h"
#include "engine/Speicherbudget.h"

namespace zolmira {

namespace {

using namespace regeln;

// A pass over a large word counts, writes and compares in pieces of this many symbols and
// lets events be served between them.
constexpr std::size_t kAbschnitt = GrosserAbschnitt;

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
