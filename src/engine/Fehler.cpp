#include "engine/Fehler.h"

namespace zolmira {

std::string mitSchlusspunkt(const std::string& text) {
    // Compared as an unsigned byte, so every byte of a UTF-8 sequence sorts after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') return text + ".";
    return text;
}

}  // namespace zolmira
