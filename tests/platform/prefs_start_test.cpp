// Opening a store that someone else holds: another copy of the game, another program's lock, a
// full disk. The store waits for what may pass and never opens as an empty store over values it
// could not read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/store/prefs_store.h"
#include "prefs_fixture.h"

namespace velmora {
namespace {

using std::chrono::milliseconds;

// Each copy claims as the game does: the balance it holds plus the amount, written back.
void claim(PrefsStore& store, int amount) { store.setInt("Coins", store.getInt("Coins") + amount); }

// The first copy claims 20, the second starts on the same store, the first claims 30 and the
// second 50. Each copy wrote its whole balance from memory, so the last writer wiped the other's
// claim. Now the second copy is turned away before it shows or writes anything.
TEST_F(PrefsStoreTest, ASecondCopyOfTheGameIsTurnedAwayAndNoClaimIsLost) {
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        Log log = childLog();
        {
            PrefsStore store(file(), log);
            claim(store, 20);
            char signal = 1;
            if (write(ready[1], &signal, 1) != 1 || read(go[0], &signal, 1) != 1) _exit(1);
            claim(store, 30);
        }
        _exit(log.failures().empty() ? 0 : 2);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    int secondPaid = 0;
    {
        PrefsStore second(file(), log_);
        const bool turnedAway = !second.unavailable().empty();
        EXPECT_TRUE(turnedAway);
        EXPECT_EQ(second.unavailable(), "another copy of the game (process " + std::to_string(first) +
                                            ") is using the data folder " + folder_.string());
        EXPECT_TRUE(logged(log_, Log::Level::Error, "this copy leaves its store alone"));
        log_.clearFailures();
        ASSERT_EQ(write(go[1], &signal, 1), 1);
        int status = 0;
        ASSERT_EQ(waitpid(first, &status, 0), first);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        claim(second, 50);
        if (!turnedAway) secondPaid = 50;
    }
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
    EXPECT_EQ(PrefsStore(file(), log_).getInt("Coins"), 20 + 30 + secondPaid);
}

// Another program that keeps the file locked past a write's wait of a second, or a disk that
// refuses the store's side files, is waited out; past the store's patience the store says why
// it has no values instead of opening empty. A full disk is a limit on the size of files the
// process may write, set in a child so that it touches nothing else.
struct Hold {
    const char* name;
    bool locked;                        // an exclusive lock, else a full disk
    std::optional<milliseconds> lasts;  // until it passes; none: it does not
    milliseconds patience;
};

void PrintTo(const Hold& hold, std::ostream* out) { *out << hold.name; }

class HeldStoreTest : public PrefsStoreTest, public testing::WithParamInterface<Hold> {};

enum Outcome { Read, SaidWhy, ShowedZero, SaidNothingUseful, NoLimit };
const char* const kOutcomes[] = {"read", "said why", "showed 0", "said nothing useful", "no file size limit"};

Outcome openAndLook(const fs::path& file, milliseconds patience, Log& log) {
    const PrefsStore store(file, log, PrefsStore::Survives::PowerCut, patience);
    if (!store.unavailable().empty())
        return store.unavailable().starts_with(file.string() + " cannot be used (") ? SaidWhy : SaidNothingUseful;
    return store.getInt("Coins") == 40 && store.getInt("Gems") == 7 ? Read : ShowedZero;
}

TEST_P(HeldStoreTest, IsWaitedForAndNeverOpensEmpty) {
    const Hold hold = GetParam();
    {
        PrefsStore store(file(), log_);
        store.setInt("Coins", 40);
        store.setInt("Gems", 7);
    }
    int outcome;
    if (hold.locked) {
        sqlite3* other = openRaw(file());
        runSql(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        std::thread release;
        if (hold.lasts) release = std::thread([&] {
            std::this_thread::sleep_for(*hold.lasts);
            sqlite3_close(other);
        });
        outcome = openAndLook(file(), hold.patience, log_);
        if (release.joinable()) release.join();
        else sqlite3_close(other);
    } else {
        outcome = inChildProcess([&] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16;  // room for the lock file's few bytes, none for the log's index
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return int(NoLimit);
            std::thread freed;
            if (hold.lasts) freed = std::thread([&] {
                std::this_thread::sleep_for(*hold.lasts);
                limit.rlim_cur = limit.rlim_max;
                setrlimit(RLIMIT_FSIZE, &limit);
            });
            Log log = childLog();
            const Outcome seen = openAndLook(file(), hold.patience, log);
            if (freed.joinable()) freed.join();
            return int(seen);
        });
    }
    const Outcome expected = hold.lasts ? Read : SaidWhy;
    ASSERT_TRUE(outcome >= 0 && outcome <= NoLimit) << outcome;
    EXPECT_EQ(kOutcomes[outcome], std::string(kOutcomes[expected]));
    if (hold.locked && !hold.lasts) { EXPECT_TRUE(logged(log_, Log::Level::Error, "cannot use " + file().string())); }
    log_.clearFailures();
    EXPECT_EQ(PrefsStore(file(), log_).getInt("Coins"), 40);
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldStoreTest,
                         testing::Values(Hold{"LockedPastAWritesWait", true, milliseconds(1300), milliseconds(3000)},
                                         Hold{"LockedForGood", true, std::nullopt, milliseconds(300)},
                                         Hold{"DiskFullForAWhile", false, milliseconds(300), milliseconds(3000)},
                                         Hold{"DiskFullForGood", false, std::nullopt, milliseconds(300)}),
                         [](const testing::TestParamInfo<Hold>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
