#pragma once

// The rules of one pass of rewriting, shared by the pass over a stored word and by the
// stream that rewrites while the turtle walks: what each byte appends, and a table that
// writes it fast. Internal to the engine.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Kurvendefinition.h"

namespace zolmira::regeln {

// Pieces are copied in blocks of this size; the pieces and the next word carry that much
// slack, so the last block of a piece may run past its end.
inline constexpr std::size_t kBlock = 16;
inline constexpr std::size_t kArgumentlaenge = 3;  // an argument sign and its two characters

enum class Art : std::uint8_t { Weglassen, Selbst, Argument, Generator };

constexpr std::array<Art, 256> artenTabelle() {
    std::array<Art, 256> arten{};
    for (unsigned char zeichen : std::string_view("EFGWXYZ")) arten[zeichen] = Art::Generator;
    for (unsigned char zeichen : std::string_view("+-![]|")) arten[zeichen] = Art::Selbst;
    for (unsigned char zeichen : std::string_view("/\\<>")) arten[zeichen] = Art::Argument;
    return arten;
}

inline constexpr std::array<Art, 256> kArten = artenTabelle();
// The bytes that append anything; every other byte is dropped.
inline constexpr std::string_view kSymbole = "EFGWXYZ+-![]|/\\<>";

inline Art artVon(char zeichen) { return kArten[static_cast<unsigned char>(zeichen)]; }

inline std::size_t gesaettigteSumme(std::size_t a, std::size_t b) {
    std::size_t summe;
    return __builtin_add_overflow(a, b, &summe) ? std::numeric_limits<std::size_t>::max() : summe;
}

inline std::size_t gesaettigtesProdukt(std::size_t a, std::size_t b) {
    std::size_t produkt;
    return __builtin_mul_overflow(a, b, &produkt) ? std::numeric_limits<std::size_t>::max()
                                                  : produkt;
}

using Haeufigkeiten = std::array<std::size_t, 256>;
// A piece for every byte.
using Stuecke = std::array<std::string, 256>;

// The position at which the pass fails: an argument sign among the last two characters
// lacks its argument. The word's length when there is none.
inline std::size_t fehlendesArgument(std::string_view wort) {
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

    // Prepares every symbol: the stream rewrites words that nobody counted.
    void alleFuellen(const Kurvendefinition& def) {
        Haeufigkeiten alle{};
        for (unsigned char symbol : kSymbole) alle[symbol] = 1;
        fuellen(def, alle);
    }

    // Prepares the pieces of several passes at once, for words without argument signs: what
    // each symbol becomes after them.
    void stueckeFuellen(const Stuecke& stuecke) {
        vorrat_.clear();
        laengstes_ = 1;
        for (unsigned char symbol : kSymbole) {
            if (kArten[symbol] == Art::Argument) continue;
            stueckAblegen(symbol, stuecke[symbol]);
            laengstes_ = std::max(laengstes_, laenge_[symbol]);
        }
        vorrat_.shrink_to_fit();  // held as long as the stream that takes the passes at once
    }

    // The bytes the pieces take.
    std::size_t gehalten() const { return vorrat_.capacity(); }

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
    std::size_t laengstes_ = 1;  // the longest piece of the pass, at least 1
};

}  // namespace zolmira::regeln
