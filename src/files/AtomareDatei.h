#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string_view>

namespace zolmira {

// A file that replaces its target only once it is complete: the bytes go to a temporary file
// in the target's folder, which is flushed to disk and then renamed over the target, and the
// folder is flushed so that the new name survives a power cut. Until abschliessen() has
// succeeded the old file stays as it was; on every way out without it the temporary file is
// removed.
//
// On Linux the temporary file has no name until it is complete, so a killed process leaves
// nothing behind. Where the file system cannot do that, it gets a name of fixed length that
// marks the target and the process (vorlaeufigerName); each later save of that target removes
// those whose process is gone.
//
// A link is followed, also when its target does not exist yet: the link stays and the file it
// names gets the bytes. A writable file in a folder that is not writable is written in place;
// when that fails, or abschliessen() is never reached, its old bytes are put back. A
// character device such as /dev/null is written straight, since nothing can be renamed over
// it; a pipe or a socket is refused as a file that cannot be created.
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

// A name for a temporary file of the process beside the target: hidden, and made of a hash of
// the target's name, the process and a number, so that its length does not depend on the
// target's and a later save of the target finds it.
std::filesystem::path vorlaeufigerName(const std::filesystem::path& ziel, pid_t prozess,
                                       unsigned nummer);

}  // namespace zolmira
