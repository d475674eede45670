#include <gtest/gtest.h>

#include <QGuiApplication>

// Documents lay out their text with fonts, which need the application object; without a
// display the offscreen platform serves.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
