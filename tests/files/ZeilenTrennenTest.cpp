/*
 * Checks how the bytes of a definition file are split into lines and whether the number of lines
 * is then right. The first table compares zeilenTrennen's result line by line; the second passes
 * that result on to groesseStimmt, so the size rule is tested on split lines and not on byte
 * counts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "files/Definitionsdatei.h"

namespace zolmira {
namespace {

using namespace std::string_literals;  // the byte strings below hold NUL

struct Trennfall {
    const char* name;
    std::string bytes;
    Zeilen zeilen;
};

void PrintTo(const Trennfall& fall, std::ostream* aus) { *aus << fall.name; }

class Zeilenenden : public ::testing::TestWithParam<Trennfall> {};

TEST_P(Zeilenenden, TrennenDieZeilen) {
    const Trennfall& fall = GetParam();
    EXPECT_EQ(zeilenTrennen(fall.bytes), fall.zeilen);
}

// CR LF is one break, a lone CR or LF is one too, and LF CR is two. "a\n\r\nb" thus splits into LF
// and CR LF, with an empty line between. A final break opens no further line. Texts with a NUL
// need the s suffix, or they would end there; the BOM literal is split because the F would be read
// as part of the \xBF escape.
const Trennfall kTrennfaelle[] = {
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"NurLf", "a\nb\n", {"a", "b"}},
    {"NurCr", "a\rb\r", {"a", "b"}},
    {"Gemischt", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    {"LfCrSindZweiUmbrueche", "a\n\rb", {"a", "", "b"}},
    {"LfCrLf", "a\n\r\nb", {"a", "", "b"}},
    {"CrCr", "a\r\rb", {"a", "", "b"}},
    {"LeereZeilenInDerMitteUndAmEnde", "\r\na\r\n\r\n\r\n", {"", "a", "", ""}},
    {"OhneLetztenUmbruch", "a\r\nb", {"a", "b"}},
    {"NurEinUmbruch", "\r\n", {""}},
    {"LeereDatei", "", {}},
    {"NulBeendetDenText", "a\r\nb\0c\r\nd\r\n"s, {"a", "b"}},
    {"NulAmAnfang", "\0a\r\n"s, {}},
    {"NulNachEinemUmbruch", "a\r\n\0b"s, {"a"}},
    {"LeerzeichenUndTabsBleiben", " a \t\r\n\t", {" a \t", "\t"}},
    {"BytesUeber127UndBomBleiben",
     "\xEF\xBB\xBF"
     "F\xE4\r\n\xFF",
     {"\xEF\xBB\xBF"
      "F\xE4",
      "\xFF"}},
};

INSTANTIATE_TEST_SUITE_P(ZeilenTrennen, Zeilenenden, ::testing::ValuesIn(kTrennfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The snowflake file of 14 lines, with each of the line ends a reader meets.
std::string schneeflocke(const std::string& umbruch) {
    std::string text;
    for (const char* zeile :
         {"F--F--F", "", "", "F+F--F+F", "", "", "", "", "175", "386", "3", "10", "0", "60"}) {
        text += zeile + umbruch;
    }
    return text;
}

struct Groessenfall {
    const char* name;
    std::string bytes;
    bool passt;
};

void PrintTo(const Groessenfall& fall, std::ostream* aus) { *aus << fall.name; }

class Groessenregel : public ::testing::TestWithParam<Groessenfall> {};

TEST_P(Groessenregel, GiltNachDemTrennen) {
    const Groessenfall& fall = GetParam();
    EXPECT_EQ(groesseStimmt(zeilenTrennen(fall.bytes)), fall.passt);
}

// In the CR LF text, 53 bytes drop just the last break and leave 14 lines; 51 also drop "60" and
// leave 13. With LF CR, neighbouring breaks pair up anew as CR LF, yet 22 lines come out, too
// many.
const Groessenfall kGroessenfaelle[] = {
    {"CrLf", schneeflocke("\r\n"), true},
    {"Lf", schneeflocke("\n"), true},
    {"Cr", schneeflocke("\r"), true},
    {"OhneLetztesCrLf", schneeflocke("\r\n").substr(0, 53), true},
    {"EinCrLfMehr", schneeflocke("\r\n") + "\r\n", false},
    {"LfCrAlsZeilenende", schneeflocke("\n\r"), false},
    {"WasHinterNulStehtZaehltNicht", schneeflocke("\r\n") + "\0x\r\ny\r\n"s, true},
    {"DreizehnZeilen", schneeflocke("\r\n").substr(0, 51), false},
    {"Leer", "", false},
};

INSTANTIATE_TEST_SUITE_P(ZeilenTrennen, Groessenregel, ::testing::ValuesIn(kGroessenfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZeilenTrennen, NulInZeileElfLaesstElfZeilen) {
    std::string bytes = schneeflocke("\r\n");
    const auto zeile11 = bytes.find("3\r\n10");
    ASSERT_NE(zeile11, std::string::npos);
    bytes.insert(zeile11 + 1, 1, '\0');
    const Zeilen zeilen = zeilenTrennen(bytes);
    EXPECT_EQ(zeilen.size(), 11U);
    EXPECT_EQ(zeilen.back(), "3");
    EXPECT_FALSE(groesseStimmt(zeilen));
}

}  // namespace
}  // namespace zolmira
