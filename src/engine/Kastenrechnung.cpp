#include "engine/Kastenrechnung.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Aktionen.h"
#include "engine/Ersetzungstabelle.h"
#include "engine/Kurs.h"
#include "engine/Wortstrom.h"

namespace zolmira {

namespace {

// Characters combined, beyond which the walk is the better way to the box: it bounds the
// pieces kept, too, to a few megabytes, and the time to a few milliseconds without serving.
constexpr std::size_t kHoechstarbeit = std::size_t{1} << 16;
// Headings stay far from where the walk's heading leaves the integers.
constexpr std::int64_t kHoechsterKurs = std::int64_t{1} << 40;

constexpr long double kUnendlich = std::numeric_limits<long double>::infinity();

// What a piece of the word does when walked from the origin: where it ends, how far it turns,
// and the box of its lines.
struct Stueck {
    long double x = 0;
    long double y = 0;
    std::int64_t drehung = 0;
    long double links = kUnendlich;
    long double rechts = -kUnendlich;
    long double unten = kUnendlich;
    long double oben = -kUnendlich;

    void aufnehmen(long double punktX, long double punktY) {
        links = std::min(links, punktX);
        rechts = std::max(rechts, punktX);
        unten = std::min(unten, punktY);
        oben = std::max(oben, punktY);
    }

    // This piece followed by teil, which begins where this one ends.
    void anhaengen(const Stueck& teil) {
        if (teil.links <= teil.rechts) {
            aufnehmen(x + teil.links, y + teil.unten);
            aufnehmen(x + teil.rechts, y + teil.oben);
        }
        x += teil.x;
        y += teil.y;
        drehung += teil.drehung;
    }
};

class Kastenrechnung {
  public:
    explicit Kastenrechnung(const Kurvendefinition& def) : def_(def) {}

    std::optional<Ausdehnung> ausdehnung() {
        const std::int32_t durchgaenge = std::max(def_.Tiefe, 0);
        const Stueck wort = folge(def_.Axiom, durchgaenge, def_.Richtung);
        if (!moeglich_) return std::nullopt;
        Ausdehnung ausdehnung;
        if (wort.links <= wort.rechts) {
            const long double x = def_.XStart;
            const long double y = def_.YStart;
            ausdehnung.aufnehmen(static_cast<double>(x + wort.links),
                                 static_cast<double>(y + wort.unten));
            ausdehnung.aufnehmen(static_cast<double>(x + wort.rechts),
                                 static_cast<double>(y + wort.oben));
        }
        return ausdehnung;
    }

  private:
    // The characters of text one after the other, each after durchgaenge passes, begun at the
    // heading kurs. A "[" here stays a "[" through every pass, and so does a "]": a branch
    // that closes within the text leaves its piece where it began, with a leaf at its end.
    Stueck folge(std::string_view text, std::int32_t durchgaenge, std::int64_t kurs) {
        Stueck ganzes;
        std::vector<Stueck> zweiganfaenge;
        for (const char zeichen : text) {
            if (!moeglich_) break;
            if (++arbeit_ > kHoechstarbeit) moeglich_ = false;
            if (zeichen == '[') {
                zweiganfaenge.push_back(ganzes);
            } else if (zeichen == ']') {
                // One without its "[" here closes a branch of the pieces around.
                if (zweiganfaenge.empty()) moeglich_ = false;
                if (!moeglich_) break;
                zweigSchliessen(ganzes, zweiganfaenge.back());
                zweiganfaenge.pop_back();
            } else {
                ganzes.anhaengen(stueck(zeichen, durchgaenge, kurs + ganzes.drehung));
            }
        }
        if (!zweiganfaenge.empty()) moeglich_ = false;
        return ganzes;
    }

    // Back to where the branch began, keeping what it drew, and its leaf: the box from the
    // branch end 4 units right and up.
    void zweigSchliessen(Stueck& ganzes, const Stueck& anfang) const {
        if (def_.Blaetter) {
            ganzes.aufnehmen(ganzes.x, ganzes.y);
            ganzes.aufnehmen(ganzes.x + 4, ganzes.y + 4);
        }
        ganzes.x = anfang.x;
        ganzes.y = anfang.y;
        ganzes.drehung = anfang.drehung;
    }

    // What the character grows into after durchgaenge passes, begun at the heading kurs.
    Stueck stueck(char zeichen, std::int32_t durchgaenge, std::int64_t kurs) {
        if (kurs > kHoechsterKurs || kurs < -kHoechsterKurs) moeglich_ = false;
        if (!moeglich_) return {};
        if (durchgaenge == 0) return schritt(zeichen, kurs);
        switch (regeln::artVon(zeichen)) {
            case regeln::Art::Weglassen:
                return {};
            case regeln::Art::Selbst:  // the character itself, whatever the passes
                return schritt(zeichen, kurs);
            case regeln::Art::Argument:
                moeglich_ = false;
                return {};
            case regeln::Art::Generator:
                break;
        }
        const auto schluessel = std::make_tuple(zeichen, durchgaenge, kurs);
        if (const auto bekannt = stuecke_.find(schluessel); bekannt != stuecke_.end()) {
            return bekannt->second;
        }
        const Stueck neu = folge(*generatorwort(def_, zeichen), durchgaenge - 1, kurs);
        stuecke_.emplace(schluessel, neu);
        return neu;
    }

    // The character walked at the heading kurs.
    Stueck schritt(char zeichen, std::int64_t kurs) {
        Stueck einzeln;
        const Aktion aktion = kAktionen[static_cast<unsigned char>(zeichen)];
        switch (aktion) {
            case Aktion::Nichts:
            case Aktion::LaengeSetzen:  // to Laenge, which it is throughout such a walk
                break;
            case Aktion::Linie:
            case Aktion::Bewegung: {
                const Richtungstabelle::Richtung& richtung =
                    richtungen_.fuer(Kurs::ausGanzzahl(kurs));
                const long double laenge = def_.Laenge;
                einzeln.x = richtung.cos * laenge;
                einzeln.y = richtung.sin * laenge;
                if (aktion == Aktion::Linie) {
                    einzeln.aufnehmen(0, 0);
                    einzeln.aufnehmen(einzeln.x, einzeln.y);
                }
                break;
            }
            case Aktion::Plus:
                einzeln.drehung = def_.Winkelzuwachs;
                break;
            case Aktion::Minus:
                einzeln.drehung = -std::int64_t{def_.Winkelzuwachs};
                break;
            default:  // swapped or reversed turns, arguments, scaling; folge takes branches
                moeglich_ = false;
                break;
        }
        return einzeln;
    }

    const Kurvendefinition& def_;
    Richtungstabelle richtungen_;
    std::map<std::tuple<char, std::int32_t, std::int64_t>, Stueck> stuecke_;
    std::size_t arbeit_ = 0;
    bool moeglich_ = true;
};

}  // namespace

std::optional<Ausdehnung> berechneteAusdehnung(const Kurvendefinition& def) {
    if (def.Tiefe >= StromTiefe) return std::nullopt;
    return Kastenrechnung(def).ausdehnung();
}

}  // namespace zolmira
