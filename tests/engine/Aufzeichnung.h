#pragma once

// Test doubles for the engine: a drawing surface that writes down what it is asked to do, and
// a run control that counts its calls and aborts where a test says. Header-only, so that other
// test programs can use them too.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/Laufsteuerung.h"
#include "engine/Zeichenflaeche.h"

namespace zolmira::test {

using Protokoll = std::vector<std::string>;

// Records every drawing operation as text, for example "MoveTo(175,194)", "LineTo(185,194)",
// "Brush(0000FF)", "Pen(008000)", "FillRect(0,0,700,580)" or "Ellipse(95,461,99,457)"
// (colours as the six hex digits of 0x00BBGGRR). The size queries are not recorded. Several
// recorders, and a test's own entries, can share one protocol to show their order.
class Aufzeichnung : public Zeichenflaeche {
  public:
    Aufzeichnung() : protokoll_(eigenesProtokoll_) {}
    explicit Aufzeichnung(Protokoll& gemeinsam) : protokoll_(gemeinsam) {}

    const Protokoll& aufrufe() const { return protokoll_; }

    std::int32_t breiteWert = 700;
    std::int32_t hoeheWert = 580;
    std::int32_t kipphoeheWert = 580;

    std::int32_t breite() override { return breiteWert; }
    std::int32_t hoehe() override { return hoeheWert; }
    std::int32_t kipphoehe() override { return kipphoeheWert; }

    void stiftSetzen(Farbe farbe) override { protokoll_.push_back("Pen(" + hex(farbe) + ")"); }
    void pinselfarbeSetzen(Farbe farbe) override {
        protokoll_.push_back("Brush(" + hex(farbe) + ")");
    }
    void fillRect(std::int32_t links, std::int32_t oben, std::int32_t rechts,
                  std::int32_t unten) override {
        protokoll_.push_back("FillRect" + liste({links, oben, rechts, unten}));
    }
    void moveTo(std::int32_t x, std::int32_t y) override {
        protokoll_.push_back("MoveTo" + liste({x, y}));
    }
    void lineTo(std::int32_t x, std::int32_t y) override {
        protokoll_.push_back("LineTo" + liste({x, y}));
    }
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        protokoll_.push_back("Ellipse" + liste({x1, y1, x2, y2}));
    }

  private:
    static std::string hex(Farbe farbe) {
        char text[16];
        std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(farbe));
        return text;
    }

    static std::string liste(std::initializer_list<std::int32_t> werte) {
        std::string text = "(";
        for (std::int32_t wert : werte) {
            if (text.size() > 1) text += ',';
            text += std::to_string(wert);
        }
        return text + ")";
    }

    Protokoll eigenesProtokoll_;
    Protokoll& protokoll_;
};

// Hands every call on to another surface, batches of steps whole, but keeps to itself what
// the other shows: a run drawing through it leaves nothing out.
class Durchreichung : public Vorsatzflaeche {
  public:
    using Vorsatzflaeche::Vorsatzflaeche;

    void schritteZeichnen(std::span<const Schritt> schritte) override {
        ziel_.schritteZeichnen(schritte);
    }
};

// Counts the fixed points of a run: how often events were served and the abort flag tested.
// The flag reads as set from the abort test numbered abbrechenBeiTest on (1-based; 0: never).
// beimBedienen runs inside every serving, as a command served there would.
class Zaehlsteuerung : public Laufsteuerung {
  public:
    int bedient = 0;
    int abbruchTests = 0;
    int abbrechenBeiTest = 0;
    // false: a run without a window, which has no events to serve.
    bool mitEreignissen = true;
    // false: serving at a fixed point would serve nothing now.
    bool faellig = true;
    // true: whether a serving is due is a matter of time alone.
    bool nachZeit = false;
    // How many abort tests had been made at each serving of events.
    std::vector<int> testsBeimBedienen;
    std::function<void()> beimBedienen;

    void ereignisseBedienen() override {
        ++bedient;
        testsBeimBedienen.push_back(abbruchTests);
        if (beimBedienen) beimBedienen();
    }

    bool abbruch() override {
        ++abbruchTests;
        return abbrechenBeiTest != 0 && abbruchTests >= abbrechenBeiTest;
    }

    bool bedientEreignisse() override { return mitEreignissen; }
    bool bedienenFaellig() override { return faellig; }
    bool faelligNachZeit() override { return nachZeit; }
};

}  // namespace zolmira::test
