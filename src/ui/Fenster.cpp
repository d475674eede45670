#include "ui/Fenster.h"

#include <QFile>

#include "platform/Fehlerbox.h"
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
    // The create handler reaches the main window through its reference like any handler.
    Kurven = new TKurven;
    Kurven->FormCreate();
    ParameterDLG = new TParameterDLG;
    InfoBox = new TInfoBox;
    RegelnBox = new TRegelnBox;
    Autor = new TAutor;
}

void startdateiLaden(const std::filesystem::path& datei) {
    Kurven->DateiLesen.dateiname = QFile::decodeName(QByteArray::fromStdString(datei.native()));
    befehlAusfuehren([datei] { Kurven->dateiLaden(datei); });
}

void startdateiLaden(const QString& datei) {
    startdateiLaden(std::filesystem::path(QFile::encodeName(datei).toStdString()));
}

void fensterZerstoeren() {
    zerstoeren(Autor);
    zerstoeren(RegelnBox);
    zerstoeren(InfoBox);
    zerstoeren(ParameterDLG);
    zerstoeren(Kurven);
}

}  // namespace zolmira
