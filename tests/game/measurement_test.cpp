/*
 * Checks the second half of the check-up: the waist tape, the height tape, the scale and the
 * report that sums them up. Most tests run the measurement piece alone on a canvas built by the
 * fixture, and play the tools in their fixed order, since each one opens the next. Others store
 * the results and call the report directly. Results travel through the "weight" and "xray"
 * preferences into the report's rows, its verdict and the choice of the next scene. The waits
 * follow the length of each animation, so a change of timing in the scene has to be matched here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "activities/health/measurement_route.h"
#include "activities/health/measurement_script.h"
#include "checkup_tests.h"
#include "harness/harness.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/guidance.h"

namespace velmora {
namespace {

// Lets the fixture pass a seed in its initialiser list, as the harness takes its options when it
// is constructed.
HarnessOptions optionsWithSeed(std::uint32_t seed) {
    HarnessOptions o;
    o.seed = seed;
    return o;
}

// The measurement piece on a canvas of its own, with what it takes from the check-up scene: the
// check-up panel and the character. Build index 4's file brings the real ones.
class Measurement {
public:
    // Order matters here: the canvas, the check-up panel and the character must exist before the
    // piece is loaded, and the frames after it let its script come alive before it is looked up.
    // Next_btn then moves from the check-up to the measurement, the state each test starts from.
    explicit Measurement(std::uint32_t seed = 1) : h(optionsWithSeed(seed)) {
        Engine& e = h.engine();
        h.openScene(1);  // any scene to build the fixture in
        SceneObject* canvas = e.create("Measure_canvas");
        canvas->ui = true;
        canvas->add<Canvas>()->order = 10;
        SceneObject* checkup = canvas->addChild("Checkup_obj");
        checkup->ui = true;
        SceneObject* character = e.create("Character");
        character->add<SpriteRenderer>();
        for (const char* part : {"hair", "Eyebrow", "CloseEye"}) character->addChild(part)->add<SpriteRenderer>();
        // A constructor cannot use ASSERT, which returns from the function, so a failed load is
        // recorded here and the lines below still run.
        EXPECT_TRUE(e.loadPiece("checkup/measurement.json", *canvas));
        h.frames(2);
        script = e.all<Measurement_script>().front();
        script->Next_btn();  // the check-up's next button hands over
        h.frames(1);
    }

    // A hint is a named tween, so asking whether the name is playing tells whether the player is
    // being shown that tool.
    bool playing(const std::string& hint) { return h.engine().tweens().isPlaying(hint); }
    int pref(const char* key) { return h.engine().prefs().getInt(key); }

    // The 0.9 seconds let the tape slide into place before it is pressed; at 0.5 it is still
    // moving.
    void tape() {
        h.tap("Measurement");
        h.wait(0.9);
        h.tap("Tape");
        h.wait(8.2);  // read-out, sparkle, then the height tool opens
    }
    // Works only after tape(), which opens the height tool; its own wait ends with the scale on
    // offer.
    void height() {
        h.tap("Height");
        h.wait(0.9);
        h.tap("Tape1");
        h.wait(7.2);
    }
    // The scale's result, read off its display: 0 normal, 1 or 2.
    int scale() {
        h.tap("Weight");
        h.wait(6.5);
        // The scale view has closed again by this time, but its read-out keeps the sprite, so the
        // result can still be read. A picture other than these three gives -1, which the caller
        // can reject.
        const std::string shown = h.spriteOf(*h.resolve("Scale/Readout"));
        return shown == "48 kg" ? 0 : shown == "39 kg" ? 1 : shown == "58 kg" ? 2 : -1;
    }
    void report() {
        h.tap("Report");
        // The rows take about 10.5 seconds: 1.5 and five gaps of 0.7 for the first page, 2 and
        // five more gaps for the second. The remaining 4 leave time for the next button to come
        // in.
        h.wait(14.5);
    }

    Harness h;
    // Belongs to the engine, not to the fixture, and is of use only while the piece's scene is
    // loaded.
    Measurement_script* script = nullptr;
};

// The report row's mark that shows: "tick", "cross" or "" for none yet.
std::string markOf(Harness& h, const std::string& row) {
    // The tick is the row's own image and the cross is its first child's; both are always there
    // and show by their alpha. A row that cannot be found gives "?", so a wrong path is not
    // mistaken for an empty row.
    SceneObject* r = h.resolve(row);
    if (!r) return "?";
    if (!r->get<UIImage>()) return "";  // a row that stands for no test shows nothing
    if (r->get<UIImage>()->color.a() > 0) return "tick";
    if (r->child(0)->get<UIImage>()->color.a() > 0) return "cross";
    return "";
}

TEST(MeasurementRoute, FirstMatchingRowOfTheTable) {
    struct Case {
        int weight, xray;
        std::optional<std::string> route;
    };
    // The bone is looked at first: with xray 1 even a weight of 7 goes to popup2. With xray 0 the
    // weight decides, 0, 1 and 2 giving popup1, popup3 and popup4, and any other weight gives no
    // route.
    for (const Case& c : {Case{0, 0, "popup1"}, Case{0, 1, "popup2"}, Case{1, 1, "popup2"}, Case{2, 1, "popup2"},
                          Case{1, 0, "popup3"}, Case{2, 0, "popup4"}, Case{3, 0, std::nullopt},
                          Case{-1, 0, std::nullopt}, Case{7, 1, "popup2"}})
        EXPECT_EQ(routeAfterMeasurement(c.weight, c.xray), c.route) << "weight " << c.weight << ", xray " << c.xray;
}

TEST(MeasurementNext, LeavesForTheRoutingSceneByTheResultsAndMarksTheCheckupDone) {
    struct Case {
        int weight, xray;
        const char* sceneName;  // "before" when it must stay as it was
    };
    for (const Case& c : {Case{0, 0, "popup1"}, Case{2, 1, "popup2"}, Case{1, 0, "popup3"}, Case{2, 0, "popup4"},
                          Case{3, 0, "before"}, Case{-1, 0, "before"}}) {
        Measurement m;
        // A known name is stored first, so that a result without a route can be seen to leave it
        // alone.
        m.h.setRecord("Scene_name", "before");
        m.h.setPref("weight", c.weight);
        m.h.setPref("xray", c.xray);
        m.script->Report_fun();  // the report brings the next button in
        m.h.wait(14.5);
        ASSERT_TRUE(m.h.tap("Next_btn"));
        EXPECT_EQ(m.h.record("Scene_name"), c.sceneName) << "weight " << c.weight << ", xray " << c.xray;
        // Holds for the cases without a route too: the scene changes and the check-up is marked
        // done whether or not a new name was stored.
        EXPECT_EQ(m.h.engine().sceneIndex(), 2);
        EXPECT_EQ(m.pref("Medical_scene"), 1);
        EXPECT_EQ(m.pref("sound"), 1);
        EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
    }
}

TEST(MeasurementScale, ShowsItsResultAndStoresOnlyAnAbnormalOne) {
    // An earlier abnormal result (2) stays stored through a normal one.
    std::set<int> seen;
    // The result depends on the seed, so seeds are tried until normal, 1 and 2 have each come up,
    // 40 at most. The count after the loop fails if one of them never did.
    for (std::uint32_t seed = 1; seed <= 40 && seen.size() < 3; ++seed) {
        Measurement m(seed);
        m.h.setPref("weight", 2);
        m.tape();
        m.height();
        const int result = m.scale();
        ASSERT_NE(result, -1) << "seed " << seed;
        seen.insert(result);
        // With 2 stored beforehand, a normal 48 kg leaves the 2 in place, while 39 kg replaces it
        // with 1.
        EXPECT_EQ(m.pref("weight"), result == 0 ? 2 : result) << "seed " << seed;
        EXPECT_TRUE(m.h.resolve("Measurement_obj")->activeSelf());
        EXPECT_FALSE(m.h.resolve("Scale_view")->activeSelf());
        // The hint on the report starts only after an abnormal result; a normal one leaves the
        // button without it.
        EXPECT_EQ(m.playing("r_ind"), result != 0) << "the report's hint, seed " << seed;
        EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(MeasurementScale, CountsUpToTheWeightBeforeTheReadOutShowsIt) {
    Measurement m(3);
    m.tape();
    m.height();
    m.h.tap("Weight");
    m.h.wait(3.3 + 0.5);  // the weighing, then half the count
    SceneObject* readout = m.h.resolve("Scale/Readout");
    SceneObject* count = m.h.resolve("Scale/Readout/Count");
    EXPECT_FALSE(readout->get<UIImage>()->enabled) << "nothing but the running number on the dial";
    ASSERT_TRUE(count->activeSelf());
    const int halfway = std::stoi(m.h.textOf(*count));
    // The read-out already holds its final sprite while its image is off, so the target is known
    // halfway through the count. std::stoi stops at the space, turning "48 kg" into 48.
    const int weight = std::stoi(m.h.spriteOf(*readout));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, weight);
    // Brings the time since the press to 4.5 seconds, past the end of the one-second count that
    // began at 3.3.
    m.h.wait(0.7);
    EXPECT_FALSE(count->activeSelf());
    EXPECT_TRUE(readout->get<UIImage>()->enabled) << "the read-out keeps the weight";
    EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
}

TEST(MeasurementReport, RowsAndVerdictFollowTheBoneAndTheWeight) {
    struct Case {
        int xray, weight;
        const char* bones;    // page 1 row 2
        const char* weightRow;  // page 2 row 3
        const char* verdict;  // page 2 row 4
        int report;
    };
    // The weight's row is crossed for both 1 and 2, but the verdict only for a broken bone or a
    // weight of 1. So weight 2 with fine bones has a crossed row, a ticked verdict and a stored
    // report of 0.
    for (const Case& c : {Case{0, 0, "tick", "tick", "tick", 0}, Case{1, 0, "cross", "tick", "cross", 1},
                          Case{0, 1, "tick", "cross", "cross", 1}, Case{0, 2, "tick", "cross", "tick", 0},
                          Case{1, 2, "cross", "cross", "cross", 1}}) {
        Measurement m;
        m.h.setPref("xray", c.xray);
        m.h.setPref("weight", c.weight);
        m.script->Report_fun();
        // The first row comes at 1.5 seconds and the sixth five gaps of 0.7 later, at 5.0; the
        // extra 0.1 puts the check just after it.
        m.h.wait(1.5 + 0.7 * 5 + 0.1);  // page 1 full: the check-up's three tests
        const std::string page1[] = {"tick", "tick", c.bones, "", "", ""};
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(markOf(m.h, "Report_page1/#" + std::to_string(row)), page1[row])
                << "page 1 row " << row << ", xray " << c.xray;
        m.h.wait(2 + 0.7 * 5 + 0.1);  // page 2: waist, height, weight, then the verdict
        // Row 0 stands for no test and stays empty, which is why the waist begins at row 1.
        const std::string page2[] = {"", "tick", "tick", c.weightRow, c.verdict};
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(markOf(m.h, "Report_page2/#" + std::to_string(row)), page2[row])
                << "page 2 row " << row << ", xray " << c.xray << ", weight " << c.weight;
        EXPECT_EQ(m.pref("report"), c.report);
        EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
    }
}

// The report lists the six tests the check-up made, no other, each with what it found: fine in
// green, a fever, a fast heart, a broken bone or a weight off the mark in red.
TEST(MeasurementReport, ListsOnlyTheTestsMadeEachWithItsResult) {
    const Color green = Color::fromHex("#2E7D32"), red = Color::fromHex("#D81B60");
    HarnessOptions options;
    options.seed = 7;  // a fever, a heart at 90 and fine bones
    // Uses the real check-up scene instead of the fixture, because the temperature, heart and bone
    // rows need tests that were really played.
    Harness h(options);
    h.setRecord("Charcter_Name", "Aurora");
    h.openScene(4);
    h.wait(5.5);
    playCheckupTests(h);
    h.tap("@Measurement_script.Next_btn");
    h.wait(0.5);
    // The same presses and waits as the fixture's tape() and height(), which are not available on
    // a plain harness.
    for (const auto& [tool, tape, seconds] : {std::tuple{"Measurement", "Tape", 8.2}, std::tuple{"Height", "Tape1", 7.2}}) {
        h.tap(tool);
        h.wait(0.9);
        h.tap(tape);
        h.wait(seconds);
    }
    h.tap("Weight");
    h.wait(6.5);
    // Read before the report is opened, so the row is held to what the scale showed, and its
    // expected colour follows from it: green for 48 kg, red otherwise.
    const std::string weight = h.spriteOf(*h.resolve("Scale/Readout"));
    h.tap("Report");
    h.wait(14.5);
    // The waist and height are likewise taken from the tools' own displays, so the report must
    // repeat what the player saw.
    const struct {
        const char* row;
        const char* label;
        std::string value;
        Color color;
    } rows[] = {
        {"Report_page1/#0", "Temperature", "103 °F  fever", red},
        {"Report_page1/#1", "Heart rate", "90 bpm", green},
        {"Report_page1/#2", "Bones (X-ray)", "fine", green},
        {"Report_page2/#1", "Waist", h.spriteOf(*h.resolve("Tape_display/Number")), green},
        {"Report_page2/#2", "Height", h.spriteOf(*h.resolve("Height_display/Number")), green},
        {"Report_page2/#3", "Weight", weight, weight == "48 kg" ? green : red},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(h.textOf(*h.resolve(std::string(r.row) + "/Label")), r.label) << r.row;
        // Guards the comparison below: an empty display and an empty row would otherwise match.
        EXPECT_FALSE(r.value.empty()) << r.row;
        SceneObject& value = *h.resolve(std::string(r.row) + "/Value");
        EXPECT_EQ(h.textOf(value), r.value) << r.row << ", weight " << weight;
        EXPECT_EQ(value.get<UIText>()->color, r.color) << r.row;
    }
    // Every other row is blank: no test that was not made shows on either page.
    for (const char* blank : {"Report_page1/#3", "Report_page1/#4", "Report_page1/#5", "Report_page2/#0"})
        EXPECT_EQ(h.resolve(blank)->childCount(), 0u) << blank;
    EXPECT_EQ(h.textOf(*h.resolve("Report_page2/#4/Label")), "Ready for the pageant");
    EXPECT_EQ(h.spriteOf(*h.resolve("Report_girl")), h.spriteOf(*h.resolve("Character"))) << "her portrait";
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(MeasurementReport, ShowsTheNameOnlyWhenOneIsStored) {
    for (const int takeName : {0, 1}) {
        Measurement m;
        m.h.setPref("take_name", takeName);
        // The name is stored in both rounds, so take_name alone decides whether it shows.
        m.h.setPref("user_name", "Ann");
        m.script->Report_fun();
        m.h.frames(2);
        SceneObject* name = m.h.resolve("Name_Text");
        EXPECT_EQ(name->activeSelf(), takeName == 1);
        if (takeName == 1) {
            EXPECT_EQ(m.h.textOf(*name), "Ann");
        }
        // The first row comes in at 1.5 seconds, so by 1.6 the name must have gone.
        m.h.wait(1.6);
        EXPECT_FALSE(name->activeSelf()) << "the rows take the name's place";
    }
}

TEST(MeasurementTools, ASecondPressOfAStartedToolStartsNothing) {
    struct Case {
        const char* tool;
        int stepsBefore;  // tools finished before this one
    };
    for (const Case& c : {Case{"Tape", 0}, Case{"Tape1", 1}, Case{"Weight", 2}, Case{"Report", 3}}) {
        Measurement m;
        // Each tool is opened by the one before it, so the earlier ones are played in full;
        // Report, for example, needs all three.
        if (c.stepsBefore >= 1) m.tape();
        if (c.stepsBefore >= 2) m.height();
        if (c.stepsBefore >= 3) m.scale();
        if (c.stepsBefore == 0) m.h.tap("Measurement");
        if (c.stepsBefore == 1) m.h.tap("Height");
        // Needed for the two tapes, which must have slid in before they take a press.
        m.h.wait(0.9);
        SceneObject* tool = m.h.resolve(c.tool);
        ASSERT_TRUE(m.h.tap(c.tool));
        // Counted after the first press, so the running step is already included and any rise must
        // come from the second.
        const std::size_t routines = m.h.engine().routines().running();
        const std::size_t tweens = m.h.engine().tweens().count();
        tool->get<Button>()->click();  // a second press while the step runs
        EXPECT_EQ(m.h.engine().routines().running(), routines) << c.tool;
        EXPECT_EQ(m.h.engine().tweens().count(), tweens) << c.tool;
        EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
    }
}

// Once a tape lies in its place, a hand traces its pull; a pull measures as a press does, and
// the hand goes with it.
TEST(MeasurementTapes, AHandTracesEachPullAndAPullMeasures) {
    struct Case {
        const char* tool;
        const char* tape;
        const char* end;
        const char* meter;
        // A pointer to the script's flag, so one loop can check either tape; it also tells the
        // height case that the waist has to be measured first.
        bool Measurement_script::*measured;
    };
    for (const Case& c : {Case{"Measurement", "Tape", "Tape_end", "Meter", &Measurement_script::tape_bool},
                          Case{"Height", "Tape1", "Tape1_end", "Meter1", &Measurement_script::height_bool}}) {
        Measurement m;
        if (c.measured == &Measurement_script::height_bool) m.tape();
        m.h.tap(c.tool);
        // Halfway through the slide no hand may show, whichever tape it belongs to; the 0.4
        // seconds after the loop complete the 0.9 the tape needs.
        m.h.wait(0.5);
        for (DragTrace* early : m.h.engine().all<DragTrace>())
            EXPECT_FALSE(early->object().activeSelf()) << c.tape << " still sliding in";
        m.h.wait(0.4);
        SceneObject* trace = m.h.resolve(std::string(c.tape) + " trace");
        ASSERT_NE(trace, nullptr) << c.tape;
        EXPECT_TRUE(m.h.visible(*trace->child(0))) << c.tape;
        ASSERT_TRUE(m.h.drag(c.tape, c.end, 0.4)) << c.tape;
        // The flag is set as soon as the pull ends, well before the meter has filled.
        EXPECT_TRUE(m.script->*c.measured) << c.tape;
        EXPECT_FALSE(trace->activeSelf()) << c.tape;
        m.h.wait(1);
        EXPECT_FLOAT_EQ(m.h.resolve(c.meter)->get<UIImage>()->fillAmount(), 1.f) << c.tape;
        // Long enough for a hand that returns after idle time to have shown itself.
        m.h.wait(4);
        EXPECT_FALSE(trace->activeSelf()) << c.tape << ": no hand comes back once measured";
        EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
    }
}

TEST(MeasurementHints, EachHintStopsWhenItsToolIsDone) {
    // A player who takes the height tool at once never gets the height tape's late hint.
    for (const double dawdle : {0.0, 4.0}) {
        Measurement m;
        EXPECT_TRUE(m.playing("m_ind"));
        m.tape();
        EXPECT_FALSE(m.playing("m_ind"));
        EXPECT_FALSE(m.playing("t1_ind"));
        EXPECT_TRUE(m.playing("h1_ind"));
        m.h.wait(dawdle);
        // The late hint starts about 3.6 seconds after the height tool opens: with no delay it is
        // not yet there, after 4 seconds it is.
        EXPECT_EQ(m.playing("h_ind"), dawdle > 3.6) << "dawdled " << dawdle;
        m.height();
        EXPECT_FALSE(m.playing("h1_ind"));
        EXPECT_FALSE(m.playing("h_ind")) << "dawdled " << dawdle;
        // Runs past the moment the late hint would have started for the player who did not wait,
        // so a start that was merely delayed would be caught.
        m.h.wait(4);
        EXPECT_FALSE(m.playing("h_ind")) << "dawdled " << dawdle;
        EXPECT_TRUE(m.playing("w_ind"));
        m.scale();
        EXPECT_FALSE(m.playing("w_ind"));
        m.report();
        EXPECT_FALSE(m.playing("w_ind"));
        EXPECT_FALSE(m.playing("r_ind"));
        // Exactly 1 means the button has finished growing in, not just begun to.
        EXPECT_EQ(m.h.resolve("Next_btn")->localScale.x, 1.f);
        EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
    }
}

// The row of tools reads like the check-up's: only the tool on offer keeps its yellow disc, the
// closed ones are grey, and each measured one carries its tick.
TEST(MeasurementTools, OnlyTheToolOnOfferIsInColourAndEachDoneOneHasItsTick) {
    Measurement m;
    const char* tools[] = {"Measurement", "Height", "Weight", "Report"};
    // Puts the whole row into one string, so a single comparison covers colour and tick of all
    // four tools. A tool without a Grayscale counts as coloured and one without a Done_tick as not
    // ticked; after the waist the row reads "grey+tick colour grey grey".
    auto look = [&] {
        std::string seen;
        for (const char* tool : tools) {
            SceneObject& t = *m.h.resolve(tool);
            const bool grey = t.get<Grayscale>() && t.get<Grayscale>()->enabled;
            SceneObject* tick = t.findPath("Done_tick");
            seen += std::string(seen.empty() ? "" : " ") + (grey ? "grey" : "colour") +
                    (tick && m.h.visible(*tick) ? "+tick" : "");
        }
        return seen;
    };
    EXPECT_EQ(look(), "colour grey grey grey");
    m.tape();
    EXPECT_EQ(look(), "grey+tick colour grey grey");
    m.height();
    EXPECT_EQ(look(), "grey+tick grey+tick colour grey");
    m.scale();
    EXPECT_EQ(look(), "grey+tick grey+tick grey+tick colour");
    EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
}

}  // namespace
}  // namespace velmora
