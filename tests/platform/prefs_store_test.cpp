#include "platform/store/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "prefs_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST_F(PrefsStoreTest, ValuesSurviveReopen) {
    const std::string injection = "Ann'); DROP TABLE prefs;--";
    {
        PrefsStore store(file(), log_);
        store.setInt("coins", 1250);
        store.setInt("lowest", INT_MIN);
        store.setText("name", injection);
        store.setText(injection, "typed by a player");
        store.setText("motto", "");
        store.setText("greeting", "Zoë ✿ \"hi\"");
        store.setInt("dress", 3);
        store.setText("dress", "satin");
        store.setText("gone", "soon");
        store.remove("gone");
        store.setInts({{"Dress_buy", 1}, {"Coins", 40}});
        store.checkpoint();
        store.setInt("after checkpoint", 7);
    }
    struct Expected {
        std::string key;
        bool present;
        int number;
        std::string text;
    };
    const Expected table[] = {
        {"coins", true, 1250, ""},
        {"lowest", true, INT_MIN, ""},
        {"name", true, 0, injection},
        {injection, true, 0, "typed by a player"},
        {"motto", true, 0, ""},
        {"greeting", true, 0, "Zoë ✿ \"hi\""},
        {"dress", true, 0, "satin"},
        {"after checkpoint", true, 7, ""},
        {"Dress_buy", true, 1, ""},
        {"Coins", true, 40, ""},
        {"gone", false, 0, ""},
        {"never set", false, 0, ""},
    };
    const PrefsStore store(file(), log_);
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.key);
        EXPECT_EQ(store.has(expected.key), expected.present);
        EXPECT_EQ(store.getInt(expected.key), expected.number);
        EXPECT_EQ(store.getText(expected.key), expected.text);
    }
}

// The child reports each write only after it returned, then is killed without warning at some
// point in its stream of writes and checkpoints. Everything it reported must be in the file.
// Both kinds of store: one that waits for the disk, and one for a folder thrown away after the run.
class KilledWriterTest : public PrefsStoreTest, public testing::WithParamInterface<PrefsStore::Survives> {};

TEST_P(KilledWriterTest, LosesNothingThatReturned) {
    constexpr std::uint32_t killAfter = 3000;
    const auto key = [](std::uint32_t i) { return "k" + std::to_string(i); };
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(reports[0]);
        Log quiet;
        quiet.setEcho(false);
        PrefsStore store(file(), quiet, GetParam());
        for (std::uint32_t i = 0;; ++i) {
            if (i % 2 == 0) store.setInt(key(i), static_cast<int>(i));
            else store.setText(key(i), std::to_string(i));
            if (i % 100 == 99) store.checkpoint();
            // Also ends the child should the parent be gone.
            if (write(reports[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(reports[1]);
    std::uint32_t returned = 0;
    std::uint32_t index;
    while (returned < killAfter && read(reports[0], &index, sizeof index) == sizeof index) ++returned;
    kill(child, SIGKILL);
    while (read(reports[0], &index, sizeof index) == sizeof index) ++returned;
    close(reports[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
    ASSERT_GE(returned, killAfter);

    const PrefsStore store(file(), log_);
    std::vector<std::uint32_t> lost;
    for (std::uint32_t i = 0; i < returned; ++i) {
        const bool kept = i % 2 == 0 ? store.getInt(key(i)) == static_cast<int>(i)
                                     : store.getText(key(i)) == std::to_string(i);
        if (!kept) lost.push_back(i);
    }
    EXPECT_TRUE(lost.empty()) << lost.size() << " of " << returned << " writes lost, first k" << lost.front();
}

INSTANTIATE_TEST_SUITE_P(Stores, KilledWriterTest,
                         testing::Values(PrefsStore::Survives::PowerCut, PrefsStore::Survives::ProcessKill),
                         [](const testing::TestParamInfo<PrefsStore::Survives>& info) {
                             return info.param == PrefsStore::Survives::PowerCut ? "PowerCut" : "ProcessKill";
                         });

// A log is started by writing its header and waiting for the disk to hold it. The checkpoint starts
// the next one itself, so the writes after it only append: the header they find stays as it is.
TEST_F(PrefsStoreTest, CheckpointStartsTheNextLog) {
    {
        PrefsStore store(file(), log_);
        store.setInt("coins", 40);
        const fs::path wal = withSuffix(file(), "-wal");
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            store.checkpoint();
            const std::string header = readBytes(wal).substr(0, 32);
            ASSERT_EQ(header.size(), 32u) << "the log was left empty";
            store.setInt("coins", 41 + round);
            store.setText("name", "Ann");
            store.setInts({{"Dress_buy", 1}, {"Coins", 40}});
            EXPECT_EQ(readBytes(wal).substr(0, 32), header);
        }
        // With nothing written since, a scene change leaves the log alone rather than restart it again.
        store.checkpoint();
        const std::string restarted = readBytes(wal);
        store.checkpoint();
        EXPECT_EQ(readBytes(wal), restarted);
    }
    EXPECT_EQ(PrefsStore(file(), log_).getInt("coins"), 42);
}

// Another program holding the file is no damage: the file stays, and the session keeps its values in memory.
TEST_F(PrefsStoreTest, LockedFileIsLeftAlone) {
    PrefsStore(file(), log_).setInt("coins", 40);
    sqlite3* other = openRaw(file());
    runSql(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    {
        PrefsStore store(file(), log_, PrefsStore::Survives::PowerCut, std::chrono::milliseconds(200));
        EXPECT_NE(store.unavailable().find(file().string()), std::string::npos) << store.unavailable();
        store.setInt("coins", 99);
        EXPECT_EQ(store.getInt("coins"), 99);
    }
    sqlite3_close(other);
    EXPECT_TRUE(logged(log_, Log::Level::Error, file().string()));
    log_.clearFailures();
    EXPECT_FALSE(fs::exists(aside(1)));
    EXPECT_EQ(PrefsStore(file(), log_).getInt("coins"), 40);
}

void writeValidStore(const fs::path& file) {
    Log quiet;
    quiet.setEcho(false);
    PrefsStore store(file, quiet);
    // Enough rows to span several pages.
    for (int i = 0; i < 300; ++i) store.setText("line" + std::to_string(i), std::string(60, 'a' + i % 26));
}

struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage damages[] = {
    {"Garbage", [](const fs::path& file) { writeBytes(file, std::string(5000, '\x5a')); }},
    {"BrokenHeader",
     [](const fs::path& file) {
         writeValidStore(file);
         std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).write("not a store here", 16);
     }},
    {"Truncated",
     [](const fs::path& file) {
         writeValidStore(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"ForeignTable", [](const fs::path& file) { runSql(file, "CREATE TABLE prefs (name TEXT, score REAL)"); }},
};

class DamagedStoreTest : public PrefsStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideUnchangedAndReplaced) {
    GetParam().make(file());
    writeBytes(withSuffix(file(), "-wal"), "left over by the session that broke it");
    const std::string store = readBytes(file());
    const std::string wal = readBytes(withSuffix(file(), "-wal"));
    {
        PrefsStore fresh(file(), log_);
        EXPECT_FALSE(fresh.has("line0"));
        EXPECT_FALSE(fresh.has("height"));
        fresh.setInt("coins", 40);
    }
    EXPECT_EQ(readBytes(aside(1)), store);
    EXPECT_EQ(readBytes(withSuffix(aside(1), "-wal")), wal);
    EXPECT_TRUE(logged(log_, Log::Level::Warning, file().string()));
    EXPECT_EQ(log_.failures().size(), 1u);
    log_.clearFailures();

    EXPECT_EQ(PrefsStore(file(), log_).getInt("coins"), 40);
    EXPECT_FALSE(fs::exists(aside(2)));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Rows another program put in the table are skipped one by one; the store's own stay.
TEST_F(PrefsStoreTest, ForeignRowsAreSkippedAndTheRestKept) {
    writeValidStore(file());
    runSql(file(), "INSERT INTO prefs (key, value) VALUES ('height', 1.62), (x'00ff', 5), ('big', 4294967296)");
    {
        PrefsStore store(file(), log_);
        EXPECT_EQ(store.getText("line299"), std::string(60, 'a' + 299 % 26));
        EXPECT_FALSE(store.has("height"));
        EXPECT_FALSE(store.has("big"));
        store.setInt("coins", 40);
    }
    EXPECT_TRUE(logged(log_, Log::Level::Warning, "key 'height' holds a value of an unknown kind"));
    EXPECT_TRUE(logged(log_, Log::Level::Warning, "a key that is not text"));
    EXPECT_EQ(log_.failures().size(), 3u);
    log_.clearFailures();
    EXPECT_FALSE(fs::exists(aside(1)));
    Log quiet;
    quiet.setEcho(false);
    EXPECT_EQ(PrefsStore(file(), quiet).getInt("coins"), 40);
}

// Another program holding the write lock: a write waits for it, and one it outlasts stays in
// memory, said once however many follow.
TEST_F(PrefsStoreTest, ALockedStoreWaitsThenKeepsValuesInMemoryWithOneWarning) {
    {
        PrefsStore store(file(), log_);
        store.setInt("coins", 40);
        sqlite3* other = openRaw(file());
        runSql(other, "BEGIN IMMEDIATE");
        std::thread release([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            runSql(other, "COMMIT");
        });
        store.setInt("coins", 41);  // waits out the other program
        release.join();
        EXPECT_TRUE(log_.failures().empty());

        runSql(other, "BEGIN IMMEDIATE");
        store.setInt("coins", 42);
        store.setText("name", "Ann");
        store.setInts({{"gems", 5}, {"bought", 1}});
        EXPECT_EQ(store.getInt("coins"), 42);
        EXPECT_EQ(store.getText("name"), "Ann");
        EXPECT_EQ(store.getInt("gems"), 5);
        EXPECT_EQ(log_.failures().size(), 1u);
        EXPECT_TRUE(logged(log_, Log::Level::Warning, "could not save 'coins' to " + file().string()));
        log_.clearFailures();
        runSql(other, "ROLLBACK");
        sqlite3_close(other);
    }
    Log quiet;
    quiet.setEcho(false);
    EXPECT_EQ(PrefsStore(file(), quiet).getInt("coins"), 41);
}

// A store the player may not write (a read-only file in a read-only folder) is read, and says
// its changes will not last. Root writes anyway, so the reader runs as nobody.
TEST_F(PrefsStoreTest, AReadOnlyStoreIsReadAndWarnsThatChangesWillNotLast) {
    PrefsStore(file(), log_).setInt("coins", 40);
    ASSERT_FALSE(fs::exists(withSuffix(file(), "-wal")));
    chmod(file().c_str(), 0444);
    chmod(folder_.c_str(), 0555);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        Log log;
        log.setEcho(false);
        PrefsStore store(file(), log);
        if (store.getInt("coins") != 40) _exit(11);
        if (!logged(log, Log::Level::Warning, "is read-only; its values are read, but changes last only for this session")) _exit(12);
        store.setInt("coins", 41);
        if (store.getInt("coins") != 41 || log.lines().size() != 1) _exit(13);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(folder_.c_str(), 0755);
    chmod(file().c_str(), 0644);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot drop root, 11: not read, 12: no warning, 13: a write changed more";
    EXPECT_EQ(PrefsStore(file(), log_).getInt("coins"), 40);
}

// A log damaged in the middle: recovery would drop what follows the damage without a word.
TEST_F(PrefsStoreTest, ADamagedLogIsCopiedAsideAndSaysWhatIsLost) {
    const fs::path copy = folder_ / "copy.db";
    {
        PrefsStore store(file(), log_);
        store.checkpoint();
        for (const char* key : {"a", "b", "c"}) store.setInt(key, 1);
        // Taken while the store is open, the log is still there, each value in a frame of its own.
        fs::copy_file(file(), copy);
        fs::copy_file(withSuffix(file(), "-wal"), withSuffix(copy, "-wal"));
    }
    std::string wal = readBytes(withSuffix(copy, "-wal"));
    const std::size_t frame = 24 + 4096, frames = (wal.size() - 32) / frame;
    ASSERT_GE(frames, 3u);
    wal[32 + (frames - 2) * frame + 24 + 100] ^= 0x5a;  // in the page of the frame before the last ("b")
    writeBytes(withSuffix(copy, "-wal"), wal);
    {
        PrefsStore store(copy, log_);
        EXPECT_EQ(store.getInt("a"), 1);
        EXPECT_FALSE(store.has("c"));
        store.setInt("d", 4);
    }
    EXPECT_TRUE(logged(log_, Log::Level::Warning, "the write-ahead log of " + copy.string() + " is damaged (frame " + std::to_string(frames - 1) + " fails"));
    EXPECT_EQ(log_.failures().size(), 1u);
    log_.clearFailures();
    EXPECT_EQ(readBytes(withSuffix(copy, ".damaged-1-wal")), wal);
    PrefsStore again(copy, log_);
    EXPECT_EQ(again.getInt("a"), 1);
    EXPECT_EQ(again.getInt("d"), 4);
}

// A log whose last frame was cut short by a kill is no damage: nothing it held was acknowledged.
TEST_F(PrefsStoreTest, ALogCutShortAtItsEndIsNoDamage) {
    const fs::path copy = folder_ / "copy.db";
    {
        PrefsStore store(file(), log_);
        store.checkpoint();
        for (const char* key : {"a", "b"}) store.setInt(key, 1);
        fs::copy_file(file(), copy);
        fs::copy_file(withSuffix(file(), "-wal"), withSuffix(copy, "-wal"));
    }
    std::string wal = readBytes(withSuffix(copy, "-wal"));
    wal[wal.size() - 10] ^= 0x5a;
    writeBytes(withSuffix(copy, "-wal"), wal);
    PrefsStore store(copy, log_);
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(fs::exists(withSuffix(copy, ".damaged-1-wal")));
}

}  // namespace
}  // namespace velmora
