// The number-line conversion of definition files against a second reading of its rules by
// regular expression: spaces, a sign, decimal digits or a hexadecimal prefix and digits.

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "Befund.h"
#include "engine/Fehler.h"
#include "engine/Zeichensatz.h"
#include "files/Definitionsdatei.h"

namespace {

using zolmira::fuzz::pruefen;

std::string ohneFuehrendeNullen(const std::string& ziffern) {
    const std::size_t erste = ziffern.find_first_not_of('0');
    return erste == std::string::npos ? "0" : ziffern.substr(erste);
}

std::optional<std::int32_t> erwarteterWert(const std::string& zeile) {
    static const std::regex muster("^ *([+-]?)(?:([0-9]+)|(?:\\$|0x|0X|x|X)([0-9a-fA-F]+))$");
    std::smatch teile;
    if (!std::regex_match(zeile, teile, muster)) return std::nullopt;
    const bool negativ = teile[1] == "-";
    if (teile[2].matched) {
        const std::string ziffern = ohneFuehrendeNullen(teile[2]);
        if (ziffern.size() > 10) return std::nullopt;
        const std::int64_t betrag = std::stoll(ziffern);
        const std::int64_t wert = negativ ? -betrag : betrag;
        if (wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(wert);
    }
    const std::string ziffern = ohneFuehrendeNullen(teile[3]);
    if (ziffern.size() > 8) return std::nullopt;
    // The 32-bit pattern as a signed number, then the sign, in 32 bits.
    const auto muster32 = static_cast<std::uint32_t>(std::stoull(ziffern, nullptr, 16));
    return static_cast<std::int32_t>(negativ ? 0U - muster32 : muster32);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string zeile(reinterpret_cast<const char*>(daten), groesse);
    // What a line of a file can hold.
    if (zeile.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return -1;
    const std::optional<std::int32_t> erwartet = erwarteterWert(zeile);
    try {
        const std::int32_t wert = zolmira::zahlUmwandeln(zeile);
        pruefen(erwartet.has_value(), "angenommen, erwartet ungültig: " + std::to_string(wert));
        pruefen(wert == *erwartet,
                "Wert " + std::to_string(wert) + " statt " + std::to_string(*erwartet));
    } catch (const zolmira::Fehler& fehler) {
        pruefen(!erwartet.has_value(),
                "abgelehnt, erwartet " + std::to_string(erwartet.value_or(0)));
        const std::string text = fehler.what();
        pruefen(text == "'" + zolmira::ansiNachUtf8(zeile) + "' ist kein gültiger Integerwert",
                "Meldung: " + text);
    }
    return 0;
}
