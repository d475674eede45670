#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Kurvendefinition.h"

namespace zolmira {

// A piece of the word that the turtle walks: the characters from position versatz (0-based)
// on. The first anzahl of them are to be walked; behind them stand at least the two that an
// argument sign needs, unless the word ends within zeichen or has no argument sign.
struct Wortabschnitt {
    std::string_view zeichen;
    std::size_t anzahl = 0;
    std::size_t versatz = 0;
    // No character of the word follows zeichen.
    bool letzter = true;
};

// What a symbol of the word grows into in the passes still to come: the characters of the
// word from the stream's position on.
struct Wortstueck {
    char symbol;
    std::int32_t durchgaenge;
    std::size_t laenge;
    // The axiom and generators that the word is rewritten with.
    const Kurvendefinition& regeln;
};

enum class Stueckurteil {
    Ausgelassen,  // walked without its characters: the stream goes on behind the piece
    Zerlegen,     // ask again of the pieces it is made of
    Ganz,         // hand on all of its characters, asking nothing of its parts
    Nie           // and ask nothing more for the rest of the word
};

// Asked by a stream before it hands on a piece that might be left out, once everything
// before it is walked.
class Stueckpruefer {
  public:
    virtual ~Stueckpruefer() = default;
    virtual Stueckurteil pruefen(const Wortstueck& stueck) = 0;
};

// Where the turtle gets its word from, piece by piece: a word in memory, or the stream that
// rewrites it while the turtle walks.
class Wortquelle {
  public:
    // Serves events in the middle of long work and tests the abort flag; false when the run
    // was abandoned.
    using Zwischendurch = std::function<bool()>;

    enum class Stand { Abschnitt, Ende, Abgebrochen };

    virtual ~Wortquelle() = default;

    // The piece behind the one before, whose anzahl characters were walked.
    virtual Stand naechster(Wortabschnitt& abschnitt, const Zwischendurch& zwischendurch) = 0;
    // The turtle served events: long work without output serves again only after as much
    // work as from the start.
    virtual void bedient() {}
    // From now on the source asks pruefer of the pieces it knows, when it knows any; none
    // stops the asking.
    virtual void stueckpruefungSetzen(Stueckpruefer* /*pruefer*/) {}
    // The bytes that the word adds to the turtle's stack in the budget.
    virtual std::size_t wortlaenge() const = 0;
    // The bytes held while the run waits in a serving.
    virtual std::size_t gehalten() const = 0;
};

// A word rewritten in memory before the walk: one piece.
class GespeichertesWort final : public Wortquelle {
  public:
    explicit GespeichertesWort(const std::string& wort) : wort_(wort) {}

    Stand naechster(Wortabschnitt& abschnitt, const Zwischendurch& /*zwischendurch*/) override {
        if (gegeben_) return Stand::Ende;
        gegeben_ = true;
        abschnitt = {wort_, wort_.size(), 0, true};
        return Stand::Abschnitt;
    }
    std::size_t wortlaenge() const override { return wort_.size(); }
    std::size_t gehalten() const override { return wort_.capacity(); }

  private:
    const std::string& wort_;
    bool gegeben_ = false;
};

}  // namespace zolmira
