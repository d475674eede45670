#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Farbe.h"

namespace zolmira {

// How a small picture of a definition file looks, besides the file itself: its size, its
// colours and whether leaves are drawn. A change of any of them is another picture.
struct Vorschauart {
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    Farbe linie = 0;
    Farbe hintergrund = 0;
    bool blaetter = false;

    bool operator==(const Vorschauart&) const = default;
};

// The name under which the picture of the file is kept: a hash of the file's path, size and
// modification time and of the picture's look, 16 hex digits and ".png". A changed file gets
// another name, so a picture kept for its old contents is never found again. Empty when the
// file cannot be examined (missing, no access).
std::optional<std::string> vorschauschluessel(const std::filesystem::path& datei,
                                              const Vorschauart& art);

// A folder of pictures kept on disk under their names. It only saves time: a picture that is
// not there or cannot be read is missing, and a picture that cannot be written (no folder,
// no rights, a full disk) is left out without a word. Without a folder (an empty path) nothing
// is kept.
class Vorschauablage {
  public:
    explicit Vorschauablage(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}

    const std::filesystem::path& ordner() const { return ordner_; }
    std::optional<std::string> lesen(const std::string& schluessel) const;
    // Written under a name of its own and then renamed, so that a reader, in this or another
    // process, finds the whole picture or none.
    void ablegen(const std::string& schluessel, std::string_view bytes) const;

  private:
    std::filesystem::path ordner_;
};

}  // namespace zolmira
