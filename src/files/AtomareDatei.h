#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string_view>

namespace zolmira {

// A file that replaces its target only once it is complete: the bytes go to a temporary file
// in the target's folder, which is flushed to disk and then renamed over the target. Until
// abschliessen() has succeeded the old file stays as it was; on every way out without it the
// temporary file is removed. A character device such as /dev/null is written straight, since
// nothing can be renamed over it; a pipe or a socket is refused as a file that cannot be
// created.
//
// Errors are those of the definition files: a file that cannot be created raises
// "Datei "%s" kann nicht erstellt werden. %s", a write that fails "Stream-Schreibfehler".
class AtomareDatei {
  public:
    explicit AtomareDatei(const std::filesystem::path& ziel);
    ~AtomareDatei();
    AtomareDatei(const AtomareDatei&) = delete;
    AtomareDatei& operator=(const AtomareDatei&) = delete;

    // The bytes of the new file; a failed write shows as the stream's bad state.
    std::ostream& strom();
    void schreiben(std::string_view bytes);
    // Flushes, closes and renames; the target holds the new bytes afterwards.
    void abschliessen();

  private:
    struct Zustand;
    std::unique_ptr<Zustand> zustand_;
};

}  // namespace zolmira
