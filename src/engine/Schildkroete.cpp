#include "engine/Schildkroete.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Aktionen.h"
#include "engine/Auslassung.h"
#include "engine/Fehler.h"
#include "engine/Kurs.h"
#include "engine/Speicherbudget.h"
#include "engine/Stueckrechnung.h"
#include "engine/Zeichensatz.h"

namespace zolmira {

namespace {

// The throws stay out of line so that the checks on the hot path inline to a compare.
[[noreturn, gnu::cold, gnu::noinline]] void fehlschlagen(const char* text) { throw Fehler(text); }

[[gnu::always_inline]] inline bool istEndlich(long double wert) {
    return wert <= std::numeric_limits<long double>::max() &&
           wert >= -std::numeric_limits<long double>::max();
}

long double endlich(long double wert) {
    if (!istEndlich(wert)) fehlschlagen(fehlertext::Ueberlauf);
    return wert;
}

// The error of a value whose rounded value leaves the 32-bit range: outside the 64-bit range
// (or NaN) the conversion itself is invalid.
[[gnu::cold, gnu::noinline]] const char* rundungsfehler(long double wert) {
    const long double ganz = rintl(wert);
    return ganz >= -0x1p63L && ganz < 0x1p63L ? fehlertext::Bereichspruefung
                                              : fehlertext::UngueltigeOperation;
}

[[noreturn, gnu::cold, gnu::noinline]] void ausserhalbFehlschlagen(long double wert) {
    fehlschlagen(rundungsfehler(wert));
}

// Rounds half to even (llrintl in the default rounding mode; the build turns it into one
// fistp). NaN and values beyond the 64-bit range yield INT64_MIN.
[[gnu::always_inline]] inline std::int64_t gerundetRoh(long double wert) { return llrintl(wert); }

[[gnu::always_inline]] inline bool imBereich(std::int64_t zahl) {
    return zahl >= std::numeric_limits<std::int32_t>::min() &&
           zahl <= std::numeric_limits<std::int32_t>::max();
}

// Stores wert rounded half to even into 32 bits, by the x87 straight into memory. A value
// out of range stores INT32_MIN and sets the x87's flag of an invalid operation, which the
// fast loop tests once at its end instead of testing every value. In assembly, so that no
// compiler goes by way of a 64-bit conversion, which would not set the flag.
[[gnu::always_inline]] inline void gerundetAblegen(long double wert, std::int32_t& ziel) {
    // Pops the value: the loop needs only the rounded pixel, and a copy that is still needed
    // costs the compiler no more than the pop after a store that keeps it would.
    asm("fistpl %0" : "=m"(ziel) : "t"(wert) : "st");
}

// The x87's flag of an invalid operation, set since it was last cleared: a conversion into an
// integer out of range, or an operation on values none of the walk's computations produce.
// Every store before it is made first.
[[gnu::always_inline]] inline std::uint16_t x87Status() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return status;
}

[[gnu::always_inline]] inline bool ungueltigeOperation() { return (x87Status() & 1) != 0; }

// The flags of an invalid operation and of an overflow: a finite point whose step gave
// infinity, or a point beyond the doubles converted into one.
[[gnu::always_inline]] inline bool ueberlaufOderUngueltig() { return (x87Status() & 0x9) != 0; }

[[gnu::always_inline]] inline void ungueltigeOperationVergessen() {
    asm volatile("fnclex" : : : "memory");
}

// A pixel coordinate: wert rounded, or the error of a value outside the 32-bit range.
[[gnu::always_inline]] inline std::int32_t gerundet(long double wert) {
    const std::int64_t zahl = gerundetRoh(wert);
    if (!imBereich(zahl)) ausserhalbFehlschlagen(wert);
    return static_cast<std::int32_t>(zahl);
}

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

}  // namespace

// Reads spaces, an optional sign, digits, optionally the separator and digits, optionally an
// exponent (E or e, optional sign, digits), spaces. A digit or the separator must come before
// the exponent. The text is rewritten in the C locale's form and converted there, which
// gives the exact extended value.
std::optional<long double> gleitkommawert(std::string_view text, char dezimaltrenner) {
    std::size_t i = 0;
    auto leerzeichenUeberspringen = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    auto vorzeichenLesen = [&](std::string& ziel) {
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ziel += text[i++];
    };
    auto ziffernLesen = [&](std::string& ziel) {
        const std::size_t anfang = i;
        while (i < text.size() && istZiffer(text[i])) ziel += text[i++];
        return i - anfang;
    };

    std::string normal;
    leerzeichenUeberspringen();
    vorzeichenLesen(normal);
    normal += '0';  // so that a bare separator still reads as a number
    const std::size_t ganzeZiffern = ziffernLesen(normal);
    const bool trenner = i < text.size() && text[i] == dezimaltrenner;
    if (trenner) {
        ++i;
        normal += '.';
        ziffernLesen(normal);
    }
    if (ganzeZiffern == 0 && !trenner) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string exponent = "e";
        vorzeichenLesen(exponent);
        if (ziffernLesen(exponent) > 0) normal += exponent;  // "5E" is 5
    }
    leerzeichenUeberspringen();
    if (i != text.size()) return std::nullopt;
    return strtold_l(normal.c_str(), nullptr, cLocale());
}

namespace {

struct Pixel {
    std::int32_t x;
    std::int32_t y;
};

// A turtle point.
struct Ort {
    long double x;
    long double y;
};

// The turtle state as the walk keeps it: Zustand with the heading as a Kurs, and the pixel of
// the position as the last step converted it, with the number of the flip height and view it
// used. "[" saves it all and "]" restores it, so the pixel stays true to the position it
// belongs to.
struct Lage {
    long double XPos;
    long double YPos;
    long double Schrittlaenge;
    Kurs Winkel;
    Pixel pixel{};
    std::uint32_t pixelAbbildung = 0;
    bool pixelBekannt = false;
};

// How the fast loop turns a position into a pixel: flipped alone (the identity view), flipped
// and then scaled and moved by the view, or not at all, while it only measures the figure.
enum class Abbildungsart : std::uint8_t { Gekippt, MitAnsicht, Messen };

// The view's three numbers, each the exact sum of two doubles, as the directions hold their
// cosines and sines: the fast loop loads a double and adds one, where loading an 80-bit
// value costs several times as much, and it loads them at every step, the x87's eight
// registers being taken by the walk.
struct ZerlegteAnsicht {
    Richtungstabelle::Zerlegt massstab;
    Richtungstabelle::Zerlegt versatzX;
    Richtungstabelle::Zerlegt versatzY;
};

// Whether wert is the sum of its two doubles: not for a value beyond the doubles' range, nor
// for one so small that the lower part loses digits.
bool zerlegbar(long double wert) {
    const Richtungstabelle::Zerlegt teile = Richtungstabelle::Zerlegt::aus(wert);
    return std::isfinite(teile.hoch) && teile.wert() == wert;
}

// The view in two doubles each; none for a view that does not split exactly.
std::optional<ZerlegteAnsicht> zerlegt(const Ansicht& ansicht) {
    if (!zerlegbar(ansicht.massstab) || !zerlegbar(ansicht.versatzX) ||
        !zerlegbar(ansicht.versatzY)) {
        return std::nullopt;
    }
    return ZerlegteAnsicht{Richtungstabelle::Zerlegt::aus(ansicht.massstab),
                           Richtungstabelle::Zerlegt::aus(ansicht.versatzX),
                           Richtungstabelle::Zerlegt::aus(ansicht.versatzY)};
}

// The steps of a stretch between two servings of events, handed to the surface together.
// The fast loop fills it through frei() and ende() and says how far with belegtBis().
class Schrittpuffer {
  public:
    void anhaengen(const Schritt& schritt) {
        *naechster_++ = schritt;
        if (naechster_ == ende()) abgeben();
    }

    Schritt* frei() { return naechster_; }
    const Schritt* ende() const { return schritte_.data() + kGroesse; }
    void belegtBis(Schritt* naechster) { naechster_ = naechster; }

    void abgeben() {
        if (naechster_ == schritte_.data()) return;
        const auto anzahl = static_cast<std::size_t>(naechster_ - schritte_.data());
        naechster_ = schritte_.data();
        flaeche_->schritteZeichnen(std::span<const Schritt>(schritte_.data(), anzahl));
    }

    // Hands on what is pending first: the steps belong to the surface they were meant for.
    void flaecheSetzen(Zeichenflaeche& flaeche) {
        abgeben();
        flaeche_ = &flaeche;
    }

    Zeichenflaeche& flaeche() { return *flaeche_; }

  private:
    static constexpr std::size_t kGroesse = 512;
    std::array<Schritt, kGroesse> schritte_;
    Schritt* naechster_ = schritte_.data();
    Zeichenflaeche* flaeche_ = nullptr;
};

// Zustandsstapel: the saved states, last in, first out. The fast loop pushes and pops through
// oben() and obenSetzen() without a call; only the walk one character at a time lets it grow.
class Zustandsstapel {
  public:
    bool leer() const { return groesse_ == 0; }
    bool voll() const { return groesse_ == kapazitaet_; }
    std::size_t groesse() const { return groesse_; }
    std::size_t kapazitaet() const { return kapazitaet_; }

    void ablegen(const Lage& lage) { daten_[groesse_++] = lage; }
    Lage nehmen() { return daten_[--groesse_]; }

    Lage* boden() { return daten_.get(); }
    Lage* oben() { return daten_.get() + groesse_; }
    const Lage* grenze() const { return daten_.get() + kapazitaet_; }
    void obenSetzen(const Lage* oben) { groesse_ = static_cast<std::size_t>(oben - daten_.get()); }

    // Room for kapazitaet states; the ones there are stay.
    void vergroessern(std::size_t kapazitaet) {
        auto daten = std::make_unique<Lage[]>(kapazitaet);
        std::copy(daten_.get(), daten_.get() + groesse_, daten.get());
        daten_ = std::move(daten);
        kapazitaet_ = kapazitaet;
    }

  private:
    std::unique_ptr<Lage[]> daten_;
    std::size_t groesse_ = 0;
    std::size_t kapazitaet_ = 0;
};

// What the fast loop does with a character: "F", "G", "+", "-", "[" and "]", and the characters
// that do nothing. Everything else leaves it.
enum class Schnell : std::uint8_t { Sonst, Nichts, Linie, Bewegung, Plus, Minus, Merken, Zurueck };

constexpr std::array<Schnell, 256> schnellTabelle() {
    std::array<Schnell, 256> tabelle{};
    for (unsigned zeichen = 0; zeichen < 256; ++zeichen) {
        switch (kAktionen[zeichen]) {
            case Aktion::Nichts:
                tabelle[zeichen] = Schnell::Nichts;
                break;
            case Aktion::Linie:
                tabelle[zeichen] = Schnell::Linie;
                break;
            case Aktion::Bewegung:
                tabelle[zeichen] = Schnell::Bewegung;
                break;
            case Aktion::Plus:
                tabelle[zeichen] = Schnell::Plus;
                break;
            case Aktion::Minus:
                tabelle[zeichen] = Schnell::Minus;
                break;
            case Aktion::Merken:
                tabelle[zeichen] = Schnell::Merken;
                break;
            case Aktion::Zurueck:
                tabelle[zeichen] = Schnell::Zurueck;
                break;
            default:
                tabelle[zeichen] = Schnell::Sonst;
        }
    }
    return tabelle;
}

constexpr std::array<Schnell, 256> kSchnell = schnellTabelle();

// A source that asks the turtle of its pieces for as long as the turtle walks it.
class Stueckpruefung {
  public:
    Stueckpruefung(Wortquelle& quelle, Stueckpruefer* pruefer) : quelle_(quelle) {
        quelle_.stueckpruefungSetzen(pruefer);
    }
    ~Stueckpruefung() { quelle_.stueckpruefungSetzen(nullptr); }
    Stueckpruefung(const Stueckpruefung&) = delete;
    Stueckpruefung& operator=(const Stueckpruefung&) = delete;

  private:
    Wortquelle& quelle_;
};

// A "]" in the fast loop: the step before which it put the pixel back, and the pixel.
struct Ruecksprung {
    const Schritt* vor;
    Pixel pixel;
};

// Why the fast loop stopped.
enum class Halt : std::uint8_t {
    Ende,     // the end of the stretch
    Zeichen,  // at a character that it leaves to handeln
    Puffer,   // after a step that filled the step buffer
    Bedienen  // after a step at a fixed point
};

// The walk. x87 values cannot stay in registers across a call, and storing and reloading
// 80-bit values was most of what a step cost; so "F", "G", "+" and "-" run in a loop without
// calls that keeps position, heading and pixel in locals, and the steps only collect their
// pixels: the surface gets them in batches, before events are served, before a leaf, at an
// error and at the end. Events are served only at the fixed points and after a long stretch
// without one, so the surface, its flip height and the definition's fields are fetched once
// after each serving and hold until the next. A run without events serves nothing at all.
// The same walk measures a figure: without a target it draws nothing and converts no pixel,
// and widens the box by every line and leaf instead.
// On a surface that shows only some of its pixels, the walk passes by the pieces of a streamed
// word that draw nothing there, landing where their steps would have left it (Auslassung).
class Schildkroete final : private Stueckpruefer {
  public:
    // ziel: where to draw; ausdehnung: where to measure instead. One of them.
    Schildkroete(Wortquelle& quelle, const Kurvendefinition& def, Laufumgebung* ziel,
                 Ausdehnung* ausdehnung, Laufsteuerung& steuerung, char dezimaltrenner)
        : quelle_(quelle),
          def_(def),
          ziel_(ziel),
          ausdehnung_(ausdehnung),
          steuerung_(steuerung),
          festePunkteJeFrage_(steuerung.faelligNachZeit() ? kFestePunkteJeFrageNachZeit : 1),
          dezimaltrenner_(dezimaltrenner) {}

    Ausgang laufen(const Zustand& start) {
        zielHolen();
        // Only drawing leaves pieces out: measuring takes every line.
        const Stueckpruefung pruefung(quelle_, ziel_ != nullptr ? this : nullptr);
        try {
            const Ausgang ausgang = ablaufen(start);
            puffer_.abgeben();
            return ausgang;
        } catch (...) {
            puffer_.abgeben();  // what was drawn before the failure stays
            throw;
        }
    }

  private:
    // Walks the word piece by piece. With events, every stretch of FreieStrecke positions of
    // the word that had no serving ends with one, unless the word ends there.
    Ausgang ablaufen(const Zustand& start) {
        Lage lage{start.XPos, start.YPos, start.Schrittlaenge, Kurs(start.Winkel)};
        lage_ = &lage;
        const bool mitBedienung = steuerung_.bedientEreignisse();
        const Wortquelle::Zwischendurch zwischendurch = [this, mitBedienung] {
            return !mitBedienung || bedienenUndPruefen();
        };
        std::size_t streckenende = FreieStrecke;
        for (;;) {
            ausgelassen_ = false;
            const Wortquelle::Stand stand = quelle_.naechster(abschnitt_, zwischendurch);
            if (stand == Wortquelle::Stand::Ende) return Ausgang::Fertig;
            if (stand == Wortquelle::Stand::Abgebrochen) return Ausgang::Abgebrochen;
            if (ausgelassen_ && mitBedienung && !nachAuslassungBedienen(streckenende)) {
                return Ausgang::Abgebrochen;
            }
            if (!mitBedienung) {
                if (!strecke<false>(lage, 0, abschnitt_.anzahl)) return Ausgang::Abgebrochen;
                continue;
            }
            for (std::size_t i = 0; i < abschnitt_.anzahl;) {
                const std::size_t bis =
                    std::min(abschnitt_.anzahl, streckenende - abschnitt_.versatz);
                if (!strecke<true>(lage, i, bis)) return Ausgang::Abgebrochen;
                i = bis;
                if (abschnitt_.versatz + i < streckenende) continue;
                const bool weiter = i < abschnitt_.anzahl || !abschnitt_.letzter;
                if (!bedient_ && weiter && !bedienenUndPruefen()) return Ausgang::Abgebrochen;
                bedient_ = false;
                streckenende += FreieStrecke;
            }
        }
    }

    // Pieces left out may have carried the walk past the end of its stretch: it serves as at
    // a fixed point, when serving is due, and goes on with the stretch it stands in now.
    // Returns false when the run was abandoned.
    bool nachAuslassungBedienen(std::size_t& streckenende) {
        if (abschnitt_.versatz < streckenende) return true;
        bedient_ = false;
        const std::size_t stretch = abschnitt_.versatz / FreieStrecke + 1;
        streckenende = stretch > std::numeric_limits<std::size_t>::max() / FreieStrecke
                           ? std::numeric_limits<std::size_t>::max()
                           : stretch * FreieStrecke;
        return festenPunktBedienen();
    }

    // Whether the stream may pass by the piece that comes next: when nothing it draws changes
    // what shows, and every point of it converts in range, the turtle lands where the piece
    // would have left it, bit for bit. Everything before the piece is walked.
    Stueckurteil pruefen(const Wortstueck& stueck) override {
        Lage& lage = *lage_;
        if (!sichtbar_ || !lage.Winkel.ganzzahlig()) return Stueckurteil::Nie;
        Stueckrechnung* rechnung = stueckrechnungFuer(stueck.regeln);
        if (rechnung == nullptr) return Stueckurteil::Nie;
        if (!(lage.Schrittlaenge == def_.Laenge)) return Stueckurteil::Zerlegen;
        const Stueck& form =
            rechnung->stueck(stueck.symbol, stueck.durchgaenge, lage.Winkel.ganz());
        if (!form.moeglich) {
            return rechnung->erschoepft() ? Stueckurteil::Nie : Stueckurteil::Zerlegen;
        }
        Kasten punkte;
        punkte.aufnehmen(form.punkte, lage.XPos, lage.YPos);
        // A point that may convert out of range is walked, to raise the error where it does.
        const std::optional<Pixelkasten> pixel =
            bildpunkte(punkte, form.alleSchritte, {ansicht_, kipphoehe_});
        if (!pixel) return Stueckurteil::Zerlegen;
        const Sichtbarkeit sichtbarkeitImBild = sichtbarkeit(*pixel, *sichtbar_);
        if (sichtbarkeitImBild != Sichtbarkeit::Unsichtbar && !ohneWirkung(form, *pixel)) {
            // Only the parts of a piece that lies all in the picture and draws its pixels over
            // and over may find them drawn already.
            const bool ganz = sichtbarkeitImBild == Sichtbarkeit::Ganz && !dicht(form, *pixel);
            return ganz ? Stueckurteil::Ganz : Stueckurteil::Zerlegen;
        }
        const std::optional<Landung> landung = landungNach(form, *rechnung);
        if (!landung) return Stueckurteil::Zerlegen;
        auslassen(form, *landung);
        return Stueckurteil::Ausgelassen;
    }

    // Whether the piece's lines, which set only pixels within the box, would change nothing
    // on the surface as the steps before have left it. Its leaves would.
    bool ohneWirkung(const Stueck& form, const Pixelkasten& pixel) {
        if (form.blatt || flaeche(pixel) > kHoechsteGepruefteFlaeche) return false;
        puffer_.abgeben();
        return puffer_.flaeche().linienOhneWirkung(pixel);
    }

    // Whether a piece takes so many steps for each pixel of its box's longer side that its
    // parts of a thousand characters and more may each lie on a pixel or two.
    static bool dicht(const Stueck& form, const Pixelkasten& pixel) {
        const auto seite = static_cast<std::uint64_t>(
            std::max(pixel.rechts - pixel.links, pixel.unten - pixel.oben) + 1);
        return form.alleSchritte / kSchritteJePixel > seite;
    }

    static std::uint64_t flaeche(const Pixelkasten& pixel) {
        return static_cast<std::uint64_t>(pixel.rechts - pixel.links + 1) *
               static_cast<std::uint64_t>(pixel.unten - pixel.oben + 1);
    }

    // Where the turtle stands after a piece, and where the piece's last step ended.
    struct Landung {
        Ort ende;
        std::optional<Ort> letzterSchritt;
    };

    // Where the piece leaves the turtle, when every point of it keeps within the binades of
    // the position, so that the steps' sums need no walk.
    std::optional<Landung> landungNach(const Stueck& form, Stueckrechnung& rechnung) const {
        const Lage& lage = *lage_;
        const auto binadeX =
            gemeinsameBinade(lage.XPos, form.punkte.links, form.punkte.rechts, form.alleSchritte);
        const auto binadeY =
            gemeinsameBinade(lage.YPos, form.punkte.unten, form.punkte.oben, form.alleSchritte);
        if (!binadeX || !binadeY) return std::nullopt;
        const auto gegangen = [&](const Schrittliste& weg) -> std::optional<Ort> {
            const auto x = imGitterGegangen(lage.XPos, *binadeX, weg, true, rechnung);
            const auto y = imGitterGegangen(lage.YPos, *binadeY, weg, false, rechnung);
            if (!x || !y) return std::nullopt;
            return Ort{*x, *y};
        };
        Landung landung;
        const std::optional<Ort> ende = gegangen(form.schritte);
        if (!ende) return std::nullopt;
        landung.ende = *ende;
        if (form.mitSchritt) {
            landung.letzterSchritt = gegangen(form.bisLetztemSchritt);
            if (!landung.letzterSchritt) return std::nullopt;
        }
        return landung;
    }

    // The piece passed by: the turtle moves and turns as the piece would have made it, and
    // its stack grows as far; the surface gets the brush of the piece's leaves and, by a move,
    // the pen position of its last step. Its points convert in range.
    void auslassen(const Stueck& form, const Landung& landung) {
        while (stapel_.groesse() + form.verschachtelung > stapel_.kapazitaet()) {
            stapelVergroessern();
        }
        if (form.blatt) {
            puffer_.abgeben();
            puffer_.flaeche().pinselfarbeSetzen(farbe::Rot);
        }
        if (landung.letzterSchritt) {
            const std::int32_t x = gerundet(bildX(landung.letzterSchritt->x));
            const std::int32_t y = gerundet(bildY(landung.letzterSchritt->y));
            puffer_.anhaengen({x, y, x, y, false});
        }
        Lage& lage = *lage_;
        lage.XPos = landung.ende.x;
        lage.YPos = landung.ende.y;
        lage.Winkel.drehen(form.drehung);
        lage.pixelBekannt = false;
        ausgelassen_ = true;
    }

    // The computation of pieces for the definition's fields now, none when the walk has
    // computed as much as it may. The turns swap, and a serving may change the fields, so a few
    // are kept.
    Stueckrechnung* stueckrechnungFuer(const Kurvendefinition& regeln) {
        const Schrittregeln schrittregeln{
            def_.Laenge,
            vertauscht_ ? -std::int64_t{def_.Winkelzuwachs} : std::int64_t{def_.Winkelzuwachs},
            def_.Blaetter};
        for (const auto& rechnung : stueckrechnungen_) {
            if (rechnung->schrittregeln() == schrittregeln) {
                return rechnung->erschoepft() ? nullptr : rechnung.get();
            }
        }
        if (stueckrechnungen_.size() == kHoechsteStueckrechnungen) return nullptr;
        return stueckrechnungen_
            .emplace_back(std::make_unique<Stueckrechnung>(regeln, schrittregeln))
            .get();
    }

    // Walks the positions von..bis: the fast loop as far as it goes, the rest one character
    // at a time. Returns false when the run was abandoned after a serving.
    template <bool mitBedienung>
    bool strecke(Lage& lage, std::size_t von, std::size_t bis) {
        std::size_t i = von;
        while (i < bis) {
            switch (schnellLaufen<mitBedienung>(lage, i, bis)) {
                case Halt::Ende:
                    break;
                case Halt::Zeichen:
                    if (!handeln<mitBedienung>(lage, i)) return false;
                    ++i;
                    break;
                case Halt::Puffer:
                    puffer_.abgeben();
                    break;
                case Halt::Bedienen:
                    if (!festenPunktBedienen()) return false;
                    break;
            }
        }
        return true;
    }

    // The fast loop over i..bis: "F" and "G" steps whose old pixel is known and whose new one
    // lies in the 32-bit range, turns of an integer heading that the walk has taken before,
    // "[" and "]" without a leaf, and characters without an action. While measuring, the steps
    // whose new point is finite.
    // It stops at anything else, leaving i at the character it did not handle or behind the
    // one after which it stopped, and lage as the characters before left it.
    template <bool mitBedienung>
    [[gnu::hot]] Halt schnellLaufen(Lage& lage, std::size_t& i, std::size_t bis) {
        if (!lage.Winkel.ganzzahlig()) return Halt::Zeichen;
        // A fixed point passed by, or the start, may leave the buffer full.
        if (puffer_.frei() == puffer_.ende()) puffer_.abgeben();
        const Richtungstabelle::Richtung* richtung = richtungen_.gespeichert(lage.Winkel.ganz());
        if (richtung == nullptr) return Halt::Zeichen;
        if (ausdehnung_ != nullptr) {
            // A point beyond the doubles, which the box takes as infinite, leaves the overflow
            // flag set: forgotten, it does not send every stretch after it round twice.
            ungueltigeOperationVergessen();
            return ersteUngeprueft<mitBedienung, Abbildungsart::Messen>(lage, i, bis, *richtung);
        }
        if (ansichtIdentisch_) {
            return ersteUngeprueft<mitBedienung, Abbildungsart::Gekippt>(lage, i, bis, *richtung);
        }
        // A view beyond the doubles, zoomed farther than any picture shows, takes the walk
        // one character at a time.
        if (!ansichtZerlegt_) return Halt::Zeichen;
        return ersteUngeprueft<mitBedienung, Abbildungsart::MitAnsicht>(lage, i, bis, *richtung);
    }

    template <bool mitBedienung, Abbildungsart art>
    Halt ersteUngeprueft(Lage& lage, std::size_t& i, std::size_t bis,
                         const Richtungstabelle::Richtung& richtung) {
        if (const auto halt = schleife<mitBedienung, false, art>(lage, i, bis, richtung)) {
            return *halt;
        }
        // A point out of the 32-bit range (while measuring: beyond the doubles): walked again
        // with a test at every step, which stops before that step for schreiten to raise its
        // error, or takes the point into the box.
        return *schleife<mitBedienung, true, art>(lage, i, bis, richtung);
    }

    // The loop of schnellLaufen. It calls nothing, so position, step length and heading stay
    // in registers, and a step computes exactly what schreiten computes. geprueft: each new
    // point is tested to round into the 32-bit range; otherwise the x87 stores the rounded
    // point straight into the step buffer, and a point outside, which sets the x87's flag of
    // an invalid operation, makes it return none with nothing changed. Measuring converts no
    // pixels: it widens the box by each line's ends, and geprueft tests each new point to be
    // finite; otherwise a point that overflows or leaves the doubles sets the x87's flag of an
    // overflow, which makes it return none.
    template <bool mitBedienung, bool geprueft, Abbildungsart art>
    std::optional<Halt> schleife(Lage& lage, std::size_t& i, std::size_t bis,
                                 const Richtungstabelle::Richtung& startrichtung) {
        constexpr bool messen = art == Abbildungsart::Messen;
        const Richtungstabelle::Richtung* richtung = &startrichtung;
        const auto* const wort = reinterpret_cast<const unsigned char*>(abschnitt_.zeichen.data());
        const std::size_t versatz = abschnitt_.versatz;
        // The definition's fields change only in a serving, which ends the loop. As doubles,
        // which hold them exactly and which the x87 loads fastest.
        const double laenge = def_.Laenge;
        richtungen_.schrittweiteSetzen(laenge);
        const std::int64_t zuwachs =
            vertauscht_ ? -std::int64_t{def_.Winkelzuwachs} : std::int64_t{def_.Winkelzuwachs};
        const bool blaetter = def_.Blaetter;
        const std::uint32_t abbildung = abbildung_;
        const double hoehe = kipphoehe_;
        const ZerlegteAnsicht ansicht = ansichtZerlegt_.value_or(ZerlegteAnsicht{});
        long double xPos = lage.XPos;
        long double yPos = lage.YPos;
        // The step length, unless it is laenge, as it is after every line: then a step adds
        // the products kept with its heading, and no register holds it.
        long double schrittlaenge = lage.Schrittlaenge;
        const auto istLaenge = [&](long double weite) {
            return weite == laenge && std::signbit(weite) == std::signbit(laenge);
        };
        bool schrittIstLaenge = istLaenge(schrittlaenge);
        const auto aktuelleSchrittlaenge = [&]() -> long double {
            return schrittIstLaenge ? laenge : schrittlaenge;
        };
        Ausdehnung ausdehnung = messen ? *ausdehnung_ : Ausdehnung{};
        // While measuring: the position as the box takes it.
        double kastenX = static_cast<double>(xPos);
        double kastenY = static_cast<double>(yPos);
        Schritt* const erster = puffer_.frei();
        Schritt* schritt = erster;
        const Schritt* const pufferEnde = puffer_.ende();
        // Whether the pixel of the position is known for this flip height and view; a step
        // needs it. Measuring needs none.
        bool pixelBekannt = messen || (lage.pixelBekannt && lage.pixelAbbildung == abbildung);
        Lage* const stapelBoden = stapel_.boden();
        Lage* oben = stapel_.oben();
        const Lage* const stapelGrenze = stapel_.grenze();
        // Without the tests the loop may have to be walked again from here, so it must leave
        // the states saved before it as they are.
        const Lage* const unterstesFreies = geprueft ? stapelBoden : oben;
        // Where a "]" put the pixel back: the next step begins there instead of at the end of
        // the one before.
        std::array<Ruecksprung, 64> ruecksprunge;
        std::size_t anzahlRuecksprunge = 0;

        // The pixel of a position, unrounded, as bildX and bildY compute it.
        const auto pixelX = [&](long double x) {
            if constexpr (art == Abbildungsart::MitAnsicht) {
                return ansicht.massstab.wert() * x + ansicht.versatzX.wert();
            }
            return x;
        };
        const auto pixelY = [&](long double y) {
            const long double gekippt = hoehe - y;
            if constexpr (art == Abbildungsart::MitAnsicht) {
                return ansicht.massstab.wert() * gekippt + ansicht.versatzY.wert();
            }
            return gekippt;
        };
        // The new point of a line, or of a move by the step length; false when it leaves the
        // 32-bit range (while measuring: the finite range), with nothing changed. The old point
        // is filled in afterwards.
        const auto schreiten = [&](bool linie) {
            long double x;
            long double y;
            if (linie || schrittIstLaenge) {
                x = richtung->schrittX.wert() + xPos;
                y = richtung->schrittY.wert() + yPos;
            } else {
                x = richtung->cosZerlegt.wert() * schrittlaenge + xPos;
                y = richtung->sinZerlegt.wert() * schrittlaenge + yPos;
            }
            if constexpr (messen) {
                const double neuX = static_cast<double>(x);
                const double neuY = static_cast<double>(y);
                // Only a point beyond the doubles can be beyond the extended format.
                if constexpr (geprueft) {
                    if (!(std::fabs(neuX) <= std::numeric_limits<double>::max()) ||
                        !(std::fabs(neuY) <= std::numeric_limits<double>::max())) [[unlikely]] {
                        if (!istEndlich(x) || !istEndlich(y)) return false;
                    }
                }
                if (linie) {
                    ausdehnung.aufnehmen(kastenX, kastenY);
                    ausdehnung.aufnehmen(neuX, neuY);
                }
                kastenX = neuX;
                kastenY = neuY;
            } else {
                const long double bildX = pixelX(x);
                const long double bildY = pixelY(y);
                if constexpr (geprueft) {
                    if (!imBereich(gerundetRoh(bildX)) || !imBereich(gerundetRoh(bildY))) {
                        return false;
                    }
                }
                gerundetAblegen(bildX, schritt->nachX);
                gerundetAblegen(bildY, schritt->nachY);
                schritt->linie = linie;
                ++schritt;
            }
            xPos = x;
            yPos = y;
            return true;
        };
        // "[": the state with the pixel of the position, which a step converted with this very
        // flip height and view before and so lies in range. False when the stack is full, or
        // when the state would take the place of one saved before the loop.
        const auto merken = [&]() {
            if (oben == stapelGrenze || oben < unterstesFreies) return false;
            oben->XPos = xPos;
            oben->YPos = yPos;
            oben->Schrittlaenge = aktuelleSchrittlaenge();
            oben->Winkel = Kurs::ausGanzzahl(richtung->ganz);
            oben->pixelBekannt = pixelBekannt && !messen;
            if (pixelBekannt && !messen) {
                gerundetAblegen(pixelX(xPos), oben->pixel.x);
                gerundetAblegen(pixelY(yPos), oben->pixel.y);
                oben->pixelAbbildung = abbildung;
            }
            ++oben;
            return true;
        };
        // "]" without a leaf, for a saved state that the loop can go on from. False otherwise.
        const auto zurueck = [&]() {
            if (oben == stapelBoden) return true;
            const Lage& gemerkt = oben[-1];
            if (blaetter || !gemerkt.Winkel.ganzzahlig()) return false;
            if (!messen && (!gemerkt.pixelBekannt || gemerkt.pixelAbbildung != abbildung ||
                            anzahlRuecksprunge == ruecksprunge.size())) {
                return false;
            }
            const Richtungstabelle::Richtung* gemerkteRichtung =
                richtungen_.gespeichert(gemerkt.Winkel.ganz());
            if (gemerkteRichtung == nullptr) return false;
            xPos = gemerkt.XPos;
            yPos = gemerkt.YPos;
            schrittlaenge = gemerkt.Schrittlaenge;
            schrittIstLaenge = istLaenge(schrittlaenge);
            richtung = gemerkteRichtung;
            if (messen) {
                kastenX = static_cast<double>(xPos);
                kastenY = static_cast<double>(yPos);
            } else {
                ruecksprunge[anzahlRuecksprunge++] = {schritt, gemerkt.pixel};
            }
            pixelBekannt = true;
            --oben;
            return true;
        };

        // The fixed points still to pass before the next one asks whether to serve.
        std::uint32_t bisZurFrage = festePunkteBisFrage_;
        Halt halt = Halt::Ende;
        std::size_t k = i;
        while (k < bis) {
            const Schnell schnell = kSchnell[wort[k]];
            if (schnell == Schnell::Linie || schnell == Schnell::Bewegung) {
                const bool linie = schnell == Schnell::Linie;
                if (!pixelBekannt || !schreiten(linie)) {
                    // The walk one character at a time converts the old point, or raises the
                    // error of the new one.
                    halt = Halt::Zeichen;
                    break;
                }
                if (linie) schrittIstLaenge = true;
                ++k;
                if (mitBedienung && (versatz + k) % 40 == 0 && --bisZurFrage == 0) {
                    halt = Halt::Bedienen;
                    break;
                }
                if (schritt == pufferEnde) [[unlikely]] {
                    halt = Halt::Puffer;
                    break;
                }
                continue;
            }
            // Turns come about as often as steps, so they are tested next.
            if (schnell == Schnell::Plus || schnell == Schnell::Minus) {
                // A turn that the walk has not linked yet is left to it.
                const auto* naechste = Richtungstabelle::nachbar(
                    *richtung, schnell == Schnell::Plus ? zuwachs : -zuwachs);
                if (naechste == nullptr) break;
                richtung = naechste;
                ++k;
                continue;
            }
            if (schnell == Schnell::Nichts) {
                ++k;
                continue;
            }
            if (schnell == Schnell::Merken) {
                if (!merken()) break;
                ++k;
                continue;
            }
            if (schnell != Schnell::Zurueck || !zurueck()) break;
            ++k;
        }
        if (halt == Halt::Ende && k < bis) halt = Halt::Zeichen;
        if constexpr (!geprueft) {
            if (messen ? ueberlaufOderUngueltig() : ungueltigeOperation()) {
                ungueltigeOperationVergessen();
                return std::nullopt;
            }
        }
        if constexpr (messen) {
            *ausdehnung_ = ausdehnung;
        } else {
            lage.pixel = alteBildpunkteEintragen(erster, schritt, lage.pixel,
                                                 {ruecksprunge.data(), anzahlRuecksprunge});
            if (pixelBekannt) {
                lage.pixelBekannt = true;
                lage.pixelAbbildung = abbildung;
            }
        }
        lage.XPos = xPos;
        lage.YPos = yPos;
        lage.Schrittlaenge = aktuelleSchrittlaenge();
        lage.Winkel = Kurs::ausGanzzahl(richtung->ganz);
        festePunkteBisFrage_ = bisZurFrage == 0 ? festePunkteJeFrage_ : bisZurFrage;
        puffer_.belegtBis(schritt);
        stapel_.obenSetzen(oben);
        i = k;
        return halt;
    }

    // Fills in where the steps from erster to ende begin: each where the one before ended, or
    // where a "]" before it put the pixel back; the first where the walk stood. Returns the
    // pixel where the walk stands after them.
    static Pixel alteBildpunkteEintragen(Schritt* erster, const Schritt* ende, Pixel pixel,
                                         std::span<const Ruecksprung> ruecksprunge) {
        auto ruecksprung = ruecksprunge.begin();
        for (Schritt* neu = erster; neu != ende; ++neu) {
            for (; ruecksprung != ruecksprunge.end() && ruecksprung->vor == neu; ++ruecksprung) {
                pixel = ruecksprung->pixel;
            }
            neu->vonX = pixel.x;
            neu->vonY = pixel.y;
            pixel = {neu->nachX, neu->nachY};
        }
        for (; ruecksprung != ruecksprunge.end(); ++ruecksprung) pixel = ruecksprung->pixel;
        return pixel;
    }

    // A step at every 40th position: serves and tests the abort flag, unless serving now
    // would serve nothing. Returns false when the run was abandoned.
    bool festenPunktBedienen() { return !steuerung_.bedienenFaellig() || bedienenUndPruefen(); }

    // Whether the fixed point just passed is one that asks whether to serve.
    bool festerPunktFragt() {
        if (--festePunkteBisFrage_ > 0) return false;
        festePunkteBisFrage_ = festePunkteJeFrage_;
        return true;
    }

    // Serves, then tests the abort flag. Returns false when the run was abandoned.
    bool bedienenUndPruefen() {
        bedienen();
        return !steuerung_.abbruch();
    }

    void bedienen() {
        puffer_.abgeben();
        const BelegterSpeicher belegt(quelle_.gehalten() + stapel_.kapazitaet() * sizeof(Lage));
        steuerung_.ereignisseBedienen();
        quelle_.bedient();
        zielHolen();
        bedient_ = true;
    }

    // The surface, its flip height and the view. Pixels converted before stay known only while
    // both are the same: each change gets a new number.
    void zielHolen() {
        if (ziel_ == nullptr) return;
        Zeichenflaeche& flaeche = ziel_->flaeche();
        puffer_.flaecheSetzen(flaeche);
        const std::int32_t kipphoehe = flaeche.kipphoehe();
        const Ansicht ansicht = ziel_->ansicht();
        if (abbildung_ == 0 || kipphoehe != kipphoehe_ || !(ansicht == ansicht_)) ++abbildung_;
        kipphoehe_ = kipphoehe;
        ansicht_ = ansicht;
        ansichtIdentisch_ = ansicht.identisch();
        ansichtZerlegt_ = zerlegt(ansicht);
        sichtbar_ = flaeche.sichtbarerBereich();
    }

    // A turtle position in the picture's pixels, unrounded: flipped, then placed by the view.
    long double bildX(long double x) const {
        return ansichtIdentisch_ ? x : ansicht_.massstab * x + ansicht_.versatzX;
    }
    long double bildY(long double y) const {
        const long double gekippt = kipphoehe_ - y;
        return ansichtIdentisch_ ? gekippt : ansicht_.massstab * gekippt + ansicht_.versatzY;
    }

    // The character at i, one at a time. Returns false when the run was abandoned after a
    // step.
    template <bool mitBedienung>
    bool handeln(Lage& lage, std::size_t i) {
        const std::size_t position = abschnitt_.versatz + i + 1;
        switch (kAktionen[static_cast<unsigned char>(abschnitt_.zeichen[i])]) {
            case Aktion::Nichts:
                break;
            case Aktion::Linie: {
                const std::int32_t laenge = def_.Laenge;
                lage.Schrittlaenge = laenge;
                // Handed on as the integer it is: loading it again from the 80-bit field just
                // written would stall.
                return schreiten<mitBedienung>(lage, true, laenge, position);
            }
            case Aktion::Bewegung:
                return schreiten<mitBedienung>(lage, false, lage.Schrittlaenge, position);
            case Aktion::LaengeSetzen:
                lage.Schrittlaenge = def_.Laenge;
                break;
            case Aktion::Plus:
                zuwachsDrehen(lage, std::int64_t{def_.Winkelzuwachs});
                break;
            case Aktion::Minus:
                zuwachsDrehen(lage, -std::int64_t{def_.Winkelzuwachs});
                break;
            case Aktion::Links:
                drehen(lage, argument(i));
                break;
            case Aktion::Rechts:
                drehen(lage, -argument(i));
                break;
            case Aktion::Kehrt:
                lage.Winkel.drehen(std::int64_t{180});
                break;
            case Aktion::Verkleinern:
                verkleinern(lage, argument(i));
                break;
            case Aktion::Vergroessern:
                vergroessern(lage, argument(i));
                break;
            case Aktion::Tauschen:
                vertauscht_ = !vertauscht_;
                break;
            case Aktion::Merken:
                merken(lage);
                break;
            case Aktion::Zurueck:
                zurueck(lage);
                break;
        }
        return true;
    }

    // Turning the other way adds the negated amount: negating is exact, so W + (-d) is W - d.
    template <typename Betrag>
    void drehen(Lage& lage, Betrag betrag) const {
        lage.Winkel.drehen(vertauscht_ ? -betrag : betrag);
    }

    // "+" or "-": the turn, and between two integer headings that a step has used, the link
    // in the table by which the fast loop takes the same turn next time. Headings that only
    // turns pass are not computed.
    void zuwachsDrehen(Lage& lage, std::int64_t betrag) {
        const Richtungstabelle::Richtung* von =
            lage.Winkel.ganzzahlig() ? richtungen_.gespeichert(lage.Winkel.ganz()) : nullptr;
        drehen(lage, betrag);
        if (von == nullptr || !lage.Winkel.ganzzahlig()) return;
        if (const auto* nach = richtungen_.gespeichert(lage.Winkel.ganz())) {
            Richtungstabelle::verknuepfen(*von, vertauscht_ ? -betrag : betrag, *nach);
        }
    }

    static void verkleinern(Lage& lage, long double faktor) {
        lage.Schrittlaenge = endlich(faktor * (lage.Schrittlaenge / 10));
    }

    static void vergroessern(Lage& lage, long double teiler) {
        const long double produkt = endlich(lage.Schrittlaenge * 10);
        if (teiler == 0) {
            fehlschlagen(produkt != 0 ? fehlertext::DivisionDurchNull
                                      : fehlertext::UngueltigeOperation);
        }
        lage.Schrittlaenge = endlich(produkt / teiler);
    }

    // The two characters behind the argument sign at i, as a number.
    long double argument(std::size_t i) const {
        if (abschnitt_.zeichen.size() - i <= 2) fehlschlagen(fehlertext::Bereichspruefung);
        const std::string_view text = abschnitt_.zeichen.substr(i + 1, 2);
        const std::optional<long double> wert = gleitkommawert(text, dezimaltrenner_);
        if (!wert) throw Fehler("'" + ansiNachUtf8(text) + "' ist kein gültiger Gleitkommawert");
        return *wert;
    }

    void merken(const Lage& lage) {
        if (stapel_.voll()) stapelVergroessern();
        stapel_.ablegen(lage);
    }

    // The stack counts against the same budget as the word it belongs to.
    [[gnu::noinline]] void stapelVergroessern() {
        const std::size_t kapazitaet = std::max<std::size_t>(64, 2 * stapel_.kapazitaet());
        speicherPruefen(quelle_.wortlaenge() + kapazitaet * sizeof(Lage));
        stapel_.vergroessern(kapazitaet);
    }

    [[gnu::noinline]] void zurueck(Lage& lage) {
        if (stapel_.leer()) return;
        if (def_.Blaetter) blattZeichnen(lage);
        lage = stapel_.nehmen();
    }

    // A red disc in the 4-pixel box right of and above the branch end, after the steps before.
    // The box scales with the view. Measured, the box widens the figure's.
    void blattZeichnen(const Lage& lage) {
        if (ausdehnung_ != nullptr) {
            ausdehnung_->aufnehmen(static_cast<double>(lage.XPos), static_cast<double>(lage.YPos));
            ausdehnung_->aufnehmen(static_cast<double>(lage.XPos + 4),
                                   static_cast<double>(lage.YPos + 4));
            return;
        }
        puffer_.abgeben();
        Zeichenflaeche& flaeche = puffer_.flaeche();
        flaeche.pinselfarbeSetzen(farbe::Rot);
        const std::int32_t x1 = gerundet(bildX(lage.XPos));
        const std::int32_t y1 = gerundet(bildY(lage.YPos));
        const std::int32_t x2 = gerundet(bildX(lage.XPos + 4));
        const std::int32_t y2 = gerundet(bildY(lage.YPos + 4));
        flaeche.ellipse(x1, y1, x2, y2);
    }

    // The old point: converted afresh unless the last conversion of this position used the
    // same flip height and view.
    Pixel pixelVon(const Lage& lage) const {
        if (lage.pixelBekannt && lage.pixelAbbildung == abbildung_) return lage.pixel;
        const std::int32_t x = gerundet(bildX(lage.XPos));
        return {x, gerundet(bildY(lage.YPos))};
    }

    // Move to the old point, then line or move to the new one; at every 40th position events
    // are served and the abort flag tested. The state is updated before the surface is
    // called: a run that stops or fails in this step discards it, so only the order of the
    // surface calls and their errors shows.
    template <bool mitBedienung>
    bool schreiten(Lage& lage, bool linie, long double schrittlaenge, std::size_t position) {
        const Richtungstabelle::Richtung& richtung = richtungen_.fuer(lage.Winkel);
        const long double x = richtung.cos * schrittlaenge + lage.XPos;
        const long double y = richtung.sin * schrittlaenge + lage.YPos;
        if (ausdehnung_ != nullptr) {
            vermessen(lage, linie, x, y);
        } else {
            bildpunkteZeichnen(lage, linie, x, y);
        }
        return !mitBedienung || position % 40 != 0 || !festerPunktFragt() || festenPunktBedienen();
    }

    // The step's surface calls, with the new point (x, y).
    void bildpunkteZeichnen(Lage& lage, bool linie, long double x, long double y) {
        const long double bildpunktX = bildX(x);
        const long double bildpunktY = bildY(y);
        const std::int64_t nachX = gerundetRoh(bildpunktX);
        const std::int64_t nachY = gerundetRoh(bildpunktY);
        // An infinite x or y rounds to no integer, so the overflow test can wait for that.
        // Errors of the new point's conversion come after the move to the old one.
        if (!imBereich(nachX) || !imBereich(nachY)) {
            endlich(x);
            endlich(y);
            const char* fehler = rundungsfehler(imBereich(nachX) ? bildpunktY : bildpunktX);
            const Pixel von = pixelVon(lage);
            puffer_.abgeben();
            puffer_.flaeche().moveTo(von.x, von.y);
            fehlschlagen(fehler);
        }
        const Pixel von = pixelVon(lage);
        lage.XPos = x;
        lage.YPos = y;
        lage.pixel = {static_cast<std::int32_t>(nachX), static_cast<std::int32_t>(nachY)};
        lage.pixelAbbildung = abbildung_;
        lage.pixelBekannt = true;
        puffer_.anhaengen({von.x, von.y, lage.pixel.x, lage.pixel.y, linie});
    }

    // The step measured: the drawing walk's overflow at the same point, then a line's ends in
    // the box. No pixel is converted, so no point is out of range.
    void vermessen(Lage& lage, bool linie, long double x, long double y) {
        endlich(x);
        endlich(y);
        if (linie) {
            ausdehnung_->aufnehmen(static_cast<double>(lage.XPos), static_cast<double>(lage.YPos));
            ausdehnung_->aufnehmen(static_cast<double>(x), static_cast<double>(y));
        }
        lage.XPos = x;
        lage.YPos = y;
    }

    Wortquelle& quelle_;
    // The piece of the word being walked; positions in the loops count within it.
    Wortabschnitt abschnitt_;
    const Kurvendefinition& def_;
    Laufumgebung* const ziel_;
    Ausdehnung* const ausdehnung_;
    Laufsteuerung& steuerung_;
    // Of the fixed points, every this many asks whether to serve; the ones before it pass by.
    static constexpr std::uint32_t kFestePunkteJeFrageNachZeit = 16;
    const std::uint32_t festePunkteJeFrage_;
    std::uint32_t festePunkteBisFrage_ = festePunkteJeFrage_;
    const char dezimaltrenner_;
    std::int32_t kipphoehe_ = 0;
    Ansicht ansicht_;
    bool ansichtIdentisch_ = true;
    // The view as the fast loop reads it; none when it does not split exactly.
    std::optional<ZerlegteAnsicht> ansichtZerlegt_;
    // The number of the flip height and view that pixels are converted with now.
    std::uint32_t abbildung_ = 0;
    bool vertauscht_ = false;
    // Whether events were served in the current stretch of FreieStrecke positions.
    bool bedient_ = false;
    Zustandsstapel stapel_;
    Richtungstabelle richtungen_;
    Schrittpuffer puffer_;
    // The state of the walk, while it runs.
    Lage* lage_ = nullptr;
    // What the surface shows; none when it keeps every call.
    std::optional<Pixelkasten> sichtbar_;
    // Whether a piece was left out since the stream was last asked for characters.
    bool ausgelassen_ = false;
    static constexpr std::size_t kHoechsteStueckrechnungen = 4;
    // The largest box whose pixels are looked at, and the steps for each pixel of its longer
    // side from which a piece is looked at in its parts.
    static constexpr std::uint64_t kHoechsteGepruefteFlaeche = 4096;
    static constexpr std::uint64_t kSchritteJePixel = 1024;
    std::vector<std::unique_ptr<Stueckrechnung>> stueckrechnungen_;
};

}  // namespace

Zustand startzustand(const Kurvendefinition& def) {
    return {static_cast<long double>(def.XStart), static_cast<long double>(def.YStart),
            static_cast<long double>(def.Laenge), static_cast<long double>(def.Richtung)};
}

char systemDezimaltrenner() {
    const std::lconv* format = std::localeconv();
    if (format == nullptr || format->decimal_point == nullptr ||
        std::strlen(format->decimal_point) != 1) {
        return '.';
    }
    return format->decimal_point[0];
}

Ausgang zeichnen(Wortquelle& quelle, const Kurvendefinition& def, Zustand zustand,
                 Laufumgebung& umgebung, char dezimaltrenner) {
    try {
        return Schildkroete(quelle, def, &umgebung, nullptr, umgebung, dezimaltrenner)
            .laufen(zustand);
    } catch (const std::bad_alloc&) {
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
}

Ausgang vermessen(Wortquelle& quelle, const Kurvendefinition& def, Zustand zustand,
                  Laufsteuerung& steuerung, char dezimaltrenner, Ausdehnung& ausdehnung) {
    try {
        return Schildkroete(quelle, def, nullptr, &ausdehnung, steuerung, dezimaltrenner)
            .laufen(zustand);
    } catch (const std::bad_alloc&) {
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
}

Ausgang zeichnen(const std::string& wort, const Kurvendefinition& def, Zustand zustand,
                 Laufumgebung& umgebung, char dezimaltrenner) {
    GespeichertesWort quelle(wort);
    return zeichnen(quelle, def, zustand, umgebung, dezimaltrenner);
}

}  // namespace zolmira
