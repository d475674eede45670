#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Fehler.h"

namespace zolmira::test {

namespace fs = std::filesystem;

// The names of the files in the folder, sorted: a temporary file left behind shows here.
inline std::vector<std::string> dateinamen(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

inline std::string fehlertextVon(const auto& aufruf) {
    try {
        aufruf();
    } catch (const Fehler& fehler) {
        return fehler.what();
    }
    return "(kein Fehler)";
}

// The text of a call made in a forked child, which SIGALRM ends after `frist` seconds: a call
// that would block forever fails its test instead of hanging it. Empty when the preparation
// failed or the child did not end normally (the deadline passed, a signal, a crash).
inline std::optional<std::string> imKindprozess(
    const std::function<std::string()>& aufruf,
    const std::function<bool()>& vorbereiten = [] { return true; }, unsigned frist = 60) {
    int rohr[2];
    if (::pipe(rohr) != 0) return std::nullopt;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        ::alarm(frist);
        const bool vorbereitet = vorbereiten();
        if (vorbereitet) {
            const std::string text = aufruf();
            if (::write(rohr[1], text.data(), text.size()) < 0) ::_exit(2);
        }
        ::_exit(vorbereitet ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string text;
    char puffer[256];
    for (ssize_t gelesen; (gelesen = ::read(rohr[0], puffer, sizeof puffer)) > 0;) {
        text.append(puffer, static_cast<std::size_t>(gelesen));
    }
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

// Every test gets a fresh folder of its own and leaves the current directory as it found it.
class DateiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "zolmira-dateien-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = fs::absolute(muster).lexically_normal();
        arbeitsverzeichnis_ = fs::current_path();
    }

    void TearDown() override {
        fs::current_path(arbeitsverzeichnis_);
        fs::remove_all(ordner_);
    }

    fs::path pfad(const std::string& name) const { return ordner_ / name; }

    static void bytesAblegen(const fs::path& datei, const std::string& bytes) {
        std::ofstream(datei, std::ios::binary) << bytes;
    }

    static std::string bytesHolen(const fs::path& datei) {
        std::ifstream quelle(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(quelle), {}};
    }

    // What a call reports when an ordinary user makes it. Root may read and write every file,
    // so as root the call runs in a forked child that has given up root for the user nobody,
    // to whom the test's folder is handed first. Empty when the rights could not be dropped.
    std::optional<std::string> alsGewoehnlicherNutzer(const std::function<std::string()>& aufruf) {
        if (::geteuid() != 0) return aufruf();
        constexpr uid_t kNobody = 65534;
        for (const auto& eintrag : fs::recursive_directory_iterator(ordner_)) {
            if (::chown(eintrag.path().c_str(), kNobody, kNobody) != 0) return std::nullopt;
        }
        if (::chown(ordner_.c_str(), kNobody, kNobody) != 0) return std::nullopt;
        return imKindprozess(aufruf, [] {
            return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 &&
                   ::setuid(kNobody) == 0 && ::geteuid() != 0;
        });
    }

    fs::path ordner_;
    fs::path arbeitsverzeichnis_;
};

// A file system that fills up after a few bytes: the process may not write beyond them.
class Groessengrenze {
  public:
    explicit Groessengrenze(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signalVorher_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze = vorher_;
        grenze.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~Groessengrenze() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        ::signal(SIGXFSZ, signalVorher_);
    }

  private:
    rlimit vorher_{};
    sighandler_t signalVorher_;
};

}  // namespace zolmira::test
