#include "engine/Zeichensatz.h"

#include <array>
#include <cstdint>

namespace zolmira {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page leaves the byte undefined (it then maps to
// the C1 control of the same number, as the system's conversion does).
constexpr std::array<char32_t, 32> kSonderzeichen = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t alsUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0 && kSonderzeichen[byte - 0x80] != 0) {
        return kSonderzeichen[byte - 0x80];
    }
    return byte;
}

void utf8Anhaengen(std::string& ziel, char32_t zeichen) {
    if (zeichen < 0x80) {
        ziel += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        ziel += static_cast<char>(0xC0 | (zeichen >> 6));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (zeichen >> 12));
        ziel += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

char alsAnsi(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<char>(zeichen);
    for (std::size_t i = 0; i < kSonderzeichen.size(); ++i) {
        if (kSonderzeichen[i] == zeichen) return static_cast<char>(0x80 + i);
    }
    if (zeichen < 0xA0) return static_cast<char>(zeichen);  // the undefined C1 bytes
    return '?';
}

}  // namespace

char32_t ansiNachUnicode(unsigned char byte) { return alsUnicode(byte); }

std::string ansiNachUtf8(std::string_view ansi) {
    std::string utf8;
    utf8.reserve(ansi.size());
    for (unsigned char byte : ansi) utf8Anhaengen(utf8, alsUnicode(byte));
    return utf8;
}

std::string utf8NachAnsi(std::string_view utf8) {
    std::string ansi;
    ansi.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        int folgebytes = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t zeichen = folgebytes == 0 ? byte : byte & (0x3F >> folgebytes);
        ++i;
        for (; folgebytes > 0 && i < utf8.size(); --folgebytes, ++i) {
            zeichen = (zeichen << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        ansi += byte >= 0x80 && byte < 0xC0 ? '?' : alsAnsi(zeichen);
    }
    return ansi;
}

}  // namespace zolmira
