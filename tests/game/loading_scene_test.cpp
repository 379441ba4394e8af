#include <gtest/gtest.h>

#include "ads/quillon_ads.h"
#include "harness/harness.h"
#include "platform/ads/ad_network.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/screens/loading_manager.h"

namespace velmora {
namespace {

// How many frames of 1/60 s a game-time span takes.
int framesFor(double seconds) { return static_cast<int>(std::llround(seconds * 60)); }

// Runs frames until the scene changes; returns how many it took (or -1 after `limit`).
int framesUntilSceneChange(Harness& h, int limit) {
    const int start = h.engine().sceneIndex();
    for (int i = 1; i <= limit; ++i) {
        h.frames(1);
        if (h.engine().sceneIndex() != start) return i;
    }
    return -1;
}

// A Loading scene built in code with `dots` indicator dots and a bar that starts at `fill`.
void buildLoadingFixture(Harness& h, int dots, float fill, bool withLights = true) {
    SceneObject* canvas = h.engine().create("Canvas");
    canvas->ui = true;
    canvas->add<Canvas>();
    SceneObject* bar = canvas->addChild("Loading");
    bar->ui = true;
    bar->add<UIImage>()->setFillAmount(fill);
    if (withLights) {
        SceneObject* lights = canvas->addChild("Lights");
        lights->ui = true;
        lights->add<UIImage>()->setFillAmount(fill);
    }
    auto* manager = h.engine().create("Loading_Manager")->add<Loading_Manager>();
    manager->Loading = bar->ref();
    for (int i = 0; i < dots; ++i) {
        SceneObject* dot = canvas->addChild("Dot" + std::to_string(i));
        dot->ui = true;
        dot->add<UIImage>();
        manager->Array.push_back(dot->ref());
    }
}

TEST(LoadingScene, LastsTenPassesOfItsDotsPlusHalfASecond) {
    struct Case {
        int dots;
        float fill;
        double seconds;  // 10 × n × 0.2 s + 0.5 s from an empty bar
    };
    for (const Case c : {Case{0, 0, 0.5}, Case{1, 0, 2.5}, Case{3, 0, 6.5}, Case{5, 0, 10.5}, Case{3, 1, 0.5},
                         Case{3, 0.5f, 3.5}}) {
        Harness h;
        h.engine().ads().configure(0, 0.5, 3);  // no ad fills: nothing shows at the interstitial
        h.openScene(1);                         // any scene to build the fixture in
        h.setRecord("Scene_name", "loading");
        buildLoadingFixture(h, c.dots, c.fill);
        // The scene opens asynchronously, one frame after the routine ends.
        EXPECT_EQ(framesUntilSceneChange(h, 2000), framesFor(c.seconds) + 2)
            << c.dots << " dots from " << c.fill;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(LoadingScene, WithoutLightsTheBarStillFillsAndRoutes) {
    HarnessOptions lenient;
    lenient.strict = false;  // the missing "Lights" is logged
    Harness h(lenient);
    h.engine().ads().configure(0, 0.5, 3);
    h.openScene(1);
    h.setRecord("Scene_name", "loading");
    buildLoadingFixture(h, 3, 0, false);
    EXPECT_EQ(framesUntilSceneChange(h, 2000), framesFor(6.5) + 2);
    EXPECT_TRUE(h.engine().log().contains("no object named \"Lights\""));
}

TEST(LoadingScene, AnInterstitialOnScreenAddsItsLength) {
    Harness h;
    h.engine().ads().configure(1, 0.5, 3);
    QuillonStudio::QuillonAds::Instance();  // as the splash would: the adapter starts loading an interstitial
    QuillonStudio::QuillonAds::Instance().ActivityPaid();  // as after the first activity's claim
    h.setRecord("Scene_name", "home");
    h.openScene(2);
    EXPECT_EQ(framesUntilSceneChange(h, 2000), framesFor(6.5 + 3) + 1);
    EXPECT_EQ(h.engine().sceneIndex(), 1);
    EXPECT_TRUE(h.engine().log().contains("home______"));
}

TEST(LoadingScene, LightsFillWithTheBarAndAllDotsShowAtTheEnd) {
    Harness h;
    h.engine().ads().configure(0, 0.5, 3);
    h.setRecord("Scene_name", "loading");
    h.openScene(2);
    // A pass adds 0.1, then lights three dots 0.2 s apart.
    h.wait(1.7);
    auto* bar = h.resolve("Canvas/Loading")->get<UIImage>();
    auto* lights = h.resolve("Lights")->get<UIImage>();
    EXPECT_NEAR(bar->fillAmount(), 0.3f, 1e-5);
    EXPECT_NEAR(lights->fillAmount(), 0.3f, 1e-5);
    h.wait(3.7);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    h.wait(0.65);  // the last pass is over: every dot shows again
    for (const char* dot : {"Dot1", "Dot2", "Dot3"}) EXPECT_TRUE(h.resolve(dot)->activeSelf()) << dot;
    EXPECT_EQ(h.engine().sceneIndex(), 2);
    h.wait(0.5);
    EXPECT_EQ(h.engine().sceneIndex(), 3);
    EXPECT_TRUE(h.failures().empty());
}

TEST(LoadingScene, WritingTheNameAfterOpeningInTheSameHandlerStillRoutesByIt) {
    Harness h;
    h.engine().ads().configure(0, 0.5, 3);
    h.openScene(1);
    h.setRecord("Scene_name", "popup3");
    // One handler: open first, then write the routing name.
    h.engine().loadScene(2);
    h.setRecord("Scene_name", "home");
    h.frames(1);
    ASSERT_EQ(h.engine().sceneIndex(), 2);
    h.wait(7);
    EXPECT_EQ(h.engine().sceneIndex(), 1);
}

TEST(StoryPopup, ShowsTheCardPopsItInAndOpensTheActivity) {
    Harness h;
    h.setRecord("Scene_name", "Medical");
    h.openScene(18);
    EXPECT_TRUE(h.playing(*h.resolve("Man_appear")));
    EXPECT_TRUE(h.playing(*h.resolve("popup")));
    EXPECT_EQ(h.spriteOf(*h.resolve("popup/#0")), "card_1");
    h.wait(0.5);
    EXPECT_NEAR(h.resolve("popup")->localScale.x, 1.f, 1e-4);
    h.wait(2.4);
    EXPECT_EQ(h.engine().sceneIndex(), 18);
    h.wait(0.2);
    EXPECT_EQ(h.engine().sceneIndex(), 5);
    EXPECT_TRUE(h.failures().empty());
}

TEST(StoryPopup, TheCardTellsOfThePlayersGirlByTheNameSheGave) {
    struct Case {
        int takeName;
        const char* userName;
        const char* heroine;
    };
    for (const Case c : {Case{1, "Mia", "Mia"}, Case{0, "Mia", "Velmora"}, Case{1, "", "Velmora"}}) {
        Harness h;
        h.setPref("take_name", c.takeName);
        h.setPref("user_name", c.userName);
        h.setRecord("Charcter_Name", "Cleo");
        h.setRecord("Scene_name", "popup");  // the first card: to the check-up
        h.openScene(18);
        const std::string story = h.textOf(*h.resolve("popup/#0/Story"));
        EXPECT_NE(story.find(std::string(c.heroine) + " visits the doctor"), std::string::npos) << story;
        if (std::string(c.heroine) != "Velmora") { EXPECT_EQ(story.find("Velmora"), std::string::npos) << story; }
        EXPECT_EQ(h.spriteOf(*h.resolve("popup/#0/Portrait")), "Cleo");
        EXPECT_EQ(h.spriteOf(*h.resolve("popup/#0/Activity")), "Stethoscope");
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(StoryPopup, AnUnknownNameShowsNoCardAndStays) {
    Harness h;
    h.setRecord("Scene_name", "popup1");  // a Loading name, not a card name
    h.openScene(18);
    const float startScale = h.resolve("popup")->localScale.x;
    h.wait(5);
    EXPECT_EQ(h.engine().sceneIndex(), 18);
    EXPECT_EQ(h.resolve("popup")->localScale.x, startScale);
    EXPECT_EQ(h.spriteOf(*h.resolve("popup/#0")), "card_0");  // as the scene set it
}

}  // namespace
}  // namespace velmora
