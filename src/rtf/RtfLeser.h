#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

class QTextDocument;

namespace zolmira {

// Bounds that keep any input harmless: larger or deeper input is refused, longer tables and
// documents are cut off. Reading takes time linear in the input's size.
namespace rtfgrenze {
// Bytes of input.
inline constexpr qsizetype Eingabe = 4 * 1024 * 1024;
// Groups open at the same time.
inline constexpr int Verschachtelung = 1000;
// Entries of the font table and of the colour table; further ones are ignored.
inline constexpr int Tabelleneintraege = 4096;
// Paragraphs of the document; the rest of the text is left out.
inline constexpr int Absaetze = 20000;
}  // namespace rtfgrenze

// The result of reading: the document, or no document and the reason in German.
struct RtfErgebnis {
    std::unique_ptr<QTextDocument> dokument;
    QString fehler;
};

// Reads rich text (RTF) into a new document, without any widget: groups, paragraphs and line
// breaks, tabs, bold, italic, underline, strike-through, font sizes, fonts and colours from
// their tables, alignment, indents and spacing, the bullets that word processors write for
// older readers, \'hh in Windows-1252 and \uN with its fallback characters. Pictures and
// destinations it does not know are skipped. Input that does not begin with "{\rtf" is no
// rich text and yields an error.
RtfErgebnis rtfLesen(QByteArrayView daten);

}  // namespace zolmira
