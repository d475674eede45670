#include "platform/Wortfeld.h"

#include <QValidator>
#include <limits>

#include "engine/Zeichensatz.h"

namespace zolmira {

namespace {

QString alsText(const std::string& bytes) { return QString::fromStdString(ansiNachUtf8(bytes)); }

std::string alsBytes(const QString& text) { return utf8NachAnsi(text.toStdString()); }

// Replaces every character that the code page cannot hold by "?" as it is typed or pasted.
class CodepageFilter : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& position) const override {
        const QString darstellbar = alsText(alsBytes(text));
        if (darstellbar != text) {
            // A character of two UTF-16 units becomes one "?": the cursor moves with it.
            position = static_cast<int>(alsText(alsBytes(text.left(position))).size());
            text = darstellbar;
        }
        return Acceptable;
    }
};

}  // namespace

Wortfeld::Wortfeld(QWidget* eltern) : QLineEdit(eltern) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new CodepageFilter(this));
}

std::string Wortfeld::bytes() const { return alsBytes(text()); }

void Wortfeld::bytesSetzen(const std::string& bytes) { setText(alsText(bytes)); }

}  // namespace zolmira
