/*
 * Plays the ten-question quiz and checks its score, the marks on its options, its end and the
 * payment of the reward. A QuizRound_script on each option handles the pick; the Answershow_script
 * holds the number of finished questions in counter, and once that reaches ten the round ends and
 * helper is true. Score and count are kept in the prefs, so they outlast the scene. Feedback and
 * the change of question take time, so a test has to wait after a pick before it goes on to the
 * next question. Some tests set counter by hand to bring on the end without playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/quiz/answershow_script.h"
#include "activities/quiz/quiz_round_script.h"
#include "harness/harness.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"

namespace velmora {
namespace {

// The quiz round as the player meets it: the intro has gone and the board has come in.
Answershow_script* openQuiz(Harness& h) {
    h.openScene(9);
    h.wait(2.2);
    return h.engine().all<Answershow_script>().front();
}

// Questions count from 1 and options from 0, and #n picks a child by its index: optionPath(3, 2)
// is BPanel/Question3/#2.
std::string optionPath(int question, int child) {
    return "BPanel/Question" + std::to_string(question) + "/#" + std::to_string(child);
}

// Answers question `q` with its right option (child 0) or a wrong one, in the first mode (only a
// right pick counts: its routine is started as a first-mode button would) or by a tap in the
// second mode, which the scene's buttons use; then waits until the next question is in.
void answer(Harness& h, int q, bool right, bool firstMode) {
    // For q = 1, 2, 3 the wrong pick is child 2, 3, 1 and so on, so it varies between the wrong
    // options and never hits child 0.
    const std::string path = optionPath(q, right ? 0 : 1 + q % 3);
    if (firstMode) h.resolve(path)->get<QuizRound_script>()->Answer_selection();
    else h.tap(path);
    h.wait(5.8);
}

int pref(Harness& h, const char* key) { return h.engine().prefs().getInt(key); }

TEST(QuizRound, ScoresEachModeInItsRange) {
    struct Case {
        const char* what;
        bool firstMode, right;
        int lowest, highest, count;
    };
    const Case cases[] = {
        {"first mode, all right: 0 to 15 a question", true, true, 0, 150, 10},
        {"second mode, all right: 30 a question", false, true, 300, 300, 10},
        {"second mode, all wrong: nothing", false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        auto* show = openQuiz(h);
        int sum = 0;
        for (int q = 1; q <= 10; ++q) {
            answer(h, q, c.right, c.firstMode);
            // Read from the right option after the answer; it is still found although its question
            // has been switched off. In first mode the points can be anything from 0 to 15, so the
            // stored score is held against their sum and not a fixed number.
            const int points = h.resolve(optionPath(q, 0))->get<QuizRound_script>()->scrore;
            if (c.firstMode) {
                EXPECT_GE(points, 0);
                EXPECT_LE(points, 15);
            }
            sum += c.right ? points : 0;
        }
        EXPECT_EQ(pref(h, "score"), sum);
        EXPECT_GE(pref(h, "score"), c.lowest);
        EXPECT_LE(pref(h, "score"), c.highest);
        EXPECT_EQ(pref(h, "count"), c.count);
        // Wrong answers in second mode finish a question too, so counter reaches 10 in all three
        // rows while count follows the right ones.
        EXPECT_EQ(show->counter, 10);
        EXPECT_TRUE(show->helper);
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(QuizRound, ThePickedAnswerGlowsGreenWhenRightAndRedWhenWrong) {
    Harness h;
    openQuiz(h);
    struct Case {
        int question, option;
        const char* glow;
    };
    // Question 2 comes in during the wait at the end of the first pass, so the rows must follow
    // the order of the questions.
    for (const Case c : {Case{1, 0, "#43A047"}, Case{2, 1, "#E53935"}}) {
        const std::string option = optionPath(c.question, c.option);
        h.tap(option);
        h.frames(1);
        const auto* mark = h.resolve(option + "/#0")->get<UIImage>();
        EXPECT_TRUE(mark->enabled) << option;
        EXPECT_EQ(mark->color, Color::fromHex(c.glow).withAlpha(0.45f)) << option;
        h.wait(5.8);
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// A wrong pick shows the right answer too: it glows green beside the red one, and the other two
// options stay unmarked. A right pick marks only itself.
TEST(QuizRound, AWrongAnswerShowsTheRightOne) {
    Harness h;
    openQuiz(h);
    const std::string green = "#43A047", red = "#E53935";
    const struct {
        int question, picked;
        std::string marks[4];  // each option's glow after the pick, "" for none
    } cases[] = {
        {1, 1, {green, red, "", ""}},
        {2, 3, {green, "", "", red}},
        {3, 0, {green, "", "", ""}},
    };
    for (const auto& c : cases) {
        h.tap(optionPath(c.question, c.picked));
        h.frames(1);
        for (int o = 0; o < 4; ++o) {
            const auto* mark = h.resolve(optionPath(c.question, o) + "/#0")->get<UIImage>();
            // A mark counts as shown when it is both visible and enabled; the colour of one that
            // isn't shown is left unchecked.
            const bool shown = h.visible(*h.resolve(optionPath(c.question, o) + "/#0")) && mark->enabled;
            EXPECT_EQ(shown, !c.marks[o].empty()) << "question " << c.question << " option " << o;
            if (shown) {
                EXPECT_EQ(mark->color, Color::fromHex(c.marks[o].c_str()).withAlpha(0.45f)) << "question " << c.question << " option " << o;
            }
        }
        h.wait(5.8);
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(QuizRound, FirstModeWrongPickLeavesTheQuestionOpen) {
    Harness h;
    auto* show = openQuiz(h);
    // Called directly on a wrong option: it neither counts the question nor locks the right
    // option, so the same question can be answered afterwards.
    h.resolve(optionPath(1, 2))->get<QuizRound_script>()->Answer_selection();
    h.wait(5.8);
    EXPECT_TRUE(h.visible(*h.resolve("BPanel/Question1")));
    EXPECT_TRUE(h.resolve(optionPath(1, 0))->get<Button>()->interactable);
    EXPECT_EQ(show->counter, 0);
    answer(h, 1, true, true);
    EXPECT_FALSE(h.resolve("BPanel/Question1")->activeSelf());
    EXPECT_EQ(pref(h, "count"), 1);
}

TEST(QuizRound, ScoreGrowsOverVisitsWhileCountShowsTheLatest) {
    struct Visit {
        std::vector<int> rightQuestions;
        int score, count;
    };
    // One harness for all visits keeps the prefs. The score adds up, 300 + 0 + 3 × 30 = 390, while
    // count starts afresh with each round played and ends at 10, 0 and 3.
    const Visit visits[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 300, 10},
        {{}, 300, 0},
        {{2, 4, 6}, 390, 3},
    };
    Harness h;
    for (const Visit& v : visits) {
        openQuiz(h);
        for (int q = 1; q <= 10; ++q)
            answer(h, q, std::find(v.rightQuestions.begin(), v.rightQuestions.end(), q) != v.rightQuestions.end(), false);
        EXPECT_EQ(pref(h, "score"), v.score);
        EXPECT_EQ(pref(h, "count"), v.count);
        // Gives the result time to come in; its children 1, 2 and 3 show the number of questions,
        // the right answers and the total score.
        h.wait(2.2);
        EXPECT_EQ(h.textOf(*h.resolve("Result/#2")), std::to_string(v.count));
        EXPECT_EQ(h.textOf(*h.resolve("Result/#1")), "10");
        EXPECT_EQ(h.textOf(*h.resolve("Result/#3")), std::to_string(v.score));
    }
}

TEST(QuizRound, ASecondTapOnAnAnsweredQuestionCountsNothing) {
    struct Case {
        const char* what;
        int secondChild;
        double after;
    };
    const Case cases[] = {
        {"the same option at once", 0, 0},
        {"the same option a moment later", 0, 0.1},
        {"another option during the feedback", 2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        auto* show = openQuiz(h);
        h.tap(optionPath(1, 0));
        h.wait(c.after);
        h.tap(optionPath(1, c.secondChild));
        // A tap could be stopped by the button alone, so the handler is called directly as well:
        // the script itself has to ignore a second answer.
        h.resolve(optionPath(1, c.secondChild))->get<QuizRound_script>()->Answer_selection1();
        h.wait(5.8);
        EXPECT_EQ(show->counter, 1);
        EXPECT_EQ(pref(h, "count"), 1);
        EXPECT_EQ(pref(h, "score"), 30);
        EXPECT_TRUE(h.resolve("BPanel/Question2")->activeSelf());
    }
}

TEST(QuizRound, TheRoundEndsOnceAtTenOrMore) {
    Harness h;
    // No question is answered here, so these stored values have to reach the result unchanged:
    // opening the scene doesn't clear them.
    h.setPref("count", 4);
    h.setPref("score", 12);
    auto* show = openQuiz(h);
    show->counter = 12;  // however far the count has run, the end comes once
    h.frames(1);
    EXPECT_TRUE(show->helper);
    h.wait(2.2);
    const Vec3 rest = h.resolve("Popup")->position();
    EXPECT_NEAR(h.resolve("Result")->position().y, rest.y, 1e-3);
    EXPECT_NEAR(h.resolve("Next_btn")->position().y, h.resolve("Finish_ref")->position().y, 1e-3);
    EXPECT_EQ(h.textOf(*h.resolve("Result/#2")), "4");
    EXPECT_EQ(h.textOf(*h.resolve("Result/#3")), "12");
    EXPECT_EQ(h.resolve("BPanel")->localScale.x, 0);
    // helper is already true, so another change of counter must not start the ending again.
    ++show->counter;
    h.wait(1.5);
    EXPECT_FALSE(h.playing(*h.resolve("Result")));  // not brought in a second time
}

TEST(QuizRound, AMissingNextQuestionOnlySkipsBringingOneIn) {
    Harness h;
    auto* show = openQuiz(h);
    // Each option has its own Next_ques, so all four are emptied, whichever is tapped.
    for (int child = 0; child < 4; ++child)
        h.resolve(optionPath(1, child))->get<QuizRound_script>()->Next_ques.reset();
    answer(h, 1, true, false);
    EXPECT_FALSE(h.resolve("BPanel/Question1")->activeSelf());
    EXPECT_FALSE(h.resolve("BPanel/Question2")->activeSelf());
    EXPECT_EQ(show->counter, 1);
    EXPECT_EQ(pref(h, "count"), 1);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(QuizRound, ASecondPressOfTheClaimPaysOnce) {
    Harness h;
    h.setPref("Coins", 3);
    auto* show = openQuiz(h);
    show->counter = 10;
    h.wait(2.2);
    h.tap("Next_btn");
    h.wait(1.1);
    ASSERT_TRUE(h.visible(*h.resolve("Reward_card")));
    EXPECT_EQ(h.textOf(*h.resolve("Reward_card/Card/Amount")), std::to_string(show->number1));
    h.tap("Claim_btn");
    EXPECT_EQ(pref(h, "Quiz_scene"), 1);
    h.tap("Claim_btn");
    const int offered = show->number1;  // the controller goes with the scene
    EXPECT_GE(offered, 20);
    EXPECT_LE(offered, 39);
    h.wait(0.75);
    // A second payment would show here: with 25 offered the sum must be 28, not 53. The check is
    // repeated after the change of scene to catch a payment that comes late.
    EXPECT_EQ(pref(h, "Coins"), 3 + offered);
    EXPECT_EQ(h.textOf(*h.resolve("MainCoinBar/#0")), std::to_string(3 + offered));
    h.wait(2);
    EXPECT_EQ(h.engine().sceneName(), "Loading");
    EXPECT_EQ(*GameManager::Instance().Scene_name, "popup6");
    EXPECT_EQ(pref(h, "Coins"), 3 + offered);
}

}  // namespace
}  // namespace velmora
