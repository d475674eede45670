#include "platform/Spaltenmenue.h"

#include <QActionEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace zolmira {

namespace {

// Room on each side of a vertical bar between two columns.
constexpr int Trennabstand = 3;

}  // namespace

Spaltenmenue::Spaltenmenue(const QString& titel, QWidget* eltern) : QMenu(titel, eltern) {}

void Spaltenmenue::spalteBeginnen(QAction* eintrag) {
    spaltenanfaenge_.insert(eintrag);
    updateGeometry();
    update();
}

QList<QList<QAction*>> Spaltenmenue::spalten() const {
    QList<QList<QAction*>> ergebnis;
    for (QAction* eintrag : actions()) {
        if (ergebnis.isEmpty() || spaltenanfaenge_.contains(eintrag))
            ergebnis.append(QList<QAction*>());
        ergebnis.back().append(eintrag);
    }
    return ergebnis;
}

QSize Spaltenmenue::eintragsgroesse(QAction* eintrag) const {
    QStyleOptionMenuItem option;
    initStyleOption(&option, eintrag);
    const QFontMetrics masse(font());
    const QSize text(masse.horizontalAdvance(QString(eintrag->text()).remove('&')), masse.height());
    return style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this);
}

Spaltenmenue::Anordnung Spaltenmenue::anordnen() const {
    const int rahmen = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const int hRand = rahmen + style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this);
    const int vRand = rahmen + style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this);
    Anordnung anordnung;
    int x = hRand;
    int hoehe = 0;
    for (const QList<QAction*>& spalte : spalten()) {
        if (x > hRand) {
            anordnung.trennlinien.push_back(x + Trennabstand);
            x += 2 * Trennabstand + 1;
        }
        int breite = 0;
        for (QAction* eintrag : spalte) breite = std::max(breite, eintragsgroesse(eintrag).width());
        int y = vRand;
        for (QAction* eintrag : spalte) {
            const int zeile = eintragsgroesse(eintrag).height();
            anordnung.plaetze.push_back({eintrag, QRect(x, y, breite, zeile)});
            y += zeile;
        }
        hoehe = std::max(hoehe, y - vRand);
        x += breite;
    }
    anordnung.groesse = QSize(x + hRand, hoehe + 2 * vRand);
    return anordnung;
}

QRect Spaltenmenue::eintragsrechteck(const QAction* eintrag) const {
    for (const Platz& platz : anordnen().plaetze) {
        if (platz.eintrag == eintrag) return platz.rechteck;
    }
    return {};
}

QSize Spaltenmenue::sizeHint() const {
    if (actions().isEmpty()) return QMenu::sizeHint();
    return anordnen().groesse;
}

QAction* Spaltenmenue::eintragBei(const QPoint& punkt) const {
    for (const Platz& platz : anordnen().plaetze) {
        if (platz.rechteck.contains(punkt)) return platz.eintrag;
    }
    return nullptr;
}

void Spaltenmenue::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    QStyleOptionMenuItem flaeche;
    flaeche.initFrom(this);
    flaeche.state = QStyle::State_None;
    style()->drawPrimitive(QStyle::PE_PanelMenu, &flaeche, &maler, this);
    const Anordnung anordnung = anordnen();
    for (const Platz& platz : anordnung.plaetze) {
        QStyleOptionMenuItem option;
        initStyleOption(&option, platz.eintrag);
        option.rect = platz.rechteck;
        style()->drawControl(QStyle::CE_MenuItem, &option, &maler, this);
    }
    const int rand = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this) +
                     style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this);
    maler.setPen(palette().color(QPalette::Mid));
    for (int x : anordnung.trennlinien) maler.drawLine(x, rand, x, height() - rand - 1);
    if (style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this) > 0) {
        QStyleOptionFrame rahmen;
        rahmen.initFrom(this);
        rahmen.rect = rect();
        rahmen.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
        style()->drawPrimitive(QStyle::PE_FrameMenu, &rahmen, &maler, this);
    }
}

void Spaltenmenue::markieren(QAction* eintrag) {
    if (eintrag != activeAction()) setActiveAction(eintrag);
    // QMenu repaints the places of its own layout only.
    update();
}

// Triggers the marked entry the way the menu does on Return: closing the menu and its menu
// bar state first.
void Spaltenmenue::ausloesen() {
    QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QMenu::keyPressEvent(&eingabe);
}

void Spaltenmenue::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!rect().contains(ereignis->position().toPoint())) {
        QMenu::mouseMoveEvent(ereignis);
        return;
    }
    markieren(eintragBei(ereignis->position().toPoint()));
}

void Spaltenmenue::mousePressEvent(QMouseEvent* ereignis) {
    if (!rect().contains(ereignis->position().toPoint())) {
        QMenu::mousePressEvent(ereignis);
        return;
    }
    markieren(eintragBei(ereignis->position().toPoint()));
}

void Spaltenmenue::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!rect().contains(ereignis->position().toPoint())) {
        QMenu::mouseReleaseEvent(ereignis);
        return;
    }
    QAction* eintrag = eintragBei(ereignis->position().toPoint());
    if (eintrag != nullptr && eintrag == activeAction() && eintrag->isEnabled()) ausloesen();
}

void Spaltenmenue::leaveEvent(QEvent* ereignis) {
    QMenu::leaveEvent(ereignis);
    update();
}

void Spaltenmenue::actionEvent(QActionEvent* ereignis) {
    QMenu::actionEvent(ereignis);
    if (ereignis->type() == QEvent::ActionRemoved) spaltenanfaenge_.remove(ereignis->action());
}

QAction* Spaltenmenue::ziel(int taste) const {
    const QList<QList<QAction*>> alle = spalten();
    int spalte = -1;
    int zeile = -1;
    for (int s = 0; s < alle.size() && spalte < 0; ++s) {
        if (const int z = alle[s].indexOf(activeAction()); z >= 0) {
            spalte = s;
            zeile = z;
        }
    }
    if (spalte < 0) {
        // Nothing marked yet: down starts at the top, up at the bottom of the first column.
        if (alle.isEmpty()) return nullptr;
        return taste == Qt::Key_Up ? alle.front().back() : alle.front().front();
    }
    const QList<QAction*>& hier = alle[spalte];
    switch (taste) {
        case Qt::Key_Up:
            return hier[(zeile + hier.size() - 1) % hier.size()];
        case Qt::Key_Down:
            return hier[(zeile + 1) % hier.size()];
        case Qt::Key_Left:
            if (spalte == 0) return nullptr;
            return alle[spalte - 1][std::min<qsizetype>(zeile, alle[spalte - 1].size() - 1)];
        default:
            if (spalte + 1 == alle.size()) return nullptr;
            return alle[spalte + 1][std::min<qsizetype>(zeile, alle[spalte + 1].size() - 1)];
    }
}

void Spaltenmenue::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    const bool pfeil = taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_Left ||
                       taste == Qt::Key_Right;
    QAction* naechster = pfeil && !actions().isEmpty() ? ziel(taste) : nullptr;
    if (naechster == nullptr) {
        // Return, Esc, access letters, and left or right beyond the outer columns.
        QMenu::keyPressEvent(ereignis);
        update();
        return;
    }
    markieren(naechster);
    ereignis->accept();
}

}  // namespace zolmira
