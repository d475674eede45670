#include "platform/Fehlerbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <new>

#include "engine/Fehler.h"
#include "platform/Meldung.h"

namespace zolmira {

QString anwendungstitel(const QString& programmdatei) {
    const QString name = QFileInfo(programmdatei).fileName();
    const QString titel = name.left(name.indexOf('.')).toLower();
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
    } catch (const std::bad_alloc&) {
        fehlerZeigen(fehlertext::Arbeitsspeicher);
    } catch (const std::exception& fehler) {
        fehlerZeigen(fehler.what());
    }
}

}  // namespace zolmira
