#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/Einstellungen.h"

// The widget tests drive real windows; without a display they use the offscreen platform.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    // Remembered options go to a settings folder of this process, not the user's, and not one
    // that the test processes running beside it share: a test that turns "Bild einpassen" on
    // would otherwise fit the figures of a window starting in another process meanwhile.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir einstellungsordner;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungsordner.path());
    // The same for the cache, which Qt's test mode gives every test process alike, and keeps
    // from one run to the next.
    const QTemporaryDir zwischenspeicher;
    const zolmira::ZwischenspeicherordnerSetzen zwischenspeicherordner(zwischenspeicher.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
