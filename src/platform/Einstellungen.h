#pragma once

#include <QSize>
#include <QString>
#include <filesystem>

namespace zolmira {

// Options that the program remembers from one start to the next, in the user's settings of
// the program ("Zolmira"). A switch never set reads as off.
bool schalterGemerkt(const char* schluessel);
void schalterMerken(const char* schluessel, bool an);

// A window's size, remembered the same way; `standard` until one was remembered.
QSize groesseGemerkt(const char* schluessel, const QSize& standard);
void groesseMerken(const char* schluessel, const QSize& groesse);

// The key of "Bild einpassen".
inline constexpr const char* EinpassenSchluessel = "Ansicht/BildEinpassen";

// The program's folder in the user's cache ($XDG_CACHE_HOME/zolmira), for what it can make
// again at any time; or the folder that a ZwischenspeicherordnerSetzen put in its place. Empty
// when the user has no cache folder.
std::filesystem::path zwischenspeicherordner();

// Puts another cache folder in place while it lives (for tests: Qt's test mode gives every
// test process the same one); the previous one comes back afterwards.
class ZwischenspeicherordnerSetzen {
  public:
    explicit ZwischenspeicherordnerSetzen(const QString& ordner);
    ~ZwischenspeicherordnerSetzen();
    ZwischenspeicherordnerSetzen(const ZwischenspeicherordnerSetzen&) = delete;
    ZwischenspeicherordnerSetzen& operator=(const ZwischenspeicherordnerSetzen&) = delete;

  private:
    QString vorher_;
};

}  // namespace zolmira
