#include "platform/Einstellungen.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace zolmira {

namespace {

QSettings einstellungen() { return QSettings("Zolmira", "Zolmira"); }

// Empty: the user's own cache folder.
QString& ersatzordner() {
    static QString ordner;
    return ordner;
}

}  // namespace

bool schalterGemerkt(const char* schluessel) {
    return einstellungen().value(schluessel, false).toBool();
}

void schalterMerken(const char* schluessel, bool an) { einstellungen().setValue(schluessel, an); }

QSize groesseGemerkt(const char* schluessel, const QSize& standard) {
    const QSize groesse = einstellungen().value(schluessel, standard).toSize();
    return groesse.isValid() ? groesse : standard;
}

void groesseMerken(const char* schluessel, const QSize& groesse) {
    einstellungen().setValue(schluessel, groesse);
}

std::filesystem::path zwischenspeicherordner() {
    if (!ersatzordner().isEmpty()) return QFile::encodeName(ersatzordner()).toStdString();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Without a home there is no cache, rather than one in the current directory.
    if (cache.isEmpty()) return {};
    return QFile::encodeName(cache + "/zolmira").toStdString();
}

ZwischenspeicherordnerSetzen::ZwischenspeicherordnerSetzen(const QString& ordner)
    : vorher_(ersatzordner()) {
    ersatzordner() = ordner;
}

ZwischenspeicherordnerSetzen::~ZwischenspeicherordnerSetzen() { ersatzordner() = vorher_; }

}  // namespace zolmira
