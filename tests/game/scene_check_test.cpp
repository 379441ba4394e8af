#include "harness/scene_check.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "harness/game.h"
#include "harness/scene_format.h"

namespace velmora {
namespace {

// The checker's report on the scenes of a fixture folder.
std::string checkFixture(const std::string& fixture, int& faults) {
    ScratchFolder folder;
    EngineOptions options;
    options.echoLog = false;
    options.dataDir = folder.path();
    options.scenesDir = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/fixtures" / fixture;
    auto engine = makeGameEngine(options);
    std::ostringstream out;
    faults = checkScenes(*engine, out);
    return out.str();
}

// The checker reads the fixture's scene as the game would and names each text drawn too small,
// counting the scale of its card; a piece that pops in counts at full size.
TEST(SceneCheck, ReportsTextDrawnUnder27ReferencePixels) {
    int faults = 0;
    const std::string report = checkFixture("small_text", faults);
    EXPECT_EQ(faults, 2);
    EXPECT_EQ(report,
              "signs.json: Canvas/Fine_print: text drawn at 20 px, under 27\n"
              "signs.json: Canvas/Shrunk/Label: text drawn at 24 px, under 27\n");
}

// A text inside a button reads as its label: the checker names each one a press would miss (under
// the button, or on a pill that lets presses through), and none that the press reaches.
TEST(SceneCheck, ReportsButtonLabelsOutsideWhatTakesThePress) {
    int faults = 0;
    const std::string report = checkFixture("outside_label", faults);
    EXPECT_EQ(faults, 2);
    EXPECT_EQ(report,
              "answers.json: Canvas/Below/Name: label \"Under it\" lies outside its button Canvas/Below, so a press on "
              "it does nothing\n"
              "answers.json: Canvas/Dead_pill/Label/Text: label \"On a dead pill\" lies outside its button "
              "Canvas/Dead_pill, so a press on it does nothing\n");
}

// What a scene's controllers find by name must be in the scene file: the checker names the file,
// the object carrying the controller and the name it looks for; a button's handler must be one
// that a behaviour of the scene has, and the checker names the button.
TEST(SceneCheck, ReportsLookedUpObjectsTweensAndHandlersTheSceneLacks) {
    // One fault a fixture file: a copy of the spa chooser with its closed eyelids misnamed, the
    // foot spa's hint row with a tween id in another case, and a copy of the chooser whose foot
    // card calls a handler the chooser lacks.
    const std::vector<std::string> refused = {
        "chooser_misnamed.json: Spaselection_script: Spaselection_script looks up \"Eye_close\", which the scene does "
        "not hold",
        "foot_hint_case.json: Footspa_show: Footspa_show starts the tween \"r1_ind\", which no tween of the scene "
        "carries",
        "chooser_handler.json: (check)/Canvas/Choices/Footspa_btn: button: onClick: \"Spaselection_script\" has no "
        "handler \"Footspa_btn\"",
    };
    int faults = 0;
    const std::string report = checkFixture("lookups", faults);
    for (const std::string& line : refused) EXPECT_NE(report.find(line + "\n"), std::string::npos) << line << "\nin:\n" << report;
    EXPECT_EQ(faults, static_cast<int>(refused.size())) << report;
}

// A copy of the shipped scenes in `scratch`, changed by `change` (given the scenes folder), and the
// game's engine over it.
std::unique_ptr<Engine> overShippedScenes(const ScratchFolder& scratch,
                                          const std::function<void(const std::filesystem::path&)>& change) {
    const auto scenes = scratch.path() / "scenes";
    std::filesystem::copy(std::filesystem::path(VELMORA_SOURCE_DIR) / "scenes", scenes, std::filesystem::copy_options::recursive);
    change(scenes);
    EngineOptions o;
    o.echoLog = false;
    o.scenesDir = scenes;
    o.dataDir = scratch.path() / "data";
    return makeGameEngine(o);
}

// The checker over a copy of the shipped scenes whose table is `table`: its report.
std::string checkWithTable(const std::string& table, int& faults) {
    const ScratchFolder scratch;
    auto engine = overShippedScenes(scratch, [&](const auto& scenes) {
        std::ofstream(scenes / "scenes.json", std::ios::trunc) << table;
    });
    std::ostringstream out;
    faults = checkScenes(*engine, out);
    return out.str();
}

std::string shippedTable() {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "scenes" / "scenes.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(SceneCheck, ADamagedSceneTableFailsWithItsFault) {
    const std::string table = shippedTable();
    struct Case {
        std::string table;
        std::string report;
    } cases[] = {
        {replaced(table, "{\"index\": 20,", "{\"index\": \"20\","), "scenes.json: scene 21: index: expected an integer"},
        {replaced(table, "{\"index\": 20,", "{\"index\": 4294967316,"), "scenes.json: scene 21: index: 4294967316 is out of range"},
        {replaced(table, "{\"index\": 20,", "{\"indx\": 20,"), "scenes.json: scene 21: indx: unknown key"},
        {table.substr(0, table.size() / 2), "scenes.json: line "},
        {"{\"scenes\": 3}", "scenes.json: expected {\"scenes\": [...]}"},
        {replaced(table, "\"name\": \"HandSpa\"", "\"name\": \"Loading\""),
         "scenes.json: build index 11: name: \"Loading\" is listed twice (also build index 2)"},
        {replaced(table, "{\"index\": 0,", "{\"index\": 30,"), "scenes.json: index: no scene at build index 0, where the game starts"},
        {replaced(table, "\"name\": \"HandSpa\"", "\"name\": \"Hand/Spa\""), "scenes.json: scene 12: name: \"Hand/Spa\": a name may not"},
        {replaced(table, "\"name\": \"HandSpa\"", "\"name\": \"\""), "scenes.json: scene 12: name: a name may not be empty"},
    };
    for (auto& c : cases) {
        int faults = 0;
        const std::string report = checkWithTable(c.table, faults);
        EXPECT_GE(faults, 1) << c.report;
        EXPECT_EQ(report.substr(0, c.report.size()), c.report) << report;
    }
    int faults = -1;
    EXPECT_EQ(checkWithTable(table, faults), "");
    EXPECT_EQ(faults, 0);
}

// A FIFO among the shared pieces used to hold the checker for ever, waiting for a writer: it is
// reported as a file that cannot be read, and the other files are checked as before.
TEST(SceneCheck, AFifoAmongTheSharedPiecesIsReportedNotWaitedFor) {
    const ScratchFolder scratch;
    const auto scenes = scratch.path() / "scenes", pipe = scenes / "common" / "pipe.json";
    auto engine = overShippedScenes(scratch, [&](const auto&) { ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0); });
    std::ostringstream out;
    auto checked = std::async(std::launch::async, [&] { return checkScenes(*engine, out) + checkSceneLayout(scenes, out); });
    if (checked.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // Lets a reader that waits go (a writer that comes and goes), so that the test can end.
        for (int i = 0; i < 100 && checked.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready; ++i)
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "the checker waited on the FIFO";
    }
    EXPECT_EQ(checked.get(), 1);
    EXPECT_EQ(out.str(), "common/pipe.json: cannot read the file: not a regular file\n");
}

}  // namespace
}  // namespace velmora
