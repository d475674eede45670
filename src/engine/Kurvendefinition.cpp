#include "engine/Kurvendefinition.h"

namespace zolmira {

const std::string* generatorwort(const Kurvendefinition& def, char symbol) {
    for (const Wortstelle& stelle : Wortstellen) {
        if (symbol != '\0' && stelle.symbol == symbol) return &(def.*stelle.wort);
    }
    return nullptr;
}

namespace {

// The axiom and the seven generators; the colours, Blaetter and the numbers are left alone.
void woerterSetzen(Kurvendefinition& def, const std::string& axiom, const std::string& generatorF) {
    def.Axiom = axiom;
    def.GeneratorG.clear();
    def.GeneratorE.clear();
    def.GeneratorF = generatorF;
    def.GeneratorX.clear();
    def.GeneratorY.clear();
    def.GeneratorW.clear();
    def.GeneratorZ.clear();
}

}  // namespace

void startwerteSetzen(Kurvendefinition& def, std::int32_t clientBreite, std::int32_t clientHoehe) {
    def.Hintergrundfarbe = farbe::Weiss;
    def.Zeichenfarbe = farbe::Gruen;
    def.XStart = clientBreite / 4;
    // Doubled before the division; in 64 bits the product cannot overflow.
    def.YStart = static_cast<std::int32_t>(std::int64_t{clientHoehe} * 2 / 3);
    def.Tiefe = 3;
    def.Laenge = 10;
    def.Richtung = 0;
    def.Winkelzuwachs = 60;
    woerterSetzen(def, "F--F--F", "F+F--F+F");
    def.Blaetter = false;
}

void neuwerteSetzen(Kurvendefinition& def, std::int32_t clientBreite, std::int32_t clientHoehe,
                    Farbe zeichenfarbe) {
    def.Zeichenfarbe = zeichenfarbe;
    def.XStart = clientBreite / 2;
    def.YStart = clientHoehe / 2;
    def.Tiefe = 0;
    def.Laenge = 10;
    def.Richtung = 0;
    def.Winkelzuwachs = 0;
    woerterSetzen(def, "", "");
}

Farbe NeuFarbgenerator::naechste() {
    // splitmix64; the top four bits of its output are uniform from 0 to 15.
    zustand_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = zustand_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<Farbe>(z >> 60);
}

}  // namespace zolmira
