#pragma once

#include <QElapsedTimer>
#include <chrono>

namespace zolmira {

// Serves the pending window events from inside a long command. A drawing run offers to serve
// at every 40th word position, millions of times; serving each time would cost more than the
// drawing, so events are served only when the interval has passed since the last serving.
class Ereignisbedienung {
  public:
    static constexpr std::chrono::milliseconds Standardabstand{5};

    explicit Ereignisbedienung(std::chrono::milliseconds abstand = Standardabstand);

    // Whether the interval has passed since the last serving.
    bool faellig() const;
    // Whether there is an interval: without one, every chance to serve serves.
    bool mitAbstand() const { return abstand_.count() > 0; }
    // Serves the pending events now and starts the interval anew.
    void bedienen();
    void abstandSetzen(std::chrono::milliseconds abstand) { abstand_ = abstand; }

  private:
    std::chrono::milliseconds abstand_;
    QElapsedTimer uhr_;
};

}  // namespace zolmira
