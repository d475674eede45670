#pragma once

// What the pieces of a word do, computed from the rules instead of walking them: the piece that
// a symbol grows into after n passes, begun at a heading, draws the same lines wherever it
// begins, only moved. So each symbol, pass and heading is worked out once, and a word of
// millions of steps is known from a few hundred pieces. The box of a whole figure and the
// pieces that a drawing run leaves out are found this way. Internal to the engine.
//
// Only for pieces that can fail nowhere and whose steps depend on nothing but the heading:
// they hold just "F", "G", "+", "-", branches "[" ... "]" that close within the same word of
// the rules, and characters without an action. Such a walk cannot overflow, and its leaves, at
// the ends of its branches, move with the pieces too. The sums run in another order than the
// walk's, so positions and boxes may differ from the walk's in their last digits.

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Kurs.h"
#include "engine/Kurvendefinition.h"

namespace zolmira {

// A box in turtle coordinates, in extended precision.
struct Kasten {
    static constexpr long double kUnendlich = std::numeric_limits<long double>::infinity();

    long double links = kUnendlich;
    long double rechts = -kUnendlich;
    long double unten = kUnendlich;
    long double oben = -kUnendlich;

    bool leer() const { return links > rechts; }

    void aufnehmen(long double x, long double y) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        unten = std::min(unten, y);
        oben = std::max(oben, y);
    }

    // The box teil, moved by (x, y).
    void aufnehmen(const Kasten& teil, long double x, long double y) {
        if (teil.leer()) return;
        aufnehmen(x + teil.links, y + teil.unten);
        aufnehmen(x + teil.rechts, y + teil.oben);
    }
};

// How many steps a piece takes at one heading.
struct Schrittzahl {
    std::int64_t kurs;
    std::uint64_t anzahl;
    bool operator==(const Schrittzahl&) const = default;
};

// Steps counted by heading, ascending: a way from one point of a walk to another, whatever the
// order of its steps. Complete only while zaehlbar; a way that turns through too many
// headings, or takes too many steps, is not counted.
struct Schrittliste {
    std::vector<Schrittzahl> zahlen;
    bool zaehlbar = true;

    void aufnehmen(const Schrittliste& weitere);
};

// What a piece does when walked from the origin.
struct Stueck {
    // Whether the piece holds only what can be computed (see above).
    bool moeglich = true;
    // Where it ends and how far it turns.
    long double x = 0;
    long double y = 0;
    std::int64_t drehung = 0;
    // The ends of its lines, and its leaves.
    Kasten linien;
    // Every point it passes, its start among them, and its leaves.
    Kasten punkte;
    // The way from its start to its end; the steps of the branches it closes again are not on
    // it.
    Schrittliste schritte;
    // Whether it takes a step, and the way from its start to where its last step ends, which
    // may be in a branch.
    bool mitSchritt = false;
    Schrittliste bisLetztemSchritt;
    // All its steps, those of its branches included; saturated.
    std::uint64_t alleSchritte = 0;
    // How many of its branches are open at once at most.
    std::size_t verschachtelung = 0;
    // Whether it draws a leaf.
    bool blatt = false;
};

// What the walk takes from the definition besides the rules.
struct Schrittregeln {
    std::int32_t laenge = 0;
    // Winkelzuwachs, negated while the turns are swapped.
    std::int64_t zuwachs = 0;
    bool blaetter = false;
    bool operator==(const Schrittregeln&) const = default;
};

class Stueckrechnung {
  public:
    // regeln: the generators that the word is rewritten with, as the run took them.
    Stueckrechnung(const Kurvendefinition& regeln, const Schrittregeln& schrittregeln);

    // What zeichen grows into after durchgaenge passes, begun at the heading kurs. Not
    // moeglich for a piece that holds anything else, and for every piece once the computation
    // has done as much work as it may (see erschoepft).
    const Stueck& stueck(char zeichen, std::int32_t durchgaenge, std::int64_t kurs);

    // The characters of text one after the other, each after durchgaenge passes, begun at the
    // heading kurs.
    Stueck folge(std::string_view text, std::int32_t durchgaenge, std::int64_t kurs);

    // The step of a line or move at the heading kurs: cos and sin times Laenge, in extended
    // precision, as the walk computes them.
    std::pair<long double, long double> schritt(std::int64_t kurs);

    // Whether the computation has done as much work as it may: 65,536 characters combined,
    // which bounds its memory to a few megabytes and its time to a few milliseconds. From then
    // on nothing is moeglich.
    bool erschoepft() const { return arbeit_ > kHoechstarbeit; }

    const Schrittregeln& schrittregeln() const { return schrittregeln_; }

  private:
    static constexpr std::size_t kHoechstarbeit = std::size_t{1} << 16;

    struct Schluessel {
        char zeichen;
        std::int32_t durchgaenge;
        std::int64_t kurs;
        bool operator==(const Schluessel&) const = default;
    };
    struct Streuung {
        std::size_t operator()(const Schluessel& schluessel) const;
    };

    // A text's pieces one after the other.
    struct Folge;

    // The character acting as it is, at the heading kurs, appended to the text's pieces.
    void zeichenAnhaengen(Folge& folge, char zeichen, std::int64_t kurs);

    const Kurvendefinition& regeln_;
    const Schrittregeln schrittregeln_;
    Richtungstabelle richtungen_;
    std::unordered_map<Schluessel, Stueck, Streuung> stuecke_;
    std::size_t arbeit_ = 0;
};

// Which pieces can be computed at all, whatever their heading: for each number of passes up to
// durchgaenge, the symbols whose piece after that many passes holds only what Stueckrechnung
// takes. A piece that is not among them is never moeglich.
std::vector<std::bitset<256>> berechenbareStuecke(const Kurvendefinition& regeln,
                                                  std::int32_t durchgaenge);

}  // namespace zolmira
