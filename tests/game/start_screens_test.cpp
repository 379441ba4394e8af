#include <gtest/gtest.h>

#include <vector>

#include "harness/harness.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/sound.h"
#include "platform/scene/components.h"
#include "shell/kit/guidance.h"
#include "shell/screens/splash_script.h"
#include "shell/web_links.h"

namespace velmora {
namespace {

int unitsOf(Harness& h, AdKind kind) {
    int n = 0;
    for (const auto& unit : h.engine().ads().units()) n += unit->kind() == kind;
    return n;
}

float fillOf(Harness& h, const std::string& name) { return h.resolve(name)->get<UIImage>()->fillAmount(); }

TEST(Splash, WarmsUpARewardedVideoThenFillsTheBarAndOpensTheMenuWithoutAnInterstitial) {
    Harness h;
    h.engine().ads().configure(1, 0.5, 3);  // an interstitial would be ready to show
    h.openScene(0);
    // The waits add up to 3.9, 4.1, 5.9, 6.1, 11.9 and 12.1 s, so each pair closes in on one
    // event: the video request, the first bar step and the opening of the menu.
    h.wait(3.9);
    EXPECT_EQ(unitsOf(h, AdKind::RewardedVideo), 0);
    h.wait(0.2);
    EXPECT_EQ(unitsOf(h, AdKind::RewardedVideo), 1);
    h.wait(1.8);  // 5.9 s: the bar has not moved yet
    EXPECT_EQ(fillOf(h, "Canvas/Loading"), 0.f);
    h.wait(0.2);
    EXPECT_NEAR(fillOf(h, "Canvas/Loading"), 0.1f, 1e-5);
    EXPECT_NEAR(fillOf(h, "Lights"), 0.1f, 1e-5);
    // Ten passes of three dots, 0.2 s each: full at 12 s, and the menu opens at once.
    h.wait(5.8);
    EXPECT_EQ(h.engine().sceneIndex(), 0);
    h.wait(0.2);
    EXPECT_EQ(h.engine().sceneIndex(), 1);
    EXPECT_FALSE(h.engine().ads().showing());
    // The message is built only when the check fails, and then the list has an entry, so front()
    // is not called on an empty list.
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// The splash scene with the lighter splash component in place of its manager.
void useSplashVariant(Harness& h, float bar, float lights) {
    h.openScene(0);
    h.resolve("Spalsh_manager")->destroy();
    // Both fills are set before the component is created, so it starts from the values of the
    // case.
    h.resolve("Canvas/Loading")->get<UIImage>()->setFillAmount(bar);
    h.resolve("Lights")->get<UIImage>()->setFillAmount(lights);
    h.engine().create("Splash_script")->add<Splash_script>()->Loading = h.resolve("Canvas/Loading")->ref();
}

TEST(Splash, VariantClampsBothFillsAndWaitsOnlyForTheBar) {
    struct Case {
        float bar, lights;
        bool lightsFullFirst;  // "Lights" overshoots to 1 while the bar is still filling
    };
    // The last two cases are limits: with equal fills the lights must not reach 1 a frame ahead of
    // the bar, and a bar that is already full needs no step at all.
    for (const Case c : {Case{0.98f, 0.2f, false}, Case{0.2f, 0.98f, true}, Case{0.99f, 0.99f, false},
                         Case{1, 0, false}}) {
        Harness h;
        useSplashVariant(h, c.bar, c.lights);
        float bar = c.bar, lights = c.lights;
        bool lightsFullWhileBarWasNot = false;
        // A bar that never fills ends the loop at 2000 frames, and the scene check after it fails
        // instead of the test hanging.
        for (int frame = 0; frame < 2000 && h.engine().sceneIndex() == 0; ++frame) {
            // Read before the frame is stepped, because the splash objects may be gone once the
            // menu opens. After the loop, bar and lights hold the values from just before the
            // scene change.
            bar = fillOf(h, "Canvas/Loading");
            lights = fillOf(h, "Lights");
            ASSERT_LE(bar, 1.f);
            ASSERT_LE(lights, 1.f);
            lightsFullWhileBarWasNot = lightsFullWhileBarWasNot || (lights == 1.f && bar < 1.f);
            h.frames(1);
        }
        EXPECT_EQ(h.engine().sceneIndex(), 1) << c.bar << " / " << c.lights;
        EXPECT_EQ(bar, 1.f) << "the menu opened before the bar was full";
        EXPECT_EQ(lightsFullWhileBarWasNot, c.lightsFullFirst) << c.bar << " / " << c.lights;
        if (c.bar == 1) {
            EXPECT_EQ(lights, c.lights) << "a full bar opens the menu without another step";
        }
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(MainMenu, StartsTheStoryMusicOnlyOnceTheHomeButtonHasTurnedItOn) {
    struct Case {
        bool sound1;
        bool story, activity, extra;  // Bg_Sound1, Bg_Sound2, Bg_Sound4 after the menu starts
    };
    // Without the pref the menu leaves the two tracks that are already playing alone; with it, the
    // story track starts and both of them stop.
    for (const Case c : {Case{false, false, true, true}, Case{true, true, false, false}}) {
        Harness h;
        h.openScene(3);
        if (c.sound1) h.setPref("sound1", 1);
        // The tracks are started in another scene and looked up again once the menu is open, so
        // the first case also needs them to play on through the scene change.
        for (const char* track : {"Bg_Sound2", "Bg_Sound4"}) h.resolve(track)->get<Sound>()->play();
        h.openScene(1);
        EXPECT_EQ(h.playing(*h.resolve("Bg_Sound1")), c.story) << "sound1 " << c.sound1;
        EXPECT_EQ(h.playing(*h.resolve("Bg_Sound2")), c.activity) << "sound1 " << c.sound1;
        EXPECT_EQ(h.playing(*h.resolve("Bg_Sound4")), c.extra) << "sound1 " << c.sound1;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(MainMenu, IntroBringsEverythingToItsPlaceAndPlayLeavesThroughLoading) {
    Harness h;
    h.openScene(1);
    h.wait(3.3);
    EXPECT_TRUE(h.visible(*h.resolve("Title")));
    EXPECT_NEAR(h.resolve("Title")->localScale.x, 1.2867f, 1e-4);
    for (auto [mover, mark] : {std::pair{"Characters", "Character_ref"}, std::pair{"Play_btn", "play_ref"}}) {
        // Compared with marker objects and not with fixed numbers, so moving a marker in the scene
        // moves the expected place with it.
        const Vec3 at = h.resolve(mover)->position(), to = h.resolve(mark)->position();
        EXPECT_NEAR(at.x, to.x, 1e-3) << mover;
        EXPECT_NEAR(at.y, to.y, 1e-3) << mover;
    }
    EXPECT_NEAR(h.resolve("wheel")->localScale.x, 1.2f, 1e-4);
    for (const char* link : {"MoreGames", "RateUs", "Privacypolicy"})
        EXPECT_NEAR(h.resolve(link)->localScale.x, 0.9f, 1e-4) << link;
    EXPECT_EQ(unitsOf(h, AdKind::Banner), 1);
    EXPECT_TRUE(guide::isLit(*h.resolve("Play_btn"))) << "Play bounces once the intro is over";

    h.tap("Play_btn");
    EXPECT_EQ(h.record("Scene_name").value_or(""), "loading");
    h.frames(2);
    EXPECT_EQ(h.engine().sceneIndex(), 2);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(MainMenu, EachLinkButtonOpensItsOwnPage) {
    Harness h;
    h.openScene(1);
    h.wait(3.3);
    const WebLinkSettings& links = webLinkSettings(h.engine());
    for (auto [button, page] : {std::pair{"MoreGames", links.moreGames}, std::pair{"Privacypolicy", links.policy},
                                std::pair{"RateUs", links.rate()}}) {
        // Only log lines added after this count are searched, so a page opened by an earlier
        // button can't satisfy the check for this one.
        const std::size_t before = h.engine().log().lines().size();
        h.tap(button);
        EXPECT_TRUE(h.engine().log().containsSince(before, "web link (headless, not opened): " + page)) << button;
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// A run that starts past the menu shows the banner the menu would have shown, up on the scene's
// first frame as in continuous play (the first picture and the first press meet it); the splash
// leaves it to the menu. A scene not built yet still has the way home, in the corner and under its title.
TEST(DirectEntry, ShowsTheBannerAsAfterTheMenuAndPlaceholdersHaveTheHomeButton) {
    struct Case {
        int scene;
        int banners;
    };
    // A scene still to be built, whichever that is now (none once the whole story is built).
    std::vector<Case> cases{{0, 0}, {7, 1}, {22, 1}};
    int placeholder = -1;
    {
        Harness table;
        for (const auto& e : table.engine().sceneTable().entries())
            if (e.placeholder && placeholder < 0) placeholder = e.index;
    }
    if (placeholder >= 0) cases.push_back({placeholder, 1});
    for (const Case c : cases) {
        Harness h;
        h.openScene(c.scene);
        int shown = 0;
        for (const auto& unit : h.engine().ads().units())
            shown += unit->kind() == AdKind::Banner && static_cast<const BannerAd&>(*unit).frame().has_value();
        EXPECT_EQ(shown, c.banners) << "scene " << c.scene;
        h.wait(1);
        EXPECT_EQ(unitsOf(h, AdKind::Banner), c.banners) << "scene " << c.scene;
        if (c.scene == placeholder) {
            EXPECT_TRUE(h.visible(*h.resolve("Canvas/Home_btn")));
            ASSERT_TRUE(h.tap("Home_pill")) << "the pill under the title leads home too";
            EXPECT_EQ(h.record("Scene_name").value_or(""), "home");
        }
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

}  // namespace
}  // namespace velmora
