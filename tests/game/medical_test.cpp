#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "activities/health/medical_script.h"
#include "checkup_tests.h"
#include "harness/harness.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/drawn_bounds.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"

namespace velmora {
namespace {

constexpr int kCheckup = 4, kTreatment = 5;

Medical_script& medical(Harness& h) { return *h.engine().all<Medical_script>().at(0); }

// A stage scene with its intro over and its tools slid in.
void openStage(Harness& h, int scene) {
    h.setRecord("Charcter_Name", "Aurora");
    h.openScene(scene);
    h.wait(5.5);
}

struct Examination {
    bool fever, fastHeart, broken;
    int xray;
};

// The three tests of the check-up, played as a player would. "xray" is set to a mark once the
// scene has started, so the run shows whether the X-ray wrote anything.
Examination examine(std::uint32_t seed) {
    HarnessOptions options;
    options.seed = seed;
    Harness h(options);
    openStage(h, kCheckup);
    h.engine().prefs().setInt("xray", 7);
    playCheckupTests(h);
    EXPECT_TRUE(medical(h).Main_helper) << "seed " << seed;
    const bool broken = h.resolve("skelton-broken")->activeSelf();
    EXPECT_NE(broken, h.resolve("skelton-intact")->activeSelf()) << "one picture, seed " << seed;
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    const bool fever = h.textOf(*h.resolve("Display/#0")) == "103";
    const bool fast = h.textOf(*h.resolve("Machine/#5")) == "125bmp";
    // The thermometer's bubble was stamped with its verdict, and the tests list keeps every reading.
    EXPECT_EQ(h.resolve("Fever_stamp")->activeSelf(), fever) << "seed " << seed;
    EXPECT_EQ(h.resolve("Normal_stamp")->activeSelf(), !fever) << "seed " << seed;
    const std::pair<const char*, std::string> rows[] = {
        {"Step1", fever ? "103 °F  fever" : "98 °F  normal"},
        {"Step2", fast ? "125 bpm  fast" : "90 bpm  normal"},
        {"Step3", broken ? "broken bone" : "bones fine"},
    };
    for (const auto& [row, found] : rows) {
        EXPECT_TRUE(h.resolve(std::string(row) + "/Tick")->activeSelf()) << row << ", seed " << seed;
        EXPECT_EQ(h.textOf(*h.resolve(std::string(row) + "/Result")), found) << "seed " << seed;
    }
    // The machine has gone; its film stays pinned on the wall with the same result.
    SceneObject& film = *h.resolve("Xray_film");
    EXPECT_TRUE(h.visible(film)) << "seed " << seed;
    const Vec2 pinned = film.position().xy();
    h.wait(1);
    EXPECT_NEAR(film.position().x, pinned.x, 1e-3) << "at rest on its pin, seed " << seed;
    EXPECT_NEAR(film.localScale.x, 1, 1e-3) << "seed " << seed;
    EXPECT_LE(std::abs(pinned.x) + film.size.x / 2, Camera::kWidth / 2) << "on screen, seed " << seed;
    EXPECT_LE(std::abs(pinned.y) + film.size.y / 2, Camera::kHeight / 2) << "on screen, seed " << seed;
    EXPECT_EQ(h.visible(*h.resolve("Film_broken")), broken) << "seed " << seed;
    EXPECT_EQ(h.visible(*h.resolve("Film_intact")), !broken) << "seed " << seed;
    return {fever, fast, broken, h.engine().prefs().getInt("xray")};
}

// The check-up's tools in their order: which of them glow, and whether a tool bounces (its scale
// swells and settles over one hop).
const std::vector<std::string> kCheckupTools{"Temp", "Heart_machine", "Xray_obj"};
const std::vector<std::string> kTreatmentTools{"medc_obj", "injcetion_obj", "icepack_obj"};

std::set<std::string> litTools(Harness& h, const std::vector<std::string>& tools = kCheckupTools) {
    std::set<std::string> lit;
    for (const std::string& tool : tools)
        if (auto* glow = h.resolve(tool)->get<UIImage>(); glow && glow->enabled) lit.insert(tool);
    return lit;
}

std::set<std::string> bouncingTools(Harness& h, const std::vector<std::string>& tools = kCheckupTools) {
    std::map<std::string, std::pair<float, float>> range;
    for (int step = 0; step < 9; ++step) {
        for (const std::string& tool : tools) {
            const float scale = h.resolve(tool)->localScale.x;
            auto [it, fresh] = range.try_emplace(tool, scale, scale);
            it->second = {std::min(it->second.first, scale), std::max(it->second.second, scale)};
        }
        h.wait(0.1);
    }
    std::set<std::string> moving;
    for (const auto& [tool, r] : range)
        if (r.second > r.first * 1.04f) moving.insert(tool);
    return moving;
}

// Only the next tool to press is lit and bounces; a tool in use glows still; a finished one
// goes dark with its tick.
TEST(Checkup, OnlyTheNextToolIsLitAndBounces) {
    Harness h;
    openStage(h, kCheckup);
    const std::set<std::string> temp{"Temp"}, heart{"Heart_machine"}, xray{"Xray_obj"}, none;
    EXPECT_EQ(litTools(h), temp);
    EXPECT_EQ(bouncingTools(h), temp);
    h.tap("@Medical_script.Thermometer_fun");
    EXPECT_EQ(litTools(h), temp);
    EXPECT_EQ(bouncingTools(h), none) << "the thermometer is in use";
    h.wait(8.3);
    EXPECT_EQ(litTools(h), heart);
    EXPECT_EQ(bouncingTools(h), heart);
    EXPECT_NE(h.resolve("Temp/Done_tick"), nullptr);
    h.tap("@Medical_script.EkgMachine_fun");
    h.wait(9.2);
    EXPECT_EQ(litTools(h), xray);
    EXPECT_EQ(bouncingTools(h), xray);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(Checkup, TheThreeResultsAreIndependentCoinFlipsAndOnlyABrokenBoneIsWrittenDown) {
    std::set<std::tuple<bool, bool, bool>> seen;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const Examination e = examine(seed);
        seen.insert({e.fever, e.fastHeart, e.broken});
        EXPECT_EQ(e.xray, e.broken ? 1 : 7) << "seed " << seed;
    }
    EXPECT_EQ(seen.size(), 8u) << "every mix of the three results turns up";
}

// She says what each test found as it ends: "Oh no!" at a fever, a fast heart or a broken bone,
// "Yay!" when the reading is fine.
TEST(Checkup, SheReactsToWhatEachTestFound) {
    const struct {
        std::uint32_t seed;
        const char *temperature, *heart, *bones;
    } cases[] = {
        {1, "Oh no!", "Oh no!", "Oh no!"},  // 103 °F, 125 bpm, a broken bone
        {4, "Yay!", "Yay!", "Yay!"},        // 98 °F, 90 bpm, bones fine
        {7, "Oh no!", "Yay!", "Yay!"},      // a fever alone
    };
    for (const auto& c : cases) {
        HarnessOptions options;
        options.seed = c.seed;
        Harness h(options);
        openStage(h, kCheckup);
        auto said = [&h] { return h.textOf(*h.resolve("Reaction_bubble/Bubble/Word")); };
        h.tap("@Medical_script.Thermometer_fun");
        h.wait(9.2);
        EXPECT_EQ(said(), c.temperature) << "seed " << c.seed;
        h.tap("@Medical_script.EkgMachine_fun");
        h.wait(8.9);
        EXPECT_EQ(said(), c.heart) << "seed " << c.seed;
        h.tap("@Medical_script.Xray_Machine");
        h.wait(0.6);
        h.tap("Xray");
        h.wait(4.0);
        EXPECT_EQ(said(), c.bones) << "seed " << c.seed;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Checkup, ANewExaminationForgetsTheLastOnesBoneAndWeight) {
    Harness h;
    h.setPref("xray", 1);
    h.setPref("weight", 2);
    h.openScene(kCheckup);
    EXPECT_EQ(h.engine().prefs().getInt("xray"), 0);
    EXPECT_EQ(h.engine().prefs().getInt("weight"), 0);
}

TEST(Checkup, TheScanTapCountsOnlyOnceTheMachineStandsInFrontOfHer) {
    Harness h;
    openStage(h, kCheckup);
    guide::passOn(h.resolve("Heart_machine"), h.resolve("Xray_obj"));  // as the heart-rate test leaves it
    h.tap("@Medical_script.Xray_Machine");
    h.wait(0.35);
    ASSERT_GT(h.resolve("Xray")->position().x, -8.f) << "in view, still sliding";
    h.tap("Xray");
    h.wait(4);
    EXPECT_FALSE(medical(h).Xray_helper) << "a tap while it slid in started no scan";
    h.tap("Xray");
    h.wait(1);
    h.tap("Xray");  // a second tap mid-scan changes nothing
    h.wait(3.2);
    EXPECT_TRUE(h.resolve("skelton-broken")->activeSelf() || h.resolve("skelton-intact")->activeSelf());
    EXPECT_FALSE(h.resolve("skelton-broken")->activeSelf() && h.resolve("skelton-intact")->activeSelf());
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Once the X-ray tool is pressed, the hand leaves the tool for the machine, and no hand shows
// while the machine scans.
TEST(Checkup, AHandPointsAtTheMachineUntilTheScanAndNoneDuringIt) {
    Harness h;
    openStage(h, kCheckup);
    medical(h).T_helper = medical(h).Ekg_helper = true;  // as the first two tests leave them
    guide::passOn(h.resolve("Heart_machine"), h.resolve("Xray_obj"));  // as the heart-rate test leaves it
    h.engine().tweens().play("x_ind");
    h.frames(2);
    ASSERT_TRUE(h.visible(*h.resolve("x_ind")));
    h.tap("@Medical_script.Xray_Machine");
    h.wait(0.6);
    EXPECT_FALSE(h.visible(*h.resolve("x_ind"))) << "the tool is pressed";
    SceneObject* trace = h.resolve("Xray trace");
    ASSERT_NE(trace, nullptr);
    EXPECT_TRUE(h.visible(*trace->child(0))) << "a hand over the machine";
    h.tap("Xray");
    for (int step = 0; step < 8; ++step) {
        h.wait(0.5);
        EXPECT_FALSE(h.visible(*h.resolve("x_ind"))) << "scanning, " << step;
        EXPECT_FALSE(trace->activeSelf()) << "scanning, " << step;
    }
    EXPECT_TRUE(medical(h).Main_helper);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// The hint hands a player sees now: the scene's own pointing hands and the traced ones.
std::vector<std::string> handsShowing(Harness& h) {
    std::vector<std::string> shown;
    for (PointingHand* hand : h.engine().all<PointingHand>())
        if (h.visible(hand->object())) shown.push_back(hand->object().name);
    for (DragTrace* trace : h.engine().all<DragTrace>())
        if (SceneObject* hand = trace->object().child(0); hand && h.visible(*hand)) shown.push_back(trace->object().name);
    return shown;
}

// The whole check-up with its measurement, tool after tool, looking at every frame: one hand at
// most at any moment, none while a tool is at work though its scene's hint tween still runs, and
// the next one's hand as soon as its tool is on offer.
TEST(Checkup, NeverTwoHintHandsAndNoneOverAToolAtWork) {
    struct Step {
        const char* press;
        double seconds;  // the wait after the press
        double quiet;    // from the press, no hand at all
        const char* handAfter;  // the one hand at the end of the wait; "" none, null either way
    };
    const Step steps[] = {
        {"@Medical_script.Thermometer_fun", 9.2, 8.8, "E_ind"},
        {"@Medical_script.EkgMachine_fun", 8.9, 8.5, "x_ind"},
        {"@Medical_script.Xray_Machine", 0.8, 0, "Xray trace"},
        {"Xray", 4.6, 4.6, ""},
        {"@Measurement_script.Next_btn", 0.5, 0, "m_ind"},
        {"Measurement", 0.9, 0.7, "Tape trace"},
        {"Tape", 8.2, 8.0, "h1_ind"},  // its tween starts 2 s before the height tool opens
        {"Height", 0.9, 0.7, "Tape1 trace"},
        {"Tape1", 7.2, 7.0, "w_ind"},
        {"Weight", 6.5, 6.0, nullptr},  // the report's hand only for an abnormal weight
        {"Report", 14, 14, ""},         // the scale's tween runs again under the report
    };
    Harness h;
    openStage(h, kCheckup);
    EXPECT_EQ(handsShowing(h), std::vector<std::string>{"t_ind"});
    for (const Step& step : steps) {
        ASSERT_TRUE(h.tap(step.press)) << step.press;
        for (int frame = 1; frame <= static_cast<int>(step.seconds * 30); ++frame) {
            const double t = frame / 30.0;
            h.wait(1.0 / 30);
            const auto shown = handsShowing(h);
            ASSERT_LE(shown.size(), 1u) << step.press << ", " << t << " s: " << shown.front() << " and " << shown.back();
            ASSERT_TRUE(t >= step.quiet || shown.empty()) << step.press << " at work, " << t << " s: " << shown.front();
        }
        if (!step.handAfter) continue;
        std::vector<std::string> expected;
        if (*step.handAfter) expected.push_back(step.handAfter);
        EXPECT_EQ(handsShowing(h), expected) << "after " << step.press;
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// A check-up hint goes while the player presses and comes back after 3 s without input.
TEST(Checkup, AHintGoesWhileThePlayerPressesAndComesBackAfterThreeIdleSeconds) {
    Harness h;
    openStage(h, kCheckup);
    SceneObject& hand = *h.resolve("t_ind");
    ASSERT_TRUE(h.visible(hand));
    Pointer& pointer = h.engine().pointer();
    pointer.press({960, 700});  // on the wall, above the tools
    h.wait(4);
    EXPECT_FALSE(h.visible(hand)) << "held for 4 s";
    pointer.release();
    h.wait(2.9);
    EXPECT_FALSE(h.visible(hand)) << "2.9 s after the release";
    h.wait(0.2);
    EXPECT_TRUE(h.visible(hand)) << "3 s without input";
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// ---- Treatment ----

struct Pad {
    Harness& h;
    Vec2 at(const std::string& name) { return h.engine().pointer().screenPositionOf(*h.resolve(name)); }
    void press() {
        h.engine().pointer().press(at("med bruise"));
        h.frames(1);
    }
    // One drag frame with the pad over the wound, a pixel off from the last one.
    void dabOver(const std::string& wound, int frame) {
        h.engine().pointer().move(at(wound) + Vec2{static_cast<float>(frame % 2), 0});
        h.frames(1);
    }
    void release() {
        h.engine().pointer().release();
        h.frames(1);
    }
};

void bringPad(Harness& h) {
    openStage(h, kTreatment);
    h.tap("@Medical_script.Bruises_Medc");
    h.wait(0.5);
}

TEST(Treatment, AWoundFadedOutCountsCleanOnlyOnALaterPassOfThePad) {
    struct Case {
        const char* wound;
        bool Medical_script::*clean;
    };
    for (const Case c : {Case{"neck wound", &Medical_script::bruises_bool1}, Case{"head wound", &Medical_script::bruises_bool2}}) {
        Harness h;
        bringPad(h);
        Pad pad{h};
        pad.press();
        for (int frame = 0; frame < 20; ++frame) pad.dabOver(c.wound, frame);
        EXPECT_FLOAT_EQ(h.resolve(c.wound)->get<SpriteRenderer>()->color.a(), 0.f) << c.wound;
        EXPECT_FALSE(medical(h).*c.clean) << c.wound << " just reached 0";
        pad.release();
        EXPECT_FALSE(medical(h).*c.clean) << c.wound << " let go at 0";
        pad.press();
        pad.dabOver(c.wound, 1);
        EXPECT_TRUE(medical(h).*c.clean) << c.wound;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// The treatment passes the light on as the check-up does: the pad, then the injection.
TEST(Treatment, OnlyTheNextToolIsLitAndBounces) {
    Harness h;
    openStage(h, kTreatment);
    const std::set<std::string> pad{"medc_obj"}, injection{"injcetion_obj"};
    EXPECT_EQ(litTools(h, kTreatmentTools), pad);
    EXPECT_EQ(bouncingTools(h, kTreatmentTools), pad);
    h.tap("@Medical_script.Bruises_Medc");
    h.wait(0.5);
    h.rub("med bruise", "neck wound", 1.0);
    h.rub("med bruise", "head wound", 1.0);
    h.frames(2);
    EXPECT_EQ(litTools(h, kTreatmentTools), injection);
    EXPECT_EQ(bouncingTools(h, kTreatmentTools), injection);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Once the pad is out, a hand slides from it to the wound, over and over. It goes while the
// player rubs, comes back after 3 s without input, and goes for good once the wounds are clean.
TEST(Treatment, AHandTracesTheRubUntilTheWoundsAreClean) {
    Harness h;
    bringPad(h);
    SceneObject* trace = h.resolve("med bruise trace");
    ASSERT_NE(trace, nullptr);
    SceneObject& hand = *trace->child(0);
    EXPECT_TRUE(h.visible(hand));
    const float before = trace->localPosition.x;
    h.wait(0.4);
    EXPECT_LT(trace->localPosition.x, before - 50) << "the hand slides towards the wound";
    h.rub("med bruise", "neck wound", 0.3);
    EXPECT_FALSE(h.visible(hand));
    h.wait(2.5);
    EXPECT_FALSE(h.visible(hand)) << "still within the 3 s";
    h.wait(0.7);
    EXPECT_TRUE(h.visible(hand)) << "3 s without input bring it back";
    h.rub("med bruise", "neck wound", 1.0);
    h.rub("med bruise", "head wound", 1.0);
    h.wait(4);
    EXPECT_FALSE(h.visible(hand)) << "the wounds are clean";
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// A wound dabbed away keeps a plaster where it was, to the end of the scene, and the hand that
// shows the rub moves on to the wound still to clean, whichever the player cleans first.
TEST(Treatment, EachHealedWoundKeepsAPlasterAndTheHandMovesOnToTheNext) {
    const struct {
        const char *first, *second;
    } orders[] = {{"neck wound", "head wound"}, {"head wound", "neck wound"}};
    for (const auto& o : orders) {
        Harness h;
        bringPad(h);
        auto pointedAt = [&h] {
            SceneObject* to = ops::live(h.resolve("med bruise trace")->get<DragTrace>()->to);
            return to ? to->name : std::string("nothing");
        };
        auto plastered = [&h](const char* wound) { return h.visible(*h.resolve(std::string(wound) + "/Plaster")); };
        EXPECT_EQ(pointedAt(), "neck wound");
        EXPECT_FALSE(plastered(o.first));
        h.rub("med bruise", o.first, 1.0);
        EXPECT_TRUE(plastered(o.first)) << o.first;
        EXPECT_FALSE(plastered(o.second)) << o.second;
        EXPECT_EQ(pointedAt(), o.second) << "after " << o.first;
        h.rub("med bruise", o.second, 1.0);
        h.wait(20);  // the injection and the ice pack are still to come
        EXPECT_TRUE(plastered(o.first)) << o.first;
        EXPECT_TRUE(plastered(o.second)) << o.second;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Treatment, ThePadSnapsBackToWhereItWasPressedOnEveryRelease) {
    Harness h;
    bringPad(h);
    Pad pad{h};
    const Vec3 rest = h.resolve("med bruise")->position();
    for (const char* over : {"neck wound", "Canvas/Sidebar_btn", "head wound", "neck wound"}) {
        pad.press();
        for (int frame = 0; frame < 5; ++frame) pad.dabOver(over, frame);
        EXPECT_NE(h.resolve("med bruise")->position(), rest) << over;
        pad.release();
        EXPECT_EQ(h.resolve("med bruise")->position(), rest) << "after " << over;
    }
}

TEST(Treatment, ASecondPressOfARunningToolChangesNothing) {
    Harness h;
    bringPad(h);
    medical(h).bruises_bool1 = medical(h).bruises_bool2 = true;
    h.frames(2);
    EXPECT_TRUE(h.resolve("Step1/Tick")->activeSelf()) << "the treatment list ticks the wounds off";
    struct Step {
        const char* handler;
        bool Medical_script::*done;
        double lasts;  // seconds from the press
        const char* row;  // its row in the treatment list
    };
    for (const Step s : {Step{"@Medical_script.injection", &Medical_script::Minject_helper, 9.0, "Step2/Tick"},
                         Step{"@Medical_script.Icepack_fun", &Medical_script::icepack_helper, 8.8, "Step3/Tick"}}) {
        h.tap(s.handler);
        h.wait(3);
        h.tap(s.handler);
        h.wait(s.lasts - 3.2);
        EXPECT_FALSE(medical(h).*s.done) << s.handler;
        EXPECT_FALSE(h.resolve(s.row)->activeSelf()) << s.row;
        h.wait(0.4);
        EXPECT_TRUE(medical(h).*s.done) << s.handler << " ran its steps once, from the first press";
        EXPECT_TRUE(h.resolve(s.row)->activeSelf()) << s.row;
        h.wait(1.6);  // the finished step's sparkle dies out
        bool sparkled = false;
        for (double t = 0; t < s.lasts; t += 0.1) {
            h.wait(0.1);
            sparkled = sparkled || h.playing(*h.resolve("Sparkles"));
        }
        EXPECT_FALSE(sparkled) << s.handler << ": the second press ran the step again";
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// The report card carries the girl the player chose, in the picture the scene draws her with.
TEST(Treatment, TheReportShowsTheChosenGirl) {
    for (const char* girl : {"Aurora", "Bella", "Cleo"}) {
        Harness h;
        h.setRecord("Charcter_Name", girl);
        h.openScene(kTreatment);
        h.wait(5.5);
        Medical_script& m = medical(h);
        m.Mb_hleper = m.Minject_helper = m.icepack_helper = true;
        h.wait(0.5);
        h.tap("Next_btn");
        h.wait(2);
        SceneObject& portrait = *h.resolve("Report_girl");
        EXPECT_TRUE(h.visible(portrait)) << girl;
        EXPECT_EQ(h.spriteOf(portrait), girl);
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Treatment, TheReportGoesOnByTheScaleResult) {
    struct Case {
        int weight;
        const char* route;
    };
    for (const Case c : {Case{0, "popup1"}, Case{1, "popup3"}, Case{2, "popup4"}, Case{5, "Medical"}}) {
        Harness h;
        h.setRecord("Scene_name", "Medical");
        h.setPref("weight", c.weight);
        openStage(h, kTreatment);
        Medical_script& m = medical(h);
        m.Mb_hleper = m.Minject_helper = m.icepack_helper = true;
        h.wait(0.5);
        h.tap("Next_btn");
        h.wait(7);
        EXPECT_EQ(h.engine().sceneIndex(), 2) << c.weight;
        EXPECT_EQ(h.record("Scene_name"), c.route) << c.weight;
    }
}

// ---- Both stages ----

// Where the X-ray machine, the wound pad and the syringe do their work, each lies wholly on
// screen and above the tool panel, which is drawn over the world.
TEST(MedicalStages, EachToolAtWorkLiesOnScreenAboveTheToolPanel) {
    struct Case {
        int scene;
        const char* press;
        const char* tool;
    };
    for (const Case c : {Case{kCheckup, "@Medical_script.Xray_Machine", "Xray"},
                         Case{kTreatment, "@Medical_script.Bruises_Medc", "med bruise"},
                         Case{kTreatment, "@Medical_script.injection", "Injection-1"}}) {
        Harness h;
        openStage(h, c.scene);
        for (Button* b : h.engine().all<Button>()) b->interactable = true;  // as the steps before leave them
        h.tap(c.press);
        h.wait(0.6);
        const Camera& camera = h.engine().camera();
        const SceneObject& panel = *h.resolve("Panel");
        const float panelTop = camera.screenToWorld(Camera::uiToScreen(panel.position().xy() + Vec2{0, panel.size.y / 2})).y;
        const Vec2 corner = camera.screenToWorld({Camera::kWidth, Camera::kHeight});
        const auto bounds = drawnBounds(*h.resolve(c.tool));
        ASSERT_TRUE(bounds) << c.tool;
        EXPECT_GE(bounds->min.x, -corner.x) << c.tool;
        EXPECT_LE(bounds->max.x, corner.x) << c.tool;
        EXPECT_LE(bounds->max.y, corner.y) << c.tool;
        EXPECT_GE(bounds->min.y, panelTop) << c.tool << " clears the tool panel";
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(MedicalStages, EachCompletionActsOnce) {
    struct Case {
        int scene;
        bool Medical_script::*flags[3];
        bool Medical_script::*guard;
    };
    for (const Case c : {Case{kCheckup, {&Medical_script::T_helper, &Medical_script::Ekg_helper, &Medical_script::Xray_helper},
                                &Medical_script::Main_helper},
                         Case{kTreatment, {&Medical_script::Mb_hleper, &Medical_script::Minject_helper, &Medical_script::icepack_helper},
                                &Medical_script::Main_helper2}}) {
        Harness h;
        openStage(h, c.scene);
        for (auto flag : c.flags) medical(h).*flag = true;
        h.wait(0.6);
        SceneObject* next = h.resolve("Next_btn");
        EXPECT_EQ(next->position(), h.resolve("Finish_ref")->position()) << "scene " << c.scene;
        EXPECT_TRUE(medical(h).*c.guard);
        next->setPosition({0, 0, 0});
        h.wait(1);
        EXPECT_EQ(next->position(), (Vec3{0, 0, 0})) << "scene " << c.scene << ": the button came in once";
    }
}

}  // namespace
}  // namespace velmora
