#include "platform/Wortanzeige.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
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
    const int rand = 2 * frameWidth() + 2 * zeichenbreite();
    const int zeilen =
        std::clamp(static_cast<int>((text_.size() + Anfangsspalten - 1) / Anfangsspalten), 1,
                   HoechsteAnfangszeilen);
    setMinimumSize(
        Anfangsspalten * zeichenbreite() + rand + verticalScrollBar()->sizeHint().width(),
        zeilen * zeilenhoehe() + 2 * frameWidth());
}

int Textflaeche::zeilenhoehe() const { return fontMetrics().lineSpacing(); }

int Textflaeche::zeichenbreite() const { return fontMetrics().horizontalAdvance(QChar('M')); }

int Textflaeche::zeilen() const {
    const qsizetype zeilen = (text_.size() + spalten_ - 1) / spalten_;
    return static_cast<int>(std::min<qsizetype>(zeilen, std::numeric_limits<int>::max()));
}

void Textflaeche::umbrechen() {
    spalten_ = std::max(1, (viewport()->width() - 2 * zeichenbreite()) / zeichenbreite());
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
        maler.drawText(zeichenbreite(), y,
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
