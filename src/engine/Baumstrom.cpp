#include "engine/Baumstrom.h"

#include <algorithm>
#include <cstring>

#include "engine/Laufsteuerung.h"
#include "engine/Stueckrechnung.h"

namespace zolmira {

namespace {

using namespace regeln;

// The block holds this many characters, and kBlock bytes of slack for the copies.
constexpr std::size_t kBlockgroesse = std::size_t{1} << 14;
// A piece of a table or rule this long goes to the turtle as it is, when the block is empty.
constexpr std::size_t kDirekt = std::size_t{1} << 12;
// Characters read and written, after which the stream serves events itself, unless the turtle
// served meanwhile: words whose characters vanish in later passes make little output from
// much work.
constexpr std::size_t kArbeit = GrosserAbschnitt;
// The tables of pieces are built while reading and writing at most this many characters
// together: they stay in the processor's cache, and a rule of millions of characters that
// vanish is read while the stream serves events instead.
constexpr std::size_t kTabellenarbeit = std::size_t{1} << 17;

// The rule of a generator; nothing for every other byte, which a pass keeps or drops.
std::string_view regelVon(const Kurvendefinition& def, unsigned char byte) {
    if (artVon(static_cast<char>(byte)) != Art::Generator) return {};
    return *generatorwort(def, static_cast<char>(byte));
}

}  // namespace

std::unique_ptr<Baumstrom> Baumstrom::fuer(const Kurvendefinition& def, std::int32_t tiefe) {
    // The bytes of the axiom and of the rules of the generators among them, and so on.
    Vorkommen vorkommend;
    std::string offen;
    const auto aufnehmen = [&](std::string_view wort) {
        for (const char zeichen : wort) {
            const auto byte = static_cast<unsigned char>(zeichen);
            if (vorkommend[byte]) continue;
            if (artVon(zeichen) == Art::Argument) return false;
            vorkommend[byte] = true;
            offen.push_back(zeichen);
        }
        return true;
    };
    if (!aufnehmen(def.Axiom)) return nullptr;
    while (!offen.empty()) {
        const auto byte = static_cast<unsigned char>(offen.back());
        offen.pop_back();
        if (!aufnehmen(regelVon(def, byte))) return nullptr;
    }
    return std::unique_ptr<Baumstrom>(new Baumstrom(def, tiefe, vorkommend));
}

Baumstrom::Baumstrom(const Kurvendefinition& def, std::int32_t tiefe, const Vorkommen& vorkommend)
    : regeln_(def), tiefe_(std::max(tiefe, 0)) {
    laengenZaehlen(vorkommend);
    tabellenFuellen(vorkommend);
    fragenVorbereiten(vorkommend);
    block_.assign(kBlockgroesse + kBlock, '\0');
    rahmen_.reserve(static_cast<std::size_t>(tiefe_) + 2);
    rahmen_.push_back({regeln_.Axiom, tiefe_, true});
}

// Each generator's length after k passes from how often each byte stands in its rule.
void Baumstrom::laengenZaehlen(const Vorkommen& vorkommend) {
    std::array<Haeufigkeiten, 256> anzahlen{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (!vorkommend[byte]) continue;
        for (const char zeichen : regelVon(regeln_, static_cast<unsigned char>(byte))) {
            ++anzahlen[byte][static_cast<unsigned char>(zeichen)];
        }
    }
    laengen_.resize(static_cast<std::size_t>(tiefe_) + 1);
    laengen_[0].fill(1);
    for (std::size_t stufe = 1; stufe < laengen_.size(); ++stufe) {
        for (unsigned byte = 0; byte < 256; ++byte) {
            std::size_t laenge = 0;
            switch (artVon(static_cast<char>(byte))) {
                case Art::Generator:
                    for (unsigned teil = 0; teil < 256; ++teil) {
                        laenge = gesaettigteSumme(
                            laenge,
                            gesaettigtesProdukt(anzahlen[byte][teil], laengen_[stufe - 1][teil]));
                    }
                    break;
                case Art::Weglassen:
                    break;
                default:
                    laenge = 1;
            }
            laengen_[stufe][byte] = laenge;
        }
    }
}

// The rules, then the pieces after 2, 3, ... passes while they fit.
void Baumstrom::tabellenFuellen(const Vorkommen& vorkommend) {
    stuecke_.emplace_back().alleFuellen(regeln_);
    Stuecke stuecke;
    std::size_t arbeit = 0;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (!vorkommend[byte]) continue;
        stuecke[byte] = stuecke_[0].stueck(static_cast<unsigned char>(byte));
        arbeit += stuecke[byte].size();
    }
    for (std::int32_t durchgaenge = 2; durchgaenge <= tiefe_; ++durchgaenge) {
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (!vorkommend[byte]) continue;
            arbeit = gesaettigteSumme(arbeit,
                                      stuecke_[0].stueck(static_cast<unsigned char>(byte)).size());
            arbeit =
                gesaettigteSumme(arbeit, laenge(static_cast<unsigned char>(byte), durchgaenge));
        }
        if (arbeit > kTabellenarbeit) break;
        Stuecke naechste;
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (!vorkommend[byte]) continue;
            for (const char teil : stuecke_[0].stueck(static_cast<unsigned char>(byte))) {
                naechste[byte] += stuecke[static_cast<unsigned char>(teil)];
            }
        }
        stuecke = std::move(naechste);
        stuecke_.emplace_back().stueckeFuellen(stuecke);
    }
}

void Baumstrom::fragenVorbereiten(const Vorkommen& vorkommend) {
    const std::vector<std::bitset<256>> berechenbar = berechenbareStuecke(regeln_, tiefe_);
    std::array<std::bitset<256>, 256> regelzeichen{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        for (const char zeichen : regelVon(regeln_, static_cast<unsigned char>(byte))) {
            regelzeichen[byte][static_cast<unsigned char>(zeichen)] = true;
        }
    }
    fragbar_.resize(static_cast<std::size_t>(tiefe_) + 1);
    fragbarDarin_.resize(fragbar_.size());
    for (std::size_t stufe = 1; stufe < fragbar_.size(); ++stufe) {
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (!vorkommend[byte] || artVon(static_cast<char>(byte)) != Art::Generator) continue;
            fragbar_[stufe][byte] =
                berechenbar[stufe][byte] && laengen_[stufe][byte] >= kFragelaenge;
            fragbarDarin_[stufe][byte] =
                fragbar_[stufe][byte] || (regelzeichen[byte] & fragbarDarin_[stufe - 1]).any();
        }
    }
}

std::size_t Baumstrom::gehalten() const {
    std::size_t bytes = block_.capacity() + rahmen_.capacity() * sizeof(Rahmen) +
                        laengen_.capacity() * sizeof(Haeufigkeiten) +
                        (fragbar_.capacity() + fragbarDarin_.capacity()) * sizeof(std::bitset<256>);
    for (const Ersetzungstabelle& tabelle : stuecke_) bytes += tabelle.gehalten();
    for (const Wortstelle& stelle : Wortstellen) bytes += (regeln_.*stelle.wort).capacity();
    return bytes;
}

Wortquelle::Stand Baumstrom::naechster(Wortabschnitt& abschnitt,
                                       const Wortquelle::Zwischendurch& zwischendurch) {
    versatz_ += gegeben_;
    gegeben_ = 0;
    belegt_ = 0;
    direkt_ = {};
    for (;;) {
        const Fortgang fortgang = schritt(zwischendurch);
        if (fortgang == Fortgang::Abgebrochen) return Wortquelle::Stand::Abgebrochen;
        if (fortgang == Fortgang::Abgeben) break;
    }
    const std::string_view zeichen =
        direkt_.empty() ? std::string_view(block_).substr(0, belegt_) : direkt_;
    if (zeichen.empty()) return Wortquelle::Stand::Ende;
    bool abgebrochen = false;
    const bool weiter = folgtNoch(zwischendurch, abgebrochen);
    if (abgebrochen) return Wortquelle::Stand::Abgebrochen;
    abschnitt = {zeichen, zeichen.size(), versatz_, !weiter};
    gegeben_ = zeichen.size();
    return Wortquelle::Stand::Abschnitt;
}

// One move of the walk through the tree: Abgeben when the characters so far go to the turtle
// now, or none are left.
Baumstrom::Fortgang Baumstrom::schritt(const Wortquelle::Zwischendurch& zwischendurch) {
    if (!arbeitZaehlen(zwischendurch)) return Fortgang::Abgebrochen;
    if (rahmen_.empty()) return Fortgang::Abgeben;
    Rahmen& rahmen = rahmen_.back();
    if (rahmen.rest.empty()) {
        rahmen_.pop_back();
        return Fortgang::Weiter;
    }
    if (rahmen.durchgaenge == 0) return zeichenAbgeben(rahmen);
    if (!fragend(rahmen) && static_cast<std::size_t>(rahmen.durchgaenge) <= stuecke_.size()) {
        return tabelleSchreiben(rahmen);
    }
    return einzelnes(rahmen);
}

// Characters that take no more passes: into the block, or as they are when they are many.
Baumstrom::Fortgang Baumstrom::zeichenAbgeben(Rahmen& rahmen) {
    if (belegt_ == 0 && rahmen.rest.size() >= kDirekt) {
        direkt_ = rahmen.rest;
        rahmen.rest = {};
        arbeit_ += direkt_.size();
        return Fortgang::Abgeben;
    }
    const std::size_t anzahl = std::min(rahmen.rest.size(), kBlockgroesse - belegt_);
    std::memcpy(block_.data() + belegt_, rahmen.rest.data(), anzahl);
    belegt_ += anzahl;
    rahmen.rest.remove_prefix(anzahl);
    arbeit_ += anzahl;
    return belegt_ == kBlockgroesse ? Fortgang::Abgeben : Fortgang::Weiter;
}

// The pieces of the frame's characters from the table of its passes, as many as fit into the
// block. A piece longer than the block goes on by itself.
Baumstrom::Fortgang Baumstrom::tabelleSchreiben(Rahmen& rahmen) {
    const Ersetzungstabelle& tabelle = stuecke_[static_cast<std::size_t>(rahmen.durchgaenge) - 1];
    const std::size_t bis = std::min(rahmen.rest.size(), kBlockgroesse);
    const auto geschrieben = tabelle.schreiben(rahmen.rest.data(), 0, bis, block_.data() + belegt_,
                                               block_.data() + kBlockgroesse);
    const auto ende = static_cast<std::size_t>(geschrieben.ende - block_.data());
    arbeit_ += geschrieben.bis + (ende - belegt_);
    belegt_ = ende;
    rahmen.rest.remove_prefix(geschrieben.bis);
    if (geschrieben.bis == bis)
        return belegt_ == kBlockgroesse ? Fortgang::Abgeben : Fortgang::Weiter;
    if (belegt_ > 0) return Fortgang::Abgeben;  // the next piece has no room left
    const auto symbol = static_cast<unsigned char>(rahmen.rest.front());
    rahmen.rest.remove_prefix(1);
    rahmen_.push_back({tabelle.stueck(symbol), 0, false});
    return Fortgang::Weiter;
}

// The frame's next character on its own: a piece to ask about, or one to descend into.
Baumstrom::Fortgang Baumstrom::einzelnes(Rahmen& rahmen) {
    const char symbol = rahmen.rest.front();
    const auto byte = static_cast<unsigned char>(symbol);
    const std::int32_t durchgaenge = rahmen.durchgaenge;
    const auto stufe = static_cast<std::size_t>(durchgaenge);
    const bool fragen = fragend(rahmen);
    if (fragen && fragbar_[stufe][byte]) {
        // The turtle must have walked everything before the piece.
        if (belegt_ > 0) return Fortgang::Abgeben;
        rahmen.rest.remove_prefix(1);
        ++arbeit_;
        switch (pruefer_->pruefen({symbol, durchgaenge, laenge(byte, durchgaenge), regeln_})) {
            case Stueckurteil::Ausgelassen:
                versatz_ += laenge(byte, durchgaenge);
                return Fortgang::Weiter;
            case Stueckurteil::Zerlegen:
                rahmen_.push_back({stuecke_[0].stueck(byte), durchgaenge - 1, true});
                return Fortgang::Weiter;
            case Stueckurteil::Nie:
                pruefer_ = nullptr;
                break;
            case Stueckurteil::Ganz:
                break;
        }
        ganzSchreiben(byte, durchgaenge);
        return Fortgang::Weiter;
    }
    rahmen.rest.remove_prefix(1);
    ++arbeit_;
    switch (artVon(symbol)) {
        case Art::Weglassen:
            break;
        case Art::Generator:
            if (fragen && fragbarDarin_[stufe][byte]) {
                rahmen_.push_back({stuecke_[0].stueck(byte), durchgaenge - 1, true});
            } else {
                ganzSchreiben(byte, durchgaenge);
            }
            break;
        default:  // the character itself, whatever the passes
            rahmen_.push_back({stuecke_[0].stueck(byte), 0, false});
    }
    return Fortgang::Weiter;
}

// All of the symbol's piece, asking nothing of its parts.
void Baumstrom::ganzSchreiben(unsigned char symbol, std::int32_t durchgaenge) {
    if (static_cast<std::size_t>(durchgaenge) <= stuecke_.size()) {
        rahmen_.push_back(
            {stuecke_[static_cast<std::size_t>(durchgaenge) - 1].stueck(symbol), 0, false});
    } else {
        rahmen_.push_back({stuecke_[0].stueck(symbol), durchgaenge - 1, false});
    }
}

// Drops from the frames what makes no characters; true when a character follows.
bool Baumstrom::folgtNoch(const Wortquelle::Zwischendurch& zwischendurch, bool& abgebrochen) {
    while (!rahmen_.empty()) {
        Rahmen& rahmen = rahmen_.back();
        while (rahmen.durchgaenge > 0 && !rahmen.rest.empty() &&
               laenge(static_cast<unsigned char>(rahmen.rest.front()), rahmen.durchgaenge) == 0) {
            rahmen.rest.remove_prefix(1);
            ++arbeit_;
            if (!arbeitZaehlen(zwischendurch)) {
                abgebrochen = true;
                return false;
            }
        }
        if (!rahmen.rest.empty()) return true;
        rahmen_.pop_back();
    }
    return false;
}

bool Baumstrom::arbeitZaehlen(const Wortquelle::Zwischendurch& zwischendurch) {
    if (arbeit_ < kArbeit) return true;
    arbeit_ = 0;
    return zwischendurch();
}

}  // namespace zolmira
