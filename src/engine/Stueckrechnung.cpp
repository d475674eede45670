#include "engine/Stueckrechnung.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/Aktionen.h"
#include "engine/Ersetzungstabelle.h"

namespace zolmira {

namespace {

// Headings stay far from where the walk's heading leaves the integers.
constexpr std::int64_t kHoechsterKurs = std::int64_t{1} << 40;
// The headings of a way are counted up to this many; a piece that keeps turning further has
// more, and is only measured.
constexpr std::size_t kHoechsteRichtungen = 32;
// Counts of steps stay far from the end of their integers.
constexpr std::uint64_t kHoechsteAnzahl = std::uint64_t{1} << 62;

// What a character can do in a computed piece: step, turn, set the length to what it is
// throughout such a walk, or nothing. Branches are taken by the text they stand in.
bool berechenbareWirkung(char zeichen) {
    switch (kAktionen[static_cast<unsigned char>(zeichen)]) {
        case Aktion::Nichts:
        case Aktion::Linie:
        case Aktion::Bewegung:
        case Aktion::LaengeSetzen:
        case Aktion::Plus:
        case Aktion::Minus:
            return true;
        default:
            return false;
    }
}

std::uint64_t gesaettigt(std::uint64_t a, std::uint64_t b) {
    return std::min(a + std::min(b, kHoechsteAnzahl), kHoechsteAnzahl);
}

// Where a branch began, and the way there.
struct Zweiganfang {
    long double x;
    long double y;
    std::int64_t drehung;
    Schrittliste weg;
};

}  // namespace

void Schrittliste::aufnehmen(const Schrittliste& weitere) {
    zaehlbar = zaehlbar && weitere.zaehlbar;
    for (const Schrittzahl& neu : weitere.zahlen) {
        if (!zaehlbar) break;
        auto stelle = std::lower_bound(
            zahlen.begin(), zahlen.end(), neu.kurs,
            [](const Schrittzahl& zahl, std::int64_t kurs) { return zahl.kurs < kurs; });
        if (stelle != zahlen.end() && stelle->kurs == neu.kurs) {
            stelle->anzahl = gesaettigt(stelle->anzahl, neu.anzahl);
            zaehlbar = stelle->anzahl < kHoechsteAnzahl;
        } else if (zahlen.size() == kHoechsteRichtungen) {
            zaehlbar = false;
        } else {
            zahlen.insert(stelle, neu);
        }
    }
    if (!zaehlbar) zahlen.clear();
}

// A text's pieces one after the other, with the way from its start to where it stands.
struct Stueckrechnung::Folge {
    Stueck ganzes;
    Schrittliste weg;
    std::vector<Zweiganfang> zweiganfaenge;

    Folge() { ganzes.punkte.aufnehmen(0, 0); }

    // teil, begun where the text stands.
    void anhaengen(const Stueck& teil) {
        if (!teil.moeglich) {
            ganzes.moeglich = false;
            return;
        }
        ganzes.linien.aufnehmen(teil.linien, ganzes.x, ganzes.y);
        ganzes.punkte.aufnehmen(teil.punkte, ganzes.x, ganzes.y);
        ganzes.x += teil.x;
        ganzes.y += teil.y;
        ganzes.drehung += teil.drehung;
        ganzes.alleSchritte = gesaettigt(ganzes.alleSchritte, teil.alleSchritte);
        ganzes.verschachtelung =
            std::max(ganzes.verschachtelung, zweiganfaenge.size() + teil.verschachtelung);
        ganzes.blatt = ganzes.blatt || teil.blatt;
        if (teil.mitSchritt) {
            ganzes.mitSchritt = true;
            ganzes.bisLetztemSchritt = weg;
            ganzes.bisLetztemSchritt.aufnehmen(teil.bisLetztemSchritt);
        }
        weg.aufnehmen(teil.schritte);
    }

    void zweigBeginnen() {
        zweiganfaenge.push_back({ganzes.x, ganzes.y, ganzes.drehung, weg});
        ganzes.verschachtelung = std::max(ganzes.verschachtelung, zweiganfaenge.size());
    }

    // Back to where the branch began, keeping what it drew, and its leaf: the box from the
    // branch end 4 units right and up.
    void zweigSchliessen(bool blaetter) {
        if (blaetter) {
            for (Kasten* kasten : {&ganzes.linien, &ganzes.punkte}) {
                kasten->aufnehmen(ganzes.x, ganzes.y);
                kasten->aufnehmen(ganzes.x + 4, ganzes.y + 4);
            }
            ganzes.blatt = true;
        }
        Zweiganfang& anfang = zweiganfaenge.back();
        ganzes.x = anfang.x;
        ganzes.y = anfang.y;
        ganzes.drehung = anfang.drehung;
        weg = std::move(anfang.weg);
        zweiganfaenge.pop_back();
    }

    // The text done: its way is the piece's.
    Stueck ende() {
        if (!zweiganfaenge.empty()) ganzes.moeglich = false;
        ganzes.schritte = std::move(weg);
        return std::move(ganzes);
    }
};

Stueckrechnung::Stueckrechnung(const Kurvendefinition& regeln, const Schrittregeln& schrittregeln)
    : regeln_(regeln), schrittregeln_(schrittregeln) {}

std::size_t Stueckrechnung::Streuung::operator()(const Schluessel& schluessel) const {
    const auto kurs = static_cast<std::uint64_t>(schluessel.kurs);
    const auto rest =
        (static_cast<std::uint64_t>(static_cast<unsigned char>(schluessel.zeichen)) << 32) ^
        static_cast<std::uint32_t>(schluessel.durchgaenge);
    return static_cast<std::size_t>((kurs * 0x9E3779B97F4A7C15ULL) ^
                                    (rest * 0xC2B2AE3D27D4EB4FULL));
}

const Stueck& Stueckrechnung::stueck(char zeichen, std::int32_t durchgaenge, std::int64_t kurs) {
    static const Stueck unmoeglich = [] {
        Stueck keines;
        keines.moeglich = false;
        return keines;
    }();
    const std::string* generator = generatorwort(regeln_, zeichen);
    if (erschoepft() || generator == nullptr || durchgaenge < 1) return unmoeglich;
    const Schluessel schluessel{zeichen, durchgaenge, kurs};
    if (const auto bekannt = stuecke_.find(schluessel); bekannt != stuecke_.end()) {
        return bekannt->second;
    }
    Stueck neu = folge(*generator, durchgaenge - 1, kurs);
    return stuecke_.emplace(schluessel, std::move(neu)).first->second;
}

// A "[" here stays a "[" through every pass, and so does a "]": a branch that closes within
// the text leaves its piece where it began, with a leaf at its end.
Stueck Stueckrechnung::folge(std::string_view text, std::int32_t durchgaenge, std::int64_t kurs) {
    Folge folge;
    Stueck& ganzes = folge.ganzes;
    for (const char zeichen : text) {
        if (++arbeit_ > kHoechstarbeit) ganzes.moeglich = false;
        if (!ganzes.moeglich) break;
        if (zeichen == '[') {
            folge.zweigBeginnen();
            continue;
        }
        if (zeichen == ']') {
            // One without its "[" here closes a branch of the pieces around.
            if (folge.zweiganfaenge.empty()) {
                ganzes.moeglich = false;
                break;
            }
            folge.zweigSchliessen(schrittregeln_.blaetter);
            continue;
        }
        const std::int64_t richtung = kurs + ganzes.drehung;
        if (richtung > kHoechsterKurs || richtung < -kHoechsterKurs) {
            ganzes.moeglich = false;
            break;
        }
        const regeln::Art art = regeln::artVon(zeichen);
        if (durchgaenge == 0 || art == regeln::Art::Selbst) {
            zeichenAnhaengen(folge, zeichen, richtung);
        } else if (art == regeln::Art::Generator) {
            folge.anhaengen(stueck(zeichen, durchgaenge, richtung));
        } else if (art == regeln::Art::Argument) {
            ganzes.moeglich = false;
        }  // what rewriting drops does nothing
    }
    return folge.ende();
}

void Stueckrechnung::zeichenAnhaengen(Folge& folge, char zeichen, std::int64_t kurs) {
    Stueck& ganzes = folge.ganzes;
    if (!berechenbareWirkung(zeichen)) {
        ganzes.moeglich = false;
        return;
    }
    const Aktion aktion = kAktionen[static_cast<unsigned char>(zeichen)];
    switch (aktion) {
        case Aktion::Linie:
        case Aktion::Bewegung: {
            Stueck einzeln;
            std::tie(einzeln.x, einzeln.y) = schritt(kurs);
            if (aktion == Aktion::Linie) {
                einzeln.linien.aufnehmen(0, 0);
                einzeln.linien.aufnehmen(einzeln.x, einzeln.y);
            }
            einzeln.punkte.aufnehmen(einzeln.x, einzeln.y);
            einzeln.schritte.zahlen = {{kurs, 1}};
            einzeln.mitSchritt = true;
            einzeln.bisLetztemSchritt = einzeln.schritte;
            einzeln.alleSchritte = 1;
            folge.anhaengen(einzeln);
            break;
        }
        case Aktion::Plus:
            ganzes.drehung += schrittregeln_.zuwachs;
            break;
        case Aktion::Minus:
            ganzes.drehung -= schrittregeln_.zuwachs;
            break;
        default:  // nothing, or the length set to Laenge, which it is throughout such a walk
            break;
    }
}

std::pair<long double, long double> Stueckrechnung::schritt(std::int64_t kurs) {
    const Richtungstabelle::Richtung& richtung = richtungen_.fuer(Kurs::ausGanzzahl(kurs));
    const long double laenge = schrittregeln_.laenge;
    return {richtung.cos * laenge, richtung.sin * laenge};
}

std::vector<std::bitset<256>> berechenbareStuecke(const Kurvendefinition& regeln,
                                                  std::int32_t durchgaenge) {
    // Each generator's rule: whether its branches close within it, and the bytes besides them.
    std::bitset<256> geschlossen;
    std::array<std::bitset<256>, 256> regelzeichen{};
    for (const Wortstelle& stelle : Wortstellen) {
        if (stelle.symbol == '\0') continue;
        const auto symbol = static_cast<unsigned char>(stelle.symbol);
        std::size_t offen = 0;
        bool ohneFehlendenAnfang = true;
        for (const char zeichen : regeln.*stelle.wort) {
            if (zeichen == '[') {
                ++offen;
            } else if (zeichen == ']') {
                ohneFehlendenAnfang = ohneFehlendenAnfang && offen > 0;
                offen -= offen > 0 ? 1 : 0;
            } else {
                regelzeichen[symbol][static_cast<unsigned char>(zeichen)] = true;
            }
        }
        geschlossen[symbol] = ohneFehlendenAnfang && offen == 0;
    }
    std::vector<std::bitset<256>> stufen(static_cast<std::size_t>(std::max(durchgaenge, 0)) + 1);
    for (unsigned zeichen = 0; zeichen < 256; ++zeichen) {
        stufen[0][zeichen] = berechenbareWirkung(static_cast<char>(zeichen));
    }
    for (std::size_t stufe = 1; stufe < stufen.size(); ++stufe) {
        for (unsigned zeichen = 0; zeichen < 256; ++zeichen) {
            switch (regeln::artVon(static_cast<char>(zeichen))) {
                case regeln::Art::Weglassen:
                    stufen[stufe][zeichen] = true;
                    break;
                case regeln::Art::Generator:
                    stufen[stufe][zeichen] =
                        geschlossen[zeichen] && (regelzeichen[zeichen] & ~stufen[stufe - 1]).none();
                    break;
                default:  // the character itself, whatever the passes
                    stufen[stufe][zeichen] = stufen[0][zeichen];
            }
        }
    }
    return stufen;
}

}  // namespace zolmira
