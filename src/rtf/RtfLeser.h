#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

class QTextDocument;

namespace zolmira {

// Bounds that keep any input harmless: larger or deeper input is refused, longer tables and
// documents are cut off (after a number of paragraphs, or of pixels of height), long lines and
// paragraphs are split, formats beyond a number of runs are merged. Reading and laying out
// take time linear in the input's size.
namespace rtfgrenze {
// Bytes of input.
inline constexpr qsizetype Eingabe = 4 * 1024 * 1024;
// Groups open at the same time.
inline constexpr int Verschachtelung = 1000;
// Entries of the font table and of the colour table; further ones are ignored.
inline constexpr int Tabelleneintraege = 4096;
// Paragraphs of the document; the rest of the text is left out.
inline constexpr int Absaetze = 20000;
// Characters of a line (up to a line break) and of a paragraph: a line or a paragraph that
// would be longer goes on in a new paragraph. The viewer lays out a paragraph in one piece,
// in time that grows faster than its length.
inline constexpr int Zeilenlaenge = 2048;
inline constexpr int Absatzlaenge = 65536;
// Runs of one character format in a paragraph and in the whole document; beyond them, text
// takes the format of the run before it. A run costs the layout as much as a hundred
// characters, and the viewer lays out up to 200,000 characters between two servings.
inline constexpr int FormatstueckeJeAbsatz = 512;
inline constexpr int Formatstuecke = 16384;
// Pixels of height: Qt never finishes laying out a document taller than 2^23 pixels. The
// reader estimates from above how tall each character, line and paragraph can make the
// document in the viewer, and the document ends before the estimate passes this.
inline constexpr double Hoehe = 4'000'000;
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

// Plain text as a document, within the same bounds: the text ends after as many paragraphs as
// rich text may have or at the height bound, and a longer line or paragraph goes on in a new
// paragraph.
std::unique_ptr<QTextDocument> klartextLesen(const QString& text);

}  // namespace zolmira
