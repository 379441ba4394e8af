#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/core/log.h"

namespace velmora {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

inline fs::path withSuffix(fs::path file, const char* suffix) { return file += suffix; }

// Opens the file with plain SQLite, the way another program (or another copy of the game) would.
inline sqlite3* openRaw(const fs::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    return db;
}

inline void runSql(sqlite3* db, const char* sql) {
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

inline void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = openRaw(file);
    runSql(db, sql);
    sqlite3_close(db);
}

inline bool logged(const Log& log, Log::Level level, const std::string& fragment) {
    return std::ranges::any_of(log.lines(), [&](const Log::Line& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

// Each test gets its own folder. The log is strict, so a warning or error a test did not expect fails it.
class PrefsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        log_.setEcho(false);
        log_.setStrict(true);
    }
    void TearDown() override {
        EXPECT_TRUE(log_.failures().empty()) << log_.failures().front();
        fs::remove_all(folder_);
    }

    fs::path file() const { return folder_ / "prefs.db"; }
    fs::path aside(int n) const { return withSuffix(file(), (".damaged-" + std::to_string(n)).c_str()); }

    fs::path folder_;
    Log log_;
};

// Runs `body` in a child process and returns its exit code (-1: it did not exit). As a player: a
// test run by root, who may write anything, runs the body as nobody.
inline int inChildProcess(const std::function<int()>& body, bool asPlayer = false) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (asPlayer && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A quiet log for a child process, which has no test to fail.
inline Log childLog() {
    Log log;
    log.setEcho(false);
    return log;
}

}  // namespace velmora
