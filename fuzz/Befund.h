#pragma once

// What the fuzz targets share: a finding stops the target with a message, so that libFuzzer
// keeps the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zolmira::fuzz {

[[noreturn]] inline void befund(const std::string& text) {
    std::fprintf(stderr, "BEFUND: %s\n", text.c_str());
    std::abort();
}

inline void pruefen(bool bedingung, const std::string& text) {
    if (!bedingung) befund(text);
}

}  // namespace zolmira::fuzz
