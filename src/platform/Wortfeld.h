#pragma once

#include <QLineEdit>
#include <string>

namespace zolmira {

// A one-line edit of a byte string in the 8-bit code page Windows-1252: the bytes are shown
// as their characters, and what the user types or pastes that the code page cannot hold
// turns into "?" at once. Every byte but NUL, CR and LF comes back as it went in.
class Wortfeld : public QLineEdit {
    Q_OBJECT

  public:
    explicit Wortfeld(QWidget* eltern);

    std::string bytes() const;
    void bytesSetzen(const std::string& bytes);
};

}  // namespace zolmira
