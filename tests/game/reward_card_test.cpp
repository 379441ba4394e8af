/*
 * Drives the two exits that pay the player, the makeup scene's reward card and the contest's
 * offer, through a headless harness. One builder wires a paying fixture to the exit script; each
 * test then presses its handlers or taps its buttons, lets frames or seconds pass, and reads back
 * object state, stored prefs and the current scene. Next has to come before a claim, because it is
 * what settles the amount. Timing checks come in pairs, one just before a change is due and one
 * just after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/motion/particles.h"
#include "progress/coin_fly.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/contest_script.h"
#include "progress/load_scene_script.h"
#include "shell/animations/animation_script.h"
#include "progress_fixture.h"
#include "shell/game_manager.h"

namespace velmora {
namespace {

// The makeup scene's way out on the paying fixture: the shared reward card and bars, a panel,
// a Next button and LoadScene_script wired to them.
LoadScene_script* buildMakeupExit(Harness& h) {
    SceneObject* canvas = buildPayingFixture(h);
    SceneObject* panel = canvas->addChild("MainPanel");
    panel->ui = true;
    SceneObject* next = canvas->addChild("Next_btn");
    next->ui = true;
    next->size = {300, 120};
    next->localPosition = {700, -400, 0};
    // The script's references are filled in after it is created but before the frame at the end of
    // the builder, so its first frame already finds the panel, card, amount and gem target wired.
    auto* script = addRegistered<LoadScene_script>(h, *h.engine().create("LoadScene_script"), "LoadScene_script");
    SceneObject* card = canvas->findInSubtree("Reward_card");
    script->MainPanel = panel->ref();
    script->Rewardpopup = card->ref();
    script->Text = card->findInSubtree("Amount")->ref();
    script->diamond_pos = canvas->findInSubtree("diamond_pos")->ref();
    h.frames(1);
    return script;
}

// Nothing celebrates while the card is hidden; once it shows, the confetti bursts, the rays
// keep turning and the stars twinkle.
TEST(RewardCard, CelebratesFromTheMomentItShows) {
    Harness h;
    auto* script = buildMakeupExit(h);
    SceneObject* rays = h.resolve("Reward_card/Rays");
    h.wait(1);
    // Exact equality is meant: after a full second with the card hidden the rays must not have
    // turned at all, not merely turned a little.
    EXPECT_EQ(rays->localRotation, 0.f);
    script->Next_btn();
    h.frames(2);
    EXPECT_TRUE(h.playing(*h.resolve("Reward_card/Confetti")));
    // `star` keeps the largest scale seen, starting from the resting 1. A twinkle rises and falls,
    // so a single reading could land on a low point; the three samples only need one above 1.1.
    float before = rays->localRotation, star = 1;
    for (int second = 0; second < 3; ++second) {
        h.wait(0.5);
        star = std::max(star, h.resolve("Reward_card/Card/Star_left")->localScale.x);
        h.wait(0.5);
        // The rays turn towards negative angles, and each reading is compared with the one a
        // second earlier, so a turn that stops after its first second fails here too.
        EXPECT_LT(rays->localRotation, before) << "second " << second;
        before = rays->localRotation;
    }
    EXPECT_GT(star, 1.1f);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// The card counts its amount up from 0 over a little more than half a second; the amount's own text
// reads the full value throughout, and once the count ends it is what shows.
TEST(RewardCard, CountsItsAmountUpWhileItsTextHoldsIt) {
    Harness h;
    auto* script = buildMakeupExit(h);
    script->Next_btn();
    h.frames(2);
    // Read after Next, which picks the amount; the expected text is taken from the script because
    // the amount differs between runs of the card.
    const std::string offered = std::to_string(script->diamond);
    SceneObject* amount = h.resolve("Reward_card/Card/Amount");
    SceneObject* count = h.resolve("Reward_card/Card/Amount_count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(h.textOf(*amount), offered);
    EXPECT_LT(std::stoi(h.textOf(*count)), script->diamond);
    EXPECT_FALSE(amount->get<UIText>()->enabled);
    // Two frames plus 0.3 s falls inside the count, so the number must be strictly between 0 and
    // the offer. The further 0.4 s brings the total past 0.7 s, when the counting text has been
    // switched off and the real one switched on.
    h.wait(0.3);
    const int midway = std::stoi(h.textOf(*count));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, script->diamond);
    h.wait(0.4);
    EXPECT_FALSE(count->activeSelf());
    EXPECT_TRUE(amount->get<UIText>()->enabled);
    EXPECT_EQ(h.textOf(*amount), offered);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Both taps go through the button as a player's would, and the gems are stored at once, before any
// wait. The scene change follows about a second later by way of "Loading", with the real
// destination held in the `Scene_name` record.
TEST(RewardCard, ADoubleTapOnClaimPaysOnce) {
    Harness h;
    auto* script = buildMakeupExit(h);
    // With no stored gems the final balance must equal the offer itself, so a second payment would
    // show as double.
    ASSERT_FALSE(h.engine().prefs().has("Gems"));  // a new player
    script->Next_btn();
    const int offered = script->diamond;
    EXPECT_GE(offered, 10);
    EXPECT_LE(offered, 19);
    EXPECT_EQ(h.textOf(*h.resolve("Reward_card/Card/Amount")), std::to_string(offered));
    EXPECT_TRUE(h.resolve("Reward_card/Card/Gem_icon")->activeSelf());
    EXPECT_FALSE(h.visible(*h.resolve("Next_btn")));
    h.tap("Claim_btn");
    h.tap("Claim_btn");
    EXPECT_EQ(h.engine().prefs().getInt("Gems"), offered);
    EXPECT_EQ(h.textOf(*h.resolve("MainGemBar/#0")), std::to_string(offered));
    h.wait(1.05);
    EXPECT_EQ(h.engine().sceneName(), "Loading");
    EXPECT_EQ(*GameManager::Instance().Scene_name, "Sub_selction");
    EXPECT_EQ(h.engine().prefs().getInt("Makeup_scene"), 1);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Claim pressed while the amount still counts up: the card shows the full amount, and the gems
// are on their way from it at once.
TEST(RewardCard, ClaimMidCountShowsTheFullAmountAndTheGemsFlyAtOnce) {
    Harness h;
    auto* script = buildMakeupExit(h);
    script->Next_btn();
    h.frames(3);
    h.tap("Claim_btn");
    h.frames(1);
    EXPECT_TRUE(h.resolve("Reward_card/Card/Amount")->get<UIText>()->enabled);
    EXPECT_FALSE(h.resolve("Reward_card/Card/Amount_count")->activeSelf());
    CoinFly* fx = CoinFly::instance();
    ASSERT_NE(fx, nullptr);
    // Items in the pool minus the free ones gives those in flight, which must be one per gem: an
    // offer of 14 needs exactly 14 taken from the pool.
    EXPECT_EQ(static_cast<int>(fx->items("diamond")->size()) - fx->freeItems("diamond"), script->diamond);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Calls the handler directly, without the button. Each call adds the current offer, so 14 gems
// claimed twice give 28; paying once on a double tap therefore does not come from the handler.
TEST(RewardCard, TheClaimHandlerItselfPaysOnEveryPress) {
    Harness h;
    auto* script = buildMakeupExit(h);
    script->claim_btn();  // before any Next: nothing offered yet
    EXPECT_EQ(h.engine().prefs().getInt("Gems"), 0);
    script->Next_btn();
    script->claim_btn();
    script->claim_btn();
    EXPECT_EQ(h.engine().prefs().getInt("Gems"), 2 * script->diamond);
}

// In the contest, Next slides the makeup panels out with the animation behaviour on "Container"
// (the two side panels out to the sides, then the middle one in), with no warning, and the
// comparison opens after its wait.
TEST(LoadSceneScript, InTheContestNextSlidesThePanelOutAndOpensTheComparison) {
    Harness h;
    auto* script = buildMakeupExit(h);
    SceneObject* container = h.resolve("Canvas")->addChild("Container");
    container->ui = true;
    // The order of creation matters: the checks below reach the panels by index, 0 for Left, 1 for
    // Right and 2 for Middle.
    for (const char* panel : {"Left", "Right", "Middle"}) container->addChild(panel)->ui = true;
    container->child(2)->localPosition = {0, 900, 0};
    addRegistered<Animation_script>(h, *container, "Animation_script");
    // This record is what sends Next down the contest path, so it must be set before the press;
    // the card then stays hidden and no reward is offered.
    h.setRecord("Scene_name", "Vs");
    script->Next_btn();
    EXPECT_FALSE(h.resolve("Reward_card")->activeSelf());
    h.wait(0.6);
    EXPECT_NEAR(container->child(0)->localPosition.x, 338, 1e-3);
    EXPECT_NEAR(container->child(1)->localPosition.x, -343, 1e-3);
    // At 0.6 s the side panels have arrived while the middle one still sits at its starting 900,
    // which proves the order; by 1.8 s it has reached 0.
    EXPECT_NEAR(container->child(2)->localPosition.y, 900, 1e-3);
    h.wait(1.2);
    EXPECT_NEAR(container->child(2)->localPosition.y, 0, 1e-3);
    h.wait(0.3);
    EXPECT_EQ(h.engine().sceneName(), "Comparison");
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// The panel goes at once, but the scene changes only between 0.9 s and 1.1 s after the press.
TEST(LoadSceneScript, VersusNextHidesThePanelAndOpensTheComparisonAfterASecond) {
    Harness h;
    auto* script = buildMakeupExit(h);
    script->VDresupNext_btn();
    EXPECT_FALSE(h.resolve("MainPanel")->activeSelf());
    h.wait(0.9);
    EXPECT_NE(h.engine().sceneName(), "Comparison");
    h.wait(0.2);
    EXPECT_EQ(h.engine().sceneName(), "Comparison");
}

TEST(ContestScript, SubmitOffersBothAndClaimPaysBothWhileTheSceneStays) {
    Harness h;
    // Balances that are neither zero nor equal show that a claim adds to what is stored and does
    // not mix the two up: 5 coins and an offer of 40 must give 45.
    h.setPref("Coins", 5);
    h.setPref("Gems", 1);
    h.setPref("count", 7);
    h.setPref("score", 70);
    SceneObject* canvas = buildPayingFixture(h);
    auto ui = [&](SceneObject* parent, const std::string& name) {
        SceneObject* o = parent->addChild(name);
        o->ui = true;
        return o;
    };
    SceneObject* popup = ui(canvas, "popup");
    popup->setActive(false);
    popup->add<Sound>()->clip = "claim";
    SceneObject* face = ui(popup, "Face");
    for (int i = 0; i < 5; ++i) ui(face, "Line" + std::to_string(i))->add<UIText>();
    SceneObject* offer = ui(canvas, "Offer");
    SceneObject* score = ui(canvas, "Score");
    SceneObject* text1 = ui(canvas, "Gems_text");
    text1->add<UIText>();
    SceneObject* text2 = ui(canvas, "Coins_text");
    text2->add<UIText>();
    ui(canvas, "coins_pos");
    h.engine().create("Finsish_particle")->add<ParticleEffect>();
    auto* script = h.engine().create("Contest_script")->add<Contest_script>();
    script->Text1 = text1->ref();
    script->Text2 = text2->ref();
    script->diamond_pos = h.resolve("diamond_pos")->ref();
    script->coins_pos = h.resolve("coins_pos")->ref();
    script->popup = popup->ref();
    script->popup1 = offer->ref();
    script->Scrore_bar = score->ref();
    h.frames(1);

    script->Next_btn();
    EXPECT_EQ(h.textOf(*face->child(3)), "7");
    EXPECT_EQ(h.textOf(*face->child(2)), "10");
    EXPECT_EQ(h.textOf(*face->child(4)), "70");
    h.wait(1.6);
    EXPECT_NEAR(popup->localPosition.x, 223.255f, 1e-3);
    EXPECT_NEAR(popup->localPosition.y, -688.8f, 1e-3);

    // Submitting draws both amounts, with the limits included, and hides the popup, which comes
    // back about a second later.
    script->submit();
    EXPECT_FALSE(score->activeSelf());
    EXPECT_GE(script->number1, 10);
    EXPECT_LE(script->number1, 20);
    EXPECT_GE(script->number2, 30);
    EXPECT_LE(script->number2, 59);
    EXPECT_EQ(h.textOf(*text1), std::to_string(script->number1));
    EXPECT_EQ(h.textOf(*text2), std::to_string(script->number2));
    EXPECT_FALSE(popup->activeSelf());
    h.wait(1.05);
    EXPECT_TRUE(popup->activeSelf());

    script->claim_btn();
    EXPECT_EQ(h.engine().prefs().getInt("Gems"), 1);  // paid after the gems have flown
    h.wait(0.75);
    EXPECT_EQ(h.engine().prefs().getInt("Gems"), 1 + script->number1);
    EXPECT_EQ(h.engine().prefs().getInt("Coins"), 5 + script->number2);
    EXPECT_EQ(h.textOf(*h.resolve("MainGemBar/#0")), std::to_string(1 + script->number1));
    EXPECT_EQ(h.textOf(*h.resolve("MainCoinBar/#0")), std::to_string(5 + script->number2));
    // Unlike the makeup exit, claiming here leaves the scene as it is; the offer stays up until
    // its own close button hides it.
    EXPECT_EQ(h.engine().sceneIndex(), 1);

    script->close_offerbtn();
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
