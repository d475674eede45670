// The vector writer: every canvas call in order, with the exact integer pixels.
#include "tools/SvgFlaeche.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Schildkroete.h"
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
    EXPECT_EQ(svg.str().substr(svg.str().size() - 11), "</g>\n</svg>\n");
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

}  // namespace
