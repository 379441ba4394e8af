// The store's files as a player's machine may leave them: side files of a read-only session, a
// data folder deleted while the game runs, a log whose end was lost after a kill.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/store/prefs_store.h"
#include "prefs_fixture.h"

namespace velmora {
namespace {

// The child's exit codes, below.
const char* const kPlayerOutcomes[] = {"as expected", "values not read", "changes not saved", "warned", "no warning"};

// A store the player could only read for a while, made writable again. The read-only session
// used to leave its log and index files behind as read-only as the store, and every later save
// failed on them. `leftByAnOlderGame` starts from such files, made by a plain read-only reader.
class ReadOnlySessionTest : public PrefsStoreTest, public testing::WithParamInterface<bool> {
protected:
    // Hands the folder to the player, who root is not.
    void giveToPlayer(const fs::path& path) {
        if (geteuid() == 0) { ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0); }
    }
};

TEST_P(ReadOnlySessionTest, LeavesNoSideFilesThatRefuseLaterSaves) {
    const bool leftByAnOlderGame = GetParam();
    PrefsStore(file(), log_).setInt("Coins", 40);
    giveToPlayer(folder_);
    giveToPlayer(file());
    if (fs::exists(withSuffix(file(), ".lock"))) giveToPlayer(withSuffix(file(), ".lock"));
    chmod(file().c_str(), 0444);
    const int readOnly = inChildProcess([&] {
        if (leftByAnOlderGame) {
            // What the game did before: a plain read-only reader, which makes the side files.
            sqlite3* db = nullptr;
            const std::string uri = "file:" + file().string() + "?mode=ro";
            if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) return 1;
            const bool read = sqlite3_exec(db, "SELECT * FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            return read ? 0 : 1;
        }
        Log log = childLog();
        const PrefsStore store(file(), log);
        if (store.getInt("Coins") != 40) return 1;
        return log.contains("is read-only") ? 0 : 4;
    }, true);
    ASSERT_GE(readOnly, 0);
    EXPECT_EQ(kPlayerOutcomes[readOnly], std::string(kPlayerOutcomes[0]));
    if (!leftByAnOlderGame) {
        EXPECT_FALSE(fs::exists(withSuffix(file(), "-wal")));
        EXPECT_FALSE(fs::exists(withSuffix(file(), "-shm")));
    }

    chmod(file().c_str(), 0644);
    const int writable = inChildProcess([&] {
        Log log = childLog();
        {
            PrefsStore store(file(), log);
            if (store.getInt("Coins") != 40) return 1;
            store.setInt("Coins", 41);
            store.checkpoint();
        }
        if (PrefsStore(file(), log).getInt("Coins") != 41) return 2;
        for (const Log::Line& line : log.lines())
            if (line.level != Log::Level::Info) return 3;
        return 0;
    }, true);
    ASSERT_GE(writable, 0);
    EXPECT_EQ(kPlayerOutcomes[writable], std::string(kPlayerOutcomes[0]));
    EXPECT_EQ(PrefsStore(file(), log_).getInt("Coins"), 41);
}

INSTANTIATE_TEST_SUITE_P(Sessions, ReadOnlySessionTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "LeftByAnOlderGame" : "OfThisGame";
                         });

// The data folder is deleted while the game runs. SQLite goes on writing into the deleted file,
// so everything of the session would be gone at the next start. The store notices at its next
// write, scene change or end, says so, and writes what it holds anew.
struct Moment {
    const char* name;
    void (*after)(PrefsStore& store);
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class DeletedFolderTest : public PrefsStoreTest, public testing::WithParamInterface<Moment> {};

TEST_P(DeletedFolderTest, IsNoticedAndTheSessionWrittenAnew) {
    const fs::path data = folder_ / "data";
    fs::create_directories(data);
    {
        PrefsStore store(data / "prefs.sqlite", log_);
        store.setInt("Coins", 40);
        store.setText("user_name", "Zoë");
        store.checkpoint();
        store.setInt("Gems", 7);
        fs::remove_all(data);
        GetParam().after(store);
        EXPECT_EQ(store.getInt("Coins"), 40);
    }
    EXPECT_TRUE(logged(log_, Log::Level::Warning, (data / "prefs.sqlite").string() + " is gone"));
    EXPECT_EQ(log_.failures().size(), 1u);
    log_.clearFailures();
    const PrefsStore again(data / "prefs.sqlite", log_);
    EXPECT_EQ(again.getInt("Coins"), 40);
    EXPECT_EQ(again.getText("user_name"), "Zoë");
    EXPECT_EQ(again.getInt("Gems"), 7);
    EXPECT_EQ(again.getInt("Claimed"), GetParam().name == std::string("AWrite") ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, DeletedFolderTest,
                         testing::Values(Moment{"AWrite", [](PrefsStore& store) { store.setInt("Claimed", 1); }},
                                         Moment{"ASceneChange", [](PrefsStore& store) { store.checkpoint(); }},
                                         Moment{"TheEnd", [](PrefsStore&) {}}),
                         [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

// A killed game leaves its log and the log's index, which counts the frames written. Damage to
// the end of the log would drop the last claims without a word: recovery keeps the frames whose
// checksums hold and stops at the first that fails. The index shows the loss.
struct EndDamage {
    const char* name;
    void (*make)(const fs::path& log);
    const char* says;
    bool keepsEarlier;  // the frames before the last survive
};

void PrintTo(const EndDamage& damage, std::ostream* out) { *out << damage.name; }

const EndDamage endDamages[] = {
    {"Deleted", [](const fs::path& log) { fs::remove(log); }, "it is gone", false},
    {"Emptied", [](const fs::path& log) { fs::resize_file(log, 0); }, "it is empty", false},
    {"CutShort", [](const fs::path& log) { fs::resize_file(log, fs::file_size(log) - 100); }, "it is cut short after frame", true},
    {"LastFrameChanged",
     [](const fs::path& log) {
         std::string bytes = readBytes(log);
         bytes[bytes.size() - 10] ^= 0x5a;
         writeBytes(log, bytes);
     },
     "fails its checksum", true},
};

class LogEndDamageTest : public PrefsStoreTest, public testing::WithParamInterface<EndDamage> {};

TEST_P(LogEndDamageTest, IsCopiedAsideAndSaysWhatIsLost) {
    const fs::path copy = folder_ / "copy.db";
    {
        PrefsStore store(file(), log_);
        store.checkpoint();
        for (const char* key : {"a", "b", "c"}) store.setInt(key, 1);
        // Taken while the store is open, as a kill leaves them: each value in a frame of its own.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::copy_file(withSuffix(file(), suffix), withSuffix(copy, suffix));
    }
    const EndDamage& damage = GetParam();
    damage.make(withSuffix(copy, "-wal"));
    const std::string left = readBytes(withSuffix(copy, "-wal"));
    {
        PrefsStore store(copy, log_);
        EXPECT_EQ(store.has("a"), damage.keepsEarlier);
        EXPECT_EQ(store.has("b"), damage.keepsEarlier);
        EXPECT_FALSE(store.has("c"));
        store.setInt("d", 4);
    }
    const std::string prefix = "the write-ahead log of " + copy.string() + " is damaged (";
    EXPECT_TRUE(logged(log_, Log::Level::Warning, prefix));
    EXPECT_TRUE(logged(log_, Log::Level::Warning, damage.says));
    EXPECT_TRUE(logged(log_, Log::Level::Warning, "the last the game wrote before it stopped,"));
    EXPECT_EQ(log_.failures().size(), 1u);
    log_.clearFailures();
    EXPECT_TRUE(fs::exists(withSuffix(copy, ".damaged-1-shm")));
    if (fs::exists(withSuffix(copy, ".damaged-1-wal"))) {
        EXPECT_EQ(readBytes(withSuffix(copy, ".damaged-1-wal")), left);
    }
    const PrefsStore again(copy, log_);
    EXPECT_EQ(again.has("a"), damage.keepsEarlier);
    EXPECT_EQ(again.getInt("d"), 4);
}

INSTANTIATE_TEST_SUITE_P(EndDamages, LogEndDamageTest, testing::ValuesIn(endDamages),
                         [](const testing::TestParamInfo<EndDamage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
