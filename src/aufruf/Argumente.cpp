#include "aufruf/Argumente.h"

#include <string>

#include "engine/Fehler.h"

namespace zolmira {

namespace {

bool istOperand(std::string_view argument) { return !argument.starts_with("-") || argument == "-"; }

// The option that the argument names, alone or, for one with a value, as "--name=wert".
const Option* optionZu(std::string_view argument, std::span<const Option> optionen) {
    for (const Option& option : optionen) {
        if (argument == option.name || (!option.kurzname.empty() && argument == option.kurzname)) {
            return &option;
        }
        if (option.mitWert && argument.starts_with(option.name) &&
            argument.size() > option.name.size() && argument[option.name.size()] == '=') {
            return &option;
        }
    }
    return nullptr;
}

// The value of "--name=wert" or of "--name wert", advancing i past the latter.
std::string_view wertDerOption(std::span<const std::string_view> argumente, std::size_t& i,
                               const Option& option) {
    const std::string_view argument = argumente[i];
    if (argument.size() > option.name.size() && argument[option.name.size()] == '=') {
        return argument.substr(option.name.size() + 1);
    }
    if (i + 1 >= argumente.size()) {
        throw Aufruffehler("Der Angabe " + std::string(option.name) + " fehlt ihr Wert.");
    }
    return argumente[++i];
}

}  // namespace

std::vector<std::string_view> argumenteLesen(std::span<const std::string_view> argumente,
                                             std::span<const Option> optionen) {
    std::vector<std::string_view> operanden;
    bool nurOperanden = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        if (nurOperanden || istOperand(argument)) {
            operanden.push_back(argument);
            continue;
        }
        if (argument == "--") {
            nurOperanden = true;
            continue;
        }
        const Option* option = optionZu(argument, optionen);
        if (option == nullptr) {
            throw Aufruffehler("Unbekannte Angabe \"" + std::string(argument) + "\".");
        }
        const std::string_view wert = option->mitWert ? wertDerOption(argumente, i, *option) : "";
        if (option->anwenden(wert) == Weiter::Aufhoeren) break;
    }
    return operanden;
}

}  // namespace zolmira
