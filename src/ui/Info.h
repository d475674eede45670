#pragma once

#include <QFrame>
#include <QString>

#include "platform/FesterDialog.h"

class QLabel;

namespace zolmira {

// The addresses and the copyright line of the About window.
namespace autor {
inline constexpr const char* Copyright = "© 2008 Die Zolmira-Werkstatt";
inline constexpr const char* Webadresse = "www.zolmira.example";
inline constexpr const char* Webseite = "https://www.zolmira.example/";
inline constexpr const char* Mailadresse = "werkstatt@zolmira.example";
}  // namespace autor

// A panel with a raised inner and a lowered outer bevel.
class Tafel : public QFrame {
  public:
    explicit Tafel(QWidget* eltern);

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

// The About window ("Über das Programm"), shown modally. Its two active labels light up
// under the pointer and open the author's web site or a new mail; the copyright line shows
// the author window.
class TInfoBox : public FesterDialog {
  public:
    TInfoBox();

    // Handlers.
    void InternetMouseEnter();
    void InternetMouseLeave();
    void MailToMouseEnter();
    void MailToMouseLeave();
    void InternetClick();
    void MailToClick();
    void CopyrightClick();

    // Controls.
    Tafel* Panel1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Hinweis;
    QLabel* Internet;
    QLabel* MailTo;
    QLabel* Image1;
    QLabel* Image2;

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    QLabel* beschriftung(const char* name, const QString& text, int links, int oben,
                         const QFont& schrift, const QColor& farbe);
    QLabel* pflanze(const char* name, int links);
};

}  // namespace zolmira
