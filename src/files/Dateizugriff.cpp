#include "files/Dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

#include "engine/Speicherbudget.h"
#include "files/Systemfehler.h"

namespace zolmira {

namespace {

// Closes the descriptor on every way out.
class Dateideskriptor {
  public:
    explicit Dateideskriptor(int nummer) : nummer_(nummer) {}
    ~Dateideskriptor() {
        if (nummer_ >= 0) ::close(nummer_);
    }
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;

    int nummer() const { return nummer_; }
    bool offen() const { return nummer_ >= 0; }

  private:
    int nummer_;
};

// The user learns whether the folder or only the file is missing; POSIX says ENOENT for both.
std::string ursachentext(const std::filesystem::path& vollerName, int fehlernummer) {
    std::error_code ignoriert;
    if (fehlernummer == ENOENT &&
        !std::filesystem::is_directory(vollerName.parent_path(), ignoriert)) {
        fehlernummer = ENOTDIR;
    }
    return systemFehlertext(fehlernummer);
}

[[noreturn]] void nichtLesbar(const std::filesystem::path& datei, int fehlernummer) {
    const std::string pfad = vollerPfad(datei);
    throw Fehler("Datei " + pfad + " kann nicht geöffnet werden. " +
                 ursachentext(pfad, fehlernummer));
}

// Only a regular file is read: a pipe would block until a writer comes, a device may never
// end. A folder opens too; it is named as one.
std::optional<int> keineGewoehnlicheDatei(int datei) {
    struct stat art {};
    if (::fstat(datei, &art) != 0) return errno;
    if (S_ISDIR(art.st_mode)) return EISDIR;
    if (!S_ISREG(art.st_mode)) return ENXIO;
    return std::nullopt;
}

}  // namespace

std::optional<int> bisZumEndeLesen(int datei, std::string& inhalt, const Lesart& lesart) {
    std::array<char, 65536> block;
    while (inhalt.size() <= lesart.grenze) {
        const std::size_t wunsch = std::min(block.size(), lesart.grenze + 1 - inhalt.size());
        const ssize_t gelesen = ::read(datei, block.data(), wunsch);
        if (gelesen < 0 && errno == EINTR) continue;
        if (gelesen < 0) return errno;
        if (gelesen == 0) return std::nullopt;
        const std::string_view neu(block.data(), static_cast<std::size_t>(gelesen));
        speicherPruefen(inhalt.size() + neu.size());
        inhalt.append(neu);
        if (lesart.genug && lesart.genug(neu)) return std::nullopt;
        if (lesart.steuerung != nullptr) {
            // A run started from a served event gets only what the bytes leave of the budget.
            const BelegterSpeicher belegt(inhalt.capacity());
            lesart.steuerung->ereignisseBedienen();
        }
    }
    return std::nullopt;
}

std::string dateiLesen(const std::filesystem::path& datei, const Lesart& lesart) {
    // Without O_NONBLOCK, opening a pipe waits for its writer; a regular file ignores it.
    Dateideskriptor quelle(::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!quelle.offen()) nichtLesbar(datei, errno);
    if (const auto fehlernummer = keineGewoehnlicheDatei(quelle.nummer())) {
        nichtLesbar(datei, *fehlernummer);
    }
    std::string inhalt;
    if (const auto fehlernummer = bisZumEndeLesen(quelle.nummer(), inhalt, lesart)) {
        nichtLesbar(datei, *fehlernummer);
    }
    return inhalt;
}

std::string nameBisZumPunkt(const std::filesystem::path& datei) {
    const std::string name = datei.filename().string();
    return name.substr(0, name.find('.'));
}

std::string vollerPfad(const std::filesystem::path& datei) {
    std::error_code fehler;
    const std::filesystem::path absolut = std::filesystem::absolute(datei, fehler);
    // Without a current directory (it was removed) the name is shown as given.
    return (fehler ? datei : absolut).lexically_normal().string();
}

Fehler erstellenFehler(const std::filesystem::path& datei, int fehlernummer) {
    const std::string pfad = vollerPfad(datei);
    return Fehler("Datei \"" + pfad + "\" kann nicht erstellt werden. " +
                  ursachentext(pfad, fehlernummer));
}

}  // namespace zolmira
