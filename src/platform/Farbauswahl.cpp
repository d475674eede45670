#include "platform/Farbauswahl.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "engine/Farbtabelle.h"
#include "platform/Farben.h"

namespace zolmira {

namespace {

constexpr int Eintragshoehe = 16;

// A square of the colour with a black frame, as the entries and the closed box show it.
QPixmap farbfeld(Farbe farbe, int seite) {
    QPixmap feld(seite, seite);
    feld.fill(qtFarbe(farbe));
    QPainter maler(&feld);
    maler.setPen(Qt::black);
    maler.drawRect(0, 0, seite - 1, seite - 1);
    return feld;
}

// Entries of the open list are 16 pixels high.
class Eintragsdarstellung : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Eintragshoehe};
    }
};

}  // namespace

Farbauswahl::Farbauswahl(QWidget* eltern) : QComboBox(eltern) {
    setEditable(false);
    setIconSize({Eintragshoehe - 4, Eintragshoehe - 4});
    for (const BenannteFarbe& eintrag : farbtabelle()) {
        addItem(farbfeld(eintrag.wert, Eintragshoehe - 4),
                QString::fromUtf8(eintrag.name.data(), static_cast<qsizetype>(eintrag.name.size())),
                QVariant::fromValue(eintrag.wert));
    }
    view()->setItemDelegate(new Eintragsdarstellung(this));
    setCurrentIndex(-1);
}

Farbe Farbauswahl::farbe() const {
    return currentIndex() < 0 ? gesetzt_ : currentData().value<Farbe>();
}

void Farbauswahl::farbeSetzen(Farbe farbe) {
    gesetzt_ = farbe;
    setCurrentIndex(findData(QVariant::fromValue(farbe)));
}

}  // namespace zolmira
