#include "ui/Info.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "platform/Adresse.h"
#include "platform/Fehlerbox.h"
#include "platform/Schriften.h"
#include "ui/About.h"
#include "ui/Fenster.h"
#include "ui/Figuren.h"

namespace zolmira {

namespace {

constexpr Farbe Limone = 0x00FF00;
constexpr Farbe Schwarz = 0x000000;
// 10 and 14 points at 96 pixels per inch.
constexpr int ZehnPunkt = 13;
constexpr int VierzehnPunkt = 19;

// How an active label looks under the pointer and after it has left.
void hervorheben(QLabel& label, Farbe farbe) {
    QFont schriftart = schrift("MS Sans Serif", VierzehnPunkt, true);
    schriftart.setUnderline(true);
    label.setFont(schriftart);
    palettenfarbeSetzen(label, QPalette::WindowText, qtFarbe(farbe));
    // Grows from its left edge.
    label.adjustSize();
}

void zuruecksetzen(QLabel& label) {
    label.setFont(schrift("MS Sans Serif", ZehnPunkt, true));
    palettenfarbeSetzen(label, QPalette::WindowText, qtFarbe(Schwarz));
    label.adjustSize();
}

}  // namespace

Tafel::Tafel(QWidget* eltern) : QFrame(eltern) {
    setAutoFillBackground(true);
    palettenfarbeSetzen(*this, QPalette::Window, qtFarbe(Limone));
}

void Tafel::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    const QRect aussen = rect().adjusted(0, 0, -1, -1);
    const QRect innen = aussen.adjusted(1, 1, -1, -1);
    // Light from the top left: a lowered edge is dark there, a raised one light.
    const auto kante = [&maler](const QRect& r, const QColor& obenLinks,
                                const QColor& untenRechts) {
        maler.setPen(obenLinks);
        maler.drawLine(r.topLeft(), r.topRight());
        maler.drawLine(r.topLeft(), r.bottomLeft());
        maler.setPen(untenRechts);
        maler.drawLine(r.bottomLeft(), r.bottomRight());
        maler.drawLine(r.topRight(), r.bottomRight());
    };
    kante(aussen, palette().color(QPalette::Dark), Qt::white);
    kante(innen, Qt::white, palette().color(QPalette::Dark));
}

TInfoBox::TInfoBox() : FesterDialog("Über das Programm", 402, 229, farbe::Gruen) {
    setObjectName("InfoBox");
    setFont(schrift("MS Sans Serif", 10));
    Panel1 = new Tafel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(16, 16, 369, 193);

    const QColor fenstertext = palette().color(QPalette::WindowText);
    ProductName = beschriftung("ProductName", "Zolmira", 24, 8, schrift("Kids", 20, true),
                               qtFarbe(farbe::Rot));
    Version = beschriftung("Version", "Version " ZOLMIRA_VERSION, 152, 48,
                           schrift("MS Sans Serif", 10, true), fenstertext);
    Copyright = beschriftung("Copyright", autor::Copyright, 144, 72,
                             schrift("MS Sans Serif", 10, true), fenstertext);
    Copyright->setCursor(Qt::PointingHandCursor);

    Hinweis = beschriftung("Hinweis", "Dies Superprogramm wurde  Anno 2008 entwickelt.", 40, 93,
                           schrift("MS Sans Serif", 10, true), qtFarbe(Schwarz));
    Hinweis->setWordWrap(true);
    Hinweis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Hinweis->setFixedSize(297, 26);

    Internet = beschriftung("Internet", autor::Webadresse, 96, 128,
                            schrift("MS Sans Serif", ZehnPunkt, true), fenstertext);
    MailTo = beschriftung("MailTo", autor::Mailadresse, 112, 160,
                          schrift("MS Sans Serif", ZehnPunkt, true), fenstertext);
    for (QLabel* aktiv : {Copyright, Internet, MailTo}) {
        aktiv->setCursor(Qt::PointingHandCursor);
        aktiv->installEventFilter(this);
    }
    Image1 = pflanze("Image1", 16);
    Image2 = pflanze("Image2", 320);
}

QLabel* TInfoBox::beschriftung(const char* name, const QString& text, int links, int oben,
                               const QFont& schriftart, const QColor& farbe) {
    auto* label = new QLabel(text, Panel1);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(schriftart);
    palettenfarbeSetzen(*label, QPalette::WindowText, farbe);
    label->move(links, oben);
    label->adjustSize();
    return label;
}

QLabel* TInfoBox::pflanze(const char* name, int links) {
    auto* bild = new QLabel(Panel1);
    bild->setObjectName(name);
    bild->setPixmap(QPixmap::fromImage(pflanzenbild()));
    bild->setGeometry(links, 128, 29, 45);
    return bild;
}

void TInfoBox::InternetMouseEnter() { hervorheben(*Internet, farbe::Gruen); }

void TInfoBox::InternetMouseLeave() { zuruecksetzen(*Internet); }

void TInfoBox::MailToMouseEnter() { hervorheben(*MailTo, farbe::Rot); }

void TInfoBox::MailToMouseLeave() { zuruecksetzen(*MailTo); }

void TInfoBox::InternetClick() { adresseOeffnen(autor::Webseite); }

void TInfoBox::MailToClick() {
    adresseOeffnen(QString("mailto:") + autor::Mailadresse + "?subject=Probieren");
}

void TInfoBox::CopyrightClick() { Autor->exec(); }

bool TInfoBox::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto handler = [this, objekt, ereignis,
                          typ = ereignis->type()]() -> void (TInfoBox::*)() {
        if (objekt == Internet) {
            if (typ == QEvent::Enter) return &TInfoBox::InternetMouseEnter;
            if (typ == QEvent::Leave) return &TInfoBox::InternetMouseLeave;
            if (istKlick(*ereignis, *Internet)) return &TInfoBox::InternetClick;
        } else if (objekt == MailTo) {
            if (typ == QEvent::Enter) return &TInfoBox::MailToMouseEnter;
            if (typ == QEvent::Leave) return &TInfoBox::MailToMouseLeave;
            if (istKlick(*ereignis, *MailTo)) return &TInfoBox::MailToClick;
        } else if (objekt == Copyright && istKlick(*ereignis, *Copyright)) {
            return &TInfoBox::CopyrightClick;
        }
        return nullptr;
    }();
    if (handler != nullptr) befehlAusfuehren([this, handler] { (this->*handler)(); });
    return FesterDialog::eventFilter(objekt, ereignis);
}

}  // namespace zolmira
