#include "platform/Drehfeld.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "engine/Schildkroete.h"

namespace zolmira {

namespace {

constexpr int Pfeilbreite = 15;

// Limits what the user types or pastes to a number of characters; text written by program
// is taken whole.
class Laengenbegrenzung : public QValidator {
  public:
    Laengenbegrenzung(int hoechstlaenge, QObject* eltern)
        : QValidator(eltern), hoechstlaenge_(hoechstlaenge) {}

    State validate(QString& text, int& /*position*/) const override {
        return text.size() > hoechstlaenge_ ? Invalid : Acceptable;
    }

  private:
    int hoechstlaenge_;
};

bool druckbar(QChar zeichen) { return zeichen.unicode() >= 0x20 && zeichen.unicode() != 0x7F; }

}  // namespace

Drehfeld::Drehfeld(std::int32_t minimum, std::int32_t maximum, int hoechstlaenge, QWidget* eltern)
    : QLineEdit(eltern),
      minimum_(minimum),
      maximum_(maximum),
      auf_(pfeilknopf(Qt::UpArrow)),
      ab_(pfeilknopf(Qt::DownArrow)) {
    setValidator(new Laengenbegrenzung(hoechstlaenge, this));
    setTextMargins(0, 0, Pfeilbreite, 0);
    // Composed input would bypass the filter on typed characters.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(auf_, &QToolButton::clicked, this, [this] { schritt(+1); });
    connect(ab_, &QToolButton::clicked, this, [this] { schritt(-1); });
}

QToolButton* Drehfeld::pfeilknopf(Qt::ArrowType richtung) {
    auto* knopf = new QToolButton(this);
    knopf->setArrowType(richtung);
    knopf->setAutoRepeat(true);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setCursor(Qt::ArrowCursor);
    return knopf;
}

void Drehfeld::resizeEvent(QResizeEvent* ereignis) {
    QLineEdit::resizeEvent(ereignis);
    const int links = width() - Pfeilbreite - 1;
    const int haelfte = (height() - 2) / 2;
    auf_->setGeometry(links, 1, Pfeilbreite, haelfte);
    ab_->setGeometry(links, 1 + haelfte, Pfeilbreite, height() - 2 - haelfte);
}

std::int32_t Drehfeld::textwert(std::u16string_view text, std::int32_t minimum) {
    std::size_t i = 0;
    const bool negativ = !text.empty() && text[0] == u'-';
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) ++i;
    if (i == text.size()) return minimum;
    std::int64_t betrag = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return minimum;
        betrag = betrag * 10 + (text[i] - u'0');
        if (betrag > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return minimum;
    }
    const std::int64_t wert = negativ ? -betrag : betrag;
    if (wert > std::numeric_limits<std::int32_t>::max()) return minimum;
    return static_cast<std::int32_t>(wert);
}

std::int32_t Drehfeld::wert() const {
    const QString inhalt = text();
    return textwert({reinterpret_cast<const char16_t*>(inhalt.utf16()),
                     static_cast<std::size_t>(inhalt.size())},
                    minimum_);
}

std::int32_t Drehfeld::begrenzt(std::int64_t wert) const {
    // Equal limits mean no limits; a step can still not leave the 32-bit range.
    if (minimum_ == maximum_) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, minimum_, maximum_));
}

void Drehfeld::wertSetzen(std::int64_t wert) { setText(QString::number(begrenzt(wert))); }

void Drehfeld::schritt(int richtung) {
    setFocus(Qt::OtherFocusReason);
    wertSetzen(std::int64_t{wert()} + richtung);
}

void Drehfeld::tippbarSetzen(bool tippbar) {
    tippbar_ = tippbar;
    setAcceptDrops(tippbar);
}

bool Drehfeld::zeichenErlaubt(QChar zeichen) const {
    if (!tippbar_) return false;
    return (zeichen >= '0' && zeichen <= '9') || zeichen == '+' || zeichen == '-' ||
           zeichen == QChar(systemDezimaltrenner());
}

void Drehfeld::piepsen() {
    QApplication::beep();
    emit abgewiesen();
}

void Drehfeld::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
        case Qt::Key_Up:
            schritt(+1);
            return;
        case Qt::Key_Down:
            schritt(-1);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            piepsen();
            return;
        case Qt::Key_Escape:
            return;  // kept from the dialog, and does nothing
        default:
            break;
    }
    if (!tippbar_) {
        if (ereignis->matches(QKeySequence::Cut) || ereignis->matches(QKeySequence::Paste)) return;
        if (ereignis->key() == Qt::Key_Backspace) {
            piepsen();
            return;
        }
    }
    const QString text = ereignis->text();
    const bool steuertaste = ereignis->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!text.isEmpty() && druckbar(text.front()) && !steuertaste &&
        !zeichenErlaubt(text.front())) {
        piepsen();
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}

void Drehfeld::focusOutEvent(QFocusEvent* ereignis) {
    QLineEdit::focusOutEvent(ereignis);
    // Only a move of the focus to another control of the window counts as leaving the field.
    if (ereignis->reason() == Qt::ActiveWindowFocusReason ||
        ereignis->reason() == Qt::PopupFocusReason) {
        return;
    }
    const std::int32_t gelesen = wert();
    if (begrenzt(gelesen) != gelesen) wertSetzen(gelesen);
}

void Drehfeld::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu* menue = createStandardContextMenu();
    menue->setAttribute(Qt::WA_DeleteOnClose);
    if (!tippbar_) {
        // The standard items are known by the shortcut shown after their caption.
        const auto taste = [](QKeySequence::StandardKey befehl) {
            return QKeySequence(befehl).toString(QKeySequence::NativeText);
        };
        for (QAction* punkt : menue->actions()) {
            const QString kuerzel = punkt->text().section('\t', 1);
            if (kuerzel == taste(QKeySequence::Cut) || kuerzel == taste(QKeySequence::Paste)) {
                punkt->setEnabled(false);
            }
        }
    }
    menue->popup(ereignis->globalPos());
}

}  // namespace zolmira
