#include "bildausgabe/PngKodierer.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include "engine/Fehler.h"
#include "leinwand/Leinwand.h"

namespace zolmira {

namespace {

// A canvas pixel without its fourth byte: 0x00RRGGBB.
std::uint32_t rgb(std::uint32_t pixel) { return pixel & 0xFFFFFF; }

// The colours of a picture of at most 256 of them, in the order they first appear, and each
// colour's index: an open-addressed table of twice as many slots as colours, so that a
// lookup finds its colour after a step or two.
class Farbtafel {
  public:
    static constexpr std::size_t kHoechstens = 256;

    // Nothing when the canvas has more than 256 colours.
    static std::optional<Farbtafel> aus(const Leinwand& leinwand) {
        Farbtafel tafel;
        const std::uint32_t* pixel = leinwand.daten();
        const std::size_t anzahl = static_cast<std::size_t>(leinwand.breite()) * leinwand.hoehe();
        // A line drawing is long runs of one colour: a pixel like the one before needs no lookup.
        std::optional<std::uint32_t> vorige;
        for (std::size_t i = 0; i < anzahl; ++i) {
            const std::uint32_t farbe = rgb(pixel[i]);
            if (farbe == vorige) continue;
            vorige = farbe;
            if (!tafel.aufnehmen(farbe)) return std::nullopt;
        }
        return tafel;
    }

    const std::vector<std::uint32_t>& farben() const { return farben_; }

    // The index of a colour of the table.
    std::uint8_t index(std::uint32_t farbe) const { return indizes_[platz(farbe)]; }

  private:
    static constexpr std::size_t kPlaetze = 2 * kHoechstens;
    static constexpr std::uint16_t kFrei = 0xFFFF;

    Farbtafel() { plaetze_.fill(kFrei); }

    // The slot that holds the colour, or the free slot where it belongs.
    std::size_t platz(std::uint32_t farbe) const {
        std::size_t i = (farbe * 2654435761u) >> 23;  // the top 9 bits: 0 to 511
        while (plaetze_[i] != kFrei && farben_[plaetze_[i]] != farbe) i = (i + 1) % kPlaetze;
        return i;
    }

    // False when the colour would be the 257th.
    bool aufnehmen(std::uint32_t farbe) {
        const std::size_t i = platz(farbe);
        if (plaetze_[i] != kFrei) return true;
        if (farben_.size() == kHoechstens) return false;
        plaetze_[i] = static_cast<std::uint16_t>(farben_.size());
        indizes_[i] = static_cast<std::uint8_t>(farben_.size());
        farben_.push_back(farbe);
        return true;
    }

    std::array<std::uint16_t, kPlaetze> plaetze_;  // a slot's colour, as its place in farben_
    std::array<std::uint8_t, kPlaetze> indizes_{};
    std::vector<std::uint32_t> farben_;
};

// The fewest bits per pixel that PNG allows for that many palette indices.
int bittiefe(std::size_t farben) {
    if (farben <= 2) return 1;
    if (farben <= 4) return 2;
    if (farben <= 16) return 4;
    return 8;
}

std::vector<png_color> palette(const Farbtafel& tafel) {
    std::vector<png_color> eintraege;
    for (const std::uint32_t farbe : tafel.farben()) {
        eintraege.push_back({static_cast<png_byte>(farbe >> 16), static_cast<png_byte>(farbe >> 8),
                             static_cast<png_byte>(farbe)});
    }
    return eintraege;
}

// A row of the canvas as one palette index a byte; libpng packs them to the bit depth.
void alsIndizes(const std::uint32_t* pixel, std::int32_t breite, const Farbtafel& tafel,
                png_byte* zeile) {
    std::uint32_t vorige = rgb(pixel[0]);
    png_byte index = tafel.index(vorige);
    for (std::int32_t x = 0; x < breite; ++x) {
        const std::uint32_t farbe = rgb(pixel[x]);
        if (farbe != vorige) {
            vorige = farbe;
            index = tafel.index(farbe);
        }
        zeile[x] = index;
    }
}

// A row of the canvas as red, green and blue bytes.
void alsRgb(const std::uint32_t* pixel, std::int32_t breite, png_byte* zeile) {
    for (std::int32_t x = 0; x < breite; ++x) {
        *zeile++ = static_cast<png_byte>(pixel[x] >> 16);
        *zeile++ = static_cast<png_byte>(pixel[x] >> 8);
        *zeile++ = static_cast<png_byte>(pixel[x]);
    }
}

// Where libpng's output goes. The callback must not throw through libpng's C frames: it notes
// a lack of memory and fails the write, which is raised again once libpng has returned.
struct Ausgabe {
    std::string bytes;
    bool speicherFehlte = false;
};

void ausgabeSchreiben(png_structp png, png_bytep daten, png_size_t laenge) {
    auto* ausgabe = static_cast<Ausgabe*>(png_get_io_ptr(png));
    try {
        ausgabe->bytes.append(reinterpret_cast<const char*>(daten), laenge);
        return;
    } catch (const std::bad_alloc&) {
        ausgabe->speicherFehlte = true;
    }
    png_error(png, "Zu wenig Arbeitsspeicher");
}

void ausgabeLeeren(png_structp) {}

// libpng prints its errors and warnings to the standard error; the program reports its own.
[[noreturn]] void stillScheitern(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void stillWarnen(png_structp, png_const_charp) {}

// What one encoding needs besides libpng's own state, made before libpng is called: nothing
// that needs destroying may live in the frame that libpng's errors jump back to.
struct Kodierauftrag {
    const Leinwand& leinwand;
    const Farbtafel* tafel;  // null: 8-bit RGB
    const std::vector<png_color>& palette;
    png_byte* zeile;  // room for one row
};

void kopfSchreiben(png_structp png, png_infop info, const Kodierauftrag& auftrag) {
    const auto breite = static_cast<png_uint_32>(auftrag.leinwand.breite());
    const auto hoehe = static_cast<png_uint_32>(auftrag.leinwand.hoehe());
    if (auftrag.tafel != nullptr) {
        png_set_IHDR(png, info, breite, hoehe, bittiefe(auftrag.palette.size()),
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, auftrag.palette.data(), static_cast<int>(auftrag.palette.size()));
    } else {
        png_set_IHDR(png, info, breite, hoehe, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    if (auftrag.tafel != nullptr) png_set_packing(png);
}

// False when libpng failed. The only frame that libpng's errors jump back to.
bool kodieren(png_structp png, png_infop info, const Kodierauftrag& auftrag) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    kopfSchreiben(png, info, auftrag);
    const std::int32_t breite = auftrag.leinwand.breite();
    for (std::int32_t y = 0; y < auftrag.leinwand.hoehe(); ++y) {
        const std::uint32_t* pixel = auftrag.leinwand.daten() +
                                     static_cast<std::size_t>(y) * static_cast<std::size_t>(breite);
        if (auftrag.tafel != nullptr) {
            alsIndizes(pixel, breite, *auftrag.tafel, auftrag.zeile);
        } else {
            alsRgb(pixel, breite, auftrag.zeile);
        }
        png_write_row(png, auftrag.zeile);
    }
    png_write_end(png, info);
    return true;
}

// libpng's write state for one encoding, released on every way out.
class Schreibzustand {
  public:
    Schreibzustand()
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stillScheitern,
                                       stillWarnen)) {
        if (png_ == nullptr) throw std::bad_alloc();
        info_ = png_create_info_struct(png_);
        if (info_ == nullptr) {
            png_destroy_write_struct(&png_, nullptr);
            throw std::bad_alloc();
        }
    }
    ~Schreibzustand() { png_destroy_write_struct(&png_, &info_); }
    Schreibzustand(const Schreibzustand&) = delete;
    Schreibzustand& operator=(const Schreibzustand&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_;
    png_infop info_ = nullptr;
};

}  // namespace

std::string alsPngKodieren(const Leinwand& leinwand) {
    // libpng refuses a picture without pixels; so did the writer before it.
    if (leinwand.breite() <= 0 || leinwand.hoehe() <= 0) throw Fehler("Stream-Schreibfehler");
    const std::optional<Farbtafel> tafel = Farbtafel::aus(leinwand);
    const std::vector<png_color> eintraege = tafel ? palette(*tafel) : std::vector<png_color>();
    std::vector<png_byte> zeile(static_cast<std::size_t>(leinwand.breite()) * (tafel ? 1 : 3));
    Ausgabe ausgabe;
    Schreibzustand zustand;
    png_set_write_fn(zustand.png(), &ausgabe, ausgabeSchreiben, ausgabeLeeren);
    const Kodierauftrag auftrag{leinwand, tafel ? &*tafel : nullptr, eintraege, zeile.data()};
    if (kodieren(zustand.png(), zustand.info(), auftrag)) return std::move(ausgabe.bytes);
    if (ausgabe.speicherFehlte) throw std::bad_alloc();
    throw Fehler("Stream-Schreibfehler");
}

}  // namespace zolmira
