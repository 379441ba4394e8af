/*
 * Plays hand art and foot art through simulated taps, rubs and drags, and checks the steps, the
 * purchases and the saved state. The fixtures walk a scene in the order it demands: cuticles
 * first, then a nail shape for hands only, then the base coat, after which the item panels can be
 * used. Results are read from the scene's objects, from the flags on NailStudio and from the
 * stored preferences. Cuticle pushes and coin flights are stepped a frame at a time, because those
 * tests turn on the exact movement or moment at which something changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "activities/nailart/cuticle_rules.h"
#include "activities/nailart/nail_studio.h"
#include "activities/nailart/nailart_script.h"
#include "harness/harness.h"
#include "platform/ads/ad_network.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/coin_fly.h"
#include "shell/kit/guidance.h"

namespace velmora {
namespace {

// Nail art opened straight at hand art, with helpers that take it to each step as a player would.
struct NailArt {
    Harness h;
    explicit NailArt(int coins = 0) {
        // The balance is stored before the scene opens, so the scene starts with it.
        h.setPref("Coins", coins);
        h.engine().ads().configure(1, 0.5, 3);
        h.openScene(13);
        h.wait(1.6);
        h.tap("Hand_art");
    }
    // Looked up on each call rather than kept, so it finds the studio of the scene now open. It
    // needs a NailStudio to be there, since front() of an empty list is undefined.
    NailStudio& studio() { return *h.engine().all<NailStudio>().front(); }
    void toRemover() {
        h.tap("Hand1");
        h.tap("Cuticle_btn");
        h.wait(0.6);
    }
    // Every cuticle has to be rubbed away before the shape button works, and a shape has to be
    // chosen before the base coat does, so none of these taps can be dropped or reordered. The
    // waits let each step finish before the next tap.
    void toPanels() {
        toRemover();
        for (const char* finger : {"thumb", "ring-finger", "middle-finger", "forefinger", "little finger"})
            h.rub("Cuticle_remover", finger, 0.6);
        h.wait(0.5);
        h.tap("Nailshape_btn");
        h.tap("Almond");
        h.tap("Back_btn");
        h.tap("Basecoat_btn");
        h.wait(2.2);
    }
    // An entry is open only when both halves agree: its first child can be pressed and its lock is
    // switched off. Checking one alone would pass an entry that lost its lock but still refuses
    // presses.
    bool open(const std::string& entry) {
        return h.resolve(entry + "/#0")->get<Button>()->interactable && !h.resolve(entry + "/Lock")->activeSelf();
    }
};

// Foot art opened straight, its intro played.
struct FootArt {
    Harness h;
    explicit FootArt(int coins = 0) {
        h.setPref("Coins", coins);
        h.openScene("FootArt");
        h.wait(1.2);
    }
    NailStudio& studio() { return *h.engine().all<NailStudio>().front(); }
    // Goes straight from the cuticles to the base coat, as feet have no shape step.
    void toPanels() {
        h.tap("Cuticle_btn");
        h.wait(0.6);
        for (const char* toe : {"thumb", "forefinger", "middle-finger", "ring-finger", "little finger"}) h.rub("Cuticle_remover", toe, 0.5);
        h.wait(0.5);
        h.tap("Basecoat_btn");
        h.wait(2.2);
    }
};

// Hand art or foot art with the cuticle remover out.
struct RemoverOut {
    // Exactly one of the two is filled, so only the scene under test is ever opened.
    std::optional<NailArt> hand;
    std::optional<FootArt> toes;
    explicit RemoverOut(bool foot) {
        if (foot) {
            toes.emplace();
            toes->h.tap("Cuticle_btn");
            toes->h.wait(0.6);
        } else {
            hand.emplace();
            hand->toRemover();
        }
    }
    Harness& h() { return toes ? toes->h : hand->h; }
};

// Moves the held remover onto `finger` and over it, one movement a frame, `moves` times.
void pushBack(Harness& h, const std::string& finger, int moves) {
    // Read once, before the moves. The pointer then alternates between this x and one pixel to its
    // right, which keeps it on the cuticle; a call with `moves` of 1 goes to the exact position.
    // The remover must already be pressed, as nothing here picks it up.
    const Vec2 at = h.screenPositionOf(finger);
    for (int i = 0; i < moves; ++i) h.moveTo({at.x + static_cast<float>(i % 2), at.y}, 1.0 / 60);
}

// Coins count as flying while they are active. The raw pointers are still read after landing,
// which relies on landed coins being switched off and not destroyed.
std::vector<SceneObject*> flyingCoins() {
    std::vector<SceneObject*> flying;
    for (const ObjectRef& ref : *CoinFly::instance()->items("Coin"))
        if (auto coin = ref.lock(); coin->activeSelf()) flying.push_back(coin.get());
    return flying;
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A press on the coin lock of `entry`, the paint panel open: a purchase sends coins out of the bar
// to the lock, which bursts as they land; a refused one sends none and bursts nothing.
void expectCoinsLeaveTheBar(Harness& h, const std::string& entry, bool bought) {
    SCOPED_TRACE(entry + (bought ? " bought" : " refused"));
    // Both positions are taken before the press, because a purchase switches the lock off.
    const Vec2 bar = h.screenPositionOf("MainCoinBar"), lock = h.screenPositionOf(entry + "/Lock");
    SceneObject& burst = *h.resolve(entry + "/Burst");
    ASSERT_TRUE(h.tap(entry + "/Buy_btn"));
    // Collected straight after the tap, while the coins are still within 150 pixels of the bar.
    // The same list is used again below to see where they landed.
    const std::vector<SceneObject*> flying = flyingCoins();
    EXPECT_EQ(flying.empty(), !bought);
    for (SceneObject* coin : flying) EXPECT_LT(distance(h.engine().pointer().screenPositionOf(*coin), bar), 150.f);
    EXPECT_FALSE(h.playing(burst));
    // Stops at the first frame with no coin in flight, so the burst is checked just as they land.
    // The limit of 90 frames turns a coin that never arrives into a failure instead of an endless
    // loop; after a refusal the loop does not run at all.
    for (int frame = 0; frame < 90 && !flyingCoins().empty(); ++frame) h.frames(1);
    EXPECT_TRUE(flyingCoins().empty());
    for (SceneObject* coin : flying) EXPECT_LT(distance(h.engine().pointer().screenPositionOf(*coin), lock), 2.f);
    EXPECT_EQ(h.playing(burst), bought);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(NailArt, APurchaseSendsCoinsFromTheBarToTheLockAndARefusedOneSendsNone) {
    for (const bool enough : {true, false}) {
        // The item costs 250, so 250 coins just buy it and 249 are one short.
        NailArt art(enough ? 250 : 249);
        art.toPanels();
        art.h.tap("Nailpaint_Panel");
        expectCoinsLeaveTheBar(art.h, "NailArt_Paint2", enough);
    }
}

TEST(FootArt, APurchaseSendsCoinsFromTheBarToTheLockAndARefusedOneSendsNone) {
    for (const bool enough : {true, false}) {
        FootArt art(enough ? 250 : 249);
        art.toPanels();
        art.h.tap("Nailpaint_Panel");
        expectCoinsLeaveTheBar(art.h, "FootArt_Paint2", enough);
    }
}

TEST(NailArt, EachCuticleCountsOnTheMoveAfterItsLastPushByTheScenesRule) {
    struct Case {
        const char* sceneName;
        const char* finger;
        // A pointer to the member that records this cuticle as done, so one loop can check a
        // different flag in each case.
        bool NailStudio::*flag;
        int lowered;  // movements that lower its alpha before one finds it done
    };
    // The count depends on the scene and, on feet, on the toe too. For the foot's middle-finger,
    // 11 movements leave the flag unset and the 12th sets it; for its little finger it is the
    // 13th, and for both hand cases the 21st.
    for (const Case c : {Case{"Hand", "thumb", &NailStudio::cuticle_helper1, 20},
                         Case{"Hand", "little finger", &NailStudio::cuticle_helper5, 20},
                         Case{"Foot", "middle-finger", &NailStudio::cuticle_helper3, 11},
                         Case{"Foot", "little finger", &NailStudio::cuticle_helper5, 12}}) {
        SCOPED_TRACE(std::string(c.sceneName) + " " + c.finger);
        RemoverOut out(std::string(c.sceneName) == "Foot");
        Harness& h = out.h();
        EXPECT_EQ(h.record("Scene_name"), c.sceneName);
        NailStudio& studio = *h.engine().all<NailStudio>().front();
        ASSERT_TRUE(h.press("Cuticle_remover"));
        pushBack(h, c.finger, c.lowered);
        // By now the cuticle is pushed back far enough, but that is only noticed on the next
        // movement over it.
        EXPECT_FALSE(studio.*c.flag);
        pushBack(h, c.finger, 1);
        EXPECT_TRUE(studio.*c.flag);
        h.release();
        EXPECT_TRUE(h.failures().empty());
    }
}

// The hand leads the remover along the hand to a cuticle still there: to the first still showing,
// moving on as each is pushed back for good and passing over one pushed back that has yet to count, never to
// one done; it goes once all five are, and what the threshold left of them fades away.
TEST(NailArt, TheHintHandLeadsTheRemoverToACuticleStillThere) {
    for (const bool foot : {false, true}) {
        SCOPED_TRACE(foot ? "foot art" : "hand art");
        RemoverOut out(foot);
        Harness& h = out.h();
        h.frames(1);
        NailStudio& studio = *h.engine().all<NailStudio>().front();
        // Fetched after the scene is open, since hands and feet go by different rules. `faded`
        // dereferences it, hence the stop on null.
        const CuticleRule* rule = cuticleRuleNow();
        ASSERT_NE(rule, nullptr);
        // Gives the name of the object the hint leads the remover to, or an empty string when no
        // active trace starts from the remover.
        auto traced = [&]() -> std::string {
            for (DragTrace* trace : h.engine().all<DragTrace>())
                if (auto from = trace->from.lock(); from && from->name == "Cuticle_remover" && trace->object().activeSelf())
                    if (auto to = trace->to.lock()) return to->name;
            return "";
        };
        // The name must be one in kCuticles: the search result is dereferenced without a check for
        // the end.
        auto cuticle = [](const std::string& finger) {
            return *std::find_if(kCuticles.begin(), kCuticles.end(), [&](const Cuticle& c) { return finger == c.finger; });
        };
        auto counted = [&](const std::string& finger) { return studio.*cuticle(finger).done; };
        // Pushed back as far as the rule asks, whether or not the studio has counted it yet. The
        // small margin absorbs float rounding.
        auto faded = [&](const std::string& finger) {
            return h.resolve(finger)->get<SpriteRenderer>()->color.a() <= thresholdOf(*rule, cuticle(finger)) + 1e-6f;
        };
        // Tests the condition before each single movement, so it stops on the very one that meets
        // it. With `faded` that leaves the cuticle one movement short of counting, and the move
        // away at the end keeps it so, as another push on the spot would count it.
        auto pushUntil = [&](const std::string& finger, auto done) {
            for (int move = 0; move < 40 && !done(finger); ++move) pushBack(h, finger, 1);
            ASSERT_TRUE(done(finger)) << finger;
            h.moveTo({1500, 150}, 1.0 / 60);  // off the hand
        };
        EXPECT_EQ(traced(), "thumb");
        ASSERT_TRUE(h.press("Cuticle_remover"));
        pushUntil("thumb", counted);
        EXPECT_EQ(traced(), "forefinger") << "on from the thumb, along the hand";
        pushUntil("forefinger", faded);
        EXPECT_FALSE(counted("forefinger"));
        EXPECT_EQ(traced(), "middle-finger") << "past the forefinger, pushed back but not yet counted";
        // Deliberately not the order the hand suggests: cuticles may be done in any order, and the
        // hint has to return to the one passed over.
        for (const char* finger : {"little finger", "middle-finger", "ring-finger"}) pushUntil(finger, counted);
        EXPECT_EQ(traced(), "forefinger") << "back to the one left to count";
        pushUntil("forefinger", counted);
        h.release();
        h.frames(1);
        EXPECT_EQ(traced(), "") << "the hand goes with the remover";
        h.wait(0.5);
        for (const Cuticle& c : kCuticles) EXPECT_FALSE(h.visible(*h.resolve(c.finger))) << c.finger << " is gone";
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(NailArt, OnlyTheRemoverPushesCuticlesBack) {
    NailArt art;
    art.toRemover();
    SceneObject* thumb = art.h.resolve("thumb");
    // Another object on the same drag: the finger stays as it was.
    ASSERT_TRUE(art.h.press("Cuticle_remover"));
    // Renamed while held, so the drag goes on as before and only the name differs. The 30
    // movements that follow are well over the 21 that finish this thumb with the real remover.
    art.h.resolve("Cuticle_remover")->name = "Spare_remover";
    pushBack(art.h, "thumb", 30);
    art.h.release();
    EXPECT_FLOAT_EQ(thumb->get<SpriteRenderer>()->color.a(), 1);
    EXPECT_FALSE(art.studio().cuticle_helper1);
    art.h.clearFailures();
}

TEST(NailArt, AnItemPressedBeforeAShapeChangesNoNail) {
    NailArt art;
    art.toRemover();
    for (const char* finger : {"thumb", "ring-finger", "middle-finger", "forefinger", "little finger"})
        art.h.rub("Cuticle_remover", finger, 0.6);
    art.h.wait(0.5);
    // The paint panel opened by its handler, as a panel button would.
    art.studio().Panel_selection(art.h.resolve("Nailpaint_Panel"));
    // The cuticles are done but no shape is chosen, so the press must leave the paint layer
    // switched off.
    art.h.tap("NailArt_Paint1/Rose");
    EXPECT_FALSE(art.h.resolve("Paint_L")->activeSelf());
    EXPECT_TRUE(art.h.failures().empty());
}

TEST(NailArt, ABoughtItemIsNotChargedASecondTime) {
    // Enough for two purchases at 250: one leaves 350, and a wrongful second charge would show as
    // 100 instead of being refused for lack of coins.
    NailArt art(600);
    art.toPanels();
    art.h.tap("Nailpaint_Panel");
    SceneObject* buy = art.h.resolve("NailArt_Paint2/Buy_btn");
    art.h.tap("NailArt_Paint2/Buy_btn");
    EXPECT_EQ(art.h.engine().prefs().getInt("Coins"), 350);
    art.studio().Buy_itemCoins(buy);  // a second press reaching the handler
    EXPECT_EQ(art.h.engine().prefs().getInt("Coins"), 350);
    EXPECT_EQ(art.h.textOf(*art.h.resolve("MainCoinBar/#0")), "350");
    // A coin purchase is saved under the entry's name with `_buy` added, while a watched video is
    // saved under the entry's name alone.
    EXPECT_EQ(art.h.engine().prefs().getInt("NailArt_Paint2_buy"), 1);
    EXPECT_TRUE(art.open("NailArt_Paint2"));
}

TEST(NailArt, AVideoClosedEarlyUnlocksNothingAndTheCardStays) {
    NailArt art;
    art.toPanels();
    art.h.tap("Pattern_Panel");
    art.h.tap("NailArt_Pattern3/Video_btn");
    art.h.wait(0.6);
    art.h.tap("Yes_btn");
    art.h.frames(2);
    ASSERT_TRUE(art.h.engine().ads().showing());
    // Closed after only two frames, before the video has run its length.
    art.h.tap("AdClose_btn");
    art.h.wait(0.5);
    EXPECT_EQ(art.h.engine().prefs().getInt("NailArt_Pattern3"), 0);
    EXPECT_FALSE(art.open("NailArt_Pattern3"));
    EXPECT_TRUE(art.h.visible(*art.h.resolve("VideoAd_popup")));
    art.h.tap("No_btn");
    art.h.wait(0.2);
    EXPECT_FALSE(art.h.visible(*art.h.resolve("VideoAd_popup")));
}

TEST(NailArt, ASecondVisitFindsWhatWasBoughtAndWatchedOpen) {
    NailArt art(250);
    art.toPanels();
    art.h.tap("Nailpaint_Panel");
    art.h.tap("NailArt_Paint2/Buy_btn");
    art.h.tap("NailArt_Paint3/Video_btn");
    art.h.wait(0.6);
    art.h.tap("Yes_btn");
    // Long enough for the video to play to its end, which is what earns the unlock.
    art.h.wait(3.5);
    EXPECT_EQ(art.h.engine().prefs().getInt("NailArt_Paint3"), 1);

    // The same engine opens the scene afresh, so whatever is open now was restored from the saved
    // preferences.
    art.h.openScene(13);
    art.h.wait(1.6);
    EXPECT_TRUE(art.open("NailArt_Paint2"));
    EXPECT_TRUE(art.open("NailArt_Paint3"));
    // Entries neither bought nor watched stay locked.
    EXPECT_FALSE(art.open("NailArt_Paint5"));
    EXPECT_FALSE(art.open("NailArt_Pattern2"));
    EXPECT_EQ(art.h.engine().prefs().getInt("Coins"), 0);
}

TEST(NailArt, TheRightHandMirrorsItsCuticles) {
    NailArt art;
    // Taken before a hand is chosen; the right hand uses the same x with its sign turned.
    const float x = art.h.resolve("thumb")->localPosition.x;
    art.h.tap("Hand2");
    EXPECT_EQ(art.h.engine().prefs().getInt("Hand"), 2);
    EXPECT_TRUE(art.h.visible(*art.h.resolve("Right_hand")));
    EXPECT_FLOAT_EQ(art.h.resolve("thumb")->localPosition.x, -x);
}

TEST(NailArt, OnlyHandArtHasAShapeStepBeforeTheBaseCoat) {
    // A button that cannot be found counts as not pressable, so callers need not tell a hidden one
    // from a disabled one.
    auto pressable = [](Harness& h, const char* name) {
        SceneObject* o = h.engine().find(name, nullptr, false);
        return o && o->get<Button>()->interactable;
    };
    NailArt hand;
    hand.toRemover();
    for (const char* finger : {"thumb", "ring-finger", "middle-finger", "forefinger", "little finger"})
        hand.h.rub("Cuticle_remover", finger, 0.6);
    hand.h.wait(0.5);
    EXPECT_TRUE(pressable(hand.h, "Nailshape_btn"));
    EXPECT_FALSE(pressable(hand.h, "Basecoat_btn"));

    FootArt foot;
    foot.h.tap("Cuticle_btn");
    foot.h.wait(0.6);
    for (const char* toe : {"thumb", "forefinger", "middle-finger", "ring-finger", "little finger"})
        foot.h.rub("Cuticle_remover", toe, 0.5);
    foot.h.wait(0.5);
    EXPECT_EQ(foot.h.engine().find("Nailshape_btn", nullptr, false), nullptr);
    EXPECT_TRUE(pressable(foot.h, "Basecoat_btn"));
    EXPECT_FALSE(pressable(foot.h, "Cuticle_btn"));
}

TEST(FootArt, ABeadChosenTakesTheMarkAndLeavesTheOtherBeadButtonsShowing) {
    FootArt foot;
    foot.toPanels();
    foot.h.tap("Beads_Panel");
    foot.h.tap("FootArt_Beads4/Emerald");
    foot.h.tap("FootArt_Beads1/Pearl");
    EXPECT_EQ(foot.h.spriteOf(*foot.h.resolve("Foot_beads")), "Pearl");
    for (int i = 1; i <= 6; ++i) {
        const std::string entry = "FootArt_Beads" + std::to_string(i);
        SCOPED_TRACE(entry);
        EXPECT_TRUE(foot.h.resolve(entry + "/#0")->get<UIImage>()->enabled);
        // The mark is the entry's own image, enabled on the chosen entry alone; the button's image
        // beneath it stays enabled on all six.
        EXPECT_EQ(foot.h.resolve(entry)->get<UIImage>()->enabled, i == 1);
    }
}

TEST(FootArt, TheStripSlidesOnTheFirstBackOnlyAndTheThirdEndsTheActivity) {
    FootArt foot;
    foot.toPanels();
    SceneObject* strip = foot.h.resolve("Container");
    for (int back = 1; back <= 3; ++back) {
        // The first and third rounds open the same panel, so it is the number of backs that ends
        // the activity, not the number of different panels.
        foot.h.tap(back == 2 ? "Pattern_Panel" : "Nailpaint_Panel");
        foot.h.tap("Back_btn");
        foot.h.wait(0.5);
        EXPECT_FLOAT_EQ(strip->localPosition.x, back == 1 ? -825 : -797) << back;
        // Without this reset the strip would stay at -825 and a second slide to that same place
        // could not be told from none.
        strip->localPosition.x = -797;  // where it started: a later back leaves it there
        EXPECT_EQ(foot.studio().Mainhelper1, back == 3) << back;
    }
    foot.h.wait(1);
    EXPECT_TRUE(foot.h.visible(*foot.h.resolve("Next_btn")));
}

}  // namespace
}  // namespace velmora
