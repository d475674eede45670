#include "platform/Fehlerbox.h"

#include <QCoreApplication>
#include <QFile>
#include <new>

#include "engine/Fehler.h"
#include "files/Dateizugriff.h"
#include "platform/Meldung.h"

namespace zolmira {

QString anwendungstitel(const QString& programmdatei) {
    const std::string name = nameBisZumPunkt(QFile::encodeName(programmdatei).toStdString());
    const QString titel = QFile::decodeName(QByteArray::fromStdString(name)).toLower();
    return titel.left(1).toUpper() + titel.mid(1);
}

QString anwendungstitel() { return anwendungstitel(QCoreApplication::applicationFilePath()); }

void fehlerZeigen(const std::string& text) {
    meldungsanzeige().zeigen({anwendungstitel(),
                              Symbol::Stopp,
                              QString::fromStdString(mitSchlusspunkt(text)),
                              {Knopf::OK}});
}

void befehlAusfuehren(const std::function<void()>& befehl) {
    try {
        befehl();
    } catch (const Fehlermeldung& meldung) {
        meldungsanzeige().zeigen(zolmira::meldung(
            Meldungsart::Fehler, QString::fromStdString(meldung.what()), {Knopf::OK}));
    } catch (const std::bad_alloc&) {
        fehlerZeigen(fehlertext::Arbeitsspeicher);
    } catch (const std::exception& fehler) {
        fehlerZeigen(fehler.what());
    }
}

}  // namespace zolmira
