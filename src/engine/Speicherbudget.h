#pragma once

#include <cstddef>

namespace zolmira {

// Linux does not refuse a huge allocation; it kills the process later. So the engine
// computes what a word or a stack will need before it builds it and refuses with
// "Zu wenig Arbeitsspeicher" past this budget: by default half the physical memory.
std::size_t speicherbudget();

// Replaces the budget while it lives (for tests); the previous one comes back afterwards.
class SpeicherbudgetSetzen {
  public:
    explicit SpeicherbudgetSetzen(std::size_t bytes);
    ~SpeicherbudgetSetzen();
    SpeicherbudgetSetzen(const SpeicherbudgetSetzen&) = delete;
    SpeicherbudgetSetzen& operator=(const SpeicherbudgetSetzen&) = delete;

  private:
    std::size_t vorher_;
};

// Memory that a run keeps while it lets window events be served: a run started meanwhile
// (a command served there) gets only what is left of the budget, so two runs together stay
// within it. Held while it lives.
class BelegterSpeicher {
  public:
    explicit BelegterSpeicher(std::size_t bytes);
    ~BelegterSpeicher();
    BelegterSpeicher(const BelegterSpeicher&) = delete;
    BelegterSpeicher& operator=(const BelegterSpeicher&) = delete;

  private:
    std::size_t bytes_;
};

// Raises "Zu wenig Arbeitsspeicher" when the bytes exceed what the budget leaves beside the
// memory held by runs that wait.
void speicherPruefen(std::size_t bytes);

}  // namespace zolmira
