#include <gtest/gtest.h>

#include <string>

#include "activities/nailart/nail_studio.h"
#include "activities/nailart/nailart_script.h"
#include "harness/harness.h"
#include "platform/ads/ad_network.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

// Nail art opened straight at hand art, with helpers that take it to each step as a player would.
struct NailArt {
    Harness h;
    explicit NailArt(int coins = 0) {
        h.setPref("Coins", coins);
        h.engine().ads().configure(1, 0.5, 3);
        h.openScene(13);
        h.wait(1.6);
        h.tap("Hand_art");
    }
    NailStudio& studio() { return *h.engine().all<NailStudio>().front(); }
    void toRemover() {
        h.tap("Hand1");
        h.tap("Cuticle_btn");
        h.wait(0.6);
    }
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
    bool open(const std::string& entry) {
        return h.resolve(entry + "/#0")->get<Button>()->interactable && !h.resolve(entry + "/Lock")->activeSelf();
    }
};

// Moves the held remover onto `finger` and over it, one movement a frame, `moves` times.
void pushBack(Harness& h, const std::string& finger, int moves) {
    const Vec2 at = h.screenPositionOf(finger);
    for (int i = 0; i < moves; ++i) h.moveTo({at.x + static_cast<float>(i % 2), at.y}, 1.0 / 60);
}

TEST(NailArt, EachCuticleCountsOnTheMoveAfterItsLastPushByTheScenesRule) {
    struct Case {
        const char* sceneName;
        const char* finger;
        bool NailStudio::*flag;
        int lowered;  // movements that lower its alpha before one finds it done
    };
    for (const Case c : {Case{"Hand", "thumb", &NailStudio::cuticle_helper1, 20},
                         Case{"Hand", "little finger", &NailStudio::cuticle_helper5, 20},
                         Case{"Foot", "middle-finger", &NailStudio::cuticle_helper3, 11},
                         Case{"Foot", "little finger", &NailStudio::cuticle_helper5, 12}}) {
        SCOPED_TRACE(std::string(c.sceneName) + " " + c.finger);
        NailArt art;
        art.toRemover();
        art.h.setRecord("Scene_name", c.sceneName);
        ASSERT_TRUE(art.h.press("Cuticle_remover"));
        pushBack(art.h, c.finger, c.lowered);
        EXPECT_FALSE(art.studio().*c.flag);
        pushBack(art.h, c.finger, 1);
        EXPECT_TRUE(art.studio().*c.flag);
        art.h.release();
        EXPECT_TRUE(art.h.failures().empty());
    }
}

TEST(NailArt, OnlyTheRemoverPushesCuticlesBack) {
    NailArt art;
    art.toRemover();
    SceneObject* thumb = art.h.resolve("thumb");
    // Another object on the same drag: the finger stays as it was.
    ASSERT_TRUE(art.h.press("Cuticle_remover"));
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
    art.h.tap("NailArt_Paint1/Rose");
    EXPECT_FALSE(art.h.resolve("Paint_L")->activeSelf());
    EXPECT_TRUE(art.h.failures().empty());
}

TEST(NailArt, ABoughtItemIsNotChargedASecondTime) {
    NailArt art(600);
    art.toPanels();
    art.h.tap("Nailpaint_Panel");
    SceneObject* buy = art.h.resolve("NailArt_Paint2/Buy_btn");
    art.h.tap("NailArt_Paint2/Buy_btn");
    EXPECT_EQ(art.h.engine().prefs().getInt("Coins"), 350);
    art.studio().Buy_itemCoins(buy);  // a second press reaching the handler
    EXPECT_EQ(art.h.engine().prefs().getInt("Coins"), 350);
    EXPECT_EQ(art.h.textOf(*art.h.resolve("MainCoinBar/#0")), "350");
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
    art.h.wait(3.5);
    EXPECT_EQ(art.h.engine().prefs().getInt("NailArt_Paint3"), 1);

    art.h.openScene(13);
    art.h.wait(1.6);
    EXPECT_TRUE(art.open("NailArt_Paint2"));
    EXPECT_TRUE(art.open("NailArt_Paint3"));
    EXPECT_FALSE(art.open("NailArt_Paint5"));
    EXPECT_FALSE(art.open("NailArt_Pattern2"));
    EXPECT_EQ(art.h.engine().prefs().getInt("Coins"), 0);
}

TEST(NailArt, TheRightHandMirrorsItsCuticles) {
    NailArt art;
    const float x = art.h.resolve("thumb")->localPosition.x;
    art.h.tap("Hand2");
    EXPECT_EQ(art.h.engine().prefs().getInt("Hand"), 2);
    EXPECT_TRUE(art.h.visible(*art.h.resolve("Right_hand")));
    EXPECT_FLOAT_EQ(art.h.resolve("thumb")->localPosition.x, -x);
}

}  // namespace
}  // namespace velmora
