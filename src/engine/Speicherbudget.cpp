#include "engine/Speicherbudget.h"

#include <unistd.h>

#include <limits>

#include "engine/Fehler.h"

namespace zolmira {

namespace {

std::size_t halberArbeitsspeicher() {
    const long seiten = sysconf(_SC_PHYS_PAGES);
    const long seitengroesse = sysconf(_SC_PAGE_SIZE);
    // Without an answer from the system nothing is refused beforehand.
    if (seiten <= 0 || seitengroesse <= 0) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(seiten) / 2 * static_cast<std::size_t>(seitengroesse);
}

std::size_t& aktuellesBudget() {
    static std::size_t budget = halberArbeitsspeicher();
    return budget;
}

// The sum of the living BelegterSpeicher. Everything runs on one thread.
std::size_t& belegt() {
    static std::size_t bytes = 0;
    return bytes;
}

}  // namespace

std::size_t speicherbudget() { return aktuellesBudget(); }

SpeicherbudgetSetzen::SpeicherbudgetSetzen(std::size_t bytes) : vorher_(aktuellesBudget()) {
    aktuellesBudget() = bytes;
}

SpeicherbudgetSetzen::~SpeicherbudgetSetzen() { aktuellesBudget() = vorher_; }

// The bytes are those of allocations that exist, so their sum fits.
BelegterSpeicher::BelegterSpeicher(std::size_t bytes) : bytes_(bytes) { belegt() += bytes; }

BelegterSpeicher::~BelegterSpeicher() { belegt() -= bytes_; }

void speicherPruefen(std::size_t bytes) {
    const std::size_t budget = speicherbudget();
    if (belegt() > budget || bytes > budget - belegt()) throw Fehler(fehlertext::Arbeitsspeicher);
}

}  // namespace zolmira
