#include "platform/Wortanzeige.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Zentrieren.h"

namespace zolmira {

namespace {

// The area opens with room for this many characters per row and at most this many rows.
constexpr int Anfangsspalten = 80;
constexpr int HoechsteAnfangszeilen = 24;

}  // namespace

Textflaeche::Textflaeche(const QString& text, QWidget* eltern)
    : QAbstractScrollArea(eltern), text_(text) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
}

QSize Textflaeche::sizeHint() const {
    // Rows of 80 characters, narrower on a screen less than twice as wide as that.
    const int moeglich =
        static_cast<int>(screen()->availableGeometry().width() / 2 / zeichenbreite());
    const int spalten = std::clamp(moeglich - 2, 1, Anfangsspalten);
    const qsizetype benoetigt = (text_.size() + spalten - 1) / spalten;
    const int zeilen = static_cast<int>(std::clamp<qsizetype>(benoetigt, 1, HoechsteAnfangszeilen));
    const int rahmen = 2 * frameWidth();
    const int breite = static_cast<int>(std::ceil((spalten + 2) * zeichenbreite())) + rahmen;
    return {breite + verticalScrollBar()->sizeHint().width(), zeilen * zeilenhoehe() + rahmen};
}

int Textflaeche::zeilenhoehe() const { return fontMetrics().lineSpacing(); }

// Fractional: rounding it would let long rows run past the edge.
qreal Textflaeche::zeichenbreite() const {
    return QFontMetricsF(font()).horizontalAdvance(QChar('M'));
}

int Textflaeche::zeilen() const {
    const qsizetype zeilen = (text_.size() + spalten_ - 1) / spalten_;
    return static_cast<int>(std::min<qsizetype>(zeilen, std::numeric_limits<int>::max()));
}

void Textflaeche::umbrechen() {
    // One character's width of margin on either side.
    spalten_ = std::max(1, static_cast<int>(viewport()->width() / zeichenbreite()) - 2);
    const int sichtbar = std::max(1, viewport()->height() / zeilenhoehe());
    verticalScrollBar()->setRange(0, std::max(0, zeilen() - sichtbar));
    verticalScrollBar()->setPageStep(sichtbar);
    verticalScrollBar()->setSingleStep(1);
}

void Textflaeche::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    umbrechen();
}

void Textflaeche::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(viewport());
    const int erste = verticalScrollBar()->value();
    const int sichtbar = viewport()->height() / zeilenhoehe() + 1;
    const int letzte = std::min(zeilen(), erste + sichtbar);
    for (int zeile = erste; zeile < letzte; ++zeile) {
        const int y = (zeile - erste) * zeilenhoehe() + fontMetrics().ascent();
        maler.drawText(QPointF(zeichenbreite(), y),
                       text_.mid(static_cast<qsizetype>(zeile) * spalten_, spalten_));
    }
}

Speicherinhaltbox::Speicherinhaltbox(const QString& wort)
    : textflaeche_(new Textflaeche(wort, this)) {
    setWindowTitle("Speicherinhalt");
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(textflaeche_);
    anordnung->addWidget(knoepfe);
    ok->setFocus();
}

void Speicherinhaltbox::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    zentrieren(*this);
}

void speicherinhaltZeigen(const QString& wort) {
    Speicherinhaltbox box(wort);
    box.exec();
}

}  // namespace zolmira
