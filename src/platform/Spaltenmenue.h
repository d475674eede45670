#pragma once

#include <QList>
#include <QMenu>
#include <QSet>
#include <optional>
#include <vector>

namespace zolmira {

// A menu whose entries stand in columns: an entry marked with spalteBeginnen() heads a new
// column, separated from the one before by a vertical bar. (QMenu itself breaks into columns
// only when it runs out of screen height.) The entries stay the menu's actions, so checking,
// action groups and triggered() work as in any menu. Keys: up and down within a column, left
// and right between columns, and at the outer columns on to the next menu of the menu bar;
// Return, Esc and access letters as in any menu.
//
// When the columns do not all fit on the screen, the last one that fits ends with the entry
// "Weitere...", and the entries of the columns beyond can be reached only through it: it
// offers them in a list (eintragswahl()), and the one chosen there is triggered as if it had
// been chosen in the menu. The arrangement is computed once per opening, not per event.
class Spaltenmenue : public QMenu {
  public:
    static constexpr const char* Weitere = "&Weitere...";

    explicit Spaltenmenue(const QString& titel, QWidget* eltern = nullptr);

    void spalteBeginnen(QAction* eintrag);
    // The entries of each column, in order.
    QList<QList<QAction*>> spalten() const;
    // Where an entry is drawn, in the menu's coordinates; empty for an entry left out.
    QRect eintragsrechteck(const QAction* eintrag) const;
    // Where "Weitere..." is drawn; empty when every column fits.
    QRect weitereRechteck() const;
    // The entries that only "Weitere..." offers, in order.
    QList<QAction*> ausgelassen() const;
    // Whether "Weitere..." is the marked entry (the menu's active action is then none).
    bool weitereMarkiert() const { return weitereMarkiert_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;
    void actionEvent(QActionEvent* ereignis) override;

  private:
    struct Platz {
        QAction* eintrag;
        QRect rechteck;
    };
    struct Anordnung {
        std::vector<Platz> plaetze;    // "Weitere..." last, if it is there
        std::vector<int> trennlinien;  // x of each vertical bar
        QSize groesse;
        QList<QList<QAction*>> spalten;  // those shown, "Weitere..." ending the last
        QList<QAction*> ausgelassen;
    };

    // The arrangement of this opening, computed at its first use.
    const Anordnung& anordnung() const;
    Anordnung anordnen() const;
    void neuAnordnen();
    QSize eintragsgroesse(QAction* eintrag) const;
    QAction* eintragBei(const QPoint& punkt) const;
    QAction* markiert() const;
    // The entry a cursor key moves to, nothing when it leaves the menu.
    QAction* ziel(int taste) const;
    void markieren(QAction* eintrag);
    void ausloesen();
    // Closes the menu and offers the entries left out.
    void weitereWaehlen();

    QSet<const QAction*> spaltenanfaenge_;
    // "Weitere...": drawn and marked by the menu itself, never one of its actions.
    QAction* weitere_;
    bool weitereMarkiert_ = false;
    mutable std::optional<Anordnung> anordnung_;
};

}  // namespace zolmira
