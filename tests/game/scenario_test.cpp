#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness/scenario.h"

namespace velmora {
namespace {

using Word = ScenarioRunner::Word;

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
        {{}, "wait soon", "t:1: cannot read the line: wait soon"},
    };
    for (const auto& c : cases) {
        Harness h;
        std::ostringstream out;
        ScenarioRunner runner(h, out);
        for (const char* s : c.setup) ASSERT_TRUE(runner.runLine(s, "setup")) << out.str();
        const bool ok = runner.runLine(c.line, "t:1");
        EXPECT_EQ(ok, *c.message == 0) << c.line;
        EXPECT_EQ(out.str(), *c.message ? std::string(c.message) + "\n" : "") << c.line;
    }
}

TEST(ScenarioFiles, StopAtTheFirstFailedLineWithItsNumber) {
    const auto file = std::filesystem::temp_directory_path() / "velmora-scenario-test.txt";
    {
        std::ofstream f(file);
        f << "# a story card\nrecord Scene_name \"Gym\"\nscene 18\n\nexpect sprite \"popup/#0\" \"card_4\"\nwait 1\n";
    }
    Harness h;
    std::ostringstream out;
    EXPECT_FALSE(ScenarioRunner(h, out).runFile(file));
    EXPECT_EQ(out.str(), file.string() + ":5: expected sprite \"card_4\", got \"card_5\"\n");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace velmora
