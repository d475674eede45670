#pragma once

// The stream of a word without argument signs, where every character is rewritten on its own:
// the word is the tree of what each symbol grows into, walked depth first. Internal to the
// engine; Wortstrom chooses it.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ersetzungstabelle.h"
#include "engine/Kurvendefinition.h"
#include "engine/Wortquelle.h"

namespace zolmira {

// The characters reach the turtle in exactly the order of the stored word. The pieces of the
// last passes come from tables of what each symbol becomes after 1, 2, ... passes, which
// together hold at most 64 KiB and stay in the processor's cache; the passes above them are a
// stack of the words of the rules, with a cursor each. A piece of a table as long as a block
// goes to the turtle as it is, without a copy.
//
// With a Stueckpruefer, the stream asks before each long piece that can be computed from the
// rules (Stueckrechnung), when everything before it is walked: a piece left out is passed by,
// one to be split is asked of its parts.
class Baumstrom {
  public:
    // None when an argument sign occurs in a word of the rewriting: then a character's piece
    // depends on the characters behind it.
    static std::unique_ptr<Baumstrom> fuer(const Kurvendefinition& def, std::int32_t tiefe);

    Wortquelle::Stand naechster(Wortabschnitt& abschnitt,
                                const Wortquelle::Zwischendurch& zwischendurch);
    void bedient() { arbeit_ = 0; }
    void stueckpruefungSetzen(Stueckpruefer* pruefer) { pruefer_ = pruefer; }
    std::size_t gehalten() const;

    // The pieces this long at least are asked about: a shorter one walks in about the time an
    // answer takes.
    static constexpr std::size_t kFragelaenge = 1024;

  private:
    using Vorkommen = std::bitset<256>;

    Baumstrom(const Kurvendefinition& def, std::int32_t tiefe, const Vorkommen& vorkommend);

    // Characters still to be rewritten, each by durchgaenge passes more.
    struct Rahmen {
        std::string_view rest;
        std::int32_t durchgaenge;
        // Whether pieces within it are asked about.
        bool fragen;
    };

    enum class Fortgang { Weiter, Abgeben, Abgebrochen };

    void tabellenFuellen(const Vorkommen& vorkommend);
    void laengenZaehlen(const Vorkommen& vorkommend);
    void fragenVorbereiten(const Vorkommen& vorkommend);

    Fortgang schritt(const Wortquelle::Zwischendurch& zwischendurch);
    Fortgang zeichenAbgeben(Rahmen& rahmen);
    Fortgang tabelleSchreiben(Rahmen& rahmen);
    Fortgang einzelnes(Rahmen& rahmen);
    void ganzSchreiben(unsigned char symbol, std::int32_t durchgaenge);
    bool folgtNoch(const Wortquelle::Zwischendurch& zwischendurch, bool& abgebrochen);
    bool arbeitZaehlen(const Wortquelle::Zwischendurch& zwischendurch);
    bool fragend(const Rahmen& rahmen) const { return pruefer_ != nullptr && rahmen.fragen; }

    std::size_t laenge(unsigned char symbol, std::int32_t durchgaenge) const {
        return laengen_[static_cast<std::size_t>(durchgaenge)][symbol];
    }

    Kurvendefinition regeln_;
    std::int32_t tiefe_;
    // stuecke_[m - 1]: what each symbol becomes after m passes; the first is the rules.
    std::vector<regeln::Ersetzungstabelle> stuecke_;
    // The length of each symbol's piece after 0, 1, ... tiefe passes, saturated.
    std::vector<regeln::Haeufigkeiten> laengen_;
    // The pieces asked about, and those that hold one, themselves included.
    std::vector<std::bitset<256>> fragbar_;
    std::vector<std::bitset<256>> fragbarDarin_;
    std::vector<Rahmen> rahmen_;
    std::string block_;
    std::size_t belegt_ = 0;
    // A piece handed on as it is, instead of the block.
    std::string_view direkt_;
    Stueckpruefer* pruefer_ = nullptr;
    std::size_t versatz_ = 0;
    std::size_t gegeben_ = 0;
    std::size_t arbeit_ = 0;
};

}  // namespace zolmira
