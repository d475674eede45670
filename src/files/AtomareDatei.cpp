#include "files/AtomareDatei.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <system_error>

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

// A buffered stream onto a file descriptor; it does not own the descriptor. What is still
// buffered when it goes away is dropped.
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

// Links are followed as far as they go, to a file that need not exist yet. Empty after too
// many links, which is what the system reports as ELOOP.
std::optional<fs::path> verweisende(fs::path pfad) {
    constexpr int kHoechstensVerweise = 40;
    for (int verweis = 0; verweis < kHoechstensVerweise; ++verweis) {
        std::error_code fehler;
        if (!fs::is_symlink(pfad, fehler)) return pfad;
        const fs::path ziel = fs::read_symlink(pfad, fehler);
        if (fehler) return pfad;
        pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
    }
    return std::nullopt;
}

fs::path ordnerVon(const fs::path& datei) {
    return datei.has_parent_path() ? datei.parent_path() : fs::path(".");
}

// FNV-1a over the name's bytes: the same name always gives the same 16 hex digits.
std::string namensmerkmal(const fs::path& ziel) {
    const fs::path name = ziel.filename();
    std::uint64_t wert = 14695981039346656037ULL;
    for (const char zeichen : name.native()) {
        wert = (wert ^ static_cast<unsigned char>(zeichen)) * 1099511628211ULL;
    }
    std::array<char, 16> ziffern{};
    for (char& ziffer : ziffern) {
        ziffer = "0123456789abcdef"[wert >> 60];
        wert <<= 4;
    }
    return std::string(ziffern.data(), ziffern.size());
}

// The part of a temporary name that names the target: ".zolmira-<merkmal>-".
std::string vorlaeufigerAnfang(const fs::path& ziel) {
    return ".zolmira-" + namensmerkmal(ziel) + "-";
}

// The process in a temporary name of the target, or empty when the name is none.
std::optional<pid_t> prozessImNamen(std::string_view name, std::string_view anfang) {
    constexpr std::string_view kEndung = ".tmp";
    if (!name.starts_with(anfang) || !name.ends_with(kEndung)) return std::nullopt;
    name.remove_prefix(anfang.size());
    pid_t prozess = 0;
    const auto [ende, fehler] = std::from_chars(name.data(), name.data() + name.size(), prozess);
    if (fehler != std::errc{} || ende == name.data() || *ende != '-' || prozess <= 0) {
        return std::nullopt;
    }
    return prozess;
}

bool prozessBeendet(pid_t prozess) { return ::kill(prozess, 0) != 0 && errno == ESRCH; }

// What killed saves of the target left behind: their temporary files, once their process
// is gone. A process that still lives may still be saving.
void resteEntfernen(const fs::path& ziel) {
    const std::string anfang = vorlaeufigerAnfang(ziel);
    std::error_code fehler;
    for (fs::directory_iterator eintrag(ordnerVon(ziel), fehler), ende; !fehler && eintrag != ende;
         eintrag.increment(fehler)) {
        const auto prozess = prozessImNamen(eintrag->path().filename().native(), anfang);
        if (prozess && prozessBeendet(*prozess)) ::unlink(eintrag->path().c_str());
    }
}

// The new name in the folder survives a power cut only once the folder is on disk too. The
// file is complete and in place by now; a folder that cannot be flushed changes nothing.
void ordnerSichern(const fs::path& ordner) {
    const int datei = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (datei < 0) return;
    ::fsync(datei);
    ::close(datei);
}

bool zugriffVerweigert(int fehlernummer) { return fehlernummer == EACCES || fehlernummer == EPERM; }

// File systems without unnamed files answer O_TMPFILE with one of these.
bool ohneUnbenannteDateien(int fehlernummer) {
    return fehlernummer == EOPNOTSUPP || fehlernummer == EISDIR || fehlernummer == EINVAL;
}

// An unnamed file gets its name through /proc; without it, it could never get one.
bool unbenannteDateienVerlinkbar() { return ::access("/proc/self/fd", X_OK) == 0; }

std::atomic<unsigned>& naechsteNummer() {
    static std::atomic<unsigned> nummer{0};
    return nummer;
}

}  // namespace

fs::path vorlaeufigerName(const fs::path& ziel, pid_t prozess, unsigned nummer) {
    return ordnerVon(ziel) / (vorlaeufigerAnfang(ziel) + std::to_string(prozess) + "-" +
                              std::to_string(nummer) + ".tmp");
}

struct AtomareDatei::Zustand {
    enum class Weg {
        Unbenannt,  // an unnamed file, linked in when complete
        Benannt,    // a temporary file with a name, renamed over the target
        AnOrt,      // the target itself, its old bytes kept to put back
        Geraet,     // a character device, written straight
    };

    explicit Zustand(const fs::path& ziel)
        : ziel(ziel), schreibziel(aufloesen(ziel)), datei(oeffnen()), puffer(datei) {}
    ~Zustand() {
        if (!fertig && weg == Weg::AnOrt && datei >= 0) zurueckschreiben();
        if (datei >= 0) ::close(datei);
        if (!fertig && !vorlaeufig.empty()) ::unlink(vorlaeufig.c_str());
    }

    void abschliessen();

    fs::path ziel;         // as the caller named it, for the messages
    fs::path schreibziel;  // the file that holds the bytes in the end
    fs::path vorlaeufig;   // the temporary file's name while it has one
    Weg weg = Weg::Unbenannt;
    std::string alterInhalt;  // what a file written in place held before
    int datei;
    Deskriptorpuffer puffer;
    std::ostream strom{&puffer};
    bool fertig = false;

  private:
    fs::path aufloesen(const fs::path& pfad) const;
    int oeffnen();
    int vorlaeufigOeffnen(const struct stat* vorhanden);
    int unbenanntOeffnen();
    int benanntOeffnen();
    int anOrtOeffnen();
    int geraetOeffnen();
    bool inhaltSichern();
    void zurueckschreiben();
    void verlinken();
};

fs::path AtomareDatei::Zustand::aufloesen(const fs::path& pfad) const {
    const auto ende = verweisende(pfad);
    if (!ende) throw erstellenFehler(ziel, ELOOP);
    return *ende;
}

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

// The opening functions return the descriptor, or the errno of their failure as a negative
// number.
int AtomareDatei::Zustand::vorlaeufigOeffnen(const struct stat* vorhanden) {
    resteEntfernen(schreibziel);
    int neu = unbenannteDateienVerlinkbar() ? unbenanntOeffnen() : -EOPNOTSUPP;
    if (neu < 0 && ohneUnbenannteDateien(-neu)) neu = benanntOeffnen();
    if (neu < 0 && zugriffVerweigert(-neu) && vorhanden != nullptr) return anOrtOeffnen();
    // A missing folder is ENOENT too; the message names the path instead of the file.
    if (neu < 0) throw erstellenFehler(ziel, -neu == ENOENT ? ENOTDIR : -neu);
    // The new file keeps the access rights of the one it replaces.
    if (vorhanden != nullptr) ::fchmod(neu, vorhanden->st_mode & 07777);
    return neu;
}

int AtomareDatei::Zustand::unbenanntOeffnen() {
    weg = Weg::Unbenannt;
    const int neu = ::open(ordnerVon(schreibziel).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    return neu >= 0 ? neu : -errno;
}

int AtomareDatei::Zustand::benanntOeffnen() {
    weg = Weg::Benannt;
    for (int versuch = 0; versuch <= 100; ++versuch) {
        vorlaeufig = vorlaeufigerName(schreibziel, ::getpid(), naechsteNummer()++);
        const int neu = ::open(vorlaeufig.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (neu >= 0) return neu;
        if (errno != EEXIST) break;
    }
    vorlaeufig.clear();
    return -errno;
}

// The folder takes no new file, but the file itself may be written: it is, in place, after
// its old bytes were read for the case that the new ones do not all arrive.
int AtomareDatei::Zustand::anOrtOeffnen() {
    weg = Weg::AnOrt;
    const int ort = ::open(schreibziel.c_str(), O_RDWR | O_CLOEXEC);
    if (ort < 0) throw erstellenFehler(ziel, errno);
    if (const auto fehlernummer = bisZumEndeLesen(ort, alterInhalt)) {
        ::close(ort);
        throw erstellenFehler(ziel, *fehlernummer);
    }
    if (::lseek(ort, 0, SEEK_SET) != 0) {
        const int fehlernummer = errno;
        ::close(ort);
        throw erstellenFehler(ziel, fehlernummer);
    }
    return ort;
}

// A character device such as /dev/null is written straight. A pipe or a socket is refused:
// opening a pipe would wait for its reader, forever if none comes. The kind is checked on the
// open descriptor, which O_NONBLOCK keeps from waiting.
int AtomareDatei::Zustand::geraetOeffnen() {
    weg = Weg::Geraet;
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

// The new bytes end where the stream stands; they are on disk when this returns true.
bool AtomareDatei::Zustand::inhaltSichern() {
    strom.flush();
    if (!strom.good()) return false;
    if (weg == Weg::Geraet) return true;
    if (weg == Weg::AnOrt) {
        const off_t laenge = ::lseek(datei, 0, SEEK_CUR);
        if (laenge < 0 || ::ftruncate(datei, laenge) != 0) return false;
    }
    return ::fsync(datei) == 0;
}

// The old bytes go where they were; they fit, since the file held them before.
void AtomareDatei::Zustand::zurueckschreiben() {
    if (::lseek(datei, 0, SEEK_SET) != 0 || !allesSchreiben(datei, alterInhalt)) return;
    if (::ftruncate(datei, static_cast<off_t>(alterInhalt.size())) == 0) ::fsync(datei);
}

// The unnamed file gets a temporary name, which the rename then moves over the target.
// Linking straight to the target would fail, as it exists.
void AtomareDatei::Zustand::verlinken() {
    const std::string quelle = "/proc/self/fd/" + std::to_string(datei);
    for (int versuch = 0; versuch <= 100; ++versuch) {
        vorlaeufig = vorlaeufigerName(schreibziel, ::getpid(), naechsteNummer()++);
        if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, vorlaeufig.c_str(), AT_SYMLINK_FOLLOW) ==
            0) {
            return;
        }
        if (errno != EEXIST) break;
    }
    const int fehlernummer = errno;
    vorlaeufig.clear();
    throw erstellenFehler(ziel, fehlernummer);
}

void AtomareDatei::Zustand::abschliessen() {
    // On every failure the destructor removes the temporary file or puts the old bytes back.
    if (!inhaltSichern()) throw Fehler("Stream-Schreibfehler");
    if (weg == Weg::Unbenannt) verlinken();
    // close() can be the first to report a full disk (network file systems).
    const bool geschlossen = ::close(datei) == 0;
    datei = -1;
    if (!geschlossen) throw Fehler("Stream-Schreibfehler");
    if (!vorlaeufig.empty()) {
        if (::rename(vorlaeufig.c_str(), schreibziel.c_str()) != 0) {
            throw erstellenFehler(ziel, errno);
        }
        ordnerSichern(ordnerVon(schreibziel));
    }
    fertig = true;
}

AtomareDatei::AtomareDatei(const fs::path& ziel) : zustand_(std::make_unique<Zustand>(ziel)) {}

AtomareDatei::~AtomareDatei() = default;

std::ostream& AtomareDatei::strom() { return zustand_->strom; }

void AtomareDatei::schreiben(std::string_view bytes) {
    zustand_->strom.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void AtomareDatei::abschliessen() { zustand_->abschliessen(); }

}  // namespace zolmira
