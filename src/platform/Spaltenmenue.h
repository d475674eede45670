#pragma once

#include <QList>
#include <QMenu>
#include <QSet>
#include <vector>

namespace zolmira {

// A menu whose entries stand in columns: an entry marked with spalteBeginnen() heads a new
// column, separated from the one before by a vertical bar. (QMenu itself breaks into columns
// only when it runs out of screen height.) The entries stay the menu's actions, so checking,
// action groups and triggered() work as in any menu. Keys: up and down within a column, left
// and right between columns, and at the outer columns on to the next menu of the menu bar;
// Return, Esc and access letters as in any menu.
class Spaltenmenue : public QMenu {
  public:
    explicit Spaltenmenue(const QString& titel, QWidget* eltern = nullptr);

    void spalteBeginnen(QAction* eintrag);
    // The entries of each column, in order.
    QList<QList<QAction*>> spalten() const;
    // Where an entry is drawn, in the menu's coordinates.
    QRect eintragsrechteck(const QAction* eintrag) const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void actionEvent(QActionEvent* ereignis) override;

  private:
    struct Platz {
        QAction* eintrag;
        QRect rechteck;
    };
    struct Anordnung {
        std::vector<Platz> plaetze;
        std::vector<int> trennlinien;  // x of each vertical bar
        QSize groesse;
    };

    Anordnung anordnen() const;
    QSize eintragsgroesse(QAction* eintrag) const;
    QAction* eintragBei(const QPoint& punkt) const;
    // The entry a cursor key moves to, nothing when it leaves the menu.
    QAction* ziel(int taste) const;
    void markieren(QAction* eintrag);
    void ausloesen();

    QSet<const QAction*> spaltenanfaenge_;
};

}  // namespace zolmira
