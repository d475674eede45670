#include <gtest/gtest.h>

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

TEST(ZeilenTrennen, Zeilenenden) {
    const Trennfall faelle[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"nur LF", "a\nb\n", {"a", "b"}},
        {"nur CR", "a\rb\r", {"a", "b"}},
        {"gemischt", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"LF CR sind zwei Umbrueche", "a\n\rb", {"a", "", "b"}},
        {"LF CR LF", "a\n\r\nb", {"a", "", "b"}},
        {"CR CR", "a\r\rb", {"a", "", "b"}},
        {"leere Zeilen in der Mitte und am Ende", "\r\na\r\n\r\n\r\n", {"", "a", "", ""}},
        {"ohne letzten Umbruch", "a\r\nb", {"a", "b"}},
        {"nur ein Umbruch", "\r\n", {""}},
        {"leere Datei", "", {}},
        {"NUL beendet den Text", "a\r\nb\0c\r\nd\r\n"s, {"a", "b"}},
        {"NUL am Anfang", "\0a\r\n"s, {}},
        {"NUL nach einem Umbruch", "a\r\n\0b"s, {"a"}},
        {"Leerzeichen und Tabs bleiben", " a \t\r\n\t", {" a \t", "\t"}},
        {"Bytes ueber 127 und BOM bleiben",
         "\xEF\xBB\xBF"
         "F\xE4\r\n\xFF",
         {"\xEF\xBB\xBF"
          "F\xE4",
          "\xFF"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(zeilenTrennen(fall.bytes), fall.zeilen);
    }
}

// The snowflake file of 14 lines, with each of the line ends a reader meets.
std::string schneeflocke(const std::string& umbruch) {
    std::string text;
    for (const char* zeile :
         {"F--F--F", "", "", "F+F--F+F", "", "", "", "", "175", "386", "3", "10", "0", "60"}) {
        text += zeile + umbruch;
    }
    return text;
}

TEST(ZeilenTrennen, GroessenregelNachDemTrennen) {
    const struct {
        const char* name;
        std::string bytes;
        bool passt;
    } faelle[] = {
        {"CR LF", schneeflocke("\r\n"), true},
        {"LF", schneeflocke("\n"), true},
        {"CR", schneeflocke("\r"), true},
        {"ohne letztes CR LF", schneeflocke("\r\n").substr(0, 53), true},
        {"ein CR LF mehr", schneeflocke("\r\n") + "\r\n", false},
        {"LF CR als Zeilenende", schneeflocke("\n\r"), false},
        {"was hinter NUL steht, zaehlt nicht", schneeflocke("\r\n") + "\0x\r\ny\r\n"s, true},
        {"dreizehn Zeilen", schneeflocke("\r\n").substr(0, 51), false},
        {"leer", "", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(groesseStimmt(zeilenTrennen(fall.bytes)), fall.passt);
    }
}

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
