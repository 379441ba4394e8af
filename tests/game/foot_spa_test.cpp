#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/spa/foot_marks.h"
#include "activities/spa/footspa_drag.h"
#include "activities/spa/footspa_script.h"
#include "activities/spa/footspa_selectionobject.h"
#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/guidance.h"

namespace velmora {
namespace {

// The order matters: fileNails rubs the marks in this order, and the hint hand is expected to go
// from the first to the second.
const std::vector<std::string> kDirt = {"Dirt1", "Dirt2", "Dirt3", "Dirt4", "Dirt5",
                                        "Dirt6", "Dirt7", "Dirt8", "Dirt9", "Dirt10"};
const std::vector<std::string> kDust = {"Dust_mask1", "Dust_mask2", "Dust_mask3", "Dust_mask4"};

// The foot spa opened and its intro played: the tool row is in and the nail file is on offer.
struct FootSpa {
    Harness h;
    // Found only once the scene is open; it belongs to the engine inside h and is valid no longer
    // than that.
    Footspa_script* script = nullptr;

    explicit FootSpa(const std::string& girl = "Aurora") {
        h.setRecord("Charcter_Name", girl);
        h.openScene("FootspaScene");
        h.wait(2.5);
        script = h.engine().all<Footspa_script>().front();
    }
    // Picks a tool from its button and waits for it to come down beside the foot.
    void choose(const std::string& button) {
        h.tap(button + "/#0/#0");
        h.wait(0.6);
    }
    // The marks of a tool overlap, so rubbing one can clean its neighbours and finish the step
    // before the last is reached: a mark is rubbed only while the tool is still in hand.
    void clean(const std::string& button, const std::string& tool, const std::vector<std::string>& marks, double each) {
        choose(button);
        for (const auto& mark : marks)
            if (at(tool).get<Footspa_Drag>()) h.rub(tool, mark, each);
        h.wait(0.5);
    }
    void fileNails() { clean("NailFiler", "Nailfiler", kDirt, 0.5); }
    void rasp() { clean("Deadskin_Remover", "Remover", {"Crack2", "Crack1"}, 1.8); }
    void brush() { clean("Rubbing Brush", "Rubbing_brush", kDust, 1.6); }

    // Moves marks off the foot, clear of the one under test: a tool's marks overlap, so rubbing
    // one would wear its neighbours too and end the step, which fades them all away.
    void setAside(const std::vector<std::string>& marks) {
        for (const auto& mark : marks) at(mark).setPosition({4, -4, 0});
    }

    // A missing object fails the test with its name, rather than crashing it.
    SceneObject& at(const std::string& name) {
        if (SceneObject* o = h.resolve(name)) return *o;
        throw std::runtime_error("the foot spa has no object \"" + name + "\"");
    }
    float alpha(const std::string& mark) { return at(mark).get<SpriteRenderer>()->color.a(); }
    bool playing(const std::string& name) { return h.playing(at(name)); }
    // One pointer movement a frame about the mark's centre, never leaving it.
    void moveOver(const std::string& mark, int times) {
        Pointer& pointer = h.engine().pointer();
        const Vec2 centre = pointer.screenPositionOf(at(mark));
        for (int i = 0; i < times; ++i) {
            pointer.move(centre + Vec2{i % 2 ? 6.f : -6.f, 0});
            h.frames(1);
        }
    }
    void moveTo(Vec2 screen) {
        h.engine().pointer().move(screen);
        h.frames(1);
    }
    std::string firstFailure() { return h.failures().empty() ? "" : h.failures().front(); }
};

// Every mark fades by its step on each movement over it, is never taken past its threshold, and
// counts as done only on a movement over it after it got there.
TEST(FootSpa, AMarkIsDoneOnlyOnAMoveOverItAfterReachingItsThreshold) {
    struct Case {
        const char* mark;
        void (*before)(FootSpa&);
        const char* tool;
        const char* sound;
        float threshold;
        int fadingMoves;
        bool Footspa_script::*flag;
    };
    const Case cases[] = {
        {"Dirt1", [](FootSpa& s) { s.choose("NailFiler"); }, "Nailfiler", "Nailfiler_sound", 0.2f, 16, &Footspa_script::d_bool1},
        {"Dirt10", [](FootSpa& s) { s.choose("NailFiler"); }, "Nailfiler", "Nailfiler_sound", 0.2f, 16, &Footspa_script::d_bool10},
        {"Crack1",
         [](FootSpa& s) {
             s.fileNails();
             s.choose("Deadskin_Remover");
             s.setAside({"Crack2"});
         },
         "Remover", "Remover_sound", 0.01f, 99, &Footspa_script::c_bool1},
        {"Dust_mask3",
         [](FootSpa& s) {
             s.fileNails();
             s.rasp();
             s.choose("Rubbing Brush");
             s.setAside({"Dust_mask1", "Dust_mask2", "Dust_mask4"});
         },
         "Rubbing_brush", "Rubbing_sound", 0.1f, 90, &Footspa_script::dust_helper3},
    };
    for (const Case& c : cases) {
        FootSpa spa;
        c.before(spa);
        ASSERT_TRUE(spa.h.press(c.tool)) << c.mark;
        spa.moveOver(c.mark, c.fadingMoves - 1);
        EXPECT_GT(spa.alpha(c.mark), c.threshold + 1e-6f) << c.mark << " one move before its threshold";
        spa.moveOver(c.mark, 1);
        const float reached = spa.alpha(c.mark);
        EXPECT_LE(reached, c.threshold + 1e-6f) << c.mark;
        EXPECT_GT(reached, c.threshold - 1e-5f) << c.mark << " stops at its threshold or just below";
        EXPECT_EQ(spa.at(c.mark).get<SpriteRenderer>()->color.r(), 1.f) << c.mark << " is whitened as it fades";
        EXPECT_TRUE(spa.playing(c.sound)) << c.mark;
        EXPECT_FALSE(spa.script->*c.flag) << c.mark << " is not done on the move that faded it";

        // Off the mark the move does nothing; back over it, the mark is done and the sound stops.
        spa.moveTo({40, 540});
        EXPECT_FALSE(spa.script->*c.flag) << c.mark << " done by a move elsewhere";
        spa.moveOver(c.mark, 1);
        EXPECT_TRUE(spa.script->*c.flag) << c.mark;
        EXPECT_FALSE(spa.playing(c.sound)) << c.mark;
        spa.moveOver(c.mark, 30);
        EXPECT_EQ(spa.alpha(c.mark), reached) << c.mark << " never fades further";
        spa.h.release();
        EXPECT_TRUE(spa.h.failures().empty()) << c.mark << ": " << spa.firstFailure();
    }
}

// With both cracks under the rasp on one frame, "Crack2" is rubbed first: the sound of the last
// crack tested, "Crack1", is what the frame ends with.
TEST(FootSpa, TheRaspTestsTheSecondCrackBeforeTheFirst) {
    struct Case {
        float crack1, crack2;  // alphas before the move
        bool soundAfter;
    };
    // An alpha of 0.01 is a crack's threshold, so the move finishes that crack and stops the
    // sound, while a crack at 1 fades and starts it. In the first case Crack2 starts the sound and
    // Crack1 then stops it, so the frame ends silent. In the second Crack2 stops it and Crack1
    // starts it again. Testing the cracks the other way round would swap both results.
    for (const Case c : {Case{0.01f, 1.f, false}, Case{1.f, 0.01f, true}}) {
        FootSpa spa;
        spa.fileNails();
        spa.choose("Deadskin_Remover");
        // Laying one crack on the other lets a single pointer position touch both in the same
        // frame.
        spa.at("Crack2").setPosition(spa.at("Crack1").position());
        spa.at("Crack1").get<SpriteRenderer>()->setAlpha(c.crack1);
        spa.at("Crack2").get<SpriteRenderer>()->setAlpha(c.crack2);
        ASSERT_TRUE(spa.h.press("Remover"));
        spa.moveOver("Crack1", 1);
        EXPECT_EQ(spa.playing("Remover_sound"), c.soundAfter) << "Crack1 at " << c.crack1;
        // The limit of 0.5 merely tells the two starting alphas apart: the crack that began at
        // 0.01 is done after the move, the one at 1 is not.
        EXPECT_EQ(spa.script->c_bool1, c.crack1 < 0.5f);
        EXPECT_EQ(spa.script->c_bool2, c.crack2 < 0.5f);
        spa.h.release();
        EXPECT_TRUE(spa.h.failures().empty()) << spa.firstFailure();
    }
}

// A release anywhere puts the tool back where it was picked up; the marks it set pulsing keep
// pulsing, and picking it up again starts no second pulse.
TEST(FootSpa, ReleaseSnapsTheToolBackWhileItsMarksKeepPulsing) {
    // A tool, the steps to play before it, and the marks it sets pulsing; pulse is the largest x
    // scale they reach.
    struct Case {
        const char* button;
        const char* tool;
        void (*before)(FootSpa&);
        std::vector<std::string> marks;
        float pulse;
    };
    // The nail file appears twice because its marks pulse to two sizes, 1.03 and 1.05.
    const std::vector<Case> cases = {
        {"NailFiler", "Nailfiler", [](FootSpa&) {}, {"Dirt1", "Dirt5"}, 1.03f},
        {"NailFiler", "Nailfiler", [](FootSpa&) {}, {"Dirt6", "Dirt10"}, 1.05f},
        {"Deadskin_Remover", "Remover", [](FootSpa& s) { s.fileNails(); }, {"Crack1", "Crack2"}, 1.1f},
        {"Rubbing Brush", "Rubbing_brush", [](FootSpa& s) { s.fileNails(); s.rasp(); }, kDust, 1.4f},
    };
    for (const Case& c : cases) {
        FootSpa spa;
        c.before(spa);
        spa.choose(c.button);
        SceneObject& tool = spa.at(c.tool);
        // Read after choose has waited for the tool to come down, since this is the place a
        // release must return it to.
        const Vec3 rest = tool.position();
        EXPECT_TRUE(spa.playing("Blink_particles")) << c.tool;
        ASSERT_TRUE(spa.h.press(c.tool)) << c.tool;
        EXPECT_TRUE(spa.playing("Up_sound")) << c.tool;
        spa.h.wait(0.9);  // the last sparks die out
        EXPECT_FALSE(spa.playing("Blink_particles")) << c.tool << ": picking it up ends its sparkle";
        spa.moveTo({700, 300});
        spa.moveTo({640, 260});
        EXPECT_NE(tool.position(), rest) << c.tool << " follows the finger";
        spa.h.release();
        EXPECT_EQ(tool.position(), rest) << c.tool;
        EXPECT_TRUE(spa.playing("Down_sound")) << c.tool;

        // Counted after the first press, when the pulses are already running. Two more presses
        // must leave the number as it is; a count taken earlier would include the pulses that the
        // first press rightly starts.
        const std::size_t tweens = spa.h.engine().tweens().count();
        spa.h.tap(c.tool);
        spa.h.tap(c.tool);
        EXPECT_EQ(spa.h.engine().tweens().count(), tweens) << c.tool << ": presses stack no pulses";
        for (const auto& mark : c.marks) {
            // The scale swings, so one frame could miss its peak; the largest of 30 frames is
            // taken instead. The margin of 0.01 still keeps 1.03 and 1.05 apart.
            float widest = 0;
            for (int frame = 0; frame < 30; ++frame) {
                spa.h.frames(1);
                widest = std::max(widest, spa.at(mark).localScale.x);
            }
            EXPECT_NEAR(widest, c.pulse, 0.01f) << mark << " pulses to its size after the release";
        }
        EXPECT_TRUE(spa.h.failures().empty()) << c.tool << ": " << spa.firstFailure();
    }
}

TEST(FootSpa, AButtonWhosePictureIsNotItsToolOnlyClearsTheHighlights) {
    FootSpa spa;
    SceneObject& button = spa.at("NailFiler/#0/#0");
    // With the brush's sprite as its tool, the button no longer matches the nail file's picture,
    // though it can still be tapped.
    button.get<Footspa_Selectionobject>()->tool = spa.h.engine().resources().sprite("Spa/Foot/Rubbing_brush");
    SceneObject& tool = spa.at("Nailfiler");
    const Vec3 away = tool.position();
    ASSERT_TRUE(spa.h.tap("NailFiler/#0/#0"));
    // The same wait as in choose, so a tool that had been sent out would have arrived before the
    // checks.
    spa.h.wait(0.6);
    for (const auto& entry : spa.at("container").children())
        EXPECT_FALSE(entry->get<UIImage>()->enabled) << entry->name << " still lit";
    EXPECT_EQ(tool.position(), away) << "the tool stays where it was";
    EXPECT_EQ(tool.get<Footspa_Drag>(), nullptr);
    EXPECT_EQ(tool.get<BoxCollider>(), nullptr) << "the tool takes no presses";
    EXPECT_EQ(spa.h.spriteOf(tool), "Nail_file");
    EXPECT_FALSE(spa.playing("Entry_Sound"));
    EXPECT_FALSE(spa.playing("Blink_particles"));
    EXPECT_TRUE(spa.h.engine().tweens().isPlaying("n_ind")) << "the hint still points at the nail file";
    EXPECT_TRUE(spa.h.failures().empty()) << spa.firstFailure();
}

// Each step's end puts its tool away for good and hands the row on to the next button.
// A tool's name under its picture and the rim of its round face look like the button, so they take
// its press, and only while the button does.
TEST(FootSpa, AToolsNameAndRoundFaceTakeItsPress) {
    struct Case {
        const char* pressed;    // "" for the face's rim beside the picture
        const char* button;
        const char* tool;
        bool offered;           // whether the button takes presses yet
    };
    for (const Case& c : {Case{"NailFiler/Label", "NailFiler", "Tools/Nailfiler", true},
                          Case{"", "NailFiler", "Tools/Nailfiler", true},
                          Case{"Deadskin_Remover/Label", "Deadskin_Remover", "Tools/Remover", false}}) {
        SCOPED_TRACE(*c.pressed ? c.pressed : "the rim of the nail file's face");
        FootSpa s;
        if (*c.pressed) ASSERT_TRUE(s.h.tap(c.pressed));
        else s.h.tapAt(s.h.screenPositionOf(std::string(c.button) + "/Frame") + Vec2{78, 0});
        s.h.wait(0.6);
        EXPECT_EQ(s.at(c.tool).get<Footspa_Drag>() != nullptr, c.offered);
        EXPECT_EQ(s.h.visible(s.at(std::string(c.button))), c.offered) << "its highlight";
        EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
    }
}

// Like the other two spas, the foot spa shows how far the tool in hand has got: the bar comes with
// the tool, fills as its marks wear away, stays full until the next tool is taken, and goes when the
// fish take over.
TEST(FootSpa, TheBarFillsWithTheMarksOfTheToolInHand) {
    FootSpa s;
    SceneObject& bar = s.at("Slider");
    SceneObject& fill = s.at("Slider/Fill");
    EXPECT_FALSE(s.h.visible(bar)) << "no tool in hand yet";
    s.choose("NailFiler");
    EXPECT_TRUE(s.h.visible(bar));
    EXPECT_FLOAT_EQ(fill.size.x, 0);
    for (std::size_t i = 0; i < 5; ++i) s.h.rub("Nailfiler", kDirt[i], 0.5);
    // Five spots of ten, and the file has grazed some of the others on its way.
    EXPECT_GE(fill.size.x, 350);
    EXPECT_LT(fill.size.x, 700);
    for (std::size_t i = 5; i < kDirt.size(); ++i) s.h.rub("Nailfiler", kDirt[i], 0.5);
    s.h.wait(0.5);
    EXPECT_FLOAT_EQ(fill.size.x, 700) << "full once the step is done";
    EXPECT_TRUE(s.h.visible(bar)) << "and still there while no other tool is taken";
    s.choose("Deadskin_Remover");
    EXPECT_FLOAT_EQ(fill.size.x, 0) << "the rasp's cracks are all still there";
    s.h.rub("Remover", "Crack2", 1.8);
    EXPECT_GE(fill.size.x, 350) << "one crack of two, the other grazed";
    EXPECT_LT(fill.size.x, 700);
    s.h.rub("Remover", "Crack1", 1.8);
    s.h.wait(0.5);
    s.brush();
    EXPECT_FLOAT_EQ(fill.size.x, 700);
    ASSERT_TRUE(s.h.tap("FishMessage/#0"));
    s.h.wait(0.1);
    EXPECT_FALSE(s.h.visible(bar)) << "the clock times the fish";
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// Each step's end puts its tool away for good and hands the row on to the next button.
TEST(FootSpa, EachStepPutsItsToolAwayAndOffersTheNextButton) {
    // One row for each cleaning step. The rows form a chain: the button on offer after one step is
    // the spent button of the next, and its hint is the next row's oldHint.
    struct Step {
        void (*play)(FootSpa&);
        const char* tool;
        const char* done;      // the spent button
        const char* next;         // the button on offer now ...
        const char* nextPicture;  // ... its picture, coloured again ...
        const char* nextHint;     // ... and its hint
        const char* oldHint;
    };
    const Step steps[] = {
        {[](FootSpa& s) { s.fileNails(); }, "Nailfiler", "NailFiler/#0/#0", "Deadskin_Remover/#0/#0", "Deadskin_Remover/#0/#0", "r_ind", "n_ind"},
        {[](FootSpa& s) { s.rasp(); }, "Remover", "Deadskin_Remover/#0/#0", "Rubbing Brush/#0/#0", "Rubbing Brush/#0/#0", "r1_ind", "r_ind"},
        {[](FootSpa& s) { s.brush(); }, "Rubbing_brush", "Rubbing Brush/#0/#0", "FishMessage/#0", "FishMessage/#0/#0", "f_ind", "r1_ind"},
    };
    // A single scene serves all rows, because each play relies on the steps before it being
    // finished. The rows therefore cannot be reordered or run alone.
    FootSpa spa;
    Tweens& tweens = spa.h.engine().tweens();
    for (const Step& step : steps) {
        step.play(spa);
        SceneObject& tool = spa.at(step.tool);
        EXPECT_EQ(tool.get<Footspa_Drag>(), nullptr) << step.tool;
        EXPECT_EQ(tool.get<BoxCollider>(), nullptr) << step.tool;
        // All three tools are put away at the same local position.
        EXPECT_NEAR(tool.localPosition.x, -9.19f, 1e-3f) << step.tool << " is put away";
        EXPECT_NEAR(tool.localPosition.y, 2.17f, 1e-3f) << step.tool;
        SceneObject& done = spa.at(step.done);
        EXPECT_FALSE(done.get<Button>()->interactable) << step.done;
        EXPECT_TRUE(done.get<Grayscale>()->enabled) << step.done;
        SceneObject& next = spa.at(step.next);
        EXPECT_TRUE(next.get<Button>()->interactable) << step.next;
        EXPECT_FALSE(spa.at(step.nextPicture).get<Grayscale>()->enabled) << step.nextPicture;
        EXPECT_TRUE(tweens.isPlaying(step.nextHint)) << step.nextHint;
        EXPECT_FALSE(tweens.isPlaying(step.oldHint)) << step.oldHint;
        EXPECT_EQ(spa.at(step.oldHint).localScale.x, 0.f) << step.oldHint << " no longer shows";
    }
    // Three of the four main flags are set. The fish treatment is still to come, so the next
    // button has to stay at scale 0.
    EXPECT_TRUE(spa.script->Maindirt_helper && spa.script->Maincrck_helper && spa.script->Maindust_helper);
    EXPECT_FALSE(spa.script->Mainfish_helper);
    EXPECT_EQ(spa.at("Next_btn").localScale.x, 0.f);
    EXPECT_TRUE(spa.h.failures().empty()) << spa.firstFailure();
}

// Once a tool's step is done none of its marks is left in the picture: the grime the file leaves
// at its threshold, the cracks and the dust fade away.
TEST(FootSpa, AFinishedStepLeavesNoMarkInThePicture) {
    struct Step {
        void (FootSpa::*play)();
        const char* tool;
    };
    FootSpa spa;
    for (const Step step : {Step{&FootSpa::fileNails, foot::kNailFile}, Step{&FootSpa::rasp, foot::kRemover},
                            Step{&FootSpa::brush, foot::kBrush}}) {
        (spa.*step.play)();
        for (const foot::MarkRule& m : foot::kMarks)
            if (m.tool == std::string(step.tool)) {
                EXPECT_FALSE(spa.h.visible(spa.at(m.mark))) << m.mark;
            }
    }
    EXPECT_TRUE(spa.h.failures().empty()) << spa.firstFailure();
}

// The hand leads the tool in hand to its first mark still to clean, moving on as each comes
// clean, and goes with the tool when its step is done.
TEST(FootSpa, TheHintHandLeadsToEachMarkStillToClean) {
    FootSpa spa;
    auto tracedTo = [&](const std::string& tool) -> std::string {
        for (DragTrace* trace : spa.h.engine().all<DragTrace>())
            if (auto from = trace->from.lock(); from && from->name == tool && trace->object().activeSelf())
                if (auto to = trace->to.lock()) return to->name;
        return "";
    };
    EXPECT_EQ(tracedTo("Nailfiler"), "") << "no hand before the file is chosen";
    spa.choose("NailFiler");
    EXPECT_EQ(tracedTo("Nailfiler"), "Dirt1");
    // The first spot of the list still to clean; rubbing a spot can clean the spots it overlaps.
    auto firstOpen = [&]() -> std::string {
        for (const foot::MarkRule& m : foot::kMarks)
            if (m.tool == std::string(foot::kNailFile) && !(spa.script->*m.flag)) return m.mark;
        return "";
    };
    spa.h.rub("Nailfiler", "Dirt1", 0.5);
    spa.h.frames(1);
    ASSERT_TRUE(spa.script->d_bool1);
    const std::string next = firstOpen();
    EXPECT_EQ(tracedTo("Nailfiler"), next);
    EXPECT_GT(spa.alpha(next), 0.2f + 1e-4f) << next << " still shows its grime";
    for (std::size_t i = 1; i < kDirt.size(); ++i)
        if (spa.at("Nailfiler").get<Footspa_Drag>()) spa.h.rub("Nailfiler", kDirt[i], 0.5);
    spa.h.wait(0.5);
    EXPECT_EQ(tracedTo("Nailfiler"), "") << "the hand goes with the file";
    spa.choose("Deadskin_Remover");
    EXPECT_EQ(tracedTo("Remover"), "Crack2") << "the second crack comes first";
    EXPECT_TRUE(spa.h.failures().empty()) << spa.firstFailure();
}

// Two taps on the fish run one treatment. Watched frame by frame through the time in which a
// second run would show: the screen brightens once, 9.2 s after the first tap, without dimming
// again, and the clock rocks once, then stands upright where it left to.
TEST(FootSpa, TheFishTreatmentRunsOnceAndTheClockStopsRockingBeforeItLeaves) {
    FootSpa spa;
    spa.fileNails();
    spa.rasp();
    spa.brush();
    Engine& e = spa.h.engine();
    ASSERT_TRUE(spa.h.tap("FishMessage/#0"));
    const double started = e.time().now();
    spa.h.wait(1);
    spa.h.tap("FishMessage/#0");
    for (const char* fish : {"fish-3", "fish-4", "fish-7"}) EXPECT_TRUE(spa.h.visible(spa.at(fish))) << fish;
    SceneObject& clock = spa.at("Clock");
    SceneObject& dull = spa.at("Dull_screen");
    int rocks = 0, dimmings = 0, brightenings = 0;
    bool rocking = false, dim = dull.localScale.x != 0;
    double brightAt = 0;
    ASSERT_TRUE(dim) << "the fish work under the dimmed screen";
    while (e.time().now() - started < 12) {
        spa.h.frames(1);
        const bool nowRocking = clock.localRotation != 0, nowDim = dull.localScale.x != 0;
        rocks += nowRocking && !rocking;
        dimmings += nowDim && !dim;
        if (dim && !nowDim) {
            ++brightenings;
            brightAt = e.time().now() - started;
        }
        rocking = nowRocking;
        dim = nowDim;
    }
    EXPECT_EQ(rocks, 1) << "the clock rocks once";
    EXPECT_EQ(dimmings, 0) << "the screen dims again";
    EXPECT_EQ(brightenings, 1);
    EXPECT_NEAR(brightAt, 9.2, 0.02) << "the screen brightens when the first run ends";
    EXPECT_EQ(clock.localRotation, 0.f) << "the clock stands upright";
    EXPECT_EQ(clock.position(), spa.at("Clock_ref (1)").position()) << "out of view";
    EXPECT_TRUE(spa.script->Mainfish_helper);
    for (const char* dots : {"Dots1", "Dots2", "Dosts3", "Dots5"}) EXPECT_EQ(spa.alpha(dots), 0.f) << dots;
    for (const char* fish : {"fish-3", "fish-4", "fish-7"}) EXPECT_FALSE(spa.h.visible(spa.at(fish))) << fish;
    EXPECT_FALSE(spa.at("FishMessage/#0").get<Button>()->interactable);
    EXPECT_GE(spa.at("Next_btn").localScale.x, 0.9f - 1e-3f) << "grown in";
    EXPECT_TRUE(guide::isLit(spa.at("Next_btn"))) << "and the next thing to press";
    ASSERT_TRUE(spa.h.tap("Next_btn"));
    EXPECT_EQ(spa.h.engine().prefs().getInt("Footspa_scene"), 1);
    EXPECT_EQ(spa.h.record("Scene_name"), "popup7");
    EXPECT_TRUE(spa.h.failures().empty()) << spa.firstFailure();
}

// Each girl's foot is her own drawing in her skin tone, not a stand-in.
TEST(FootSpa, EachGirlSoaksHerOwnFoot) {
    for (const char* girl : {"Aurora", "Bella", "Cleo"}) {
        FootSpa spa(girl);
        EXPECT_EQ(spa.h.spriteOf(spa.at("Foot")), girl);
        // The sprite's name alone would not show where the picture comes from, so its source is
        // checked as well.
        EXPECT_EQ(spa.h.engine().resources().sourceOf(std::string("Velmora/feets/") + girl), Resources::Source::Asset) << girl;
        EXPECT_TRUE(spa.h.failures().empty()) << girl << ": " << spa.firstFailure();
    }
}

}  // namespace
}  // namespace velmora
