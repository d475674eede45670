// The argument of "/", "\", "<" and ">" against a second reading of its rules by regular
// expression. The first byte picks the decimal separator; the turtle hands two characters,
// the target a few more, so that exponents and blanks combine.

#include <cstdint>
#include <cstring>
#include <optional>
#include <regex>
#include <string>

#include "Befund.h"
#include "engine/Schildkroete.h"

namespace {

using zolmira::fuzz::pruefen;

constexpr std::size_t kLaengsterText = 8;

// Spaces, a sign, digits, the separator and digits (a digit or the separator at least),
// an exponent whose digits may be missing (then it counts for nothing), spaces.
std::optional<long double> erwarteterWert(const std::string& text, char trenner) {
    static const std::regex mitPunkt("^ *([+-]?)([0-9]*)(\\.([0-9]*))?(?:[eE]([+-]?[0-9]*))? *$");
    static const std::regex mitKomma("^ *([+-]?)([0-9]*)(,([0-9]*))?(?:[eE]([+-]?[0-9]*))? *$");
    const std::regex& muster = trenner == '.' ? mitPunkt : mitKomma;
    std::smatch teile;
    if (!std::regex_match(text, teile, muster)) return std::nullopt;
    if (teile[2].length() == 0 && !teile[3].matched) return std::nullopt;
    std::string exponent = teile[5];
    if (exponent.find_first_of("0123456789") == std::string::npos) exponent = "0";
    const std::string kanonisch =
        teile[1].str() + "0" + teile[2].str() + "." + teile[4].str() + "e" + exponent;
    return std::strtold(kanonisch.c_str(), nullptr);
}

bool gleich(long double a, long double b) {
    // Bit for bit, so that -0 and 0 differ; only the 80 bits that carry the value.
    return std::memcmp(&a, &b, 10) == 0;
}

std::string alsText(long double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.21Lg", wert);
    return puffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0 || groesse > kLaengsterText + 1) return -1;
    const char trenner = (daten[0] & 1) != 0 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    const std::optional<long double> wert = zolmira::gleitkommawert(text, trenner);
    const std::optional<long double> erwartet = erwarteterWert(text, trenner);
    pruefen(wert.has_value() == erwartet.has_value(),
            "'" + text + "' mit '" + trenner + "': " + (wert ? "angenommen" : "abgelehnt"));
    if (wert) {
        pruefen(gleich(*wert, *erwartet),
                "'" + text + "': " + alsText(*wert) + " statt " + alsText(*erwartet));
    }
    return 0;
}
