#include "platform/Wortanzeige.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Dialograhmen.h"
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
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
}

QSize Textflaeche::sizeHint() const {
    // Rows of 80 characters, narrower on a screen less than twice as wide as that.
    const int moeglich =
        static_cast<int>(screen()->availableGeometry().width() / 2 / zeichenbreite());
    const int spalten = std::clamp(moeglich - 2, 1, Anfangsspalten);
    const qsizetype benoetigt = zeilenBei(spalten);
    const int zeilen = static_cast<int>(std::clamp<qsizetype>(benoetigt, 1, HoechsteAnfangszeilen));
    const int rahmen = 2 * frameWidth();
    const int breite = static_cast<int>(std::ceil((spalten + 2) * zeichenbreite())) + rahmen;
    const int leiste = benoetigt > zeilen ? verticalScrollBar()->sizeHint().width() : 0;
    return {breite + leiste, zeilen * zeilenhoehe() + rahmen};
}

int Textflaeche::zeilenhoehe() const { return fontMetrics().lineSpacing(); }

// Fractional: rounding it would let long rows run past the edge.
qreal Textflaeche::zeichenbreite() const {
    return QFontMetricsF(font()).horizontalAdvance(QChar('M'));
}

int Textflaeche::zeilen() const {
    return static_cast<int>(
        std::min<qsizetype>(zeilenBei(spalten_), std::numeric_limits<int>::max()));
}

qsizetype Textflaeche::zeilenBei(int spalten) const {
    return (text_.size() + spalten - 1) / spalten;
}

// One character's width of margin on either side.
int Textflaeche::spaltenBei(int breite) const {
    return std::max(1, static_cast<int>(breite / zeichenbreite()) - 2);
}

void Textflaeche::umbrechen() {
    // Whether the bar is needed is decided on the width without it, so that showing or hiding
    // it cannot change the decision back.
    const int volleBreite = contentsRect().width();
    const int sichtbar = std::max(1, viewport()->height() / zeilenhoehe());
    const bool leisteNoetig = zeilenBei(spaltenBei(volleBreite)) > sichtbar;
    const Qt::ScrollBarPolicy leiste =
        leisteNoetig ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != leiste) setVerticalScrollBarPolicy(leiste);
    spalten_ = spaltenBei(leisteNoetig ? volleBreite - verticalScrollBar()->sizeHint().width()
                                       : volleBreite);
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
        zeileMalen(maler, zeile, (zeile - erste) * zeilenhoehe());
    }
}

void Textflaeche::zeileMalen(QPainter& maler, int zeile, int y) const {
    const qsizetype anfang = static_cast<qsizetype>(zeile) * spalten_;
    const QPointF grundlinie(zeichenbreite(), y + fontMetrics().ascent());
    maler.setPen(palette().color(QPalette::Text));
    maler.drawText(grundlinie, text_.mid(anfang, spalten_));
    // The selected part of the row, drawn again over its highlight.
    const qsizetype von = std::max(std::min(anker_, ende_), anfang);
    const qsizetype bis = std::min(std::max(anker_, ende_), anfang + spalten_);
    if (von >= bis) return;
    const qreal links = zeichenbreite() * static_cast<qreal>(1 + von - anfang);
    maler.fillRect(QRectF(links, y, zeichenbreite() * static_cast<qreal>(bis - von), zeilenhoehe()),
                   palette().brush(QPalette::Highlight));
    maler.setPen(palette().color(QPalette::HighlightedText));
    maler.drawText(QPointF(links, grundlinie.y()), text_.mid(von, bis - von));
}

qsizetype Textflaeche::zeichenstelle(QPoint punkt) const {
    const qsizetype zeile =
        verticalScrollBar()->value() +
        static_cast<qsizetype>(std::floor(static_cast<qreal>(punkt.y()) / zeilenhoehe()));
    const auto spalte = std::clamp<qsizetype>(
        std::lround((punkt.x() - zeichenbreite()) / zeichenbreite()), 0, spalten_);
    return std::clamp<qsizetype>(zeile * spalten_ + spalte, 0, text_.size());
}

void Textflaeche::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    ende_ = zeichenstelle(ereignis->position().toPoint());
    if (!ereignis->modifiers().testFlag(Qt::ShiftModifier)) anker_ = ende_;
    viewport()->update();
}

void Textflaeche::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!ereignis->buttons().testFlag(Qt::LeftButton)) return;
    const QPoint punkt = ereignis->position().toPoint();
    // Dragging past the top or bottom edge scrolls a row at a time.
    if (punkt.y() < 0) verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
    if (punkt.y() >= viewport()->height()) {
        verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    }
    ende_ = zeichenstelle(punkt);
    viewport()->update();
}

void Textflaeche::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->matches(QKeySequence::Copy)) {
        kopieren();
    } else if (ereignis->matches(QKeySequence::SelectAll)) {
        allesMarkieren();
    } else {
        QAbstractScrollArea::keyPressEvent(ereignis);
    }
}

void Textflaeche::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu menue;
    QAction* kopierpunkt = menue.addAction("&Kopieren", [this] { kopieren(); });
    kopierpunkt->setEnabled(anker_ != ende_);
    menue.addAction("Alles &markieren", [this] { allesMarkieren(); });
    menue.exec(ereignis->globalPos());
}

QString Textflaeche::markierung() const {
    return text_.mid(std::min(anker_, ende_), std::abs(ende_ - anker_));
}

void Textflaeche::allesMarkieren() {
    anker_ = 0;
    ende_ = text_.size();
    viewport()->update();
}

void Textflaeche::kopieren() const {
    if (anker_ != ende_) QGuiApplication::clipboard()->setText(markierung());
}

Speicherinhaltbox::Speicherinhaltbox(const QString& wort)
    : textflaeche_(new Textflaeche(wort, this)) {
    setWindowTitle("Speicherinhalt");
    dialograhmenSetzen(*this);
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
