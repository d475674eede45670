#include "engine/Wortstrom.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Baumstrom.h"
#include "engine/Ersetzungstabelle.h"
#include "engine/Fehler.h"
#include "engine/Laufsteuerung.h"

namespace zolmira {

namespace {

using namespace regeln;

// A level's block holds this many characters, and kBlock bytes of slack for the copies.
constexpr std::size_t kBlockgroesse = std::size_t{1} << 14;
// Characters read at all levels, after which the stream serves events itself, unless the
// turtle served meanwhile: words whose characters vanish in later passes make little output
// from much work.
constexpr std::size_t kArbeit = GrosserAbschnitt;

// One word of the rewriting, read forward: level 0 is the axiom, level k the word after k
// passes. [lesen, ende) of the block are the characters that the level above has not read.
struct Ebene {
    std::string block;
    // What the characters of the level below append.
    const Ersetzungstabelle* tabelle = nullptr;
    std::size_t lesen = 0;
    std::size_t ende = 0;
    // No character of the word comes after ende.
    bool erschoepft = false;
    // What a character appends and did not fit into the block.
    std::string_view rest;
    std::array<char, kArgumentlaenge> argument{};  // a sign's piece, when the rest is one

    std::size_t verfuegbar() const { return ende - lesen; }
    std::string_view ungelesen() const {
        return std::string_view(block).substr(lesen, ende - lesen);
    }
};

// One word of the rewriting, read backward from its end. For a level above 0: the piece of
// the character last read, still to be handed out from its end, and the (up to) two
// characters of the level below that follow that character, which an argument sign copies.
struct Rueckwaerts {
    std::size_t position = 0;  // level 0: the characters of the axiom not read yet
    std::string_view rest;
    std::array<char, kArgumentlaenge> argument{};
    std::array<char, 2> danach{};
    std::size_t bekannt = 0;  // how many of danach there are
};

enum class Gelesen { Zeichen, Anfang, Abgebrochen };

}  // namespace

struct Wortstrom::Innen {
    Innen(const Kurvendefinition& def, std::int32_t tiefe)
        : durchlaeufe(static_cast<std::size_t>(std::max(tiefe, 0))) {
        tabelle.alleFuellen(def);
        ebenen.resize(durchlaeufe + 1);
        ebenen[0].block = def.Axiom;
        ebenen[0].ende = def.Axiom.size();
        ebenen[0].erschoepft = true;
        for (std::size_t stufe = 1; stufe < ebenen.size(); ++stufe) {
            ebenen[stufe].block.assign(kBlockgroesse + kBlock, '\0');
            ebenen[stufe].tabelle = &tabelle;
        }
    }

    // Fills the block of level stufe from the level below: afterwards it holds at least three
    // unread characters or the rest of the word. Returns false when the run was abandoned at
    // a serving.
    bool nachfuellen(std::size_t stufe, const Zwischendurch& zwischendurch) {
        Ebene& ebene = ebenen[stufe];
        Ebene& unten = ebenen[stufe - 1];
        std::memmove(ebene.block.data(), ebene.block.data() + ebene.lesen, ebene.verfuegbar());
        ebene.ende -= ebene.lesen;
        ebene.lesen = 0;
        while (ebene.ende < kBlockgroesse && !ebene.erschoepft) {
            if (!ebene.rest.empty()) {
                restSchreiben(ebene);
                continue;
            }
            if (unten.verfuegbar() < kArgumentlaenge && !unten.erschoepft) {
                if (!nachfuellen(stufe - 1, zwischendurch)) return false;
                continue;
            }
            if (unten.verfuegbar() == 0) {
                ebene.erschoepft = true;
                break;
            }
            schreiben(ebene, unten);
            if (!arbeitZaehlen(zwischendurch)) return false;
        }
        return true;
    }

    // Rewrites characters of the level below into the block: all but the last two, which wait
    // for the characters behind them, unless the word ends there. A piece that does not fit
    // into the room left goes in as a rest. Counts the characters read.
    void schreiben(Ebene& ebene, Ebene& unten) {
        std::size_t bis = unten.ende;
        if (unten.erschoepft) {
            // argumentePruefen has raised this before anything was drawn.
            if (fehlendesArgument(unten.ungelesen()) != unten.verfuegbar()) {
                throw Fehler(fehlertext::Bereichspruefung);
            }
        } else {
            bis -= kArgumentlaenge - 1;
        }
        const auto geschrieben = ebene.tabelle->schreiben(unten.block.data(), unten.lesen, bis,
                                                          ebene.block.data() + ebene.ende,
                                                          ebene.block.data() + kBlockgroesse);
        if (geschrieben.bis == unten.lesen) {
            restBeginnen(ebene, unten);
            return;
        }
        arbeit += geschrieben.bis - unten.lesen;
        unten.lesen = geschrieben.bis;
        geschriebenBis(ebene, static_cast<std::size_t>(geschrieben.ende - ebene.block.data()));
    }

    void geschriebenBis(Ebene& ebene, std::size_t ende) { ebene.ende = ende; }

    void restBeginnen(Ebene& ebene, Ebene& unten) {
        const char* zeichen = unten.block.data() + unten.lesen;
        if (artVon(*zeichen) == Art::Argument) {
            std::memcpy(ebene.argument.data(), zeichen, kArgumentlaenge);
            ebene.rest = std::string_view(ebene.argument.data(), kArgumentlaenge);
        } else {
            ebene.rest = ebene.tabelle->stueck(static_cast<unsigned char>(*zeichen));
        }
        ++unten.lesen;
        ++arbeit;
    }

    void restSchreiben(Ebene& ebene) {
        const std::size_t anzahl = std::min(ebene.rest.size(), kBlockgroesse - ebene.ende);
        std::memcpy(ebene.block.data() + ebene.ende, ebene.rest.data(), anzahl);
        geschriebenBis(ebene, ebene.ende + anzahl);
        ebene.rest.remove_prefix(anzahl);
    }

    bool arbeitZaehlen(const Zwischendurch& zwischendurch) {
        if (arbeit < kArbeit) return true;
        arbeit = 0;
        return zwischendurch();
    }

    // The character before the ones read so far of level stufe, read backward.
    Gelesen rueckwaertsLesen(std::vector<Rueckwaerts>& kette, std::size_t stufe, char& zeichen,
                             const Zwischendurch& zwischendurch) {
        Rueckwaerts& ebene = kette[stufe];
        if (stufe == 0) {
            if (ebene.position == 0) return Gelesen::Anfang;
            zeichen = ebenen[0].block[--ebene.position];
            return Gelesen::Zeichen;
        }
        while (ebene.rest.empty()) {
            char unten = 0;
            const Gelesen gelesen = rueckwaertsLesen(kette, stufe - 1, unten, zwischendurch);
            if (gelesen != Gelesen::Zeichen) return gelesen;
            ebene.rest = stueckVon(ebene, unten);
            ebene.danach = {unten, ebene.danach[0]};
            ebene.bekannt = std::min<std::size_t>(ebene.bekannt + 1, 2);
            ++arbeit;
            if (!arbeitZaehlen(zwischendurch)) return Gelesen::Abgebrochen;
        }
        zeichen = ebene.rest.back();
        ebene.rest.remove_suffix(1);
        return Gelesen::Zeichen;
    }

    // What the character appends that stands before the ones read so far.
    std::string_view stueckVon(Rueckwaerts& ebene, char zeichen) const {
        if (artVon(zeichen) != Art::Argument) {
            return tabelle.stueck(static_cast<unsigned char>(zeichen));
        }
        // The level below was tested before this one: a sign there has its two characters.
        if (ebene.bekannt < 2) throw Fehler(fehlertext::Bereichspruefung);
        ebene.argument = {zeichen, ebene.danach[0], ebene.danach[1]};
        return std::string_view(ebene.argument.data(), kArgumentlaenge);
    }

    std::size_t durchlaeufe;
    regeln::Ersetzungstabelle tabelle;
    std::vector<Ebene> ebenen;
    std::size_t arbeit = 0;
    std::size_t versatz = 0;
    std::size_t gegeben = 0;  // the characters of the last piece, which the turtle walked
};

Wortstrom::Wortstrom(const Kurvendefinition& def, std::int32_t tiefe)
    : baum_(Baumstrom::fuer(def, tiefe)) {
    if (!baum_) innen_ = std::make_unique<Innen>(def, tiefe);
}

Wortstrom::~Wortstrom() = default;

bool Wortstrom::argumentePruefen(const Zwischendurch& zwischendurch) {
    if (baum_) return true;
    for (std::size_t stufe = 0; stufe < innen_->durchlaeufe; ++stufe) {
        std::vector<Rueckwaerts> kette(stufe + 1);
        kette[0].position = innen_->ebenen[0].ende;
        for (int letzte = 0; letzte < 2; ++letzte) {
            char zeichen = 0;
            const Gelesen gelesen = innen_->rueckwaertsLesen(kette, stufe, zeichen, zwischendurch);
            if (gelesen == Gelesen::Abgebrochen) return false;
            if (gelesen == Gelesen::Anfang) break;
            if (artVon(zeichen) == Art::Argument) throw Fehler(fehlertext::Bereichspruefung);
        }
    }
    return true;
}

Wortquelle::Stand Wortstrom::naechster(Wortabschnitt& abschnitt,
                                       const Zwischendurch& zwischendurch) {
    if (baum_) return baum_->naechster(abschnitt, zwischendurch);
    Innen& innen = *innen_;
    Ebene& oben = innen.ebenen.back();
    oben.lesen += innen.gegeben;
    innen.gegeben = 0;
    if (oben.verfuegbar() < kArgumentlaenge && !oben.erschoepft &&
        !innen.nachfuellen(innen.ebenen.size() - 1, zwischendurch)) {
        return Stand::Abgebrochen;
    }
    if (oben.verfuegbar() == 0) return Stand::Ende;
    const std::size_t anzahl =
        oben.erschoepft ? oben.verfuegbar() : oben.verfuegbar() - (kArgumentlaenge - 1);
    abschnitt = {oben.ungelesen(), anzahl, innen.versatz, oben.erschoepft};
    innen.versatz += anzahl;
    innen.gegeben = anzahl;
    return Stand::Abschnitt;
}

void Wortstrom::bedient() {
    if (baum_) {
        baum_->bedient();
    } else {
        innen_->arbeit = 0;
    }
}

void Wortstrom::stueckpruefungSetzen(Stueckpruefer* pruefer) {
    if (baum_) baum_->stueckpruefungSetzen(pruefer);
}

std::size_t Wortstrom::wortlaenge() const { return gehalten(); }

std::size_t Wortstrom::gehalten() const {
    if (baum_) return baum_->gehalten();
    std::size_t bytes = 0;
    for (const Ebene& ebene : innen_->ebenen) bytes += ebene.block.capacity();
    return bytes;
}

}  // namespace zolmira
