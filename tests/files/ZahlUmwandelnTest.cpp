/*
 * Checks zahlUmwandeln, which turns one line of text into a signed 32-bit number or throws Fehler.
 * Three tables, for decimal, hexadecimal and refused lines, feed the same parameterized test, and
 * a row's optional value decides which outcome is expected. A last test checks the wording and
 * encoding of the message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/Fehler.h"
#include "files/Definitionsdatei.h"

namespace zolmira {
namespace {

struct Zahlfall {
    std::string zeile;
    std::optional<std::int32_t> wert;  // empty: the line must be refused
};

void PrintTo(const Zahlfall& fall, std::ostream* aus) { *aus << '"' << fall.zeile << '"'; }

// The line spelt out: letters and digits as they are, the other characters by name.
std::string zeilenname(const ::testing::TestParamInfo<Zahlfall>& info) {
    // GoogleTest does not accept an empty test name.
    if (info.param.zeile.empty()) return "LeereZeile";
    std::string name;
    for (const char zeichen : info.param.zeile) {
        switch (zeichen) {
            case ' ':
                name += "Leer";
                break;
            case '\t':
                name += "Tab";
                break;
            case '+':
                name += "Plus";
                break;
            case '-':
                name += "Minus";
                break;
            case '$':
                name += "Dollar";
                break;
            case '.':
                name += "Punkt";
                break;
            case ',':
                name += "Komma";
                break;
            default:
                // GoogleTest takes only ASCII letters, digits and underscores in a name, and names
                // must be unique within a table. "-$10" becomes MinusDollar10; a row with another
                // special character needs a case of its own above.
                name += zeichen;
        }
    }
    return name;
}

class Zahlzeile : public ::testing::TestWithParam<Zahlfall> {};

TEST_P(Zahlzeile, WirdUmgewandeltOderAbgelehnt) {
    const Zahlfall& fall = GetParam();
    // Asks whether a value is present, not whether it is nonzero, so the rows expecting 0 are
    // compared as well.
    if (fall.wert) {
        EXPECT_EQ(zahlUmwandeln(fall.zeile), *fall.wert);
    } else {
        EXPECT_THROW(zahlUmwandeln(fall.zeile), Fehler);
    }
}

// The limits are lopsided: 2147483648 is accepted with a minus and refused without one. Leading
// zeros do not count as digits towards overflow.
const Zahlfall kDezimalzahlen[] = {
    {" 12", 12},
    {"+12", 12},
    {"007", 7},
    {"0", 0},
    {"-0", 0},
    {"   -5", -5},
    {"-2147483648", INT32_MIN},
    {"2147483647", INT32_MAX},
    {"-000002147483648", INT32_MIN},
    {"+0002147483647", INT32_MAX},
};

// The prefixes are $, 0x and x, the latter two in either case, and a sign stands before them. For
// "-$FFFFFFFF" the pattern is -1, and negating it gives 1.
const Zahlfall kHexadezimalzahlen[] = {
    {"$1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"  $a", 10},
    {"+$10", 16},
    {"-$10", -16},
    {"-0x10", -16},
    {"$7FFFFFFF", INT32_MAX},
    // The 32-bit pattern is read as a signed number.
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    // Leading zeros do not count towards the 32 bits.
    {"$000000000000FFFFFFFF", -1},
    // The sign is applied to the pattern in 32 bits: negating INT32_MIN wraps to itself.
    {"-$80000000", INT32_MIN},
    {"-$FFFFFFFF", 1},
};

// Blanks may lead but not follow, and none may stand between sign, prefix and digits. "$100000000"
// needs 33 bits and is refused rather than cut to 0. A prefix or sign without digits is no number.
const Zahlfall kUngueltigeZeilen[] = {
    {"12 ", std::nullopt},
    {"12\t", std::nullopt},
    {"\t12", std::nullopt},  // only blanks are skipped
    {"1.5", std::nullopt},
    {"1,5", std::nullopt},
    {"1e3", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"- 1", std::nullopt},
    {"+-1", std::nullopt},
    {"--1", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"$100000000", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"-x", std::nullopt},
    {"$ 1", std::nullopt},
    {"$1G", std::nullopt},
    {"0x-1", std::nullopt},
    {"$$1", std::nullopt},
    {"0b101", std::nullopt},
    {"drei", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(DezimalzahlenMitLeerzeichenUndVorzeichen, Zahlzeile,
                         ::testing::ValuesIn(kDezimalzahlen), zeilenname);
INSTANTIATE_TEST_SUITE_P(HexadezimalMitAllenPraefixen, Zahlzeile,
                         ::testing::ValuesIn(kHexadezimalzahlen), zeilenname);
INSTANTIATE_TEST_SUITE_P(UngueltigeZeilen, Zahlzeile, ::testing::ValuesIn(kUngueltigeZeilen),
                         zeilenname);

TEST(ZahlUmwandeln, MeldungZeigtDieGanzeZeileInUtf8) {
    try {
        // \xF6 is ö as a single byte in Latin-1; the message must hold it as UTF-8, which takes
        // two bytes. The blanks at both ends must show inside the quotes.
        zahlUmwandeln(" zw\xF6lf ");
        // Reached only if nothing was thrown; without it a missing exception would let the test
        // pass.
        FAIL() << "keine Ausnahme";
    } catch (const Fehler& fehler) {
        EXPECT_STREQ(fehler.what(), "' zwölf ' ist kein gültiger Integerwert");
    }
}

}  // namespace
}  // namespace zolmira
