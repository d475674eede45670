#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string_view>

class QToolButton;

namespace zolmira {

// A spin edit: a one-line edit for a whole number with up and down arrow buttons at its right
// edge. Its text is what counts: the value is read from the text, not kept beside it.
// - Reading parses the text as a whole decimal number without limiting it; any other text
//   reads as the minimum.
// - Writing by program limits the number to [minimum, maximum] (not when both are equal),
//   and so do the arrows, Up and Down, and leaving the field with a value out of range.
// - Typing takes digits, "+", "-", the decimal separator and control keys; anything else,
//   and Enter, is refused with a beep. Enter and Escape stay in the field.
// - A field that cannot be typed into refuses every printable character and Backspace, and
//   cuts and pastes nothing; Delete and the arrows still work.
// textChanged comes with every change of the text, by the user or by program.
class Drehfeld : public QLineEdit {
    Q_OBJECT

  public:
    Drehfeld(std::int32_t minimum, std::int32_t maximum, int hoechstlaenge, QWidget* eltern);

    std::int32_t wert() const;
    void wertSetzen(std::int64_t wert);
    std::int32_t minimum() const { return minimum_; }
    std::int32_t maximum() const { return maximum_; }
    void maximumSetzen(std::int32_t maximum) { maximum_ = maximum; }
    // Whether characters can be typed into the field.
    void tippbarSetzen(bool tippbar);
    bool tippbar() const { return tippbar_; }

    // The value that a text reads as: the whole decimal number it holds, else the minimum.
    static std::int32_t textwert(std::u16string_view text, std::int32_t minimum);

  signals:
    // A key was refused; the field has beeped.
    void abgewiesen();

  protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

  private:
    std::int32_t begrenzt(std::int64_t wert) const;
    void schritt(int richtung);
    bool zeichenErlaubt(QChar zeichen) const;
    void piepsen();
    QToolButton* pfeilknopf(Qt::ArrowType richtung);

    std::int32_t minimum_;
    std::int32_t maximum_;
    bool tippbar_ = true;
    QToolButton* auf_;
    QToolButton* ab_;
};

}  // namespace zolmira
