#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Fehler.h"

namespace zolmira::test {

namespace fs = std::filesystem;

inline std::string fehlertextVon(const auto& aufruf) {
    try {
        aufruf();
    } catch (const Fehler& fehler) {
        return fehler.what();
    }
    return "(kein Fehler)";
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

    static bool alsRoot() { return ::geteuid() == 0; }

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
