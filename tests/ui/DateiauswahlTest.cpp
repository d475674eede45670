#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../files/Testordner.h"
#include "platform/Dateiauswahl.h"
#include "platform/Uebersetzung.h"

namespace zolmira {
namespace {

namespace fs = std::filesystem;

// The real Qt dialog, driven as a user does: it opens in the given folder, takes a typed
// name and asks before overwriting, all in German.
class EchterDateidialog : public test::DateiTest {
  protected:
    void SetUp() override {
        test::DateiTest::SetUp();
        qtTexteAufDeutsch();
        fs::create_directory(pfad("Kurven-Definitionen"));
        fs::current_path(ordner_);
    }

    // Runs the action on the dialog once it is the active modal window.
    static void imDialog(std::function<void(QFileDialog&)> aktion) {
        QTimer::singleShot(0, qApp, [aktion = std::move(aktion)] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            aktion(*dialog);
        });
    }

    static void eintippen(QFileDialog& dialog, const QString& name) {
        auto* feld = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(feld, nullptr);
        feld->setText(name);
        QTest::keyClick(feld, Qt::Key_Return);
    }

    static QString vollerName(const fs::path& datei) {
        return QString::fromStdString(datei.string());
    }
};

TEST_F(EchterDateidialog, SpeichernHaengtDieEndungAnUndFragtVorDemUeberschreiben) {
    const Dateiauswahl auswahl{Dateiauswahlart::Speichern,
                               {},
                               {"Wortdateien (*.txt)"},
                               "txt",
                               "Kurven-Definitionen",
                               {},
                               true};
    QString titel;
    QString ordner;
    QStringList filter;
    imDialog([&](QFileDialog& dialog) {
        titel = dialog.windowTitle();
        ordner = dialog.directory().absolutePath();
        filter = dialog.nameFilters();
        eintippen(dialog, "Test");
    });
    const auto wahl = echteDateiauswahlanzeige().waehlen(auswahl);
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->datei, vollerName(pfad("Kurven-Definitionen/Test.txt")));
    EXPECT_EQ(titel, "Speichern unter");
    EXPECT_EQ(ordner, vollerName(pfad("Kurven-Definitionen")));
    EXPECT_EQ(filter, QStringList{"Wortdateien (*.txt)"});

    // The same name again: the question comes first; "Nein" keeps the dialog open.
    std::ofstream(pfad("Kurven-Definitionen/Test.txt")) << "alt";
    QString frage;
    imDialog([&](QFileDialog& dialog) {
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            frage = box->text();
            box->button(QMessageBox::No)->click();
        });
        eintippen(dialog, "Test");
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_FALSE(echteDateiauswahlanzeige().waehlen(auswahl).has_value());
    EXPECT_EQ(frage, "Die Datei Test.txt existiert bereits.\nSoll sie überschrieben werden?");
}

TEST_F(EchterDateidialog, OeffnenSchlaegtDenNamenVorUndLaesstFehlendeDateienDurch) {
    std::ofstream(pfad("Baum.txt")) << "x";
    Dateiauswahl auswahl{
        Dateiauswahlart::Oeffnen,     {},   {"Wortdateien (*.txt)"}, "txt", "Kurven-Definitionen",
        vollerName(pfad("Baum.txt")), false};
    QString titel;
    QString vorschlag;
    imDialog([&](QFileDialog& dialog) {
        titel = dialog.windowTitle();
        vorschlag = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
        QTest::keyClick(dialog.findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    });
    auto wahl = echteDateiauswahlanzeige().waehlen(auswahl);
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->datei, vollerName(pfad("Baum.txt")));
    EXPECT_EQ(titel, "Öffnen");
    EXPECT_EQ(vorschlag, "Baum.txt");

    auswahl.vorschlag.clear();
    imDialog([&](QFileDialog& dialog) { eintippen(dialog, "gibt es nicht.txt"); });
    wahl = echteDateiauswahlanzeige().waehlen(auswahl);
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->datei, vollerName(pfad("Kurven-Definitionen/gibt es nicht.txt")));
}

// A picture export offers two formats; the suffix follows the chosen one.
TEST_F(EchterDateidialog, DieEndungFolgtDemGewaehltenFilter) {
    const Dateiauswahl auswahl{Dateiauswahlart::Speichern,
                               "Bild exportieren",
                               {"PNG-Bild (*.png)", "SVG-Bild (*.svg)"},
                               {},
                               ".",
                               "Bild",
                               true};
    QString titel;
    imDialog([&](QFileDialog& dialog) {
        titel = dialog.windowTitle();
        auto* typen = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(typen, nullptr);
        typen->setCurrentIndex(1);
        typen->activated(1);
        eintippen(dialog, "Bild");
    });
    const auto wahl = echteDateiauswahlanzeige().waehlen(auswahl);
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(titel, "Bild exportieren");
    EXPECT_EQ(wahl->datei.toStdString(), pfad("Bild.svg").string());
    EXPECT_EQ(wahl->filter, 1);
}

}  // namespace
}  // namespace zolmira
