#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

namespace zolmira {

// Linux does not refuse a huge allocation; it kills the process later. So the engine
// computes what a word or a stack will need before it builds it and refuses with
// "Zu wenig Arbeitsspeicher" past this budget: by default standardbudget() at the first call.
std::size_t speicherbudget();

// Half the physical memory, but no more than the process's address space may still grow
// (RLIMIT_AS) and its cgroup may still take (memory.max), computed now.
std::size_t standardbudget();

// What the cgroup `gruppe` (a path like "/user.slice/x") of the cgroup2 hierarchy mounted at
// `wurzel`, and every cgroup above it, may still take: memory.max less memory.current, the
// least of them. The inactive page cache (inactive_file in memory.stat) does not count as
// taken: the kernel gives it back before the limit is reached. Empty where none has a limit.
std::optional<std::size_t> cgroupSpielraum(const std::filesystem::path& wurzel,
                                           const std::filesystem::path& gruppe);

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
