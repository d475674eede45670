#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "Testhilfen.h"
#include "platform/Adresse.h"
#include "platform/FesterDialog.h"
#include "ui/About.h"
#include "ui/Fenster.h"
#include "ui/HilfeRegeln.h"
#include "ui/Info.h"

namespace zolmira {
namespace {

// The tests of the About window and the author window, with all five windows of the program.
class Infofenster : public test::FensterTest {};

using test::FensterTest;

void zeigerHinein(QWidget& ziel) {
    QEnterEvent hinein(QPointF(2, 2), QPointF(2, 2), ziel.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&ziel, &hinein);
}

void zeigerHinaus(QWidget& ziel) {
    QEvent hinaus(QEvent::Leave);
    QCoreApplication::sendEvent(&ziel, &hinaus);
}

QColor textfarbe(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

struct Verweisfall {
    const char* name;
    QLabel* TInfoBox::*label;
    QColor farbe;
    QString adresse;
};

void PrintTo(const Verweisfall& fall, std::ostream* aus) { *aus << fall.name; }

class Verweise : public FensterTest, public ::testing::WithParamInterface<Verweisfall> {
  protected:
    QLabel& label() { return *(InfoBox->*GetParam().label); }
    test::Adressattrappe shell;
};

TEST_P(Verweise, LeuchtenUnterDemZeigerAufUndWerdenDanachSchwarz) {
    QLabel& verweis = label();
    InfoBox->show();
    const QRect vorher = verweis.geometry();
    const QColor fenstertext = InfoBox->palette().color(QPalette::WindowText);
    EXPECT_EQ(textfarbe(verweis), fenstertext);
    EXPECT_EQ(verweis.font().pixelSize(), 13);

    zeigerHinein(verweis);
    EXPECT_TRUE(verweis.font().bold());
    EXPECT_TRUE(verweis.font().underline());
    EXPECT_EQ(verweis.font().pixelSize(), 19);
    EXPECT_EQ(textfarbe(verweis), GetParam().farbe);
    EXPECT_EQ(verweis.geometry().topLeft(), vorher.topLeft());
    EXPECT_GT(verweis.width(), vorher.width());
    EXPECT_GT(verweis.height(), vorher.height());

    zeigerHinaus(verweis);
    EXPECT_TRUE(verweis.font().bold());
    EXPECT_FALSE(verweis.font().underline());
    EXPECT_EQ(verweis.font().pixelSize(), 13);
    EXPECT_EQ(textfarbe(verweis), QColor(Qt::black));
    EXPECT_EQ(verweis.geometry(), vorher);
    EXPECT_TRUE(shell.adressen.isEmpty());
    InfoBox->hide();
}

TEST_P(Verweise, EinKlickUebergibtGenauEineAdresse) {
    InfoBox->show();
    QTest::mouseClick(&label(), Qt::LeftButton);
    EXPECT_EQ(shell.adressen, QStringList{GetParam().adresse});
    EXPECT_TRUE(InfoBox->isVisible());
    // Another button is no click.
    QTest::mouseClick(&label(), Qt::RightButton);
    EXPECT_EQ(shell.adressen.size(), 1);
    InfoBox->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Info, Verweise,
    ::testing::Values(Verweisfall{"Internet", &TInfoBox::Internet, QColor(0, 128, 0),
                                  "https://www.zolmira.example/"},
                      Verweisfall{"MailTo", &TInfoBox::MailTo, QColor(255, 0, 0),
                                  "mailto:werkstatt@zolmira.example?subject=Probieren"}),
    [](const ::testing::TestParamInfo<Verweisfall>& info) { return std::string(info.param.name); });

// Closes the window each time it has become the active modal window, and counts it.
class Schliesser : public QObject {
  public:
    explicit Schliesser(QDialog& fenster) : fenster_(fenster) {
        connect(&takt_, &QTimer::timeout, this, [this] {
            if (QApplication::activeModalWidget() != &fenster_) return;
            ++geoeffnet;
            warUeberDemInfofenster = warUeberDemInfofenster && InfoBox->isVisible();
            fenster_.close();
        });
        takt_.start(5);
    }

    int geoeffnet = 0;
    bool warUeberDemInfofenster = true;

  private:
    QDialog& fenster_;
    QTimer takt_;
};

TEST_F(Infofenster, CopyrightZeigtDasAutorenfensterJedesMalUeberDemOffenenInfofenster) {
    Schliesser autorSchliessen(*Autor);
    bool infoBliebOffen = true;
    QTimer::singleShot(0, InfoBox, [&infoBliebOffen] {
        for (int klick = 0; klick < 2; ++klick) {
            QTest::mouseClick(InfoBox->Copyright, Qt::LeftButton);
            infoBliebOffen = infoBliebOffen && InfoBox->isVisible();
        }
        InfoBox->close();
    });
    InfoBox->exec();
    EXPECT_EQ(autorSchliessen.geoeffnet, 2);
    EXPECT_TRUE(autorSchliessen.warUeberDemInfofenster);
    EXPECT_TRUE(infoBliebOffen);
    EXPECT_FALSE(Autor->isVisible());
}

// The number that "zolmira --version" prints too.
TEST_F(Infofenster, DieVersionIstDieDesProjekts) {
    EXPECT_EQ(InfoBox->Version->text().toStdString(), "Version " ZOLMIRA_VERSION);
}

TEST_F(Infofenster, EscapeSchliesstKeinesDerDreiFenster) {
    for (FesterDialog* fenster : std::initializer_list<FesterDialog*>{InfoBox, Autor, RegelnBox}) {
        test::aktivieren(*fenster);
        QTest::keyClick(fenster, Qt::Key_Escape);
        EXPECT_TRUE(fenster->isVisible()) << fenster->windowTitle().toStdString();
        fenster->hide();
    }
}

TEST_F(Infofenster, DerProduktnameStehtInDerVerspieltenSchrift) {
    const QFontInfo schrift(InfoBox->ProductName->font());
    EXPECT_EQ(schrift.family(), "Comic Neue");
    EXPECT_TRUE(schrift.bold());
}

TEST_F(Infofenster, DieBilderSindGezeichnet) {
    const QImage pflanze = InfoBox->Image1->pixmap().toImage();
    EXPECT_EQ(pflanze.size(), QSize(29, 45));
    EXPECT_TRUE(pflanze.hasAlphaChannel());
    EXPECT_EQ(pflanze.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(Autor->QuarvelBild->pixmap().size(), QSize(150, 156));
    EXPECT_EQ(Autor->QuarvelBild->cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(Autor->QuarvelBild->toolTip().isEmpty());
}

// The system's default handler, once: Qt hands the address to a handler registered for its
// scheme instead of starting a program.
class Adressempfaenger : public QObject {
    Q_OBJECT

  public slots:
    void oeffnen(const QUrl& adresse) { adressen << adresse.toString(); }

  public:
    QStringList adressen;
};

TEST(Standardprogramm, BekommtDieAdresseUnveraendert) {
    Adressempfaenger empfaenger;
    QDesktopServices::setUrlHandler("mailto", &empfaenger, "oeffnen");
    echterAdressoeffner().oeffnen("mailto:werkstatt@zolmira.example?subject=Probieren");
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(empfaenger.adressen,
              QStringList{"mailto:werkstatt@zolmira.example?subject=Probieren"});
}

}  // namespace
}  // namespace zolmira

#include "InfoTest.moc"
