#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Testhilfen.h"
#include "platform/Drehfeld.h"
#include "platform/Farbauswahl.h"
#include "platform/Glyphenknopf.h"
#include "platform/Wortfeld.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"
#include "ui/Parameter.h"

namespace zolmira {
namespace {

// The tests of the parameter dialog, with all five windows of the program.
class Parameterdialog : public test::FensterTest {};

constexpr Farbe Gruen = 0x008000;
constexpr Farbe Weiss = 0xFFFFFF;
constexpr Farbe Gelb = 0x00FFFF;

Kurvendefinition startdefinition() {
    Kurvendefinition def;
    startwerteSetzen(def, 700, 580);
    return def;
}

// Opens the dialog by its menu command and runs the steps while it is the modal window. A
// dialog that the steps leave open is closed afterwards, so that the test goes on.
void imDialog(const std::function<void(TParameterDLG&)>& schritte) {
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TParameterDLG*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "the parameter dialog is not the modal window";
            return;
        }
        test::aktivieren(*dialog);
        schritte(*dialog);
        gelaufen = true;
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
    Kurven->Parameter->trigger();
    EXPECT_TRUE(gelaufen);
    EXPECT_FALSE(ParameterDLG->isVisible());
}

// Picks the colour the way a user does with the keyboard.
void farbeWaehlen(Farbauswahl& box, Farbe farbe) {
    const int ziel = box.findData(QVariant::fromValue(farbe));
    ASSERT_GE(ziel, 0);
    while (box.currentIndex() < ziel) QTest::keyClick(&box, Qt::Key_Down);
    while (box.currentIndex() > ziel) QTest::keyClick(&box, Qt::Key_Up);
}

void ueberschreiben(QLineEdit& feld, const QString& text) {
    feld.setFocus();
    feld.selectAll();
    QTest::keyClicks(&feld, text);
}

TEST_F(Parameterdialog, DerDialogIstAufgebautWieEntworfen) {
    TParameterDLG& dialog = *ParameterDLG;
    EXPECT_EQ(dialog.windowTitle(), "Parameter");
    EXPECT_EQ(dialog.size(), QSize(534, 418));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_TRUE(dialog.font().bold());

    const struct {
        const char* name;
        QRect lage;
        int schrift;
        const char* hinweis;
    } steuerelemente[] = {
        {"BevelEingaben", {16, 16, 499, 90}, 11, ""},
        {"TiefeEdit", {33, 60, 43, 29}, 16, "Rechentiefe (0 bis 10)"},
        {"LaengeEdit", {94, 60, 50, 29}, 16, "Länge 1 bis 100"},
        {"XEdit", {163, 60, 53, 29}, 16, "X-Koordinate des Startpunktes"},
        {"YEdit", {236, 60, 55, 29}, 16, "Y-Koordinate des Startpunktes"},
        {"RichtungEdit", {311, 60, 56, 29}, 16, "Startrichtung"},
        {"DWEdit", {411, 60, 57, 29}, 16, "Winkelzuwachs (0 bis 360)"},
        {"InitiatorEdit", {124, 120, 137, 24}, 13, ""},
        {"GeneratorGEdit", {375, 120, 144, 24}, 13, ""},
        {"GeneratorEEdit", {124, 172, 137, 24}, 13, ""},
        {"GeneratorFEdit", {375, 172, 144, 24}, 13, ""},
        {"GeneratorXEdit", {124, 228, 137, 24}, 13, ""},
        {"GeneratorYEdit", {375, 226, 144, 24}, 13, ""},
        {"GeneratorWEdit", {124, 284, 137, 24}, 13, ""},
        {"GeneratorZEdit", {375, 282, 144, 24}, 13, ""},
        {"HFarben", {124, 335, 113, 22}, 11, ""},
        {"Farben", {375, 335, 113, 22}, 11, ""},
        {"Blatt", {375, 380, 65, 17}, 11, "an den Astenden werden Blätter gezeichnet"},
        {"OKBtn", {274, 375, 51, 27}, 11, ""},
        {"CancelBtn", {124, 375, 91, 27}, 11, ""},
    };
    for (const auto& element : steuerelemente) {
        SCOPED_TRACE(element.name);
        auto* widget = dialog.findChild<QWidget*>(element.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), element.lage);
        EXPECT_EQ(widget->font().pixelSize(), element.schrift);
        EXPECT_TRUE(widget->font().bold());
        EXPECT_EQ(widget->toolTip(), element.hinweis);
    }
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    EXPECT_EQ(dialog.CancelBtn->text(), "Abbrechen");
    EXPECT_EQ(dialog.Blatt->text(), "Blätter");
}

TEST_F(Parameterdialog,
       DieBeschriftungenStehenAnIhremPlatzUndNichtsUeberdecktSichOderWirdAbgeschnitten) {
    TParameterDLG& dialog = *ParameterDLG;
    const struct {
        const char* text;
        QPoint ort;
        int schrift;
    } beschriftungen[] = {
        {"Tiefe", {33, 28}, 16},        {"Länge", {94, 28}, 16},
        {"X-Start", {164, 28}, 16},     {"Y-Start", {236, 28}, 16},
        {"Richtung", {305, 28}, 16},    {"Winkeländerung", {385, 28}, 16},
        {"Hintergrund", {36, 337}, 13}, {"Pixel", {328, 337}, 13},
    };
    QList<QWidget*> teile;
    for (QLabel* marke : dialog.findChildren<QLabel*>()) {
        teile << marke;
        EXPECT_GE(marke->width(), marke->sizeHint().width()) << marke->text().toStdString();
    }
    for (const auto& beschriftung : beschriftungen) {
        SCOPED_TRACE(beschriftung.text);
        QLabel* marke = nullptr;
        for (QLabel* kandidat : dialog.findChildren<QLabel*>()) {
            if (kandidat->text() == beschriftung.text) marke = kandidat;
        }
        ASSERT_NE(marke, nullptr);
        EXPECT_EQ(marke->pos(), beschriftung.ort);
        EXPECT_EQ(marke->font().pixelSize(), beschriftung.schrift);
        EXPECT_EQ(marke->font().family(), "Arial");
    }
    // The word fields' labels stand left of them, in the left or the right column.
    const struct {
        Wortfeld* feld;
        const char* text;
    } wortbeschriftungen[] = {
        {dialog.InitiatorEdit, "Axiom (Start)"}, {dialog.GeneratorGEdit, "Generator G"},
        {dialog.GeneratorEEdit, "Generator E"},  {dialog.GeneratorFEdit, "Generator F"},
        {dialog.GeneratorXEdit, "Generator X"},  {dialog.GeneratorYEdit, "Generator Y"},
        {dialog.GeneratorWEdit, "Generator W"},  {dialog.GeneratorZEdit, "Generator Z"},
    };
    for (const auto& [feld, text] : wortbeschriftungen) {
        SCOPED_TRACE(text);
        QLabel* marke = nullptr;
        for (QLabel* kandidat : dialog.findChildren<QLabel*>()) {
            if (kandidat->text() == text) marke = kandidat;
        }
        ASSERT_NE(marke, nullptr);
        EXPECT_EQ(marke->x(), feld->x() < 274 ? 16 : 274);
        EXPECT_EQ(marke->geometry().center().y(), feld->geometry().center().y());
        EXPECT_EQ(marke->font().pixelSize(), 16);
    }

    for (QWidget* steuerelement : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (steuerelement != dialog.BevelEingaben && !teile.contains(steuerelement)) {
            teile << steuerelement;
        }
    }
    for (QWidget* teil : teile) {
        const QString name = teil->objectName() + teil->property("text").toString();
        EXPECT_TRUE(dialog.rect().contains(teil->geometry())) << name.toStdString();
        for (QWidget* anderes : teile) {
            if (anderes == teil) continue;
            EXPECT_FALSE(teil->geometry().intersects(anderes->geometry()))
                << name.toStdString() << " / "
                << (anderes->objectName() + anderes->property("text").toString()).toStdString();
        }
    }
    // The number fields and their labels lie inside the bevel.
    for (Drehfeld* feld : dialog.findChildren<Drehfeld*>()) {
        EXPECT_TRUE(dialog.BevelEingaben->geometry().contains(feld->geometry()));
    }
    for (const auto& beschriftung : beschriftungen) {
        if (beschriftung.ort.y() != 28) continue;
        for (QLabel* marke : dialog.findChildren<QLabel*>()) {
            if (marke->text() == beschriftung.text) {
                EXPECT_TRUE(dialog.BevelEingaben->geometry().contains(marke->geometry()))
                    << beschriftung.text;
            }
        }
    }
}

TEST_F(Parameterdialog, TabfolgeUndAnfangsfokus) {
    TParameterDLG& dialog = *ParameterDLG;
    const QList<QWidget*> erwartet = {
        dialog.OKBtn,         dialog.CancelBtn,      dialog.TiefeEdit,      dialog.LaengeEdit,
        dialog.XEdit,         dialog.YEdit,          dialog.RichtungEdit,   dialog.DWEdit,
        dialog.InitiatorEdit, dialog.GeneratorGEdit, dialog.GeneratorEEdit, dialog.GeneratorFEdit,
        dialog.Blatt,         dialog.GeneratorXEdit, dialog.GeneratorYEdit, dialog.HFarben,
        dialog.Farben,        dialog.GeneratorWEdit, dialog.GeneratorZEdit};
    QList<QWidget*> folge;
    for (QWidget* w = dialog.OKBtn; folge.size() < erwartet.size(); w = w->nextInFocusChain()) {
        if (erwartet.contains(w)) folge << w;
    }
    EXPECT_EQ(folge, erwartet);

    imDialog([](TParameterDLG& offen) { EXPECT_EQ(offen.focusWidget(), offen.OKBtn); });
}

TEST_F(Parameterdialog, BeimErzeugenZeigtDerDialogDieStartdefinition) {
    TParameterDLG& dialog = *ParameterDLG;
    EXPECT_EQ(dialog.TiefeEdit->text(), "3");
    EXPECT_EQ(dialog.LaengeEdit->text(), "10");
    EXPECT_EQ(dialog.XEdit->text(), "175");
    EXPECT_EQ(dialog.YEdit->text(), "386");
    EXPECT_EQ(dialog.RichtungEdit->text(), "0");
    EXPECT_EQ(dialog.DWEdit->text(), "60");
    EXPECT_EQ(dialog.XEdit->maximum(), 700);
    EXPECT_EQ(dialog.YEdit->maximum(), 580);
    EXPECT_FALSE(dialog.TiefeEdit->tippbar());
    EXPECT_TRUE(dialog.LaengeEdit->tippbar());
    EXPECT_EQ(dialog.InitiatorEdit->text(), "F--F--F");
    EXPECT_EQ(dialog.GeneratorFEdit->text(), "F+F--F+F");
    for (Wortfeld* feld : {dialog.GeneratorGEdit, dialog.GeneratorEEdit, dialog.GeneratorXEdit,
                           dialog.GeneratorYEdit, dialog.GeneratorWEdit, dialog.GeneratorZEdit}) {
        EXPECT_TRUE(feld->text().isEmpty()) << feld->objectName().toStdString();
    }
    EXPECT_EQ(dialog.Farben->currentText(), "Grün");
    EXPECT_EQ(dialog.HFarben->currentText(), "Weiß");
    EXPECT_FALSE(dialog.Blatt->isChecked());
}

TEST_F(Parameterdialog, DefinitionEintragenSchreibtWoerterUndBegrenzteZahlenAberKeineFarben) {
    const struct {
        const char* name;
        std::int32_t Kurvendefinition::*feld;
        Drehfeld* TParameterDLG::*steuerelement;
        std::int32_t wert;
        const char* angezeigt;
    } zahlen[] = {
        {"Tiefe 12", &Kurvendefinition::Tiefe, &TParameterDLG::TiefeEdit, 12, "10"},
        {"Tiefe -1", &Kurvendefinition::Tiefe, &TParameterDLG::TiefeEdit, -1, "0"},
        {"Länge 150", &Kurvendefinition::Laenge, &TParameterDLG::LaengeEdit, 150, "100"},
        {"Länge 0", &Kurvendefinition::Laenge, &TParameterDLG::LaengeEdit, 0, "1"},
        {"X -5", &Kurvendefinition::XStart, &TParameterDLG::XEdit, -5, "0"},
        {"X 701", &Kurvendefinition::XStart, &TParameterDLG::XEdit, 701, "700"},
        {"Y 9999", &Kurvendefinition::YStart, &TParameterDLG::YEdit, 9999, "580"},
        {"Richtung 400", &Kurvendefinition::Richtung, &TParameterDLG::RichtungEdit, 400, "360"},
        {"Winkel 90", &Kurvendefinition::Winkelzuwachs, &TParameterDLG::DWEdit, 90, "90"},
    };
    for (const auto& fall : zahlen) {
        SCOPED_TRACE(fall.name);
        Kurvendefinition def = startdefinition();
        def.*fall.feld = fall.wert;
        ParameterDLG->DefinitionEintragen(def);
        EXPECT_EQ((ParameterDLG->*fall.steuerelement)->text(), fall.angezeigt);
    }

    Kurvendefinition def = startdefinition();
    def.Axiom = "A";
    def.GeneratorG = "G";
    def.GeneratorE = "E";
    def.GeneratorF = "F";
    def.GeneratorX = "X";
    def.GeneratorY = "Y";
    def.GeneratorW = "W";
    def.GeneratorZ = "Z\xE4";
    def.Zeichenfarbe = Gelb;
    def.Hintergrundfarbe = 0;
    def.Blaetter = true;
    ParameterDLG->DefinitionEintragen(def);
    QString woerter;
    for (Wortfeld* feld :
         {ParameterDLG->InitiatorEdit, ParameterDLG->GeneratorGEdit, ParameterDLG->GeneratorEEdit,
          ParameterDLG->GeneratorFEdit, ParameterDLG->GeneratorXEdit, ParameterDLG->GeneratorYEdit,
          ParameterDLG->GeneratorWEdit, ParameterDLG->GeneratorZEdit}) {
        woerter += feld->text();
    }
    EXPECT_EQ(woerter, "AGEFXYWZä");
    EXPECT_EQ(ParameterDLG->Farben->farbe(), Gruen);
    EXPECT_EQ(ParameterDLG->HFarben->farbe(), Weiss);
    EXPECT_FALSE(ParameterDLG->Blatt->isChecked());
    EXPECT_EQ(Kurven->Definition, startdefinition());
}

TEST_F(Parameterdialog, EineTiefeVon12ZeigtSich10UndOKSchreibt10Zurueck) {
    Kurven->Definition.Tiefe = 12;
    Kurven->Definition.Axiom.clear();  // nothing to draw at that depth
    ParameterDLG->DefinitionEintragen(Kurven->Definition);
    EXPECT_EQ(ParameterDLG->TiefeEdit->text(), "10");
    EXPECT_EQ(Kurven->Definition.Tiefe, 12);
    imDialog([](TParameterDLG& dialog) { QTest::mouseClick(dialog.OKBtn, Qt::LeftButton); });
    EXPECT_EQ(Kurven->Definition.Tiefe, 10);
}

TEST_F(Parameterdialog, AbbrechenUebernimmtNichtsUndDieEingabenBleibenFuersNaechsteMal) {
    const Leinwand vorher = Kurven->Bild->leinwand();
    imDialog([](TParameterDLG& dialog) {
        ueberschreiben(*dialog.GeneratorGEdit, "FF");
        ueberschreiben(*dialog.LaengeEdit, "20");
        dialog.Blatt->setChecked(true);
        QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    });
    EXPECT_EQ(Kurven->Definition, startdefinition());
    EXPECT_TRUE(test::gleicheBilder(Kurven->Bild->leinwand(), vorher));
    imDialog([](TParameterDLG& dialog) {
        EXPECT_EQ(dialog.GeneratorGEdit->text(), "FF");
        EXPECT_EQ(dialog.LaengeEdit->text(), "20");
        EXPECT_TRUE(dialog.Blatt->isChecked());
    });
}

TEST_F(Parameterdialog, OKUebernimmtAlleFelderUndZeichnetBeiOffenemDialog) {
    Kurven->Anzeige->setChecked(true);
    bool offenWaehrendDesLaufs = false;
    boxen.beimWort = [&](const QString&) {
        offenWaehrendDesLaufs = ParameterDLG->isVisible() && ParameterDLG->zeichnetNoch();
        // A second OK while the run serves events starts no second run.
        QTest::mouseClick(ParameterDLG->OKBtn, Qt::LeftButton);
    };
    imDialog([](TParameterDLG& dialog) {
        ueberschreiben(*dialog.LaengeEdit, "7");
        ueberschreiben(*dialog.XEdit, "300");
        ueberschreiben(*dialog.YEdit, "200");
        ueberschreiben(*dialog.RichtungEdit, "90");
        ueberschreiben(*dialog.DWEdit, "90");
        ueberschreiben(*dialog.InitiatorEdit, "F+F+F+F");
        ueberschreiben(*dialog.GeneratorFEdit, "F+F-F-FF+F+F-F");
        ueberschreiben(*dialog.GeneratorXEdit, "X");
        dialog.GeneratorXEdit->insert(QString::fromUtf16(u"ä"));
        dialog.TiefeEdit->setFocus();
        QTest::keyClick(dialog.TiefeEdit, Qt::Key_Down);
        farbeWaehlen(*dialog.Farben, 0x800000);
        dialog.Blatt->setChecked(true);
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(offenWaehrendDesLaufs);
    EXPECT_EQ(boxen.woerter.size(), 1U);
    Kurvendefinition erwartet = startdefinition();
    erwartet.Tiefe = 2;
    erwartet.Laenge = 7;
    erwartet.XStart = 300;
    erwartet.YStart = 200;
    erwartet.Richtung = 90;
    erwartet.Winkelzuwachs = 90;
    erwartet.Axiom = "F+F+F+F";
    erwartet.GeneratorF = "F+F-F-FF+F+F-F";
    erwartet.GeneratorX = "X\xE4";
    erwartet.Zeichenfarbe = 0x800000;
    erwartet.Blaetter = true;
    EXPECT_EQ(Kurven->Definition, erwartet);
    EXPECT_TRUE(
        test::gleicheBilder(Kurven->Bild->leinwand(), test::referenzbild(erwartet, 700, 580)));
    EXPECT_TRUE(boxen.meldungen.empty());
}

TEST_F(Parameterdialog, AbbrechenWaehrendDesOKLaufsFragtNachDemAbbruchDesZeichnens) {
    Kurven->Anzeige->setChecked(true);
    bool offenNachDerFrage = false;
    boxen.beimWort = [&](const QString&) {
        QTest::mouseClick(ParameterDLG->CancelBtn, Qt::LeftButton);
        offenNachDerFrage = ParameterDLG->isVisible();
    };
    imDialog([](TParameterDLG& dialog) { QTest::mouseClick(dialog.OKBtn, Qt::LeftButton); });
    EXPECT_TRUE(offenNachDerFrage);
    EXPECT_EQ(boxen.texte(), (QStringList{"Programmabbruch", "Das Zeichnen wird abgebrochen!"}));
    EXPECT_TRUE(Kurven->Laeufe.abgebrochen());
    EXPECT_EQ(ParameterDLG->result(), QDialog::Accepted);
}

TEST_F(Parameterdialog, NachNeuZeigtDerDialogLeereWoerterUndNeueZahlenMitDenAltenFarben) {
    Kurven->Neu->trigger();
    TParameterDLG& dialog = *ParameterDLG;
    for (Wortfeld* feld : dialog.findChildren<Wortfeld*>()) {
        EXPECT_TRUE(feld->text().isEmpty()) << feld->objectName().toStdString();
    }
    EXPECT_EQ(dialog.TiefeEdit->text(), "0");
    EXPECT_EQ(dialog.LaengeEdit->text(), "10");
    EXPECT_EQ(dialog.XEdit->text(), "350");
    EXPECT_EQ(dialog.YEdit->text(), "290");
    EXPECT_EQ(dialog.RichtungEdit->text(), "0");
    EXPECT_EQ(dialog.DWEdit->text(), "0");
    EXPECT_EQ(dialog.Farben->farbe(), Gruen);
    EXPECT_EQ(dialog.HFarben->farbe(), Weiss);
    EXPECT_LE(Kurven->Definition.Zeichenfarbe, 15U);

    imDialog([](TParameterDLG& offen) { QTest::mouseClick(offen.OKBtn, Qt::LeftButton); });
    EXPECT_EQ(Kurven->Definition.Zeichenfarbe, Gruen);
}

TEST_F(Parameterdialog, NachDemVergroessernZeigtNeuDasMaximumUndOKUebernimmtEs) {
    clientGroesseSetzen(1500, 1300);
    Kurven->Neu->trigger();
    EXPECT_EQ(Kurven->Definition.XStart, 750);
    EXPECT_EQ(ParameterDLG->XEdit->text(), "700");
    EXPECT_EQ(ParameterDLG->YEdit->text(), "580");
    imDialog([](TParameterDLG& dialog) { QTest::mouseClick(dialog.OKBtn, Qt::LeftButton); });
    EXPECT_EQ(Kurven->Definition.XStart, 700);
    EXPECT_EQ(Kurven->Definition.YStart, 580);
}

TEST_F(Parameterdialog, Laenge999WirdBeimVerlassen100UndEnterPiepstNur) {
    imDialog([](TParameterDLG& dialog) {
        ueberschreiben(*dialog.LaengeEdit, "999");
        QSignalSpy piepen(dialog.LaengeEdit, &Drehfeld::abgewiesen);
        QTest::keyClick(dialog.LaengeEdit, Qt::Key_Return);
        EXPECT_EQ(piepen.count(), 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.LaengeEdit->text(), "999");
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        EXPECT_EQ(dialog.LaengeEdit->text(), "100");
    });
    EXPECT_EQ(Kurven->Definition.Laenge, 100);
}

TEST_F(Parameterdialog, EinMinusAlleinGibtRichtung0UndBleibtStehen) {
    Kurven->Definition.Richtung = 45;
    imDialog([](TParameterDLG& dialog) {
        ueberschreiben(*dialog.RichtungEdit, "-");
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Kurven->Definition.Richtung, 0);
    EXPECT_EQ(ParameterDLG->RichtungEdit->text(), "-");
}

TEST_F(Parameterdialog, EinGeleertesZahlenfeldZeigtSeinenVorgabetext) {
    const struct {
        Drehfeld* feld;
        const char* vorgabe;
    } faelle[] = {
        {ParameterDLG->TiefeEdit, "3"},    {ParameterDLG->LaengeEdit, "10"},
        {ParameterDLG->XEdit, "120"},      {ParameterDLG->YEdit, "300"},
        {ParameterDLG->RichtungEdit, "0"}, {ParameterDLG->DWEdit, "60"},
    };
    for (const auto& fall : faelle) {
        QSignalSpy aenderungen(fall.feld, &QLineEdit::textChanged);
        fall.feld->setText("");
        EXPECT_EQ(fall.feld->text(), fall.vorgabe) << fall.feld->objectName().toStdString();
        EXPECT_EQ(aenderungen.count(), 2);
    }
    imDialog([](TParameterDLG& dialog) {
        dialog.LaengeEdit->setFocus();
        dialog.LaengeEdit->selectAll();
        QTest::keyClick(dialog.LaengeEdit, Qt::Key_Delete);
        EXPECT_EQ(dialog.LaengeEdit->text(), "10");
    });
}

TEST_F(Parameterdialog, GleicheFarbenZeigenDieMeldungSchliessenUndZeichnenNichts) {
    const Leinwand vorher = Kurven->Bild->leinwand();
    imDialog([](TParameterDLG& dialog) {
        farbeWaehlen(*dialog.HFarben, Gruen);
        EXPECT_EQ(Kurven->Definition.Hintergrundfarbe, Gruen);
        ueberschreiben(*dialog.LaengeEdit, "20");
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_EQ(boxen.meldungen.size(), 1U);
    const Meldung& meldung = boxen.meldungen.front();
    EXPECT_EQ(meldung.titel, "Fehler");
    EXPECT_EQ(meldung.symbol, Symbol::Stopp);
    EXPECT_EQ(meldung.text, "Du siehst doch NICHTS, du Blindfisch!");
    EXPECT_EQ(meldung.knoepfe, std::vector{Knopf::Wiederholen});
    Kurvendefinition erwartet = startdefinition();
    erwartet.Hintergrundfarbe = Gruen;
    EXPECT_EQ(Kurven->Definition, erwartet);
    EXPECT_TRUE(test::gleicheBilder(Kurven->Bild->leinwand(), vorher));
}

TEST_F(Parameterdialog, EinGewaehlterHintergrundBleibtNachAbbrechenInDerDefinition) {
    const Leinwand vorher = Kurven->Bild->leinwand();
    imDialog([](TParameterDLG& dialog) {
        farbeWaehlen(*dialog.HFarben, Gelb);
        QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    });
    EXPECT_EQ(Kurven->Definition.Hintergrundfarbe, Gelb);
    EXPECT_TRUE(test::gleicheBilder(Kurven->Bild->leinwand(), vorher));
    Kurven->Start->trigger();
    EXPECT_EQ(Kurven->Bild->leinwand().pixel(0, 0), Gelb);
}

TEST_F(Parameterdialog, EnterUndEscapeImDialog) {
    enum class Folge { OK, Abbrechen, Keine };
    using Fokus = QWidget* (*)(TParameterDLG&);
    const Fokus wortfeld = [](TParameterDLG& d) -> QWidget* { return d.InitiatorEdit; };
    const Fokus blatt = [](TParameterDLG& d) -> QWidget* { return d.Blatt; };
    const Fokus ok = [](TParameterDLG& d) -> QWidget* { return d.OKBtn; };
    const Fokus abbrechen = [](TParameterDLG& d) -> QWidget* { return d.CancelBtn; };
    const Fokus zahlenfeld = [](TParameterDLG& d) -> QWidget* { return d.LaengeEdit; };
    const struct {
        const char* name;
        Fokus fokus;
        Qt::Key taste;
        Folge folge;
    } faelle[] = {
        {"Enter im Wortfeld", wortfeld, Qt::Key_Return, Folge::OK},
        {"Enter auf Blätter", blatt, Qt::Key_Enter, Folge::OK},
        {"Enter auf OK", ok, Qt::Key_Return, Folge::OK},
        {"Enter auf Abbrechen", abbrechen, Qt::Key_Return, Folge::Abbrechen},
        {"Esc im Wortfeld", wortfeld, Qt::Key_Escape, Folge::Abbrechen},
        {"Esc auf Blätter", blatt, Qt::Key_Escape, Folge::Abbrechen},
        {"Esc auf OK", ok, Qt::Key_Escape, Folge::Abbrechen},
        {"Esc auf Abbrechen", abbrechen, Qt::Key_Escape, Folge::Abbrechen},
        {"Enter im Zahlenfeld", zahlenfeld, Qt::Key_Return, Folge::Keine},
        {"Esc im Zahlenfeld", zahlenfeld, Qt::Key_Escape, Folge::Keine},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Kurven->Definition.Laenge = 5;
        imDialog([&fall](TParameterDLG& dialog) {
            QWidget* ziel = fall.fokus(dialog);
            ziel->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([ziel] { return ziel->hasFocus(); }));
            QTest::keyClick(ziel, fall.taste);
            EXPECT_EQ(dialog.isVisible(), fall.folge == Folge::Keine);
            if (fall.folge != Folge::Keine) {
                EXPECT_EQ(dialog.result(),
                          fall.folge == Folge::OK ? QDialog::Accepted : QDialog::Rejected);
            }
        });
        // Only OK copies the fields into the definition.
        EXPECT_EQ(Kurven->Definition.Laenge, fall.folge == Folge::OK ? 10 : 5);
    }
}

}  // namespace
}  // namespace zolmira
