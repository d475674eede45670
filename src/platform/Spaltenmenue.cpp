#include "platform/Spaltenmenue.h"

#include <QActionEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <numeric>

#include "platform/Eintragswahl.h"

namespace zolmira {

namespace {

// Room on each side of a vertical bar between two columns.
constexpr int Trennabstand = 3;
constexpr int Trennbreite = 2 * Trennabstand + 1;

// A caption as the user reads it: "&x" marks x as the access letter, "&&" is an ampersand.
QString ohneZugriffszeichen(const QString& text) {
    QString lesbar;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        lesbar += text[i];
    }
    return lesbar;
}

}  // namespace

Spaltenmenue::Spaltenmenue(const QString& titel, QWidget* eltern)
    : QMenu(titel, eltern), weitere_(new QAction(Weitere, this)) {}

void Spaltenmenue::spalteBeginnen(QAction* eintrag) {
    spaltenanfaenge_.insert(eintrag);
    neuAnordnen();
}

void Spaltenmenue::neuAnordnen() {
    anordnung_.reset();
    updateGeometry();
    update();
}

const Spaltenmenue::Anordnung& Spaltenmenue::anordnung() const {
    if (!anordnung_) anordnung_ = anordnen();
    return *anordnung_;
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
    const QList<QList<QAction*>> alle = spalten();
    QList<QList<QSize>> groessen;
    std::vector<int> breiten;
    for (const QList<QAction*>& spalte : alle) {
        groessen.append(QList<QSize>());
        breiten.push_back(0);
        for (QAction* eintrag : spalte) {
            groessen.back().append(eintragsgroesse(eintrag));
            breiten.back() = std::max(breiten.back(), groessen.back().back().width());
        }
    }
    // As many columns as fit on the screen; when not all do, the last of them is at least as
    // wide as "Weitere..." below its entries.
    const int schirm = screen()->availableGeometry().width();
    const QSize weitere = eintragsgroesse(weitere_);
    const auto breiteBis = [&](qsizetype anzahl, bool mitWeitere) {
        const int letzte = mitWeitere ? std::max(breiten[anzahl - 1], weitere.width()) : 0;
        return 2 * hRand + std::accumulate(breiten.begin(), breiten.begin() + anzahl, 0) +
               static_cast<int>(anzahl - 1) * Trennbreite + letzte -
               (mitWeitere ? breiten[anzahl - 1] : 0);
    };
    qsizetype anzahl = alle.size();
    const bool mitWeitere = anzahl > 1 && breiteBis(anzahl, false) > schirm;
    if (mitWeitere) {
        anzahl = 1;
        while (anzahl + 1 < alle.size() && breiteBis(anzahl + 1, true) <= schirm) ++anzahl;
        breiten[anzahl - 1] = std::max(breiten[anzahl - 1], weitere.width());
    }

    Anordnung anordnung;
    int x = hRand;
    int hoehe = 0;
    for (qsizetype s = 0; s < anzahl; ++s) {
        if (s > 0) {
            anordnung.trennlinien.push_back(x + Trennabstand);
            x += Trennbreite;
        }
        int y = vRand;
        for (qsizetype z = 0; z < alle[s].size(); ++z) {
            anordnung.plaetze.push_back(
                {alle[s][z], QRect(QPoint(x, y), QSize(breiten[s], groessen[s][z].height()))});
            y += groessen[s][z].height();
        }
        anordnung.spalten.append(alle[s]);
        if (mitWeitere && s + 1 == anzahl) {
            anordnung.plaetze.push_back(
                {weitere_, QRect(QPoint(x, y), QSize(breiten[s], weitere.height()))});
            anordnung.spalten.back().append(weitere_);
            y += weitere.height();
        }
        hoehe = std::max(hoehe, y - vRand);
        x += breiten[s];
    }
    for (qsizetype s = anzahl; s < alle.size(); ++s) anordnung.ausgelassen.append(alle[s]);
    anordnung.groesse = QSize(x + hRand, hoehe + 2 * vRand);
    return anordnung;
}

QRect Spaltenmenue::eintragsrechteck(const QAction* eintrag) const {
    for (const Platz& platz : anordnung().plaetze) {
        if (platz.eintrag == eintrag) return platz.rechteck;
    }
    return {};
}

QRect Spaltenmenue::weitereRechteck() const { return eintragsrechteck(weitere_); }

QList<QAction*> Spaltenmenue::ausgelassen() const { return anordnung().ausgelassen; }

QSize Spaltenmenue::sizeHint() const {
    if (actions().isEmpty()) return QMenu::sizeHint();
    return anordnung().groesse;
}

QAction* Spaltenmenue::eintragBei(const QPoint& punkt) const {
    for (const Platz& platz : anordnung().plaetze) {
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
    const Anordnung& anordnung = this->anordnung();
    for (const Platz& platz : anordnung.plaetze) {
        QStyleOptionMenuItem option;
        initStyleOption(&option, platz.eintrag);
        option.rect = platz.rechteck;
        if (platz.eintrag == weitere_ && weitereMarkiert_) option.state |= QStyle::State_Selected;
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
    weitereMarkiert_ = eintrag == weitere_;
    QAction* aktiv = weitereMarkiert_ ? nullptr : eintrag;
    if (aktiv != activeAction()) setActiveAction(aktiv);
    // QMenu repaints the places of its own layout only.
    update();
}

QAction* Spaltenmenue::markiert() const { return weitereMarkiert_ ? weitere_ : activeAction(); }

void Spaltenmenue::weitereWaehlen() {
    const QList<QAction*> rest = ausgelassen();
    QStringList namen;
    for (const QAction* eintrag : rest) namen << ohneZugriffszeichen(eintrag->text());
    // Closed first, as the menu closes before it triggers an entry.
    close();
    const auto wahl = eintragswahl().waehlen(ohneZugriffszeichen(title()), namen);
    if (wahl && *wahl >= 0 && *wahl < rest.size()) rest[*wahl]->trigger();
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
    if (eintrag == weitere_ && weitereMarkiert_) {
        weitereWaehlen();
    } else if (eintrag != nullptr && eintrag == activeAction() && eintrag->isEnabled()) {
        ausloesen();
    }
}

void Spaltenmenue::leaveEvent(QEvent* ereignis) {
    QMenu::leaveEvent(ereignis);
    update();
}

void Spaltenmenue::hideEvent(QHideEvent* ereignis) {
    QMenu::hideEvent(ereignis);
    // The next opening arranges anew: the screen may have changed meanwhile.
    weitereMarkiert_ = false;
    anordnung_.reset();
}

void Spaltenmenue::actionEvent(QActionEvent* ereignis) {
    QMenu::actionEvent(ereignis);
    if (ereignis->type() == QEvent::ActionRemoved) spaltenanfaenge_.remove(ereignis->action());
    anordnung_.reset();
}

QAction* Spaltenmenue::ziel(int taste) const {
    const QList<QList<QAction*>>& alle = anordnung().spalten;
    int spalte = -1;
    int zeile = -1;
    for (int s = 0; s < alle.size() && spalte < 0; ++s) {
        if (const int z = alle[s].indexOf(markiert()); z >= 0) {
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
    const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const bool zugriffWeitere =
        !weitereRechteck().isNull() && ereignis->text().compare("w", Qt::CaseInsensitive) == 0;
    if ((eingabe && weitereMarkiert_) || zugriffWeitere) {
        weitereWaehlen();
        ereignis->accept();
        return;
    }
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
