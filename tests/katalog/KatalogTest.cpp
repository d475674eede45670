// The program's own catalogues: every shipped definition file must load, write back byte for
// byte, draw without error inside the design-size window, fill a good part of it, and draw the
// same whatever decimal separator the user's number format has.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "../engine/Testfiguren.h"
#include "bildausgabe/Vorschau.h"
#include "engine/Ersetzung.h"
#include "engine/Vorschautiefe.h"
#include "engine/Wachstum.h"
#include "engine/Zeichenlauf.h"
#include "files/Definitionsdatei.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kBreite = 700;
constexpr std::int32_t kHoehe = 580;
const fs::path kKataloge = ZOLMIRA_KATALOGE;
const char* const kKatalogNamen[] = {"L-Systeme", "L2-Systeme"};

struct Katalogdatei {
    std::string katalog;
    fs::path pfad;
};

void PrintTo(const Katalogdatei& datei, std::ostream* aus) { *aus << datei.pfad.filename(); }

std::vector<fs::path> dateienIn(const std::string& katalog) {
    std::vector<fs::path> dateien;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(kKataloge / katalog)) {
        if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

std::vector<Katalogdatei> alleDateien() {
    std::vector<Katalogdatei> alle;
    for (const char* katalog : kKatalogNamen) {
        for (const fs::path& pfad : dateienIn(katalog)) alle.push_back({katalog, pfad});
    }
    return alle;
}

// "L2-Systeme/Baum mit Wurzeln.txt" becomes L2_Systeme_Baum_mit_Wurzeln.
std::string testname(const ::testing::TestParamInfo<Katalogdatei>& info) {
    std::string name = info.param.katalog + "_" + info.param.pfad.stem().string();
    for (char& zeichen : name) {
        const bool erlaubt = (zeichen >= 'A' && zeichen <= 'Z') ||
                             (zeichen >= 'a' && zeichen <= 'z') ||
                             (zeichen >= '0' && zeichen <= '9');
        if (!erlaubt) zeichen = '_';
    }
    return name;
}

std::string bytesHolen(const fs::path& datei) {
    std::ifstream quelle(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(quelle), {}};
}

// One drawing call with its coordinates; the colours do not matter here.
struct Aufruf {
    char art;  // 'M'oveTo, 'L'ineTo, 'E'llipse
    std::int32_t a, b, c, d;
    bool operator==(const Aufruf&) const = default;
};

// A 700 x 580 surface that keeps every point it is asked to draw at.
class Punktflaeche : public Zeichenflaeche, public Laufumgebung {
  public:
    explicit Punktflaeche(char trenner) : trenner_(trenner) {}

    std::vector<Aufruf> aufrufe;

    std::int32_t breite() override { return kBreite; }
    std::int32_t hoehe() override { return kHoehe; }
    std::int32_t kipphoehe() override { return kHoehe; }
    void stiftSetzen(Farbe) override {}
    void pinselfarbeSetzen(Farbe) override {}
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t x, std::int32_t y) override { aufrufe.push_back({'M', x, y, x, y}); }
    void lineTo(std::int32_t x, std::int32_t y) override { aufrufe.push_back({'L', x, y, x, y}); }
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        aufrufe.push_back({'E', x1, y1, x2, y2});
    }

    Zeichenflaeche& flaeche() override { return *this; }
    char dezimaltrenner() override { return trenner_; }

  private:
    char trenner_;
};

struct Rahmen {
    std::int32_t links = INT32_MAX, oben = INT32_MAX, rechts = INT32_MIN, unten = INT32_MIN;
    void aufnehmen(std::int32_t x, std::int32_t y) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        oben = std::min(oben, y);
        unten = std::max(unten, y);
    }
};

// The box around every point drawn at, the leaves' boxes included.
Rahmen rahmenUm(const std::vector<Aufruf>& aufrufe) {
    Rahmen rahmen;
    for (const Aufruf& aufruf : aufrufe) {
        rahmen.aufnehmen(aufruf.a, aufruf.b);
        rahmen.aufnehmen(aufruf.c, aufruf.d);
    }
    return rahmen;
}

class Katalogeintrag : public ::testing::TestWithParam<Katalogdatei> {
  protected:
    // Read as the menus read it: the lines, the size rule, the take-over. Leaves are on, so
    // that their boxes are checked too.
    static Kurvendefinition laden(const fs::path& datei) {
        Zeilen zeilen;
        definitionLesen(datei, zeilen);
        EXPECT_TRUE(groesseStimmt(zeilen)) << zeilen.size() << " Zeilen";
        Kurvendefinition def;
        def.Blaetter = true;
        zeilenInDefinition(zeilen, def);
        return def;
    }

    static std::vector<Aufruf> zeichnenMit(const Kurvendefinition& def, char trenner) {
        Punktflaeche flaeche(trenner);
        EXPECT_EQ(zeichenlauf(def, flaeche), Ausgang::Fertig);
        return std::move(flaeche.aufrufe);
    }
};

TEST_P(Katalogeintrag, SchreibtSichByteFuerByteZurueck) {
    const fs::path datei = GetParam().pfad;
    std::string muster = (fs::temp_directory_path() / "zolmira-katalog-XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const fs::path kopie = fs::path(muster) / datei.filename();

    Zeilen zeilen;
    definitionSchreiben(kopie, laden(datei), zeilen);

    EXPECT_EQ(bytesHolen(kopie), bytesHolen(datei));
    fs::remove_all(muster);
}

TEST_P(Katalogeintrag, ZeichnetImFensterUndFuelltEsGut) {
    const std::vector<Aufruf> aufrufe = zeichnenMit(laden(GetParam().pfad), '.');
    ASSERT_FALSE(aufrufe.empty());

    const Rahmen rahmen = rahmenUm(aufrufe);
    EXPECT_GE(rahmen.links, 0);
    EXPECT_GE(rahmen.oben, 0);
    EXPECT_LT(rahmen.rechts, kBreite);
    EXPECT_LT(rahmen.unten, kHoehe);

    // A good part: most of the width or of the height, and an eighth of the area at least.
    const double breitenanteil = double(rahmen.rechts - rahmen.links) / kBreite;
    const double hoehenanteil = double(rahmen.unten - rahmen.oben) / kHoehe;
    EXPECT_GE(std::max(breitenanteil, hoehenanteil), 0.6);
    EXPECT_GE(breitenanteil * hoehenanteil, 0.125);
}

// The turtle reads fractional arguments with the user's decimal separator; a shipped figure
// must not depend on it.
TEST_P(Katalogeintrag, ZeichnetMitPunktWieMitKomma) {
    const Kurvendefinition def = laden(GetParam().pfad);
    EXPECT_EQ(zeichnenMit(def, ','), zeichnenMit(def, '.'));
}

// The growth table counts per symbol; at every depth to 8 it must give the length and the
// lines of the word that rewriting builds, one pass after the other, as far as the words stay
// within 64 MiB (Inseln und Seen grows 32-fold a pass; its depth 8 would take terabytes).
TEST_P(Katalogeintrag, WachstumGleichtDenGebautenWoertern) {
    Kurvendefinition def = laden(GetParam().pfad);
    const auto stufen = wachstumZaehlen(def, 8);
    ASSERT_TRUE(stufen.has_value());
    ASSERT_EQ(stufen->size(), 9U);
    def.Tiefe = 1;
    std::string wort = def.Axiom;
    for (const Wachstumsstufe& stufe : *stufen) {
        if (stufe.wortlaenge.mehr || stufe.wortlaenge.wert > (std::uint64_t{64} << 20)) break;
        if (stufe.tiefe > 0) {
            Laufsteuerung ohneFenster;
            ASSERT_EQ(ersetzen(def, wort, ohneFenster), Ausgang::Fertig);
        }
        EXPECT_EQ(stufe.wortlaenge, (Anzahl{wort.size(), false})) << stufe.tiefe;
        const auto linien = static_cast<std::uint64_t>(std::count(wort.begin(), wort.end(), 'F'));
        EXPECT_EQ(stufe.linien, (Anzahl{linien, false})) << stufe.tiefe;
    }
}

std::size_t wortlaengeBei(Kurvendefinition def, std::int32_t tiefe) {
    def.Tiefe = tiefe;
    return test::ersetztesWort(def).size();
}

// The catalogue overview's picture: at the deepest depth within the symbol budget, and with a
// good many pixels in the line colour (a hundredth of the picture: the lightning is thin),
// leaves and all.
TEST_P(Katalogeintrag, VorschauBleibtImBudgetUndIstNichtLeer) {
    const Kurvendefinition def = laden(GetParam().pfad);
    const auto tiefe = vorschautiefe(def);
    ASSERT_TRUE(tiefe.has_value());
    EXPECT_LE(*tiefe, def.Tiefe);
    EXPECT_LE(wortlaengeBei(def, *tiefe), VorschauHoechstsymbole);
    if (*tiefe < def.Tiefe) {
        EXPECT_GT(wortlaengeBei(def, *tiefe + 1), VorschauHoechstsymbole);
    }

    Kurvendefinition aussehen;
    aussehen.Blaetter = true;
    aussehen.Zeichenfarbe = farbe::Rot;
    aussehen.Hintergrundfarbe = farbe::Weiss;
    const Leinwand bild = dateivorschau(GetParam().pfad, aussehen, 112, 112);
    int linienpixel = 0;
    for (std::int32_t y = 0; y < bild.hoehe(); ++y) {
        for (std::int32_t x = 0; x < bild.breite(); ++x) {
            linienpixel += bild.pixel(x, y) == farbe::Rot ? 1 : 0;
        }
    }
    EXPECT_GE(linienpixel, 112 * 112 / 100);
}

INSTANTIATE_TEST_SUITE_P(Kataloge, Katalogeintrag, ::testing::ValuesIn(alleDateien()), testname);

TEST(Kataloge, HabenJeMindestens25Eintraege) {
    for (const char* katalog : kKatalogNamen) {
        EXPECT_GE(dateienIn(katalog).size(), 25u) << katalog;
    }
}

// The menus caption an entry with the name up to its first "." and take "&" for an access
// letter; plain ASCII keeps the names the same on every file system and in the 8-bit code page.
TEST_P(Katalogeintrag, DateinameTraegtNurDieEndungTxt) {
    const fs::path& pfad = GetParam().pfad;
    const std::string name = pfad.filename().string();
    EXPECT_EQ(pfad.extension(), ".txt");
    EXPECT_EQ(name.find('.'), name.size() - 4);
    EXPECT_EQ(name.find('&'), std::string::npos);
    EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                            [](unsigned char zeichen) { return zeichen >= 32 && zeichen < 127; }));
}

}  // namespace
}  // namespace zolmira
