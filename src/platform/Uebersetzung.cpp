#include "platform/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zolmira {

void qtTexteAufDeutsch() {
    // Lives as long as the application, which keeps only a pointer to it.
    static QTranslator qtTexte;
    if (qtTexte.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexte);
    }
}

}  // namespace zolmira
