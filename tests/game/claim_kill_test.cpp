// Claims in a game that is killed at any moment: after each kill the stored "Coins" is the
// start plus whole claims, every claim whose coins were added before the kill among them.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <vector>

#include "../platform/scratch_folder.h"
#include "platform/store/prefs_store.h"
#include "progress/claim.h"
#include "progress_fixture.h"

namespace velmora {
namespace {

constexpr int kClaims = 1000;
constexpr int kStartCoins = 100;
constexpr int kReady = -1;

// What claim number i pays: the wheel's amounts, so every sum of whole claims is one number.
int amountOf(int i) { return 10 * (1 + i % 3); }

class ClaimHost : public Behaviour {
public:
    void run(Routine r) { startRoutine(std::move(r)); }
};

// The child: claims from number `first` on through the game's own claim code and store, telling
// the parent each claim whose coins are stored, until it is killed.
[[noreturn]] void claimUntilKilled(const std::filesystem::path& dataDir, int first, int tell) {
    HarnessOptions o;
    o.dataDir = dataDir;
    o.strict = false;
    Harness h(o);
    SceneObject* from = buildPayingFixture(h)->findInSubtree("diamond_pos");
    auto* host = h.engine().create("Host")->add<ClaimHost>();
    h.frames(1);
    PrefsStore& prefs = h.engine().prefs();
    ssize_t ignored = write(tell, &kReady, sizeof kReady);
    for (int i = first; i < kClaims; ++i) {
        const int before = prefs.getInt("Coins");
        host->run(runClaim(*host, payments::wheelCoins, amountOf(i), from->ref()));
        while (prefs.getInt("Coins") == before) h.frames(1);
        ignored = write(tell, &i, sizeof i);
        h.wait(0.6);  // the rest of the sequence: bar, flight, sound, its wait
    }
    (void)ignored;
    for (;;) pause();  // all claimed: waits for its kill like the others
}

// Reads what the child told until it is gone; returns the last claim it reported stored.
int lastReported(int fd, int last) {
    int n = 0;
    while (read(fd, &n, sizeof n) == sizeof n)
        if (n != kReady) last = n;
    return last;
}

TEST(ClaimKill, CoinsAreAlwaysTheStartPlusWholeClaims) {
    const ScratchFolder scratch;
    const auto dataDir = scratch.path() / "data";
    std::filesystem::create_directories(dataDir);
    {
        Log log = quietLog();
        PrefsStore(dataDir / "prefs.sqlite", log).setInt("Coins", kStartCoins);
    }
    std::vector<int> sums{kStartCoins};  // sums[k]: the coins after k whole claims
    while (static_cast<int>(sums.size()) <= kClaims + 1) sums.push_back(sums.back() + amountOf(static_cast<int>(sums.size()) - 1));

    std::mt19937 chance(20261224);
    int stored = 0, kills = 0;  // claims in the store
    // The kill comes at a random moment within about 40 claims' time, measured as the runs go (a
    // claim takes far longer under the sanitizers).
    double window = 2e-3;
    while (stored < kClaims) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            claimUntilKilled(dataDir, stored, channel[1]);
        }
        close(channel[1]);
        // Once the game runs, a kill at a random moment of its claims.
        int first = 0;
        ASSERT_EQ(read(channel[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        const auto started = std::chrono::steady_clock::now();
        usleep(static_cast<useconds_t>(std::uniform_real_distribution<double>(0, window)(chance) * 1e6));
        kill(child, SIGKILL);
        const double alive = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself: " << status;
        const int reported = lastReported(channel[0], stored - 1);
        close(channel[0]);
        ++kills;

        Log log = quietLog();
        const int coins = PrefsStore(dataDir / "prefs.sqlite", log).getInt("Coins");
        EXPECT_TRUE(log.failures().empty()) << log.failures().front();
        const auto at = std::find(sums.begin(), sums.end(), coins);
        ASSERT_NE(at, sums.end()) << "Coins " << coins << " is no sum of whole claims, after kill " << kills;
        const int whole = static_cast<int>(at - sums.begin());
        // Every claim reported stored is there; at most the one under way besides.
        ASSERT_GE(whole, reported + 1) << "after kill " << kills;
        ASSERT_LE(whole, reported + 2) << "after kill " << kills;
        if (whole > stored) window = std::clamp(40 * alive / (whole - stored), 1e-4, 0.5);
        stored = whole;
    }
    RecordProperty("kills", kills);
    std::cout << "claim kill test: " << stored << " claims, " << kills << " kills, 0 failures\n";
}

}  // namespace
}  // namespace velmora
