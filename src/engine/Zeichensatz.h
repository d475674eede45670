#pragma once

#include <string>
#include <string_view>

namespace zolmira {

// Words and file lines are bytes in the 8-bit code page Windows-1252; messages and the
// window system speak UTF-8. These convert between the two.
std::string ansiNachUtf8(std::string_view ansi);

// One byte of Windows-1252 as a Unicode character.
char32_t ansiNachUnicode(unsigned char byte);

// Characters that Windows-1252 cannot hold become "?".
std::string utf8NachAnsi(std::string_view utf8);

}  // namespace zolmira
