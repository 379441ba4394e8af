/*
 * Checks the rules of the three-round card contest, then the contest itself as it plays on a built
 * stage. The rules are plain functions: who takes a round, who wins, and which star lights. For
 * the played contest a Runner carries the coroutine while the test steps the engine frame by
 * frame, reads the cards whenever a count rises, and works out with the same star rule which stars
 * must shine at the end. Thirty seeds are run, and the last check demands that they covered the
 * special cases.
 */
#include "shell/kit/card_contest.h"

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/motion/particles.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

TEST(CardContest, TheHigherCardTakesTheRoundAndTiesGoToTheRival) {
    const struct {
        int player, rival;
        bool playerTakes;
    } rounds[] = {
        {4, 0, true}, {1, 0, true}, {3, 2, true}, {0, 0, false}, {2, 2, false},
        {4, 4, false}, {0, 1, false}, {2, 4, false},
    };
    for (const auto& r : rounds)
        EXPECT_EQ(contest::playerTakesRound(r.player, r.rival), r.playerTakes) << r.player << " against " << r.rival;
}

TEST(CardContest, TwoOrThreeRoundsWinTheContest) {
    const struct {
        int roundsTaken;
        bool wins;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) EXPECT_EQ(contest::playerWins(c.roundsTaken), c.wins) << c.roundsTaken;
}

// The lit array is the side's own row before the round, and the result counts from 1. A side that
// won round 1 gets slot 2 in round 2; one that lost it gets slot 1.
TEST(CardContest, EachRoundWonFillsTheNextSlotAfterALitOne) {
    const struct {
        int round;
        std::array<bool, 3> lit;
        int star;
    } cases[] = {
        {1, {false, false, false}, 1},
        {2, {false, false, false}, 1},  // lost round 1
        {2, {true, false, false}, 2},
        {3, {false, false, false}, 2},  // round 3 alone shows the second star, the first stays dark
        {3, {true, false, false}, 2},
        {3, {true, true, false}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contest::starSlot(c.round, c.lit), c.star)
            << "round " << c.round << " with " << c.lit[0] << c.lit[1] << c.lit[2];
}

// Gives the contest a behaviour to run on. playRounds raises the two counts while it runs, so the
// test can watch them between frames; done is set only after it has finished.
struct Runner : Behaviour {
    int Count1 = 0, count2 = 0;
    bool done = false;
    // Both parameters are taken by value, so the coroutine keeps its own copies while it is
    // suspended.
    Routine run(contest::CardContestStage stage, contest::CardContestLayout layout) {
        co_await contest::playRounds(engine(), stage, layout, Count1, count2);
        done = true;
    }
};

const contest::CardContestLayout kLayout{.boardIn = {0, 3, 0},
                                         .boardOut = {0, 12, 0},
                                         .card1In = {"", {-3, 0, 0}},
                                         .card2In = {"", {3, 0, 0}},
                                         .card1Out = {-3, -9, 0},
                                         .card2Out = {3, -9, 0},
                                         .cardsInWait = {0.6, 0.8, 0.8},
                                         .scoresWait = {1.3, 1.3, 1.3},
                                         .afterWait = {1.3, 1.3, 0.5},
                                         .numberScale = 0.5f,
                                         .hideNumbersAfterBoard = true};

// Two cards, two star rows, three boards and the star effects, as both contest stages hold them.
struct Stage {
    Harness h;
    // Indexed by score, 0 to 4. The stage holds a pointer to this vector, so a Stage must not be
    // copied or moved once built.
    std::vector<Sprite> numbers;
    contest::CardContestStage stage;
    Runner* runner;

    SceneObject* make(const std::string& name, SceneObject* parent = nullptr) { return h.engine().create(name, parent); }
    explicit Stage(std::uint32_t seed) {
        h.engine().random().reseed(seed);
        for (int score = 0; score <= 4; ++score) numbers.push_back(h.engine().resources().sprite("Numbers/" + std::to_string(score)));
        stage.numbers = &numbers;
        for (const char* name : {"Card1", "Card2"}) {
            SceneObject* card = make(name);
            // The order counts: child 1 is the front, child 2 the number, and both are addressed
            // by index below. With the front off and the number at scale zero, the card starts
            // face down.
            for (const char* face : {"back", "front", "number"}) make(face, card)->add<SpriteRenderer>();
            card->child(1)->setActive(false);
            card->child(2)->localScale = {0, 0, 1};
            (name[4] == '1' ? stage.card1 : stage.card2) = card->ref();
        }
        stage.number1 = stage.card1.lock()->child(2)->ref();
        stage.number2 = stage.card2.lock()->child(2)->ref();
        for (int k = 0; k < 3; ++k) {
            for (auto [row, side] : {std::pair{&stage.playerStars, "ch1_star"}, std::pair{&stage.rivalStars, "ch2_star"}}) {
                SceneObject* star = make(side + std::to_string(k + 1));
                // Scale zero means dark; lit reads the same scale to tell whether the star shines.
                make("picture", star)->localScale = {0, 0, 0};
                (*row)[k] = star->ref();
            }
            stage.boards[k] = make("cat" + std::to_string(k + 1))->ref();
            stage.boards[k].lock()->add<SpriteRenderer>();
        }
        for (auto [effects, name] : {std::pair{&stage.playerEffects, "star1"}, std::pair{&stage.rivalEffects, "star2"}}) {
            SceneObject* row = make(name);
            for (int k = 0; k < 3; ++k) make("fx" + std::to_string(k), row)->add<ParticleEffect>();
            *effects = row->ref();
        }
        runner = make("Contest")->add<Runner>();
        h.frames(1);
    }
    // Relies on the number sprites' names being their scores; a name that does not begin with a
    // number would make stoi throw.
    int shownScore(const ObjectRef& card) { return std::stoi(h.spriteOf(*card.lock()->child(2))); }
    bool lit(const std::array<ObjectRef, 3>& row, int k) { return row[k].lock()->child(0)->localScale.x > 0; }
};

// Played through, each round goes to the side the shown cards say, and the stars that shine are
// the slots the rule gives for the rounds each side took.
TEST(CardContest, RoundsAwardTheShownCardsAndLightTheRuleSlots) {
    bool sawTie = false, sawWin = false, sawLoss = false, sawRoundThreeAlone = false;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Stage s(seed);
        s.h.engine().routines().start(s.runner, s.runner->run(s.stage, kLayout));
        std::array<std::array<bool, 3>, 2> expected{};  // per side, the stars its rounds light
        int awarded = 0, playerBefore = 0;
        // Stops after 2400 frames, so a contest that never ends fails on done below instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 40 && !s.runner->done; ++frame) {
            s.h.frames(1);
            // The cards are read in the very frame the total rises, while they still show the
            // round that was awarded.
            if (s.runner->Count1 + s.runner->count2 == awarded) continue;
            ++awarded;
            const int player = s.shownScore(s.stage.card1), rival = s.shownScore(s.stage.card2);
            const bool playerTook = player > rival;
            sawTie |= player == rival;
            EXPECT_EQ(s.runner->Count1 - playerBefore, playerTook ? 1 : 0)
                << "round " << awarded << ": " << player << " against " << rival;
            playerBefore = s.runner->Count1;
            auto& side = expected[playerTook ? 0 : 1];
            // Asks for the slot before marking it, since the rule looks at the stars lit by
            // earlier rounds.
            const int star = contest::starSlot(awarded, side);
            side[star - 1] = true;
            // True when a side's only win is round 3: slot 2 lights and slot 1 stays dark.
            sawRoundThreeAlone |= awarded == 3 && star == 2 && !side[0];
        }
        ASSERT_TRUE(s.runner->done);
        EXPECT_EQ(awarded, 3);
        s.h.wait(0.5);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(s.lit(s.stage.playerStars, k), expected[0][k]) << "player star " << k + 1;
            EXPECT_EQ(s.lit(s.stage.rivalStars, k), expected[1][k]) << "rival star " << k + 1;
        }
        (contest::playerWins(s.runner->Count1) ? sawWin : sawLoss) = true;
        EXPECT_FALSE(s.h.visible(*s.stage.card1.lock())) << "the cards go after the last round";
        EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
    }
    EXPECT_TRUE(sawTie && sawWin && sawLoss && sawRoundThreeAlone) << "the seeds cover ties, wins, losses and a lone round 3";
}

}  // namespace
}  // namespace velmora
