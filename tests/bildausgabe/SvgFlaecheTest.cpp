// The vector writer: every canvas call in order, with the exact integer pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/Aufzeichnung.h"
#include "bildausgabe/SvgFlaeche.h"
#include "engine/Fehler.h"
#include "engine/Zeichenlauf.h"

namespace {

using zolmira::SvgFlaeche;

std::string koerper(const std::string& svg) {
    const auto anfang = svg.find("<g ");
    const auto ende = svg.find("</g>");
    const auto zeilenende = svg.find('\n', anfang);
    return svg.substr(zeilenende + 1, ende - zeilenende - 1);
}

TEST(SvgFlaeche, WritesEachCallInOrder) {
    std::ostringstream svg;
    SvgFlaeche flaeche(svg, 700, 580);
    flaeche.pinselfarbeSetzen(0xFFFFFF);
    flaeche.fillRect(0, 0, 700, 580);
    flaeche.stiftSetzen(0x008000);
    flaeche.moveTo(100, 480);
    flaeche.lineTo(100, 470);
    flaeche.moveTo(100, 470);
    flaeche.lineTo(95, 461);
    flaeche.pinselfarbeSetzen(0x0000FF);
    flaeche.ellipse(95, 461, 99, 457);
    flaeche.moveTo(-2147483647 - 1, 2147483647);
    flaeche.lineTo(100, 460);
    flaeche.abschliessen();
    EXPECT_EQ(koerper(svg.str()),
              "<rect x=\"-0.5\" y=\"-0.5\" width=\"700\" height=\"580\" fill=\"#ffffff\" "
              "stroke=\"none\"/>\n"
              "<path fill=\"none\" stroke=\"#008000\" d=\"M 100 480 L 100 470 M 100 470 L 95 "
              "461\"/>\n"
              "<ellipse cx=\"96.5\" cy=\"458.5\" rx=\"2\" ry=\"2\" fill=\"#ff0000\" "
              "stroke=\"#008000\"/>\n"
              "<path fill=\"none\" stroke=\"#008000\" d=\"M -2147483648 2147483647 L 100 "
              "460\"/>\n");
    EXPECT_NE(svg.str().find("width=\"700\" height=\"580\" viewBox=\"0 0 700 580\""),
              std::string::npos);
    EXPECT_TRUE(svg.str().ends_with("</g>\n</svg>\n"));
}

TEST(SvgFlaeche, PenChangeStartsANewPath) {
    std::ostringstream svg;
    SvgFlaeche flaeche(svg, 10, 10);
    flaeche.stiftSetzen(0x000001);
    flaeche.moveTo(1, 1);
    flaeche.stiftSetzen(0x000001);
    flaeche.lineTo(2, 2);
    flaeche.stiftSetzen(0x020000);
    flaeche.lineTo(3, 3);
    flaeche.abschliessen();
    EXPECT_EQ(koerper(svg.str()),
              "<path fill=\"none\" stroke=\"#010000\" d=\"M 1 1 L 2 2\"/>\n"
              "<path fill=\"none\" stroke=\"#000002\" d=\"L 3 3\"/>\n");
}

// A drawing run written as SVG names exactly the calls that the canvas would receive.
// The drawing calls of the protocol, ellipses with their box normalised.
std::vector<std::string> zeichenaufrufe(const zolmira::test::Protokoll& protokoll) {
    std::vector<std::string> aufrufe;
    const std::regex ellipse(R"(Ellipse\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))");
    for (const auto& eintrag : protokoll) {
        std::smatch teile;
        if (std::regex_match(eintrag, teile, ellipse)) {
            const long x1 = std::stol(teile[1]), y1 = std::stol(teile[2]);
            const long x2 = std::stol(teile[3]), y2 = std::stol(teile[4]);
            aufrufe.push_back("Ellipse(" + std::to_string(std::min(x1, x2)) + "," +
                              std::to_string(std::min(y1, y2)) + "," +
                              std::to_string(std::max(x1, x2)) + "," +
                              std::to_string(std::max(y1, y2)) + ")");
        } else if (eintrag.starts_with("MoveTo") || eintrag.starts_with("LineTo")) {
            aufrufe.push_back(eintrag);
        }
    }
    return aufrufe;
}

// The same calls read back from the SVG: path commands and ellipse boxes.
std::vector<std::string> svgAufrufe(const std::string& svg) {
    std::vector<std::string> aufrufe;
    const std::regex element(
        R"re(d="([^"]*)"|<ellipse cx="([-0-9.]+)" cy="([-0-9.]+)" rx="([0-9.]+)" ry="([0-9.]+)")re");
    const std::regex befehl(R"(([ML]) (-?\d+) (-?\d+))");
    for (std::sregex_iterator i(svg.begin(), svg.end(), element), ende; i != ende; ++i) {
        const auto& teile = *i;
        if (teile[1].matched) {
            const std::string d = teile[1];
            for (std::sregex_iterator j(d.begin(), d.end(), befehl); j != ende; ++j) {
                aufrufe.push_back(std::string((*j)[1] == "M" ? "MoveTo(" : "LineTo(") +
                                  (*j)[2].str() + "," + (*j)[3].str() + ")");
            }
        } else {
            // The centre lies half a pixel inside the pixel-centred group.
            const double cx = std::stod(teile[2]) + 0.5, cy = std::stod(teile[3]) + 0.5;
            const double rx = std::stod(teile[4]), ry = std::stod(teile[5]);
            aufrufe.push_back("Ellipse(" + std::to_string(std::lround(cx - rx)) + "," +
                              std::to_string(std::lround(cy - ry)) + "," +
                              std::to_string(std::lround(cx + rx)) + "," +
                              std::to_string(std::lround(cy + ry)) + ")");
        }
    }
    return aufrufe;
}

TEST(SvgFlaeche, RunAsSvgMatchesTheCallsOfTheRun) {
    zolmira::Kurvendefinition def;
    zolmira::startwerteSetzen(def, 700, 580);
    def.Axiom = "X";
    def.GeneratorX = "F[+X][-<05X]F!X";
    def.GeneratorF = "FF";
    def.Winkelzuwachs = 25;
    def.Richtung = 90;
    def.Tiefe = 4;
    def.Laenge = 3;
    def.Blaetter = true;

    zolmira::test::Aufzeichnung aufzeichnung;
    zolmira::Flaechenlauf aufzeichnen(aufzeichnung, '.');
    zolmira::zeichenlauf(def, aufzeichnen);

    std::ostringstream svg;
    SvgFlaeche flaeche(svg, 700, 580);
    zolmira::Flaechenlauf schreiben(flaeche, '.');
    zolmira::zeichenlauf(def, schreiben);
    flaeche.abschliessen();

    const auto erwartet = zeichenaufrufe(aufzeichnung.aufrufe());
    ASSERT_GT(erwartet.size(), 100u);
    ASSERT_NE(std::find_if(erwartet.begin(), erwartet.end(),
                           [](const std::string& a) { return a.starts_with("Ellipse"); }),
              erwartet.end());
    EXPECT_EQ(svgAufrufe(svg.str()), erwartet);
}

}  // namespace
