#include "ui/Figuren.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Zeichenlauf.h"
#include "leinwand/Leinwand.h"
#include "platform/FesterDialog.h"

namespace zolmira {

namespace {

// A surface that draws nothing and notes the extent of every point the turtle reaches.
class Ausmessung final : public Zeichenflaeche {
  public:
    explicit Ausmessung(std::int32_t hoehe) : hoehe_(hoehe) {}

    std::int32_t breite() override { return INT32_MAX; }
    std::int32_t hoehe() override { return hoehe_; }
    std::int32_t kipphoehe() override { return hoehe_; }
    void stiftSetzen(Farbe) override {}
    void pinselfarbeSetzen(Farbe) override {}
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t x, std::int32_t y) override { merken(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { merken(x, y); }
    void ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        merken(x1, y1);
        merken(x2, y2);
    }

    QRect umriss() const { return QRect(QPoint(links_, oben_), QPoint(rechts_, unten_)); }

  private:
    void merken(std::int32_t x, std::int32_t y) {
        links_ = std::min(links_, x);
        rechts_ = std::max(rechts_, x);
        oben_ = std::min(oben_, y);
        unten_ = std::max(unten_, y);
    }

    std::int32_t hoehe_;
    std::int32_t links_ = INT32_MAX;
    std::int32_t rechts_ = INT32_MIN;
    std::int32_t oben_ = INT32_MAX;
    std::int32_t unten_ = INT32_MIN;
};

QRect umriss(const Kurvendefinition& def, int hoehe) {
    Ausmessung messung(hoehe);
    Flaechenlauf lauf(messung);
    zeichenlauf(def, lauf);
    return messung.umriss();
}

// Draws the figure with the longest step that fits inside the picture, less a margin,
// centred in it.
QImage eingepasst(Kurvendefinition def, int breite, int hoehe, int rand) {
    def.XStart = 0;
    def.YStart = 0;
    int laenge = 1;
    for (int versuch = 2; versuch <= std::max(breite, hoehe); ++versuch) {
        def.Laenge = versuch;
        const QRect groesse = umriss(def, hoehe);
        if (groesse.width() > breite - 2 * rand || groesse.height() > hoehe - 2 * rand) break;
        laenge = versuch;
    }
    def.Laenge = laenge;
    const QRect lage = umriss(def, hoehe);
    // A turtle x turns into the same pixel x, a turtle y into hoehe minus it.
    def.XStart = (breite - 1 - lage.left() - lage.right()) / 2;
    def.YStart = (lage.top() + lage.bottom() - (hoehe - 1)) / 2;

    Leinwand leinwand(breite, hoehe);
    Flaechenlauf lauf(leinwand);
    zeichenlauf(def, lauf);
    return QImage(reinterpret_cast<const uchar*>(leinwand.daten()), breite, hoehe,
                  leinwand.zeilenlaenge(), QImage::Format_RGB32)
        .copy();
}

// The background colour becomes transparent, as for a transparent picture control.
QImage durchsichtig(const QImage& bild, QRgb hintergrund) {
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x) {
            if ((zeile[x] & 0xFFFFFF) == (hintergrund & 0xFFFFFF)) zeile[x] = 0;
        }
    }
    return ergebnis;
}

// What tells the two people of the portraits apart.
struct Gesicht {
    QColor haut;
    QColor haar;
    QColor kleidung;
    QColor hintergrundOben;
    QColor hintergrundUnten;
    bool brille = false;
    bool bart = false;
    // Head width as a share of the picture's width.
    double kopfbreite = 0.5;
};

void kopfZeichnen(QPainter& maler, const QRectF& kopf, const Gesicht& gesicht) {
    const QPen kontur(gesicht.haut.darker(170), kopf.width() / 60.0);
    maler.setPen(kontur);
    maler.setBrush(gesicht.haut);
    maler.drawEllipse(kopf);
    // Hair: a cap over the upper third and a row of curls over the forehead.
    QPainterPath schaedel;
    schaedel.addEllipse(
        kopf.adjusted(-kopf.width() * 0.04, -kopf.height() * 0.06, kopf.width() * 0.04, 0));
    QPainterPath oben;
    oben.addRect(QRectF(kopf.left() - kopf.width(), kopf.top() - kopf.height(), kopf.width() * 3,
                        kopf.height() * 1.28));
    maler.setPen(Qt::NoPen);
    maler.setBrush(gesicht.haar);
    maler.drawPath(schaedel.intersected(oben));
    for (int locke = 0; locke < 5; ++locke) {
        const double x = kopf.left() + kopf.width() * (0.18 + 0.16 * locke);
        maler.drawEllipse(QPointF(x, kopf.top() + kopf.height() * 0.27), kopf.width() * 0.09,
                          kopf.height() * 0.06);
    }
    // Eyes, brows, nose and mouth.
    const double augenhoehe = kopf.top() + kopf.height() * 0.5;
    const double augenabstand = kopf.width() * 0.2;
    maler.setBrush(gesicht.haar.darker(150));
    for (double seite : {-1.0, 1.0}) {
        const QPointF auge(kopf.center().x() + seite * augenabstand, augenhoehe);
        maler.drawEllipse(auge, kopf.width() * 0.045, kopf.height() * 0.04);
        maler.setPen(QPen(gesicht.haar, kopf.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(auge + QPointF(-kopf.width() * 0.08, -kopf.height() * 0.09),
                       auge + QPointF(kopf.width() * 0.08, -kopf.height() * 0.1));
        maler.setPen(Qt::NoPen);
    }
    maler.setPen(QPen(gesicht.haut.darker(150), kopf.width() * 0.025, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(
        QPointF(kopf.center().x(), augenhoehe + kopf.height() * 0.04),
        QPointF(kopf.center().x() - kopf.width() * 0.04, augenhoehe + kopf.height() * 0.14));
    if (gesicht.bart) {
        QPainterPath bart;
        bart.moveTo(kopf.left() + kopf.width() * 0.1, kopf.top() + kopf.height() * 0.64);
        bart.quadTo(kopf.center().x(), kopf.bottom() + kopf.height() * 0.18,
                    kopf.right() - kopf.width() * 0.1, kopf.top() + kopf.height() * 0.64);
        bart.quadTo(kopf.center().x(), kopf.top() + kopf.height() * 0.72,
                    kopf.left() + kopf.width() * 0.1, kopf.top() + kopf.height() * 0.64);
        maler.setPen(Qt::NoPen);
        maler.setBrush(gesicht.haar);
        maler.drawPath(bart);
    }
    maler.setPen(QPen(gesicht.bart ? gesicht.haut : gesicht.haut.darker(180), kopf.width() * 0.03,
                      Qt::SolidLine, Qt::RoundCap));
    maler.setBrush(Qt::NoBrush);
    const QRectF mund(kopf.center().x() - kopf.width() * 0.16, kopf.top() + kopf.height() * 0.68,
                      kopf.width() * 0.32, kopf.height() * 0.12);
    maler.drawArc(mund, 200 * 16, 140 * 16);
    if (gesicht.brille) {
        maler.setPen(QPen(QColor(40, 40, 40), kopf.width() * 0.03));
        for (double seite : {-1.0, 1.0}) {
            maler.drawEllipse(QPointF(kopf.center().x() + seite * augenabstand, augenhoehe),
                              kopf.width() * 0.13, kopf.height() * 0.1);
        }
        maler.drawLine(QPointF(kopf.center().x() - augenabstand + kopf.width() * 0.13, augenhoehe),
                       QPointF(kopf.center().x() + augenabstand - kopf.width() * 0.13, augenhoehe));
    }
}

QImage bildnis(int breite, int hoehe, const Gesicht& gesicht) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QLinearGradient hintergrund(0, 0, 0, hoehe);
    hintergrund.setColorAt(0, gesicht.hintergrundOben);
    hintergrund.setColorAt(1, gesicht.hintergrundUnten);
    maler.fillRect(bild.rect(), hintergrund);

    const double kopfbreite = breite * gesicht.kopfbreite;
    const double kopfhoehe = kopfbreite * 1.25;
    const QRectF kopf((breite - kopfbreite) / 2, hoehe * 0.12, kopfbreite, kopfhoehe);
    // Shoulders and neck below the head.
    maler.setPen(Qt::NoPen);
    maler.setBrush(gesicht.kleidung);
    maler.drawEllipse(
        QRectF(-breite * 0.1, kopf.bottom() + kopfhoehe * 0.12, breite * 1.2, hoehe * 0.9));
    maler.setBrush(gesicht.haut.darker(110));
    maler.drawRect(QRectF(kopf.center().x() - kopfbreite * 0.17, kopf.bottom() - kopfhoehe * 0.1,
                          kopfbreite * 0.34, kopfhoehe * 0.26));
    kopfZeichnen(maler, kopf, gesicht);
    return bild;
}

// An old photograph: grey values, a fine grain and darker edges.
QImage alsFotografie(const QImage& bild) {
    QImage grau = bild.convertToFormat(QImage::Format_RGB32);
    std::uint32_t zufall = 0x2545F491;
    const QPointF mitte(grau.width() / 2.0, grau.height() / 2.0);
    const double reichweite = std::hypot(mitte.x(), mitte.y());
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            zufall ^= zufall << 13;
            zufall ^= zufall >> 17;
            zufall ^= zufall << 5;
            const double rand = std::hypot(x - mitte.x(), y - mitte.y()) / reichweite;
            const double wert =
                qGray(zeile[x]) * (1.0 - 0.45 * rand * rand) + static_cast<int>(zufall % 21) - 10;
            const int stufe = std::clamp(static_cast<int>(wert), 0, 255);
            zeile[x] = qRgb(stufe, stufe, stufe);
        }
    }
    return grau;
}

Kurvendefinition figur(const char* axiom, int winkel, int tiefe, int richtung) {
    Kurvendefinition def;
    def.Axiom = axiom;
    def.Winkelzuwachs = winkel;
    def.Tiefe = tiefe;
    def.Richtung = richtung;
    def.Hintergrundfarbe = farbe::Weiss;
    return def;
}

}  // namespace

QImage schneeflockenbild(int durchgaenge, int kante) {
    Kurvendefinition def = figur("F--F--F", 60, durchgaenge, 0);
    def.GeneratorF = "F+F--F+F";
    def.Zeichenfarbe = farbe::Gruen;
    return eingepasst(def, kante, kante, 2);
}

QImage pflanzenbild() {
    Kurvendefinition def = figur("F", 22, 2, 90);
    def.GeneratorF = "FF-[-F+F+F]+[+F-F-F]";
    def.Zeichenfarbe = farbe::Rot;
    return durchsichtig(eingepasst(def, 29, 45, 1), qRgb(255, 255, 255));
}

QImage portraetbild() {
    Gesicht gesicht;
    gesicht.haut = QColor(214, 178, 150);
    gesicht.haar = QColor(70, 62, 58);
    gesicht.kleidung = QColor(45, 45, 52);
    gesicht.hintergrundOben = QColor(190, 190, 185);
    gesicht.hintergrundUnten = QColor(120, 120, 115);
    gesicht.brille = true;
    gesicht.kopfbreite = 0.56;
    return alsFotografie(bildnis(100, 155, gesicht));
}

QImage autorenbild() {
    Gesicht gesicht;
    gesicht.haut = QColor(240, 200, 165);
    gesicht.haar = QColor(150, 80, 30);
    gesicht.kleidung = qtFarbe(farbe::Rot);
    gesicht.hintergrundOben = QColor(170, 220, 255);
    gesicht.hintergrundUnten = QColor(250, 250, 210);
    gesicht.bart = true;
    gesicht.kopfbreite = 0.42;
    QImage bild = bildnis(150, 156, gesicht);
    // The author's own figure grows in the corner.
    QPainter maler(&bild);
    maler.drawImage(QPoint(116, 106), pflanzenbild());
    return bild;
}

}  // namespace zolmira
