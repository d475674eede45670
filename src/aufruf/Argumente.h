#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace zolmira {

// What reading goes on with after an option.
enum class Weiter { Lesen, Aufhoeren };

// An option of a command line: its long name ("--size"), a short one if it has one ("-h"),
// whether a value follows it ("--size 700x580" or "--size=700x580"), and what it does.
struct Option {
    std::string_view name;
    std::string_view kurzname;
    bool mitWert = false;
    std::function<Weiter(std::string_view wert)> anwenden;
};

// Reads the arguments after the program name, as zolmira and zolmira-render both do: options
// in any order among the operands; "--" ends the options, so an operand may begin with "-";
// "-" alone is an operand. Returns the operands in order. An option whose action says
// Aufhoeren ends the reading there, and what follows is not looked at. Raises Aufruffehler
// for an unknown option ("Unbekannte Angabe "%s".") and for a value that is missing ("Der
// Angabe %s fehlt ihr Wert.").
std::vector<std::string_view> argumenteLesen(std::span<const std::string_view> argumente,
                                             std::span<const Option> optionen);

}  // namespace zolmira
