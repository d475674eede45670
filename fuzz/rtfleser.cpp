// Reading rich text of any bytes, as the instructions window does: the reader ends with
// exactly one of a document or a German error, keeps within its limits, reads the same bytes
// the same way every time, and its document can be laid out. Bytes that are no rich text are
// read as the window's plain text, within the same limits. Run with inputs of a megabyte, a
// layout that takes time quadratic in the input shows as a timeout.

#include "rtf/RtfLeser.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>

#include "Befund.h"

namespace {

using zolmira::RtfErgebnis;
using zolmira::fuzz::pruefen;
namespace rtfgrenze = zolmira::rtfgrenze;

// Documents need the application object for their fonts; without a display the offscreen
// platform serves. Made once, on the first input, and kept until the process ends.
void anwendungBereitstellen() {
    static const QGuiApplication* const anwendung = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "rtfleser";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)anwendung;
}

// How many paragraphs the bytes can end at most: every \par, \sect, \page, \row and every
// backslash before a line end. Words that merely begin so (\pard, \rowd) are counted too.
int absatzenden(QByteArrayView bytes) {
    int anzahl = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\\') continue;
        const QByteArrayView rest = bytes.sliced(i + 1);
        for (const char* ende : {"par", "sect", "page", "row", "\r", "\n"}) {
            if (rest.startsWith(QByteArrayView(ende))) ++anzahl;
        }
    }
    return anzahl;
}

// The error belongs to the first rule the bytes break.
void fehlerPruefen(QByteArrayView bytes, const QString& fehler) {
    if (bytes.size() > rtfgrenze::Eingabe) {
        pruefen(fehler == u"Die Datei ist zu groß.", "Fehler bei zu großer Eingabe");
    } else if (!bytes.startsWith(QByteArrayView("{\\rtf"))) {
        pruefen(fehler == u"Kein RTF-Dokument.", "Fehler bei einer Eingabe ohne {\\rtf");
    } else {
        pruefen(fehler == u"Das Dokument ist zu tief verschachtelt.", "unerwarteter Fehler");
        pruefen(bytes.count('{') >= rtfgrenze::Verschachtelung,
                "zu tief verschachtelt mit weniger Klammern als erlaubt");
    }
}

// What the layout gets: no paragraph, line or count of runs past the bounds that keep it
// linear.
void grenzenPruefen(const QTextDocument& dokument) {
    pruefen(dokument.blockCount() <= rtfgrenze::Absaetze, "mehr Absätze als die Grenze");
    int stuecke = 0;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        pruefen(text.size() <= rtfgrenze::Absatzlaenge, "Absatz länger als die Grenze");
        for (const QStringView zeile : QStringView(text).split(QChar::LineSeparator)) {
            pruefen(zeile.size() <= rtfgrenze::Zeilenlaenge, "Zeile länger als die Grenze");
        }
        int imAbsatz = 0;
        for (auto stueck = block.begin(); !stueck.atEnd(); ++stueck) ++imAbsatz;
        pruefen(imAbsatz <= rtfgrenze::FormatstueckeJeAbsatz, "zu viele Formatstücke im Absatz");
        stuecke += imAbsatz;
    }
    pruefen(stuecke <= rtfgrenze::Formatstuecke + dokument.blockCount(),
            "zu viele Formatstücke im Dokument");
}

// As wide as the instructions window's text box.
void layoutPruefen(QTextDocument& dokument) {
    dokument.setTextWidth(649);
    const QSizeF flaeche = dokument.documentLayout()->documentSize();
    pruefen(flaeche.width() >= 0 && flaeche.height() >= 0, "negative Größe des Dokuments");
}

// Every character of the text comes from a byte, a control word or an escape of its own;
// control characters other than the tab carry nothing. A paragraph ends at an end in the
// bytes, or where a line or a paragraph reached its longest.
void dokumentPruefen(QByteArrayView bytes, const QTextDocument& dokument) {
    grenzenPruefen(dokument);
    const QString text = dokument.toPlainText();
    pruefen(dokument.blockCount() <= absatzenden(bytes) + 1 + text.size() / rtfgrenze::Zeilenlaenge,
            "Absätze ohne Absatzende");
    // Between two paragraphs the plain text has a line end, which a paragraph split at the
    // longest line or paragraph adds without a byte of its own.
    pruefen(text.size() - (dokument.blockCount() - 1) <= bytes.size(), "mehr Zeichen als Bytes");
    for (const QChar zeichen : text) {
        pruefen(zeichen == u'\t' || zeichen == u'\n' || zeichen.unicode() >= 0x20,
                "Steuerzeichen im Text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    anwendungBereitstellen();
    const QByteArrayView bytes(daten, static_cast<qsizetype>(groesse));
    const RtfErgebnis ergebnis = zolmira::rtfLesen(bytes);
    pruefen((ergebnis.dokument == nullptr) != ergebnis.fehler.isEmpty(),
            "nicht genau eines von Dokument und Fehler");
    if (!ergebnis.dokument) {
        fehlerPruefen(bytes, ergebnis.fehler);
        if (bytes.size() > rtfgrenze::Eingabe) return 0;
        const auto klartext = zolmira::klartextLesen(QString::fromUtf8(bytes));
        grenzenPruefen(*klartext);
        layoutPruefen(*klartext);
        return 0;
    }
    QTextDocument& dokument = *ergebnis.dokument;
    dokumentPruefen(bytes, dokument);
    const RtfErgebnis nochmal = zolmira::rtfLesen(bytes);
    pruefen(nochmal.dokument && nochmal.dokument->toHtml() == dokument.toHtml(),
            "beim zweiten Lesen ein anderes Dokument");
    layoutPruefen(dokument);
    return 0;
}
