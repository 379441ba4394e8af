/*
 * Checks the Helper component's calls by object name, the life of its shared instance, and the
 * rule that decides which web links may open. The Helper tests build a Harness, attach a helper
 * with addHelper, make calls, then step time with frames or wait before reading the result,
 * because delayed calls act on a later frame. Problems the game logs gather in failures(), which
 * the tests read both to prove that nothing went wrong and to prove that a bad name or link was
 * reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/sound.h"
#include "platform/scene/components.h"
#include "shell/animations/inert_effects.h"
#include "shell/kit/drag.h"
#include "shell/kit/helper.h"
#include "shell/web_links.h"

namespace velmora {
namespace {

// One frame runs before the helper is handed back, so a test's delays are counted from after that
// frame. The reference holds only while the current scene does, since opening another scene takes
// the helper with it.
Helper& addHelper(Harness& h, const std::string& name = "Helper_obj") {
    auto* helper = h.engine().create(name)->add<Helper>();
    h.frames(1);
    return *helper;
}

// A sound object that outlives scene changes (like the music), so only the helper's end matters.
Sound& persistentSound(Harness& h, const std::string& name) {
    SceneObject* o = h.engine().create(name);
    auto* s = o->add<Sound>();
    s->clip = "no_such_clip";  // plays silently for 1 s
    h.engine().keepAcrossScenes(*o);
    return *s;
}

TEST(Helper, DelayedOperationsEndWithTheirScene) {
    for (bool sceneEnds : {false, true}) {
        Harness h;
        h.engine().ads().configure(0, 0.5, 3);
        Sound& sound = persistentSound(h, "Fixture_sound");
        SceneObject* shown = h.engine().create("Shown");
        h.engine().keepAcrossScenes(*shown);
        Helper& helper = addHelper(h);
        helper.PlaySound("Fixture_sound", 1);
        helper.enable_disable_objects(shown->ref(), false, 1);
        h.wait(0.5);
        if (sceneEnds) h.openScene(2);
        h.wait(0.6);
        EXPECT_EQ(sound.isPlaying(), !sceneEnds);
        EXPECT_EQ(shown->activeSelf(), sceneEnds);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Helper, PlaySoundLeavesAPlayingSoundAlone) {
    Harness h;
    Sound& sound = persistentSound(h, "Fixture_sound");
    Helper& helper = addHelper(h);
    sound.play();
    h.wait(0.6);
    helper.PlaySound("Fixture_sound", 0);
    h.wait(0.5);  // a restart would still be playing its 1 s clip
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(h.failures().empty());
}

TEST(Helper, IndicationOnShowsTheMarkerAtUnitScaleWhateverItWas) {
    for (Vec3 before : {Vec3{0, 0, 0}, Vec3{2.5f, 0.3f, 1}, Vec3{-1, -1, -1}}) {
        Harness h;
        SceneObject* hint = h.engine().create("Hint");
        hint->localScale = before;
        Helper& helper = addHelper(h);
        helper.IndicationOff("Hint");
        EXPECT_EQ(hint->localScale, (Vec3{0, 0, 0}));
        helper.IndicationOn("Hint");
        EXPECT_EQ(hint->localScale, (Vec3{1, 1, 0}));
    }
}

TEST(Helper, SetAlphaColorReplacesAnyTintOnTheNextFrame) {
    for (float alpha : {1.f, 0.4f, 0.f}) {
        Harness h;
        SceneObject* o = h.engine().create("Tinted");
        auto* sprite = o->add<SpriteRenderer>();
        sprite->color = Color(1, 0.2f, 0.3f, 0.5f);
        Helper& helper = addHelper(h);
        helper.SetAlphaColor("Tinted", 0, alpha);
        EXPECT_EQ(sprite->color, Color(1, 0.2f, 0.3f, 0.5f)) << "a delay of 0 acts on the next frame";
        h.frames(1);
        // The old tint is dropped, not multiplied: an alpha of 0.4 over the old 0.5 gives 0.4, not
        // 0.2.
        EXPECT_EQ(sprite->color, Color::white().withAlpha(alpha));
    }
}

// A second helper does not displace the first. Opening a scene empties the instance, and the next
// helper added takes it.
TEST(Helper, TheFirstHelperOfEachOpenedSceneIsTheInstance) {
    Harness h;
    EXPECT_EQ(Helper::Instance(), nullptr);
    Helper& first = addHelper(h, "First");
    addHelper(h, "Second");
    EXPECT_EQ(Helper::Instance(), &first);
    h.openScene(18);
    EXPECT_EQ(Helper::Instance(), nullptr) << "the old scene's helper went with it";
    Helper& next = addHelper(h, "Next");
    EXPECT_EQ(Helper::Instance(), &next);
}

TEST(Helper, AddingTwiceAttachesOneOfEach) {
    Harness h;
    SceneObject* tool = h.engine().create("Tool");
    Helper& helper = addHelper(h);
    for (int i = 0; i < 2; ++i) {
        helper.AddDrag("Tool", 0);
        helper.AddScaleBtn("Tool", 0.1f);
    }
    h.wait(0.2);
    int drags = 0, effects = 0;
    for (auto& c : tool->components()) {
        // The comparison adds 1 for a match and 0 otherwise; a class derived from Drag would count
        // too.
        drags += dynamic_cast<Drag*>(c.get()) != nullptr;
        effects += dynamic_cast<ScaleBtnEffect*>(c.get()) != nullptr;
    }
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(h.failures().empty());
}

TEST(Helper, AMissingNameLogsAndSkips) {
    Harness h;
    Helper& helper = addHelper(h);
    helper.StopParticle("Nobody_here", 0);
    helper.IndicationOn("Nobody_here");
    h.frames(2);
    // One failure for each call. This is an assertion because front() below needs an entry to
    // read.
    ASSERT_EQ(h.failures().size(), 2u);
    EXPECT_NE(h.failures().front().find("Nobody_here"), std::string::npos);
}

TEST(WebLinks, OnlyPlainHttpsAddressesOpen) {
    struct Case {
        const char* address;
        bool opens;
    };
    for (const Case c : {Case{"https://velmora.games/privacy", true}, Case{"http://velmora.games", false},
                         Case{"HTTPS://velmora.games", false}, Case{"https://", false},
                         Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                         Case{"https://velmora.games/a b", false}, Case{"https://x\n--flag", false},
                         Case{"", false}})
        EXPECT_EQ(isOpenableLink(c.address), c.opens) << c.address;
}

TEST(WebLinks, TheHelperLogsItsConfiguredLinksHeadlessAndRefusesOthers) {
    Harness h;
    const WebLinkSettings& links = webLinkSettings(h.engine());
    // With an empty package id the rate link would be the bare store page, and the comparison
    // below would still hold.
    ASSERT_FALSE(links.packageId.empty());
    EXPECT_EQ(links.rate(), links.storePage + links.packageId);
    Helper& helper = addHelper(h);
    helper.CallBackPolicyLink();
    helper.CallBackMoreLink();
    helper.CallBackRateLink();
    for (const std::string& link : {links.policy, links.moreGames, links.rate()}) {
        EXPECT_TRUE(isOpenableLink(link)) << link;
        EXPECT_TRUE(h.engine().log().contains("not opened): " + link)) << link;
    }
    EXPECT_TRUE(h.failures().empty());
    // The helper reads its own PolicyLink when called, so this change takes effect at once. A
    // refused link is logged as a failure and never reaches the "not opened" line that accepted
    // links get.
    helper.PolicyLink = "http://velmora.games/privacy";
    helper.CallBackPolicyLink();
    ASSERT_EQ(h.failures().size(), 1u);
    EXPECT_NE(h.failures().front().find("refused"), std::string::npos);
    EXPECT_FALSE(h.engine().log().contains("not opened): http://"));
}

}  // namespace
}  // namespace velmora
