#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Kurvendefinition.h"
#include "engine/Wortquelle.h"

namespace zolmira {

class Baumstrom;

// A run without the word display rewrites and walks together below this depth; from it on the
// word is stored, pass by pass, as rewriting serves events after every 40th pass.
inline constexpr std::int32_t StromTiefe = 40;

// The word of a definition after its passes, made while the turtle walks it and never held
// whole. The characters reach the turtle in exactly the order of the stored word. A word
// without argument signs, where every character is rewritten on its own, is walked as the
// tree of its pieces (Baumstrom), which can pass by pieces that a Stueckpruefer leaves out.
// Otherwise each pass is a level that rewrites the characters of the level below as the one
// above asks for them, depth first, holding a small block per level; an argument sign reads
// its two characters across the blocks. The axiom and the generators are copied when the
// stream is made: commands served during the walk do not change its word.
class Wortstrom final : public Wortquelle {
  public:
    // tiefe passes; none for 0 or less. tiefe < StromTiefe.
    Wortstrom(const Kurvendefinition& def, std::int32_t tiefe);
    ~Wortstrom() override;
    Wortstrom(const Wortstrom&) = delete;
    Wortstrom& operator=(const Wortstrom&) = delete;

    // Raises Fehler("Fehler bei Bereichsprüfung") when a pass would meet an argument sign
    // without its two characters behind it, before anything is drawn, as rewriting the stored
    // word raises it: from the last two characters of every word before the last pass, read
    // from the end. Returns false when the run was abandoned at a serving meanwhile.
    bool argumentePruefen(const Zwischendurch& zwischendurch);

    Stand naechster(Wortabschnitt& abschnitt, const Zwischendurch& zwischendurch) override;
    void bedient() override;
    void stueckpruefungSetzen(Stueckpruefer* pruefer) override;
    // The stream holds its copies, its blocks or tables and its cursors, whatever the length
    // of the word.
    std::size_t wortlaenge() const override;
    std::size_t gehalten() const override;

  private:
    struct Innen;
    // One of them: the tree of a word without argument signs, or the levels.
    std::unique_ptr<Baumstrom> baum_;
    std::unique_ptr<Innen> innen_;
};

}  // namespace zolmira
