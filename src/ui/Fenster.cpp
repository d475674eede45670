#include "ui/Fenster.h"

#include "ui/About.h"
#include "ui/HilfeRegeln.h"
#include "ui/Info.h"
#include "ui/Kurven.h"
#include "ui/Parameter.h"

namespace zolmira {

TKurven* Kurven = nullptr;
TParameterDLG* ParameterDLG = nullptr;
TInfoBox* InfoBox = nullptr;
TRegelnBox* RegelnBox = nullptr;
TAutor* Autor = nullptr;

namespace {

template <typename Fenster>
void zerstoeren(Fenster*& verweis) {
    delete verweis;
    verweis = nullptr;
}

}  // namespace

void fensterErzeugen() {
    Kurven = new TKurven;
    ParameterDLG = new TParameterDLG;
    InfoBox = new TInfoBox;
    RegelnBox = new TRegelnBox;
    Autor = new TAutor;
}

void fensterZerstoeren() {
    zerstoeren(Autor);
    zerstoeren(RegelnBox);
    zerstoeren(InfoBox);
    zerstoeren(ParameterDLG);
    zerstoeren(Kurven);
}

}  // namespace zolmira
