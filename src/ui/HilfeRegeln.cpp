#include "ui/HilfeRegeln.h"

#include <QEvent>
#include <QLabel>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextEdit>
#include <string>

#include "engine/Fehler.h"
#include "engine/Zeichensatz.h"
#include "files/Dateizugriff.h"
#include "platform/Adresse.h"
#include "platform/Fehlerbox.h"
#include "platform/Schriften.h"
#include "rtf/RtfLeser.h"
#include "ui/Figuren.h"

namespace zolmira {

namespace {

QString klartext(QByteArrayView inhalt) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(inhalt);
    if (!utf8.hasError()) return text;
    return QString::fromStdString(ansiNachUtf8(std::string_view(inhalt.data(), inhalt.size())));
}

}  // namespace

std::unique_ptr<QTextDocument> anleitungLesen(QByteArrayView inhalt) {
    if (inhalt.size() > rtfgrenze::Eingabe) throw Fehler("Stream konnte nicht geladen werden");
    RtfErgebnis rtf = rtfLesen(inhalt);
    if (rtf.dokument) return std::move(rtf.dokument);
    return klartextLesen(klartext(inhalt));
}

TRegelnBox::TRegelnBox()
    : FesterDialog("Anleitung", 680, 507, farbe::Gruen,
                   FesterDialog::Knoepfe::SchliessenUndMinimieren) {
    setObjectName("RegelnBox");
    setFont(schrift("MS Sans Serif", 11));
    RegelnBox = new QTextEdit(this);
    RegelnBox->setObjectName("RegelnBox");
    RegelnBox->setGeometry(16, 16, 649, 313);
    RegelnBox->setReadOnly(true);
    RegelnBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RegelnBox->setLineWrapMode(QTextEdit::WidgetWidth);
    RegelnBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RegelnBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RegelnBox->setAutoFillBackground(true);

    Image1 = bild("Image1", schneeflockenbild(1, 50), 88, 352);
    Image3 = bild("Image3", portraetbild(), 264, 344);
    Image3->setToolTip(anleitung::Name);
    Image2 = bild("Image2", schneeflockenbild(2, 100), 528, 352);
    Image2->setToolTip("Lindenmayer-Fraktale");
    for (QLabel* verweis : {Image2, Image3}) {
        verweis->setCursor(Qt::PointingHandCursor);
        verweis->installEventFilter(this);
    }
    Label2 = beschriftung("Label2", anleitung::Name, 80, 456);
    Label1 = beschriftung("Label1", anleitung::Lebensdaten, 384, 456);
}

QLabel* TRegelnBox::bild(const char* name, const QImage& inhalt, int links, int oben) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setPixmap(QPixmap::fromImage(inhalt));
    // A picture control takes its picture's size.
    label->setGeometry(links, oben, inhalt.width(), inhalt.height());
    return label;
}

QLabel* TRegelnBox::beschriftung(const char* name, const QString& text, int links, int oben) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(schrift("MS Sans Serif", 13, true));
    palettenfarbeSetzen(*label, QPalette::WindowText, qtFarbe(farbe::Rot));
    label->move(links, oben);
    label->adjustSize();
    return label;
}

void TRegelnBox::FormActivate() {
    Lesart lesart;
    lesart.grenze = static_cast<std::size_t>(rtfgrenze::Eingabe);
    const std::string inhalt = dateiLesen(anleitung::Dateiname, lesart);
    dokumentEinsetzen(anleitungLesen(QByteArrayView(inhalt.data(), inhalt.size())));
}

void TRegelnBox::dokumentEinsetzen(std::unique_ptr<QTextDocument> dokument) {
    dokument->setDefaultFont(RegelnBox->font());
    // The viewer's first, empty document belongs to its inner control, which deletes it
    // when it is replaced; the documents put in here belong to the viewer.
    QTextDocument* altes = RegelnBox->document();
    const bool eingesetzt = altes->parent() == RegelnBox;
    dokument->setParent(RegelnBox);
    RegelnBox->setDocument(dokument.release());
    if (eingesetzt) delete altes;
}

void TRegelnBox::Image2Click() { adresseOeffnen(anleitung::SeiteA); }

void TRegelnBox::Image3Click() { adresseOeffnen(anleitung::SeiteB); }

void TRegelnBox::showEvent(QShowEvent* ereignis) {
    FesterDialog::showEvent(ereignis);
    aktivierungFaellig_ = true;
    activateWindow();
}

void TRegelnBox::changeEvent(QEvent* ereignis) {
    FesterDialog::changeEvent(ereignis);
    // Only the first activation after showing loads: neither the error box closing nor a
    // return from another application or from the minimised state does.
    if (ereignis->type() != QEvent::ActivationChange || !isActiveWindow() || !aktivierungFaellig_) {
        return;
    }
    aktivierungFaellig_ = false;
    befehlAusfuehren([this] { FormActivate(); });
}

bool TRegelnBox::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Image2 && istKlick(*ereignis, *Image2)) {
        befehlAusfuehren([this] { Image2Click(); });
    } else if (objekt == Image3 && istKlick(*ereignis, *Image3)) {
        befehlAusfuehren([this] { Image3Click(); });
    }
    return FesterDialog::eventFilter(objekt, ereignis);
}

}  // namespace zolmira
