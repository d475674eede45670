#pragma once

#include <QAbstractScrollArea>
#include <QDialog>
#include <QString>

namespace zolmira {

// A read-only view of one long line of text, wrapped at the view's width into rows of equal
// length in a fixed-width font. It paints only the rows in sight, so a word of millions of
// characters opens and scrolls as fast as a short one. The scroll bar shows only when the
// rows do not fit. The user selects with the mouse (Shift extends) or Strg+A and copies with
// Strg+C or the context menu.
class Textflaeche : public QAbstractScrollArea {
  public:
    explicit Textflaeche(const QString& text, QWidget* eltern = nullptr);

    const QString& text() const { return text_; }
    int spalten() const { return spalten_; }
    int zeilen() const;
    int zeilenhoehe() const;
    // Room for up to 80 characters per row and up to 24 rows.
    QSize sizeHint() const override;

    QString markierung() const;
    void allesMarkieren();
    // Puts the selected text on the clipboard; nothing selected, nothing changes.
    void kopieren() const;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

  private:
    void umbrechen();
    qreal zeichenbreite() const;
    int spaltenBei(int breite) const;
    qsizetype zeilenBei(int spalten) const;
    // The position between two characters nearest to a point of the view.
    qsizetype zeichenstelle(QPoint punkt) const;
    void zeileMalen(QPainter& maler, int zeile, int y) const;

    QString text_;
    int spalten_ = 1;
    // The selection runs from the anchor to the end, in either direction.
    qsizetype anker_ = 0;
    qsizetype ende_ = 0;
};

// The "Speicherinhalt" box: the word in a scrollable text area, one OK button, no icon,
// centred on the screen.
class Speicherinhaltbox : public QDialog {
  public:
    explicit Speicherinhaltbox(const QString& wort);

    Textflaeche& textflaeche() { return *textflaeche_; }

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    Textflaeche* textflaeche_;
};

// Shows the box modally and returns when it is closed.
void speicherinhaltZeigen(const QString& wort);

}  // namespace zolmira
