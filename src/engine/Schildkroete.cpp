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
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Fehler.h"
#include "engine/Kurs.h"
#include "engine/Speicherbudget.h"
#include "engine/Zeichensatz.h"

namespace zolmira {

namespace {

// What a character does. The table goes by the folded character ("a" to "z" read as "A" to
// "Z"), except that only an unfolded "F" or "G" takes a step: "f" just resets the step
// length, and "g" does nothing.
enum class Aktion : std::uint8_t {
    Nichts,
    Linie,         // "F": step length := Laenge, then a step that draws
    Bewegung,      // "G": a step that only moves
    LaengeSetzen,  // "f"
    Plus,
    Minus,
    Links,
    Rechts,
    Kehrt,
    Verkleinern,
    Vergroessern,
    Tauschen,
    Merken,
    Zurueck
};

constexpr Aktion aktionVon(unsigned char gefaltet) {
    switch (gefaltet) {
        case 'F':
            return Aktion::LaengeSetzen;
        case '+':
            return Aktion::Plus;
        case '-':
            return Aktion::Minus;
        case '/':
            return Aktion::Links;
        case '\\':
            return Aktion::Rechts;
        case '|':
            return Aktion::Kehrt;
        case '<':
            return Aktion::Verkleinern;
        case '>':
            return Aktion::Vergroessern;
        case '!':
            return Aktion::Tauschen;
        case '[':
            return Aktion::Merken;
        case ']':
            return Aktion::Zurueck;
        default:
            return Aktion::Nichts;
    }
}

constexpr std::array<Aktion, 256> aktionsTabelle() {
    std::array<Aktion, 256> tabelle{};
    for (unsigned zeichen = 0; zeichen < 256; ++zeichen) {
        const bool klein = zeichen >= 'a' && zeichen <= 'z';
        tabelle[zeichen] =
            aktionVon(static_cast<unsigned char>(klein ? zeichen - 'a' + 'A' : zeichen));
    }
    tabelle['F'] = Aktion::Linie;
    tabelle['G'] = Aktion::Bewegung;
    return tabelle;
}

constexpr std::array<Aktion, 256> kAktionen = aktionsTabelle();

// The throws stay out of line so that the checks on the hot path inline to a compare.
[[noreturn, gnu::cold, gnu::noinline]] void fehlschlagen(const char* text) { throw Fehler(text); }

long double endlich(long double wert) {
    if (wert > std::numeric_limits<long double>::max() ||
        wert < -std::numeric_limits<long double>::max()) {
        fehlschlagen(fehlertext::Ueberlauf);
    }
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

// The turtle state as the walk keeps it: Zustand with the heading as a Kurs, and the pixel of
// the position as the last step converted it, with the flip height it used. "[" saves it all
// and "]" restores it, so the pixel stays true to the position it belongs to.
struct Lage {
    long double XPos;
    long double YPos;
    long double Schrittlaenge;
    Kurs Winkel;
    Pixel pixel{};
    std::int32_t pixelKipphoehe = 0;
    bool pixelBekannt = false;
};

// The steps of a stretch between two servings of events, handed to the surface together.
class Schrittpuffer {
  public:
    void anhaengen(const Schritt& schritt) {
        schritte_[anzahl_++] = schritt;
        if (anzahl_ == kGroesse) abgeben();
    }

    void abgeben() {
        if (anzahl_ == 0) return;
        const std::size_t anzahl = anzahl_;
        anzahl_ = 0;
        flaeche_->schritteZeichnen(std::span<const Schritt>(schritte_.data(), anzahl));
    }

    // Hands on what is pending first: the steps belong to the surface they were meant for.
    void flaecheSetzen(Zeichenflaeche& flaeche) {
        abgeben();
        flaeche_ = &flaeche;
    }

    Zeichenflaeche& flaeche() { return *flaeche_; }

  private:
    static constexpr std::size_t kGroesse = 256;
    std::array<Schritt, kGroesse> schritte_;
    std::size_t anzahl_ = 0;
    Zeichenflaeche* flaeche_ = nullptr;
};

// The walk. x87 values cannot stay in registers across a call, and storing and reloading
// 80-bit values is most of what a step costs; so the steps only collect their pixels, and
// the surface gets them in batches: before events are served, before a leaf, at an error and
// at the end. Events are served only at the fixed points and after a long stretch without
// one, so the surface and its flip height are fetched once after each serving and hold until
// the next.
class Schildkroete {
  public:
    Schildkroete(const std::string& wort, const Kurvendefinition& def, Zeichenziel& ziel,
                 Laufsteuerung& steuerung, char dezimaltrenner)
        : wort_(wort),
          def_(def),
          ziel_(ziel),
          steuerung_(steuerung),
          dezimaltrenner_(dezimaltrenner) {}

    Ausgang laufen(const Zustand& start) {
        zielHolen();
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
    Ausgang ablaufen(const Zustand& start) {
        Lage lage{start.XPos, start.YPos, start.Schrittlaenge, Kurs(start.Winkel)};
        for (std::size_t anfang = 0; anfang < wort_.size(); anfang += FreieStrecke) {
            const std::size_t ende = std::min(wort_.size(), anfang + FreieStrecke);
            bedient_ = false;
            for (std::size_t i = anfang; i < ende; ++i) {
                if (!handeln(lage, kAktionen[static_cast<unsigned char>(wort_[i])], i)) {
                    return Ausgang::Abgebrochen;
                }
            }
            if (!bedient_ && ende < wort_.size() && !zwischendurchBedienen()) {
                return Ausgang::Abgebrochen;
            }
        }
        return Ausgang::Fertig;
    }

    // Serves after a stretch of positions without a serving, then tests the abort flag.
    // Returns false when the run was abandoned.
    bool zwischendurchBedienen() {
        bedienen();
        return !steuerung_.abbruch();
    }

    void bedienen() {
        puffer_.abgeben();
        const BelegterSpeicher belegt(wort_.capacity() + stapel_.capacity() * sizeof(Lage));
        steuerung_.ereignisseBedienen();
        zielHolen();
        bedient_ = true;
    }

    void zielHolen() {
        puffer_.flaecheSetzen(ziel_.flaeche());
        kipphoehe_ = ziel_.kipphoehe();
    }

    // Returns false when the run was abandoned after a step.
    [[gnu::always_inline]] bool handeln(Lage& lage, Aktion aktion, std::size_t i) {
        switch (aktion) {
            case Aktion::Nichts:
                break;
            case Aktion::Linie: {
                const std::int32_t laenge = def_.Laenge;
                lage.Schrittlaenge = laenge;
                // Handed on as the integer it is: loading it again from the 80-bit field just
                // written would stall.
                return schreiten(lage, true, laenge, i + 1);
            }
            case Aktion::Bewegung:
                return schreiten(lage, false, lage.Schrittlaenge, i + 1);
            case Aktion::LaengeSetzen:
                lage.Schrittlaenge = def_.Laenge;
                break;
            case Aktion::Plus:
                drehen(lage, std::int64_t{def_.Winkelzuwachs});
                break;
            case Aktion::Minus:
                drehen(lage, -std::int64_t{def_.Winkelzuwachs});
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
        if (wort_.size() - i <= 2) fehlschlagen(fehlertext::Bereichspruefung);
        const std::string_view text = std::string_view(wort_).substr(i + 1, 2);
        const std::optional<long double> wert = gleitkommawert(text, dezimaltrenner_);
        if (!wert) throw Fehler("'" + ansiNachUtf8(text) + "' ist kein gültiger Gleitkommawert");
        return *wert;
    }

    void merken(const Lage& lage) {
        if (stapel_.size() == stapel_.capacity()) stapelVergroessern();
        stapel_.push_back(lage);
    }

    // The stack counts against the same budget as the word it belongs to.
    [[gnu::noinline]] void stapelVergroessern() {
        const std::size_t kapazitaet = std::max<std::size_t>(64, 2 * stapel_.capacity());
        speicherPruefen(wort_.size() + kapazitaet * sizeof(Lage));
        stapel_.reserve(kapazitaet);
    }

    [[gnu::noinline]] void zurueck(Lage& lage) {
        if (stapel_.empty()) return;
        if (def_.Blaetter) blattZeichnen(lage);
        lage = stapel_.back();
        stapel_.pop_back();
    }

    // A red disc in the 4-pixel box right of and above the branch end, after the steps before.
    void blattZeichnen(const Lage& lage) {
        puffer_.abgeben();
        Zeichenflaeche& flaeche = puffer_.flaeche();
        flaeche.pinselfarbeSetzen(farbe::Rot);
        const std::int32_t x1 = gerundet(lage.XPos);
        const std::int32_t y1 = gerundet(kipphoehe_ - lage.YPos);
        const std::int32_t x2 = gerundet(lage.XPos + 4);
        const std::int32_t y2 = gerundet(kipphoehe_ - (lage.YPos + 4));
        flaeche.ellipse(x1, y1, x2, y2);
    }

    // The old point: converted afresh unless the last conversion of this position used the
    // same flip height.
    static Pixel pixelVon(const Lage& lage, std::int32_t kipphoehe) {
        if (lage.pixelBekannt && lage.pixelKipphoehe == kipphoehe) return lage.pixel;
        const std::int32_t x = gerundet(lage.XPos);
        return {x, gerundet(kipphoehe - lage.YPos)};
    }

    // Move to the old point, then line or move to the new one; events at every 40th position,
    // then the abort test. The state is updated before the surface is called: a run that
    // stops or fails in this step discards it, so only the order of the surface calls and
    // their errors shows.
    [[gnu::always_inline]] bool schreiten(Lage& lage, bool linie, long double schrittlaenge,
                                          std::size_t position) {
        const std::int32_t kipphoehe = kipphoehe_;
        const Richtungstabelle::Richtung& richtung = richtungen_.fuer(lage.Winkel);
        const long double x = richtung.cos * schrittlaenge + lage.XPos;
        const long double y = richtung.sin * schrittlaenge + lage.YPos;
        const std::int64_t nachX = gerundetRoh(x);
        const std::int64_t nachY = gerundetRoh(kipphoehe - y);
        // An infinite x or y rounds to no integer, so the overflow test can wait for that.
        // Errors of the new point's conversion come after the move to the old one.
        if (!imBereich(nachX) || !imBereich(nachY)) [[unlikely]] {
            endlich(x);
            endlich(y);
            const char* fehler = rundungsfehler(imBereich(nachX) ? kipphoehe - y : x);
            const Pixel von = pixelVon(lage, kipphoehe);
            puffer_.abgeben();
            puffer_.flaeche().moveTo(von.x, von.y);
            fehlschlagen(fehler);
        }
        const Pixel von = pixelVon(lage, kipphoehe);
        lage.XPos = x;
        lage.YPos = y;
        lage.pixel = {static_cast<std::int32_t>(nachX), static_cast<std::int32_t>(nachY)};
        lage.pixelKipphoehe = kipphoehe;
        lage.pixelBekannt = true;
        puffer_.anhaengen({von.x, von.y, lage.pixel.x, lage.pixel.y, linie});

        if (position % 40 == 0) bedienen();
        if (steuerung_.abbruch()) [[unlikely]] {
            puffer_.abgeben();
            return false;
        }
        return true;
    }

    const std::string& wort_;
    const Kurvendefinition& def_;
    Zeichenziel& ziel_;
    Laufsteuerung& steuerung_;
    const char dezimaltrenner_;
    std::int32_t kipphoehe_ = 0;
    bool vertauscht_ = false;
    // Whether events were served in the current stretch of FreieStrecke positions.
    bool bedient_ = false;
    std::vector<Lage> stapel_;
    Richtungstabelle richtungen_;
    Schrittpuffer puffer_;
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

Ausgang zeichnen(const std::string& wort, const Kurvendefinition& def, Zustand zustand,
                 Zeichenziel& ziel, Laufsteuerung& steuerung, char dezimaltrenner) {
    try {
        return Schildkroete(wort, def, ziel, steuerung, dezimaltrenner).laufen(zustand);
    } catch (const std::bad_alloc&) {
        throw Fehler(fehlertext::Arbeitsspeicher);
    }
}

}  // namespace zolmira
