/*
 * Plays the makeup scene through the harness and checks what it stores, shows and paints. The
 * fixture writes the records that say where the player came from, the test adds preferences, and
 * only then does open() load the scene, so the script sees all of it at its start. From there a
 * test presses buttons as a player would, or sets the script's count and calls its methods to
 * reach a late step without painting the earlier ones. Results are read back from the store, the
 * entries' buttons and locks, the paint layers and the script's step.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/dressup/draggable.h"
#include "activities/dressup/makeup_scribble.h"
#include "activities/dressup/makeup_script.h"
#include "harness/harness.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/kit/scene_ops.h"

namespace velmora {
namespace {

// The makeup opened from the hub's glam place, its offer card closed and the panel in.
struct Makeup {
    Harness h;
    // Only the records are written here; loading waits for open(), so a test can still set
    // preferences or overwrite a record that the scene reads as it starts.
    explicit Makeup(const std::string& sceneName = "Makeup") {
        h.setRecord("Scene_name", sceneName);
        h.setRecord("Makeup_scene", "Makeup");
    }
    void open() {
        h.openScene("Makeupscene");
        h.tap("Start_btn");
        h.wait(2.8);
    }
    // Needs open() first: front() has nothing to return until the scene has created its script.
    Makeup_script& script() { return *h.engine().all<Makeup_script>().front(); }
    // Two signs must agree before an entry counts as open: its first child's button takes presses
    // and its Lock object is switched off.
    bool entryOpen(const std::string& entry) {
        return h.resolve(entry + "/#0")->get<Button>()->interactable && !h.resolve(entry + "/Lock")->activeSelf();
    }
    Sprite source(const std::string& layer) { return h.resolve(layer)->get<RenderTexturePainter>()->m_sourceTex; }
};

TEST(Makeup, WhatTheStoreHoldsBoughtOrUnlockedIsOpenAtTheStart) {
    struct Case {
        const char* key;
        const char* entry;
    };
    // A purchase is stored under the entry's name plus "_buy", as for Makeup_Shade2, an unlock
    // under the bare name, as for Makeup_Lash3. Each case builds its own fixture, so an earlier
    // unlock cannot open a later entry.
    for (const Case c : {Case{"Makeup_Shade2_buy", "Makeup_Shade2"}, Case{"Makeup_Lash3", "Makeup_Lash3"},
                         Case{"Makeup_Hair6", "Makeup_Hair6"}}) {
        SCOPED_TRACE(c.key);
        Makeup m;
        m.h.setPref(c.key, 1);
        m.open();
        EXPECT_TRUE(m.entryOpen(c.entry));
        EXPECT_FALSE(m.entryOpen("Makeup_Lips2")) << "an entry the store does not hold stays locked";
    }
}

TEST(Makeup, TheClaimPaysOnceHoweverOftenItIsPressed) {
    Makeup m;
    m.h.setPref("Gems", 5);
    m.open();
    // Raising count to 6 skips the painting; the second that follows lets the scene react and
    // bring in the next button.
    m.script().count = 6;
    m.h.wait(1);
    ASSERT_TRUE(m.h.tap("Next_btn"));
    m.h.tap("Claim_btn");
    m.h.tap("Claim_btn");
    m.h.frames(2);
    m.h.tap("Claim_btn");
    // Three presses have gone by, and the range shows that one paid. From 5 gems, a store of 17
    // gives 12, while two payments of at least 10 would give 20 or more, past the limit of 19.
    const int paid = m.h.engine().prefs().getInt("Gems") - 5;
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 19);
    m.h.wait(1.2);
    EXPECT_EQ(m.h.engine().prefs().getInt("Gems") - 5, paid) << "paid once";
}

TEST(Makeup, TheDressupColourButtonsDoNothingWithoutTheDressup) {
    Makeup m;
    m.open();
    auto* scribble = m.h.engine().all<MakeupScribble>().front();
    const Sprite before = m.source("Mascara_paint");
    scribble->ChangeScribbleTexture1("Velmora/Eyes open/5");
    scribble->ChangeScribbleTexture2("Velmora/Eyes open/6");
    scribble->ChangeScribbleTexture3("Velmora/Eyes open/7");
    m.h.frames(2);
    EXPECT_EQ(m.source("Mascara_paint"), before);
    // GoogleTest builds the message only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
    // The mascara's own button colours the lashes and keeps the choice.
    scribble->ChangeScribbleTexture4("Velmora/Eyes open/5");
    EXPECT_EQ(spriteName(m.source("Mascara_paint")), "5");
    EXPECT_EQ(m.h.engine().prefs().getText("Makeup3"), "5");
}

TEST(Makeup, ShortListsStopTheirStepInsteadOfReadingPastTheirEnd) {
    Makeup m;
    m.open();
    Makeup_script& s = m.script();
    // One element each leaves index 0 as the one valid index, so a saved panel of 5 and the next
    // category both point past the end.
    s.PanelArray.resize(1);
    s.ButtonArray.resize(1);
    s.Currentpanel_save = 5;
    s.Back_btn();  // an open panel past the list's end, and a next category past it
    m.h.tap("Blushon_Panelbtn");
    EXPECT_TRUE(m.h.visible(*m.h.resolve("Blushon_Panel")));
    s.Back_btn();
    s.Back_btn();
    SceneObject* lids = m.h.resolve("Eyeshade_canvas");
    lids->child(1)->setActive(false);
    m.h.frames(2);
    EXPECT_EQ(s.count, 3);
}

TEST(Makeup, AnItemGoesOnOnlyWhenItsPictureIsTheItem) {
    Makeup m;
    m.open();
    Makeup_script& s = m.script();
    // Gets to the hair without playing the categories before it; Panel_button is then handed the
    // hair's button directly.
    s.count = 5;
    m.h.tap("Done_btn");
    s.Panel_button(m.h.resolve("Hair_Panelbtn"));
    ASSERT_TRUE(m.h.tap("Makeup_Hair1/#0"));
    EXPECT_EQ(m.h.engine().prefs().getText("Makeup6"), "1");
    EXPECT_TRUE(m.h.resolve("Makeup_Hair1")->get<UIImage>()->enabled) << "the entry is highlighted";
    // A button showing another picture than its item clears the highlight and the hair, stores nothing.
    ops::setSprite(m.h.resolve("Makeup_Hair4/#0"), m.h.engine().resources().sprite("Velmora/Makeup icons/Hair/9"));
    ASSERT_TRUE(m.h.tap("Makeup_Hair4/#0"));
    EXPECT_EQ(m.h.engine().prefs().getText("Makeup6"), "1");
    EXPECT_FALSE(m.h.resolve("Makeup_Hair1")->get<UIImage>()->enabled);
    EXPECT_FALSE(m.h.resolve("Character/Hair")->activeSelf());
}

TEST(Makeup, ThePaintingStepFollowsThePanelsOpenedAndOnlyInTheMakeup) {
    {
        Makeup m;
        m.open();
        Makeup_script& s = m.script();
        m.h.tap("Blushon_Panelbtn");
        // The step goes 1 for the first opening of the blush, 2 for the second, and stays 2 for
        // the lenses.
        EXPECT_EQ(s.rubStep(), 1);
        s.Panel_button(m.h.resolve("Blushon_Panelbtn"));
        EXPECT_EQ(s.rubStep(), 2) << "reopening a painting panel moves the step on";
        s.Panel_button(m.h.resolve("Lens_Panelbtn"));
        EXPECT_EQ(s.rubStep(), 2) << "an item panel is not a painting step";
        EXPECT_NE(s.rubRow(), nullptr);
    }
    Makeup m;
    // Must stand between the constructor, which wrote "Makeup" here, and open(), which loads the
    // scene.
    m.h.setRecord("Makeup_scene", "");
    m.open();
    EXPECT_EQ(m.script().rubRow(), nullptr) << "outside the makeup the painting steps never run";
}

// Done takes a painting panel away half painted: the blush left past the eye shadow's 80% must not
// finish the eye shadow, which is still to be painted, the moment the finger is down.
TEST(Makeup, ALayerLeftHalfDoneFinishesNoLaterStep) {
    Makeup m;
    m.open();
    ASSERT_TRUE(m.h.tap("Blushon_Panelbtn"));
    ASSERT_TRUE(m.h.tap("Makeup_Blush1/#0"));
    const auto* blush = m.h.resolve("Blush_paint")->get<PaintCompleteChecker>();
    // Rubbed a little further each time, until it is past 80% but not done.
    for (double s = 0.3; s < 3 && blush->Progress() <= 0.8f; s += 0.02) ASSERT_TRUE(m.h.rub("Brush", "Blush_area", s));
    // The loop also ends when s reaches 3 or a stroke fails to land short of done, so this
    // confirms the half-painted state the rest depends on.
    ASSERT_GT(blush->Progress(), 0.8f) << "the blush was finished before it stood past 80%";
    ASSERT_TRUE(m.h.tap("Done_btn"));

    ASSERT_TRUE(m.h.tap("Eyeshade_Panelbtn"));
    ASSERT_TRUE(m.h.tap("Makeup_Shade1/#0"));
    // A stroke this short, against the 0.3 the blush began with, leaves the eye shadow far from
    // painted, so only progress carried over from the blush could finish it.
    ASSERT_TRUE(m.h.rub("Eyeshade_brush", "Eyeshade_area", 0.05));
    EXPECT_NE(m.h.resolve("Eyeshade_brush")->get<Draggable>(), nullptr) << "the eye shadow was put away unpainted";
    EXPECT_TRUE(m.h.failures().empty()) << m.h.failures().front();
}

TEST(Makeup, TheContestWearsTheJewelsAndNextGoesOnToTheComparison) {
    Makeup m("Vs");
    m.open();
    EXPECT_TRUE(m.h.resolve("EaringsD")->activeSelf());
    EXPECT_TRUE(m.h.resolve("NecklaceD")->activeSelf());
    m.script().count = 6;
    m.h.wait(1);
    ASSERT_TRUE(m.h.tap("Next_btn"));
    m.h.wait(2.1);
    EXPECT_EQ(m.h.engine().sceneName(), "Comparison");
    // No gems were stored beforehand, so any payment on this route would show as more than 0.
    EXPECT_EQ(m.h.engine().prefs().getInt("Gems"), 0) << "the contest pays at its end";
}

}  // namespace
}  // namespace velmora
