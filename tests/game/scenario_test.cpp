/*
 * Plays script lines on a Harness game through ScenarioRunner and checks what it answers. Apart
 * from the test of how a line splits into words, each test runs lines or a file and compares the
 * returned bool and the text in the stream handed to the runner. runLine takes the line and a
 * place such as "t:1", which opens the message when the line fails; runFile makes the place from
 * the file name and line number. Each case has a new Harness, so prefs, scene and clock do not
 * leak into the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../platform/scratch_folder.h"
#include "harness/scenario.h"

namespace velmora {
namespace {

using Word = ScenarioRunner::Word;

// A word is its text and a flag for whether it stood in quotes; the flag matters because an
// expectation tells a quoted "42" from a bare 42. Inside quotes a trailing blank and a # belong to
// the word, while outside a # ends the line.
TEST(ScenarioWords, QuotesKeepBlanksAndHashesStartComments) {
    EXPECT_EQ(ScenarioRunner::words(R"(tap "Next_btn")"), (std::vector<Word>{{"tap", false}, {"Next_btn", true}}));
    EXPECT_EQ(ScenarioRunner::words("expect text \"Fashion _contest \" \"a # b\"  # why"),
              (std::vector<Word>{{"expect", false}, {"text", false}, {"Fashion _contest ", true}, {"a # b", true}}));
    EXPECT_EQ(ScenarioRunner::words("pref Coins 40"), (std::vector<Word>{{"pref", false}, {"Coins", false}, {"40", false}}));
    EXPECT_TRUE(ScenarioRunner::words("   # only a comment").empty());
}

// Each line runs in a fresh game; a failing line reports FILE:LINE and what it expected.
TEST(ScenarioLines, ExpectationsPassOrSayWhatTheyGot) {
    struct Case {
        std::vector<const char*> setup;
        const char* line;
        const char* message;  // "" when the line holds
    };
    // 40 lies between 20 and 49 and passes, 50 does not. A pref stored as the text "42" does not
    // equal the number 42, and the message quotes the value it got to show the difference.
    const Case cases[] = {
        {{"pref Coins 40"}, "expect pref Coins 40", ""},
        {{"pref Coins 40"}, "expect pref Coins between 20 49", ""},
        {{"pref Coins 50"}, "expect pref Coins between 20 49", "t:1: expected Coins between 20 and 49, got 50"},
        {{"pref user_name \"Ann\""}, "expect pref user_name \"Ann\"", ""},
        {{"pref user_name \"42\""}, "expect pref user_name 42", "t:1: expected user_name 42, got \"42\""},
        {{"record Scene_name \"home\""}, "expect record Scene_name \"home\"", ""},
        {{}, "expect record Scene_name \"home\"", "t:1: expected Scene_name \"home\", got nothing"},
        {{"scene 18"}, "expect scene 18", ""},
        {{"scene 18"}, "expect scene 2", "t:1: expected scene 2, got scene 18 \"Story popup\""},
        {{"scene \"Subselection\""}, "expect scene \"Subselection\"", ""},
        {{"scene 18"}, "expect visible \"popup\"", ""},
        {{"scene 18"}, "expect hidden \"popup\"", "t:1: expected \"popup\" hidden, got visible"},
        {{"scene 18"}, "expect sprite \"popup/#0\" \"card_0\"", ""},
        {{"scene 2"}, "expect text \"Canvas/Title\" \"Getting ready for the pageant\"", ""},
        {{"scene 18"}, "expect playing \"Man_appear\"", ""},
        {{"scene 18"}, "expect active \"Nothing_here\"", "t:1: scene \"Story popup\": no object \"Nothing_here\""},
        {{"scene 18"}, "tap \"Nothing_here\"", "t:1: scene \"Story popup\": no object \"Nothing_here\""},
        {{}, "expect log \"never logged\"", "t:1: expected a log line with \"never logged\", got none"},
        {{}, "jump \"Next_btn\"", "t:1: cannot read the line: jump \"Next_btn\""},
        {{}, "wait soon", "t:1: wait: expected seconds from 0 to 600, got soon"},
    };
    for (const auto& c : cases) {
        Harness h;
        std::ostringstream out;
        ScenarioRunner runner(h, out);
        for (const char* s : c.setup) ASSERT_TRUE(runner.runLine(s, "setup")) << out.str();
        const bool ok = runner.runLine(c.line, "t:1");
        EXPECT_EQ(ok, *c.message == 0) << c.line;
        // The whole stream is compared, so the setup lines and a line that holds must print
        // nothing, and a failing line prints its message once with the place in front.
        EXPECT_EQ(out.str(), *c.message ? std::string(c.message) + "\n" : "") << c.line;
    }
}

// Numbers a script cannot mean stop it at their line, before anything runs.
TEST(ScenarioLines, NumbersOutsideWhatAStepCanTakeAreRefused) {
    // The two limits agree at 60 frames a second: 600 s is 36000 frames. The refused value is
    // repeated as the script spelled it, so 3e7 stays 3e7.
    const std::string seconds = "expected seconds from 0 to 600, got ";
    const std::string frames = "frames: expected frames from 0 to 36000, got ";
    // At 60 frames a second 35791947 s would be 2147516820 frames, more than the 2147483647 a
    // 32-bit int holds. The long word shows how a message is cut: 22 characters of "cannot read
    // the line: ", 5 of "jump " and 173 letters make 200, while the count in brackets is that of
    // the uncut message, 22 + 5 + 10000000 = 10000027.
    struct Case {
        std::string line;
        std::string message;
    } cases[] = {
        {"wait 1e308", "wait: " + seconds + "1e308"},
        {"wait inf", "wait: " + seconds + "inf"},
        {"wait nan", "wait: " + seconds + "nan"},
        {"wait -5", "wait: " + seconds + "-5"},
        {"wait 3e7", "wait: " + seconds + "3e7"},
        {"wait 0x10", "wait: " + seconds + "0x10"},
        {"frames -1", frames + "-1"},
        {"frames 2147483647", frames + "2147483647"},
        {"frames 99999999999", frames + "99999999999"},
        {"frames 1.5", frames + "1.5"},
        {"move \"Play_btn\" in -1", "move: " + seconds + "-1"},
        {"move to 100 100 in 35791947", "move: " + seconds + "35791947"},
        {"move to 100 100 in -1", "move: " + seconds + "-1"},
        {"move to 100 100 in nan", "move: " + seconds + "nan"},
        {"drag \"Play_btn\" to \"Settings_btn\" in inf", "drag: " + seconds + "inf"},
        {"rub \"Play_btn\" over \"Settings_btn\" for nan", "rub: " + seconds + "nan"},
        {"ads fill 2", "ads: fill: expected a share from 0 to 1"},
        {"ads fill 1 delay -1", "ads: delay: " + seconds + "-1"},
        {"ads length 1e9", "ads: length: " + seconds + "1e9"},
        {"tap \"Play_btn", "a quote is not closed: tap \"Play_btn"},
        {"jump " + std::string(10'000'000, 'x'), "cannot read the line: jump " + std::string(173, 'x') + "… (10000027 characters)"},
    };
    for (const auto& c : cases) {
        Harness h;
        std::ostringstream out;
        ScenarioRunner runner(h, out);
        ASSERT_TRUE(runner.runLine("scene 1", "setup")) << out.str();
        // Read after the setup line, so opening the scene does not count. An exact comparison of
        // doubles is right here because a refused line must not run a single frame.
        const double before = h.engine().time().now();
        EXPECT_FALSE(runner.runLine(c.line, "t:1")) << c.line.substr(0, 80);
        EXPECT_EQ(out.str(), "t:1: " + c.message + "\n") << c.line.substr(0, 80);
        EXPECT_EQ(h.engine().time().now(), before) << c.line.substr(0, 80);
    }
}

// A line that says more than its verb reads is refused whole: running its first part would pass
// a check the script never made.
TEST(ScenarioLines, ExtraWordsAreRefusedNotDropped) {
    for (const std::string line : {
             "tap \"Play_btn\" expect active \"Nothing_here\"",
             "tap at 960 540 twice",
             "press \"Play_btn\" hard",
             "press at 960 540 then",
             "release \"Play_btn\"",
             "move to 960 540 in 0.5 slowly",
             "move \"Play_btn\" in 0.5 slowly",
             "drag \"Play_btn\" to \"Settings_btn\" in 0.5 and back",
             "scene 1 2",
             "record Scene_name \"home\" \"away\"",
             "pref Coins 40 41",
             "seed 7 8",
             "type \"User_Name\" \"Mia\" \"Ann\"",
             "print pref Coins Gems",
             "shot \"a.png\" \"b.png\"",
             "ads close now",
             "expect scene 1 2",
             "expect active \"Play_btn\" \"Nothing_here\"",
             "expect pref Coins 0 1",
         }) {
        Harness h;
        std::ostringstream out;
        ScenarioRunner runner(h, out);
        ASSERT_TRUE(runner.runLine("scene 1", "setup")) << out.str();
        const double before = h.engine().time().now();
        const std::string scene = h.engine().sceneName();
        EXPECT_FALSE(runner.runLine(line, "t:7")) << line;
        // rfind from position 0 can match at the start alone, so this is a starts-with test.
        EXPECT_EQ(out.str().rfind("t:7: cannot read the ", 0), 0u) << line << "\n" << out.str();
        // The clock shows that the readable first part did not run either: "move to 960 540 in
        // 0.5" would have taken half a second.
        EXPECT_EQ(h.engine().time().now(), before) << line;
        EXPECT_EQ(h.engine().sceneName(), scene) << line;
    }
}

TEST(ScenarioFiles, AFolderOrAMissingFileIsNoScenario) {
    const auto folder = std::filesystem::temp_directory_path();
    for (const auto& file : {folder, folder / "velmora-no-such-scenario.txt"}) {
        Harness h;
        std::ostringstream out;
        EXPECT_FALSE(ScenarioRunner(h, out).runFile(file)) << file;
        EXPECT_EQ(out.str(), file.string() + ": not a scenario file\n");
    }
}

TEST(ScenarioFiles, StopAtTheFirstFailedLineWithItsNumber) {
    // A folder of its own, so parallel runs of the suite never share the file.
    ScratchFolder folder;
    const auto file = folder.path() / "scenario-test.txt";
    {
        std::ofstream f(file);
        f << "# a story card\nrecord Scene_name \"Gym\"\nscene 18\n\nexpect sprite \"popup/#0\" \"card_4\"\nwait 1\n";
    }
    Harness h;
    std::ostringstream out;
    EXPECT_FALSE(ScenarioRunner(h, out).runFile(file));
    EXPECT_EQ(out.str(), file.string() + ":5: expected sprite \"card_4\", got \"card_5\"\n");
}

// The line succeeds in both passes; skipShots changes whether the file appears. Each pass has its
// own file name, so the first picture cannot answer for the second.
TEST(ScenarioFiles, AShotLineWritesItsPictureUnlessTheRunnerTakesItsOwn) {
    ScratchFolder folder;
    for (bool skip : {false, true}) {
        const auto picture = folder.path() / (skip ? "skipped.png" : "written.png");
        Harness h;
        h.openScene(0);
        std::ostringstream out;
        ScenarioRunner runner(h, out);
        if (skip) runner.skipShots();
        EXPECT_TRUE(runner.runLine("shot \"" + picture.string() + "\"", "test:1")) << out.str();
        EXPECT_EQ(std::filesystem::exists(picture), !skip) << picture;
    }
}

}  // namespace
}  // namespace velmora
