/*
 * Plays the hall-cleaning stage through the test harness and checks its order: broom, sponge,
 * duster, rubbish, banner, lights and reward. A Hall opens the scene past its intro, and its
 * helpers rub and drag as a player would, so a test reaches a later step by running the earlier
 * ones in order. Results are read back from the script's flags and count and from the scene's
 * objects, such as a mark's alpha or a piece's parent. Table cases that need an untouched stage
 * build a new Hall each, while the turn-by-turn tests carry one Hall through the sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/cleaning/stage_cleaning_script.h"
#include "activities/cleaning/stagecleaning_drag.h"
#include "harness/harness.h"
#include "lit_tools.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"

namespace velmora {
namespace {

// This is the order binRubbish drags in, not the order the guidance lights: the last test expects
// paper2 to be lit before paper1.
const std::vector<std::string> kRubbish = {"paper1", "paper2", "bottle", "can", "can1", "w6"};

// The hall opened, its intro played and its welcome card closed: the broom is in its tray.
struct Hall {
    Harness h;
    // Borrowed from the engine, so use it only while the hall scene is still loaded.
    StageCleaning_Script* script = nullptr;

    // GoogleTest's ASSERT macros return from the function and so cannot be used in a constructor.
    // A failed tap on the card's button would show up only in the checks that follow.
    Hall() {
        h.openScene(8);
        h.wait(2);
        h.tap("Close_btn");
        h.wait(2.7);
        script = h.engine().all<StageCleaning_Script>().front();
    }
    // The pause comes once, after the last spot, so a call that ends with a tool's last needed
    // marks returns with the next tool in place. Calls must follow the order of the tools.
    void wipe(const std::string& tool, const std::vector<std::string>& spots) {
        for (const auto& spot : spots) h.rub(tool, spot, 0.6);
        h.wait(0.8);  // the next tool comes in
    }
    void cleanStage() {
        wipe("Cleaner", {"particle2", "particle3", "particle4", "d2"});
        // "dust1" is left dusty: the sponge is done without it.
        wipe("Cleaner1", {"water1", "water2", "dust2", "dust3", "dust4", "dust5", "dust6", "dust7", "dust8"});
        wipe("Duster", {"wed1", "wed2", "dirt"});
    }
    // The results of the drags are ignored, so a piece that is already in the bin does no harm:
    // the last test bins paper2 before it calls this.
    void binRubbish() {
        for (const auto& piece : kRubbish) h.drag(piece, "chios_rect", 0.5);
        h.wait(1);
    }
    // A tool waits off screen until its turn; it is set down in view first, where a player could reach it.
    void rubOutOfTurn(const std::string& tool, const std::string& spot) {
        h.resolve(tool)->setPosition({-6, 0, 0});
        h.rub(tool, spot, 0.6);
    }
    float alpha(const std::string& name) { return h.resolve(name)->get<SpriteRenderer>()->color.a(); }
    // The objects that can be dragged right now.
    std::vector<std::string> draggable() {
        std::vector<std::string> out;
        // Having the drag component is what counts as draggable, not being visible. Each name is
        // resolved without a null check, so it must be found even when its object is inactive, as
        // "title" is once the banner hangs.
        for (const std::string name : {"Cleaner", "Cleaner1", "Duster", "paper1", "paper2", "bottle", "can", "can1", "w6", "title"})
            if (h.resolve(name)->get<Stagecleaning_Drag>()) out.push_back(name);
        return out;
    }
};

TEST(HallCleaning, EachToolRubbishAndBannerBecomeDraggableOnlyOnTheirTurn) {
    Hall hall;
    struct Step {
        const char* after;
        void (*play)(Hall&);
        std::vector<std::string> draggable;
    };
    // The steps build on each other in a single Hall, so their order matters. Each list is the
    // complete set expected at that point: a tool that kept its drag component after its turn
    // would fail the step too.
    const std::vector<Step> steps = {
        {"the intro", [](Hall&) {}, {"Cleaner"}},
        {"the confetti", [](Hall& s) { s.wipe("Cleaner", {"particle2", "particle3", "particle4", "d2"}); }, {"Cleaner1"}},
        {"the water and dust but dust1",
         [](Hall& s) { s.wipe("Cleaner1", {"water1", "water2", "dust2", "dust3", "dust4", "dust5", "dust6", "dust7", "dust8"}); },
         {"Duster"}},
        {"the stains", [](Hall& s) { s.wipe("Duster", {"wed1", "wed2", "dirt"}); }, kRubbish},
        {"the rubbish", [](Hall& s) { s.binRubbish(); }, {"title"}},
        {"the banner", [](Hall& s) { s.h.drag("title", "title_rect", 0.6); s.h.wait(0.6); }, {}},
    };
    for (const Step& step : steps) {
        step.play(hall);
        std::vector<std::string> expected = step.draggable;
        std::vector<std::string> got = hall.draggable();
        // Both sides are sorted because only membership matters, not the order in which
        // draggable() looks the names up.
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << "after " << step.after;
    }
    // One for each of the six pieces of rubbish; hanging the banner adds nothing.
    EXPECT_EQ(hall.script->count, 6);
    EXPECT_TRUE(hall.script->Mainhelper3);
    // Still unset because the sponge never rubbed dust1, which shows that the duster's turn came
    // without it.
    EXPECT_FALSE(hall.script->dust_helper1);
    EXPECT_FALSE(hall.h.visible(*hall.h.resolve("dust1"))) << "the smudge the sponge did without goes with it";
    EXPECT_TRUE(hall.h.failures().empty()) << hall.h.failures().front();
}

TEST(HallCleaning, RubbishAndToolsOutOfTurnDoNothing) {
    struct Case {
        const char* what;
        void (*act)(Hall&);
        const char* untouched;  // a spot or piece that must look as before
    };
    for (const Case c : {Case{"rubbish before the bin", [](Hall& s) { s.h.drag("paper1", "wed1", 0.5); }, "paper1"},
                         Case{"the sponge before the broom is done", [](Hall& s) { s.rubOutOfTurn("Cleaner1", "water1"); }, "water1"},
                         Case{"the duster before the sponge is done", [](Hall& s) { s.rubOutOfTurn("Duster", "wed1"); }, "wed1"}}) {
        Hall hall;
        SceneObject* o = hall.h.resolve(c.untouched);
        // Taken before the attempt, so a piece that was dragged and did not return is caught by
        // the exact comparison below.
        const Vec3 before = o->position();
        c.act(hall);
        EXPECT_EQ(o->position(), before) << c.what;
        EXPECT_FLOAT_EQ(hall.alpha(c.untouched), 1.f) << c.what;
        EXPECT_EQ(hall.script->count, 0) << c.what;
        EXPECT_FALSE(hall.script->water1_helper || hall.script->dirt1_helper || hall.script->Main_helper) << c.what;
        EXPECT_TRUE(hall.h.failures().empty()) << c.what << ": " << hall.h.failures().front();
    }
}

// A spot at full alpha is gone after as many movements as its step fits into 1, and its flag
// is set on the movement after that.
TEST(HallCleaning, ASpotsFlagIsSetOnTheMovementAfterItFades) {
    // With an equal step per movement, 20 movements mean a step of about 0.05: 19 leave 0.05 and
    // the 20th leaves nothing. For 17 a step of 0.06 fits: 16 leave 0.04 and the 17th goes past
    // zero.
    struct Case {
        const char* spot;
        int fadingMoves;
        bool StageCleaning_Script::*flag;
    };
    for (const Case c : {Case{"particle2", 20, &StageCleaning_Script::confeti_helper1},
                         Case{"d2", 17, &StageCleaning_Script::confeti_helper4}}) {
        Hall hall;
        Pointer& pointer = hall.h.engine().pointer();
        const Vec2 centre = pointer.screenPositionOf(*hall.h.resolve(c.spot));
        hall.h.press("Cleaner");
        auto moveOver = [&](int times) {
            // Each call starts again at i = 0, so a single move lands 8 to the left of the centre.
            // After 19 moves the pointer is already there, and the 20th must still count although
            // it does not change the position.
            for (int i = 0; i < times; ++i) {
                pointer.move(centre + Vec2{i % 2 ? 8.f : -8.f, 0});
                hall.h.frames(1);
            }
        };
        moveOver(c.fadingMoves - 1);
        EXPECT_GT(hall.alpha(c.spot), 0.01f) << c.spot;
        moveOver(1);
        // The small bound absorbs rounding from repeated float subtraction, and also accepts an
        // alpha that ended slightly below zero.
        EXPECT_LT(hall.alpha(c.spot), 1e-6f) << c.spot;
        EXPECT_FALSE(hall.script->*c.flag) << c.spot;
        moveOver(1);
        EXPECT_TRUE(hall.script->*c.flag) << c.spot;
        hall.h.release();
        EXPECT_TRUE(hall.h.failures().empty()) << c.spot << ": " << hall.h.failures().front();
    }
}

TEST(HallCleaning, RubbishAndBannerDropDuringTheDragAndStayPut) {
    Hall hall;
    hall.cleanStage();
    SceneObject* bin = hall.h.resolve("Bin");
    SceneObject* paper = hall.h.resolve("paper1");
    // Press, move and release are separate calls here, unlike in drag, so that the state can be
    // checked while the piece is still held.
    ASSERT_TRUE(hall.h.press("paper1"));
    EXPECT_TRUE(hall.h.visible(*hall.h.resolve("Hand")));
    ASSERT_TRUE(hall.h.move("chios_rect", 0.4));
    EXPECT_EQ(paper->parent(), bin) << "in the bin before the release";
    EXPECT_EQ(hall.script->count, 1);
    EXPECT_FALSE(hall.h.visible(*hall.h.resolve("Hand")));
    hall.h.release();
    // Leaves time for any return to the tray to show before the position is checked.
    hall.h.wait(0.4);
    EXPECT_EQ(paper->parent(), bin);
    // Relative to the bin, which is now the parent.
    EXPECT_NEAR(paper->localPosition.x, 0.01f, 1e-3f) << "settled in the bin, not sent back";
    EXPECT_NEAR(paper->localPosition.y, 0.2f, 1e-3f);
    EXPECT_EQ(paper->get<BoxCollider>(), nullptr);

    for (const auto& piece : kRubbish)
        if (piece != "paper1") hall.h.drag(piece, "chios_rect", 0.5);
    hall.h.wait(1);
    ASSERT_TRUE(hall.h.press("title"));
    EXPECT_TRUE(hall.h.visible(*hall.h.resolve("title_rect")));
    ASSERT_TRUE(hall.h.move("title_rect", 0.4));
    // "Title" and "title" are two objects: the hung banner appears while the dragged one is
    // switched off.
    EXPECT_TRUE(hall.h.visible(*hall.h.resolve("Title"))) << "hung before the release";
    EXPECT_FALSE(hall.h.resolve("title")->activeSelf());
    hall.h.release();
    EXPECT_FALSE(hall.h.visible(*hall.h.resolve("Hand1")));
    EXPECT_TRUE(hall.h.failures().empty()) << hall.h.failures().front();
}

TEST(HallCleaning, PressingAToolAgainStartsNoFurtherPulses) {
    Hall hall;
    hall.h.tap("Cleaner");
    // The baseline is taken after the first press, which may start the pulses. Equal counts alone
    // would also pass if nothing ever pulsed, so the scales are checked afterwards.
    const std::size_t afterFirst = hall.h.engine().tweens().count();
    hall.h.tap("Cleaner");
    hall.h.tap("Cleaner");
    EXPECT_EQ(hall.h.engine().tweens().count(), afterFirst);
    hall.h.wait(1);
    for (const char* spot : {"particle2", "particle3", "particle4", "d2"})
        EXPECT_GT(hall.h.resolve(spot)->localScale.x, 1.f) << spot << " pulses";
    EXPECT_TRUE(hall.h.failures().empty()) << hall.h.failures().front();
}

TEST(HallCleaning, EachLightButtonSwitchesOnItsOwnPairAndOnePressLeavesThePanelUp) {
    struct Case {
        const char* button;
        std::string lit[2];
    };
    for (const Case& c : {Case{"Light_btn1", {"light1", "light2"}}, Case{"Light_btn2", {"light3", "light4"}},
                          Case{"Light_btn3", {"light5", "light6"}}}) {
        Hall hall;
        hall.cleanStage();
        hall.binRubbish();
        hall.h.drag("title", "title_rect", 0.6);
        hall.h.wait(0.8);
        ASSERT_TRUE(hall.h.visible(*hall.h.resolve("panel2")));
        hall.h.tap(c.button);
        for (int i = 1; i <= 6; ++i) {
            const std::string light = "light" + std::to_string(i);
            // Checks all six lights, so a button that also lit another pair would fail. For
            // Light_btn2, only light3 and light4 may be on.
            EXPECT_EQ(hall.h.resolve(light)->activeSelf(), light == c.lit[0] || light == c.lit[1]) << c.button << ": " << light;
        }
        hall.h.wait(1);
        // One press is not enough to move on; in the last test, two of the three buttons lead to
        // Next.
        EXPECT_TRUE(hall.h.visible(*hall.h.resolve("panel2"))) << c.button;
        EXPECT_TRUE(hall.h.failures().empty()) << hall.h.failures().front();
    }
}

TEST(HallCleaning, ASecondClaimPressPaysOnceAndLeavesForTheQuiz) {
    Hall hall;
    hall.h.setPref("Coins", 40);
    // Called directly to reach the reward without playing the stage. The offer varies within 15 to
    // 30, so it is read from the script and not assumed.
    hall.script->Next_btn();
    const int offered = hall.script->Diamond;
    EXPECT_GE(offered, 15);
    EXPECT_LE(offered, 30);
    EXPECT_EQ(hall.h.textOf(*hall.h.resolve("Reward_card/Card/Amount")), std::to_string(offered));
    hall.h.tap("Claim_btn");
    hall.h.tap("Claim_btn");
    // With an offer of 20, both presses together must leave 60 coins, not 80. This is checked
    // before the wait, during which the hall gives way to the loading scene.
    EXPECT_EQ(hall.h.engine().prefs().getInt("Coins"), 40 + offered);
    EXPECT_EQ(hall.h.textOf(*hall.h.resolve("MainCoinBar/#0")), std::to_string(40 + offered));
    EXPECT_EQ(hall.h.engine().prefs().getInt("Hall_scene"), 1);
    hall.h.wait(1.25);
    EXPECT_EQ(hall.h.engine().sceneName(), "Loading");
    EXPECT_EQ(*GameManager::Instance().Scene_name, "popup5");
    EXPECT_TRUE(hall.h.failures().empty()) << hall.h.failures().front();
}

// Each tool is lit as it comes on stage, then the next piece of rubbish, the banner, a light
// button and Next:
// one at a time, and a hand traces the tool to the mark it should wipe next.
TEST(HallCleaning, OnlyTheNextToolIsLitAndTheHandTracesItsNextMark) {
    using Names = std::set<std::string>;
    Hall hall;
    EXPECT_EQ(litTools(hall.h.engine()), Names{"Cleaner"});
    SceneObject* trace = hall.h.resolve("Cleaner trace");
    ASSERT_NE(trace, nullptr);
    // Looks the trace up anew on each call and accepts that there may be none. It compares object
    // identity, so the hand must lead to that very mark.
    auto tracesTo = [&](const char* tool, const char* mark) {
        SceneObject* t = hall.h.resolve(std::string(tool) + " trace");
        auto* drag = t ? t->get<DragTrace>() : nullptr;
        return drag && t->activeSelf() && drag->to.lock().get() == hall.h.resolve(mark);
    };
    EXPECT_TRUE(tracesTo("Cleaner", "particle2"));
    hall.h.rub("Cleaner", "particle2", 0.6);
    EXPECT_TRUE(tracesTo("Cleaner", "particle3")) << "on to the next mark";
    hall.wipe("Cleaner", {"particle3", "particle4", "d2"});
    EXPECT_EQ(litTools(hall.h.engine()), Names{"Cleaner1"});
    EXPECT_FALSE(trace->activeSelf()) << "the broom's trace ends with it";
    EXPECT_TRUE(tracesTo("Cleaner1", "water1"));
    // Unlike cleanStage, this rubs dust1 as well, so the duster's turn is also shown to come when
    // no smudge is left.
    hall.wipe("Cleaner1", {"water1", "water2", "dust1", "dust2", "dust3", "dust4", "dust5", "dust6", "dust7", "dust8"});
    EXPECT_EQ(litTools(hall.h.engine()), Names{"Duster"});
    hall.wipe("Duster", {"wed1", "wed2", "dirt"});
    EXPECT_EQ(litTools(hall.h.engine()), Names{"paper2"}) << "the first piece of rubbish";
    EXPECT_TRUE(tracesTo("paper2", "chios_rect"));
    hall.h.drag("paper2", "chios_rect", 0.5);
    EXPECT_EQ(litTools(hall.h.engine()), Names{"paper1"});
    hall.binRubbish();
    EXPECT_EQ(litTools(hall.h.engine()), Names{"title"});
    EXPECT_TRUE(tracesTo("title", "title_rect"));
    hall.h.drag("title", "title_rect", 0.6);
    hall.h.wait(0.8);
    EXPECT_EQ(litTools(hall.h.engine()), Names{"Light_btn1"});
    // Pressed out of order on purpose: the guidance must stay on the first unpressed button and
    // not move on from the one just used.
    hall.h.tap("Light_btn2");
    EXPECT_EQ(litTools(hall.h.engine()), Names{"Light_btn1"}) << "still the first one not pressed";
    hall.h.tap("Light_btn1");
    hall.h.wait(1.4);
    EXPECT_EQ(litTools(hall.h.engine()), Names{"Next_btn"});
    EXPECT_TRUE(hall.h.failures().empty()) << hall.h.failures().front();
}

}  // namespace
}  // namespace velmora
