#include "files/AtomareDatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <streambuf>
#include <string>

#include "engine/Fehler.h"
#include "files/Dateizugriff.h"

namespace zolmira {

namespace {

namespace fs = std::filesystem;

// A short count is no error for write(); the rest is tried again, and only a write that
// makes no progress is one (on a full disk: ENOSPC, or 0 bytes).
bool allesSchreiben(int datei, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t geschrieben = ::write(datei, bytes.data(), bytes.size());
        if (geschrieben < 0 && errno == EINTR) continue;
        if (geschrieben <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return true;
}

// A buffered stream onto a file descriptor; it does not own the descriptor.
class Deskriptorpuffer : public std::streambuf {
  public:
    explicit Deskriptorpuffer(int datei) : datei_(datei) {
        setp(puffer_.data(), puffer_.data() + puffer_.size());
    }

  protected:
    int_type overflow(int_type zeichen) override {
        if (!leeren()) return traits_type::eof();
        if (traits_type::eq_int_type(zeichen, traits_type::eof()))
            return traits_type::not_eof(zeichen);
        *pptr() = traits_type::to_char_type(zeichen);
        pbump(1);
        return zeichen;
    }
    int sync() override { return leeren() ? 0 : -1; }

  private:
    bool leeren() {
        const std::string_view inhalt(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(puffer_.data(), puffer_.data() + puffer_.size());
        return allesSchreiben(datei_, inhalt);
    }

    int datei_;
    std::array<char, 65536> puffer_;
};

// A name beside the target that no other writer of this process or another one uses.
fs::path vorlaeufigerName(const fs::path& ziel, int versuch) {
    static std::atomic<unsigned> zaehler{0};
    return fs::path(ziel).concat(".tmp-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(zaehler++) + "-" + std::to_string(versuch));
}

// What is written: a link is followed, so that the link stays and its file gets the bytes.
fs::path aufgeloestesZiel(const fs::path& ziel) {
    std::error_code fehler;
    if (!fs::is_symlink(ziel, fehler)) return ziel;
    const fs::path aufgeloest = fs::weakly_canonical(ziel, fehler);
    return fehler ? ziel : aufgeloest;
}

}  // namespace

struct AtomareDatei::Zustand {
    explicit Zustand(const fs::path& ziel)
        : ziel(ziel), schreibziel(aufgeloestesZiel(ziel)), datei(oeffnen()), puffer(datei) {}
    ~Zustand() {
        if (datei >= 0) ::close(datei);
        if (!fertig && !vorlaeufig.empty()) ::unlink(vorlaeufig.c_str());
    }

    fs::path ziel;         // as the caller named it, for the messages
    fs::path schreibziel;  // the file that holds the bytes in the end
    fs::path vorlaeufig;   // empty while the target is written straight
    int datei;
    Deskriptorpuffer puffer;
    std::ostream strom{&puffer};
    bool fertig = false;

  private:
    int oeffnen();
    int vorlaeufigOeffnen(const struct stat* vorhanden);
    int geraetOeffnen();
};

int AtomareDatei::Zustand::oeffnen() {
    struct stat vorhanden {};
    const bool gibtEs = ::stat(schreibziel.c_str(), &vorhanden) == 0;
    if (gibtEs && S_ISDIR(vorhanden.st_mode)) throw erstellenFehler(ziel, EISDIR);
    // A write-protected file stays protected, as if it were written in place.
    if (gibtEs && ::access(schreibziel.c_str(), W_OK) != 0) throw erstellenFehler(ziel, errno);
    if (!gibtEs || S_ISREG(vorhanden.st_mode))
        return vorlaeufigOeffnen(gibtEs ? &vorhanden : nullptr);
    return geraetOeffnen();
}

// A character device such as /dev/null is written straight. A pipe or a socket is refused:
// opening a pipe would wait for its reader, forever if none comes. The kind is checked on the
// open descriptor, which O_NONBLOCK keeps from waiting.
int AtomareDatei::Zustand::geraetOeffnen() {
    const int geraet = ::open(schreibziel.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (geraet < 0) throw erstellenFehler(ziel, errno);
    struct stat art {};
    if (::fstat(geraet, &art) != 0 || !S_ISCHR(art.st_mode) ||
        ::fcntl(geraet, F_SETFL, ::fcntl(geraet, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(geraet);
        throw erstellenFehler(ziel, ENXIO);
    }
    return geraet;
}

int AtomareDatei::Zustand::vorlaeufigOeffnen(const struct stat* vorhanden) {
    for (int versuch = 0;; ++versuch) {
        vorlaeufig = vorlaeufigerName(schreibziel, versuch);
        const int neu = ::open(vorlaeufig.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (neu >= 0) {
            // The new file keeps the access rights of the one it replaces.
            if (vorhanden != nullptr) ::fchmod(neu, vorhanden->st_mode & 07777);
            return neu;
        }
        if (errno != EEXIST || versuch == 100) {
            const int fehlernummer = errno;
            vorlaeufig.clear();
            throw erstellenFehler(ziel, fehlernummer);
        }
    }
}

AtomareDatei::AtomareDatei(const fs::path& ziel) : zustand_(std::make_unique<Zustand>(ziel)) {}

AtomareDatei::~AtomareDatei() = default;

std::ostream& AtomareDatei::strom() { return zustand_->strom; }

void AtomareDatei::schreiben(std::string_view bytes) {
    zustand_->strom.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void AtomareDatei::abschliessen() {
    Zustand& z = *zustand_;
    z.strom.flush();
    const bool geschrieben = z.strom.good() && (z.vorlaeufig.empty() || ::fsync(z.datei) == 0);
    // close() can be the first to report a full disk (network file systems).
    const bool geschlossen = ::close(z.datei) == 0;
    z.datei = -1;
    if (!geschrieben || !geschlossen) throw Fehler("Stream-Schreibfehler");
    if (!z.vorlaeufig.empty() && ::rename(z.vorlaeufig.c_str(), z.schreibziel.c_str()) != 0) {
        throw erstellenFehler(z.ziel, errno);
    }
    z.fertig = true;
}

}  // namespace zolmira
