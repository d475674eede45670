#pragma once

#include <QByteArrayView>
#include <memory>

#include "platform/FesterDialog.h"

class QLabel;
class QTextDocument;
class QTextEdit;

namespace zolmira {

namespace anleitung {
// Looked up in the current directory at every opening.
inline constexpr const char* Dateiname = "Lindenmayer.rtf";
// Web page A, on fractals, behind the snowflake; web page B, on L-systems, behind the
// portrait.
inline constexpr const char* SeiteA = "https://de.wikipedia.org/wiki/Fraktal";
inline constexpr const char* SeiteB = "https://de.wikipedia.org/wiki/Lindenmayer-System";
inline constexpr const char* Name = "Eldrovan";
inline constexpr const char* Lebensdaten = "1913 – 1978, Valdorien";
}  // namespace anleitung

// The document read as rich text, or else as plain text (UTF-8 when it is valid UTF-8,
// otherwise Windows-1252). Raises Fehler("Stream konnte nicht geladen werden") when it can
// be read neither way: when it is larger than the reader takes. Plain text is cut off after
// as many lines as rich text may have paragraphs.
std::unique_ptr<QTextDocument> anleitungLesen(QByteArrayView inhalt);

// The instructions window ("Anleitung"), shown modally: the instructions document in a
// read-only viewer, read afresh each time the window is activated after being shown, and
// below it two pictures that open web pages.
class TRegelnBox : public FesterDialog {
  public:
    TRegelnBox();

    // Handlers.
    // Loads "Lindenmayer.rtf" from the current directory; on a failure the viewer keeps
    // its content and the error is raised.
    void FormActivate();
    void Image2Click();
    void Image3Click();

    // Controls.
    QTextEdit* RegelnBox;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Label1;
    QLabel* Label2;

  protected:
    void showEvent(QShowEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  private:
    QLabel* bild(const char* name, const QImage& inhalt, int links, int oben);
    QLabel* beschriftung(const char* name, const QString& text, int links, int oben);
    void dokumentEinsetzen(std::unique_ptr<QTextDocument> dokument);

    // Shown and not yet activated since.
    bool aktivierungFaellig_ = false;
};

}  // namespace zolmira
