/*
 * Runs the game's claim routine for its payments and checks what it leaves behind: saved balances,
 * bar texts, flags, routing name and scene. The fixture builds a scene with the two bars and a
 * start point, and its ClaimHost runs the routines; a test either waits out the steps or looks
 * straight after the start, when the money must already be stored. Further tests compare drawn
 * amounts with ranges written out here and check that balances stop at the ends of int.
 */
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "progress/coin_fly.h"
#include "platform/store/prefs_store.h"
#include "progress/balance.h"
#include "progress/claim.h"
#include "progress_fixture.h"
#include "shell/game_manager.h"

namespace velmora {
namespace {

// A behaviour that runs whatever claim a test hands it.
class ClaimHost : public Behaviour {
public:
    void run(Routine r) { startRoutine(std::move(r)); }
};

// The host and from pointers lead to objects that the harness's engine owns, so neither outlives
// h.
struct Fixture {
    Harness h;
    ClaimHost* host = nullptr;
    SceneObject* from = nullptr;
    Fixture() {
        from = buildPayingFixture(h)->findInSubtree("diamond_pos");
        host = h.engine().create("Host")->add<ClaimHost>();
        h.frames(1);  // the bars write themselves
    }
    PrefsStore& prefs() { return h.engine().prefs(); }
    std::string bar(Currency c) { return h.textOf(*h.resolve(std::string(barName(c)) + "/#0")); }
};

// Adds up the Wait steps alone, which gives the time after which the claim should have left.
double totalWait(const Payment& p) {
    double s = 0;
    for (auto& step : p.steps)
        if (step.kind == ClaimStep::Wait) s += step.seconds;
    return s;
}

TEST(Claim, EveryPaymentAddsItsAmountsRewritesTheBarsAndLeavesAsItsRowSays) {
    const Payment* all[] = {&payments::kitchen,           &payments::hallCleaning,  &payments::quizRound,
                            &payments::quizResultCard,    &payments::contestComparison, &payments::trendyDressup,
                            &payments::makeup,            &payments::photoResult,   &payments::wheelCoins,
                            &payments::wheelGems};
    for (const Payment* p : all) {
        SCOPED_TRACE(p->where);
        Fixture f;
        f.prefs().setInt("Coins", 100);
        f.prefs().setInt("Gems", 100);
        // A marker: it has to survive a payment whose exit sets no routing name.
        GameManager::Instance().Scene_name = "before";
        std::vector<Payout> payouts;
        // Amounts differ by position, so swapped rewards would show. The quiz result card pays 7
        // gems and 8 coins, which makes 107 and 108.
        for (std::size_t i = 0; i < p->rewards.size(); ++i) payouts.push_back({static_cast<int>(7 + i), f.from->ref()});
        f.host->run(runClaim(*f.host, *p, payouts));
        f.h.wait(totalWait(*p) + 0.05);
        int coins = 100, gems = 100;
        for (std::size_t i = 0; i < p->rewards.size(); ++i)
            (p->rewards[i].currency == Currency::Coins ? coins : gems) += 7 + static_cast<int>(i);
        EXPECT_EQ(f.prefs().getInt("Coins"), coins);
        EXPECT_EQ(f.prefs().getInt("Gems"), gems);
        const ClaimExit& exit = p->exit;
        if (!exit.flag.empty()) {
            EXPECT_EQ(f.prefs().getInt(exit.flag), 1);
        }
        EXPECT_EQ(*GameManager::Instance().Scene_name, exit.routingName.empty() ? "before" : exit.routingName);
        if (!exit.scene) {
            // Without an exit scene the claim stays where it was, and only then are the fixture's
            // bars still there to read.
            EXPECT_EQ(f.h.engine().sceneIndex(), 1);
            for (const Reward& r : p->rewards)  // the bars of what it paid
                EXPECT_EQ(f.bar(r.currency), std::to_string(r.currency == Currency::Coins ? coins : gems));
        } else if (exit.scene->index >= 0) {
            EXPECT_EQ(f.h.engine().sceneIndex(), exit.scene->index);
        } else {
            // A negative index marks a scene given by name.
            EXPECT_EQ(f.h.engine().sceneName(), exit.scene->name);
        }
        EXPECT_TRUE(f.h.failures().empty()) << f.h.failures().front();
    }
}

TEST(Claim, PaysOnEveryCallAndAFirstClaimWritesTheAmountItself) {
    Fixture f;
    ASSERT_FALSE(f.prefs().has("Coins"));  // a new player
    f.host->run(runClaim(*f.host, payments::wheelCoins, 20, f.from->ref()));
    // No frame has been stepped since the call, so the coins are stored before the claim first
    // waits.
    EXPECT_EQ(f.prefs().getInt("Coins"), 20);
    // Starts while the first claim is still under way; neither blocks the other, and 20 plus 20
    // makes 40.
    f.host->run(runClaim(*f.host, payments::wheelCoins, 20, f.from->ref()));
    EXPECT_EQ(f.prefs().getInt("Coins"), 40);
    EXPECT_EQ(f.bar(Currency::Coins), "40");
    EXPECT_TRUE(f.h.failures().empty());
}

TEST(Claim, ARequestForMoreItemsThanThePoolHoldsStillAddsThemAll) {
    Fixture f;
    const int pool = f.h.engine().find("Coin_fly")->get<CoinFly>()->freeItems("Coin");
    // The test means nothing unless the pool is smaller than the request.
    ASSERT_LT(pool, 59);
    f.host->run(runClaim(*f.host, payments::contestComparison, 59, f.from->ref()));
    f.h.wait(0.75);  // past the first wait: the items are flying
    EXPECT_EQ(CoinFly::instance()->freeItems("Coin"), 0);
    EXPECT_EQ(f.prefs().getInt("Coins"), 59);
    EXPECT_EQ(f.bar(Currency::Coins), "59");
}

TEST(Claim, AMissingStartPointOnlySpoilsThePicture) {
    Fixture f;
    // An empty reference stands for a start point that is gone; the gems must be stored all the
    // same.
    f.host->run(runClaim(*f.host, payments::wheelGems, 15, ObjectRef{}));
    EXPECT_EQ(f.prefs().getInt("Gems"), 15);
    EXPECT_TRUE(f.h.failures().empty());
}

// What each payment pays, written out here rather than read from the table, so a changed bound
// shows. Every amount of a range turns up in enough draws with a fixed seed, and nothing else.
TEST(Claim, EachRewardDrawsEveryAmountOfItsRangeAndNoOther) {
    // Both ends are included: 10 to 30 in steps of 10 allows 10, 20 and 30.
    struct Case {
        const Payment* payment;
        std::size_t reward;
        Currency currency;
        int low, high, step;
    };
    const Case cases[] = {{&payments::kitchen, 0, Currency::Coins, 20, 49, 1},
                          {&payments::hallCleaning, 0, Currency::Coins, 15, 30, 1},
                          {&payments::quizRound, 0, Currency::Coins, 20, 39, 1},
                          {&payments::quizResultCard, 0, Currency::Gems, 10, 20, 1},
                          {&payments::quizResultCard, 1, Currency::Coins, 30, 59, 1},
                          {&payments::contestComparison, 0, Currency::Coins, 30, 59, 1},
                          {&payments::trendyDressup, 0, Currency::Gems, 15, 30, 1},
                          {&payments::makeup, 0, Currency::Gems, 10, 19, 1},
                          {&payments::photoResult, 0, Currency::Coins, 20, 49, 1},
                          {&payments::wheelCoins, 0, Currency::Coins, 10, 30, 10},
                          {&payments::wheelGems, 0, Currency::Gems, 5, 15, 5}};
    Harness h;  // seed 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment->where + " reward " + std::to_string(c.reward));
        ASSERT_LT(c.reward, c.payment->rewards.size());
        const Reward& r = c.payment->rewards[c.reward];
        EXPECT_EQ(r.currency, c.currency);
        std::set<int> expected, drawn;
        for (int a = c.low; a <= c.high; a += c.step) expected.insert(a);
        // The widest range has 30 amounts. If all are equally likely, a given one is missed in
        // 1000 draws with a chance of about 2 in 10^15, and comparing the sets catches strays as
        // well.
        for (int i = 0; i < 1000; ++i) drawn.insert(drawAmount(h.engine(), r));
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Balance, AddingHoldsAtTheEndsOfInt) {
    struct Case {
        int a, b, sum;
    };
    // Plain int addition would overflow in three of these cases, which C++ leaves undefined.
    // INT_MAX - 5 plus 10 has to stop at INT_MAX, while INT_MAX plus -1 comes out normally.
    for (const Case c : {Case{1, 2, 3}, Case{INT_MAX - 5, 10, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX},
                         Case{INT_MIN, -1, INT_MIN}, Case{INT_MAX, -1, INT_MAX - 1}})
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    Harness h;
    h.setPref("Gems", INT_MAX - 5);
    EXPECT_EQ(addToBalance(h.engine().prefs(), Currency::Gems, 19), INT_MAX);
    EXPECT_EQ(h.engine().prefs().getInt("Gems"), INT_MAX);
}

TEST(Balance, BarsWriteTheStoreWhenTheSceneStarts) {
    Harness h;
    h.setPref("Coins", 321);
    h.setPref("Gems", 12);
    // Built after the balances are set, because the bars take their text from the store as they
    // start.
    buildPayingFixture(h);
    h.frames(1);
    EXPECT_EQ(h.textOf(*h.resolve("MainCoinBar/#0")), "321");
    EXPECT_EQ(h.textOf(*h.resolve("MainGemBar/#0")), "12");
    EXPECT_TRUE(h.failures().empty());
}

}  // namespace
}  // namespace velmora
