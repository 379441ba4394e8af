/*
 * Drives the game's ad facade, QuillonAds, in a headless engine against an ad network whose fill
 * rate, load delay and ad length the fixture sets. Before a test runs, the fixture writes two
 * small scenes into a scratch folder, builds the engine, configures the network and opens the
 * first scene. Tests then ask for ads through the facade or its network controller, let engine
 * time pass, and judge the outcome by ad states, log lines and the close button on screen.
 * Failures in the engine's log also fail the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "../platform/scratch_folder.h"
#include "ads/quillon_ads.h"
#include "harness/game.h"
#include "platform/ads/ad_network.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

using QuillonStudio::AudienceNetworkController;
using QuillonStudio::BannerAdPosition;
using QuillonStudio::BannerAdSize;
using QuillonStudio::QuillonAds;

// Seconds from a request to its result; tests wait 0.1 longer so that the load has ended when they
// look.
constexpr double kLoadDelay = 0.5;
constexpr double kLength = 3;

// Creates the parent folders first, because an output stream cannot. The stream is a temporary
// that closes at the end of its statement, so the text is in the file before the engine reads it.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Two scenes that each place the facade, as a scene file of the game would.
class Ads : public ::testing::Test {
protected:
    // A fill rate of 1 lets loads succeed; the test for failing loads starts again with 0.
    void SetUp() override { start(1); }
    void TearDown() override { checkLog(); }

    // A fresh engine on the first scene, its network filling loads with `fillRate`.
    void start(double fillRate) {
        // Destroys the previous engine before the next is built. Assignment alone would keep the
        // old one alive until makeGameEngine had returned.
        engine_.reset();
        const auto scenes = folder_.path() / "scenes";
        writeFile(scenes / "scenes.json", R"({"scenes": [{"index": 0, "name": "First", "file": "first.json"},
                                                        {"index": 1, "name": "Second", "file": "second.json"}]})");
        for (const char* file : {"first.json", "second.json"})
            writeFile(scenes / file, R"({"objects": [{"name": "QuillonAds", "behaviours": [{"class": "QuillonAds"}]}]})");
        EngineOptions options;
        options.headless = true;
        options.strict = true;
        options.echoLog = false;
        options.dataDir = folder_.path() / "data";
        options.scenesDir = scenes;
        engine_ = makeGameEngine(options);
        // Must come before the first scene opens, because the facade requests an interstitial as
        // it starts.
        engine_->ads().configure(fillRate, kLoadDelay, kLength);
        open(0);
    }
    // Adds one non-fatal failure per log entry, so all of them are reported. The log goes with its
    // engine, so it has to be read before start replaces that engine.
    void checkLog() {
        for (const auto& failure : engine_->log().failures()) ADD_FAILURE() << failure;
    }

    void open(int index) {
        engine_->loadScene(index);
        engine_->runFrames(1);
    }
    void wait(double seconds) { engine_->runSeconds(seconds); }
    AudienceNetworkController& adapter() { return QuillonAds::Instance().network(); }

    // Press and release over an object, a frame each, then the frame that hears about it.
    void tapAt(Vec2 screen) {
        engine_->pointer().press(screen);
        engine_->runFrames(1);
        engine_->pointer().release();
        engine_->runFrames(2);
    }
    // A missing object ends only this helper, not the calling test, which goes on with its own
    // checks.
    void tap(const std::string& name) {
        SceneObject* o = engine_->find(name);
        ASSERT_NE(o, nullptr) << name;
        tapAt(engine_->pointer().screenPositionOf(*o));
    }
    // Takes the close button as the sign that a full-screen ad is up.
    bool cardShown() { return engine_->find("AdClose_btn", nullptr, false) != nullptr; }

    // Counts lines whose whole text matches; a line that merely contains the text adds nothing.
    int lines(const std::string& exact) const {
        int n = 0;
        for (const auto& line : engine_->log().lines()) n += line.text == exact;
        return n;
    }
    // Declared before the engine so that it is destroyed after it: the data and scene folders last
    // as long as the engine that uses them.
    ScratchFolder folder_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(Ads, RewardedVideoBeforeAnyHasLoadedShowsNothingAndStartsALoad) {
    QuillonAds& ads = QuillonAds::Instance();
    int rewards = 0;
    ads.ShowRewardedVideo(0, [&] { ++rewards; });
    engine_->runFrames(1);
    EXPECT_FALSE(cardShown());
    ASSERT_NE(adapter().rewardedVideoAd, nullptr);
    EXPECT_EQ(adapter().rewardedVideoAd->state(), AdUnit::State::Loading);

    // Long enough for the load and for a whole video after it, so a video that opened by itself,
    // or a reward kept from the first request, would show up below.
    wait(kLoadDelay + kLength);
    EXPECT_TRUE(ads.IsRewardedVideoLoaded(0));
    EXPECT_EQ(lines("RewardedVideo ad loaded."), 1);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, EarlyCloseRewardsOnceAndALaterVideoDoesNotRewardAgain) {
    QuillonAds& ads = QuillonAds::Instance();
    int rewards = 0, completions = 0;
    ads.OnRewardedVideoComplete.add([&] { ++completions; });
    ads.LoadRewardedVideo();
    wait(kLoadDelay + 0.1);
    ads.ShowRewardedVideo(0, [&] { ++rewards; });
    engine_->runFrames(1);
    ASSERT_TRUE(cardShown());

    tap("AdClose_btn");  // well before its length
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(lines("Rewarded video ad did close."), 1);

    // The next video loads by itself after the close; it is shown in another scene without a reward.
    open(1);
    wait(kLoadDelay + 0.1);
    ASSERT_TRUE(ads.IsRewardedVideoLoaded(0));
    // Without a callback of its own, this video would reveal one left over from the first:
    // completions rise to 2 while rewards stay at 1.
    ads.ShowRewardedVideo(0, nullptr);
    wait(kLength + 0.1);
    EXPECT_EQ(lines("Rewarded video ad did close."), 2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Ads, SecondInterstitialRequestOnlyStartsOneLoad) {
    QuillonAds& ads = QuillonAds::Instance();
    ads.ActivityPaid();  // interstitials wait for the first payment
    wait(kLoadDelay + 0.1);  // the facade loads one as it starts
    ASSERT_TRUE(ads.IsInterstitialLoaded(0));

    ads.ShowInterstitial(0);
    ads.ShowInterstitial(0);  // none loaded now: a load starts
    // Kept to compare identities: a further load would put a different ad in the adapter.
    const auto loading = adapter().interstitialAd;
    ads.ShowInterstitial(0);  // one is under way: nothing more
    EXPECT_TRUE(engine_->ads().showing());  // the first
    EXPECT_EQ(adapter().interstitialAd, loading);
    EXPECT_EQ(loading->state(), AdUnit::State::Loading);
    EXPECT_FALSE(ads.IsInterstitialLoaded(0));

    // The close loads the next one only if none is under way.
    engine_->ads().closeNow();
    engine_->runFrames(1);
    EXPECT_EQ(lines("Interstitial ad did close."), 1);
    EXPECT_EQ(adapter().interstitialAd, loading);
    EXPECT_EQ(loading->state(), AdUnit::State::Loading);
    EXPECT_EQ(engine_->ads().units().size(), 1u);
}

TEST_F(Ads, InterstitialPausesGameTimeTakesThePointerAndClosesAfterItsLength) {
    int behind = 0;
    SceneObject* canvas = engine_->create("Canvas");
    canvas->ui = true;
    canvas->size = {Camera::kWidth, Camera::kHeight};
    canvas->add<Canvas>();
    SceneObject* button = canvas->addChild("Behind_btn");
    button->size = {Camera::kWidth, Camera::kHeight};
    button->add<Button>()->onClick.push_back([&] { ++behind; });
    wait(kLoadDelay + 0.1);

    QuillonAds::Instance().ActivityPaid();
    QuillonAds::Instance().ShowInterstitial(0);
    engine_->runFrames(1);
    ASSERT_TRUE(cardShown());
    const std::int64_t shownAt = engine_->time().nowUs();
    const Vec2 corner{40, 40};  // off the card: on the dim backdrop
    tapAt(corner);
    EXPECT_EQ(behind, 0);
    wait(kLength - 0.5);
    EXPECT_TRUE(cardShown());
    // Game time has stood still although frames ran, so the ad's length must be measured on
    // another clock.
    EXPECT_EQ(engine_->time().nowUs(), shownAt);

    // About 2.5 seconds have passed since the ad opened; 0.6 more goes beyond its length of 3.
    wait(0.6);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(lines("Interstitial ad did close."), 1);
    engine_->runFrames(1);
    EXPECT_GT(engine_->time().nowUs(), shownAt);
    // The same spot reaches the button now, so the earlier zero was the ad's doing.
    tapAt(corner);
    EXPECT_EQ(behind, 1);
}

TEST_F(Ads, FailedLoadsAreLoggedAndCountedUpToTheLimit) {
    struct Case {
        const char* kind;
        std::function<void(QuillonAds&)> request;
        const char* failedLine;
        int AudienceNetworkController::*counter;
    };
    const Case cases[] = {
        {"interstitial", [](QuillonAds& a) { a.ShowInterstitial(0); },
         "Interstitial ad failed to load with error: No fill", &AudienceNetworkController::interRecheckCounter},
        {"rewarded video", [](QuillonAds& a) { a.ShowRewardedVideo(0, [] { FAIL() << "rewarded without a video"; }); },
         "RewardedVideo ad failed to load with error: No fill", &AudienceNetworkController::rewardedRecheckCounter},
        {"banner", [](QuillonAds& a) { a.ShowBanner(0); }, "Banner failed to load with error: No fill",
         &AudienceNetworkController::bannerRecheckCounter},
    };
    for (const auto& c : cases) {
        start(0);
        QuillonAds& ads = QuillonAds::Instance();
        // Two requests past the limit show that failures are still logged while the counter stops.
        // With a limit of 3, five requests would leave five lines and a counter of 3.
        const int requests = adapter().maxRecheckCount + 2;
        for (int i = 0; i < requests; ++i) {
            c.request(ads);
            // Lets the load fail before the next request, which would otherwise join it.
            wait(kLoadDelay + 0.1);
        }
        // The first interstitial request joins the load the facade started with.
        EXPECT_EQ(lines(c.failedLine), requests) << c.kind;
        EXPECT_EQ(adapter().*c.counter, adapter().maxRecheckCount) << c.kind;
        EXPECT_FALSE(cardShown()) << c.kind;
        checkLog();
    }
}

TEST_F(Ads, CopyInALaterSceneRemovesItself) {
    QuillonAds* first = &QuillonAds::Instance();
    open(1);
    engine_->runFrames(1);
    EXPECT_EQ(engine_->all<QuillonAds>(), std::vector<QuillonAds*>{first});
    EXPECT_EQ(&QuillonAds::Instance(), first);
    EXPECT_TRUE(first->object().isDescendantOf(engine_->persistentRoot()));
    int listeners = 0;
    // A copy that had set up its own listener before leaving would make this 2.
    engine_->forEachObject([&](SceneObject& o) { listeners += o.name == AudienceNetworkController::kListenerName; });
    EXPECT_EQ(listeners, 1);
}

TEST_F(Ads, BannerPlacements) {
    struct Case {
        BannerAdSize size;
        BannerAdPosition position;
        AdFrame frame;  // top left origin, y down, on the 1920×1080 screen
    };
    // A standard banner is 320 by 50, so centred it starts at (1920 - 320) / 2 = 800, and at the
    // bottom at 1080 - 50 = 1030. A large one, 300 by 250, gives 810 and 830.
    const Case cases[] = {
        {BannerAdSize::StandardBanner, BannerAdPosition::Top, {800, 0, 320, 50}},
        {BannerAdSize::StandardBanner, BannerAdPosition::TopLeft, {0, 0, 320, 50}},
        {BannerAdSize::StandardBanner, BannerAdPosition::TopRight, {1600, 0, 320, 50}},
        {BannerAdSize::StandardBanner, BannerAdPosition::Bottom, {800, 1030, 320, 50}},
        {BannerAdSize::StandardBanner, BannerAdPosition::BottomLeft, {0, 1030, 320, 50}},
        {BannerAdSize::StandardBanner, BannerAdPosition::BottomRight, {1600, 1030, 320, 50}},
        {BannerAdSize::LargeBanner, BannerAdPosition::Bottom, {810, 830, 300, 250}},
        {BannerAdSize::LargeBanner, BannerAdPosition::BottomRight, {810, 0, 300, 250}},  // only Bottom anchors low
        {BannerAdSize::SmartBanner, BannerAdPosition::TopLeft, {0, 0, 1920, 50}},
    };
    for (const auto& c : cases) {
        adapter().ShowBanner(c.size, c.position);
        wait(kLoadDelay + 0.1);
        ASSERT_NE(adapter().bannerAdView, nullptr);
        const auto& frame = adapter().bannerAdView->frame();
        ASSERT_TRUE(frame.has_value()) << static_cast<int>(c.position);
        EXPECT_EQ(*frame, c.frame) << static_cast<int>(c.size) << " at " << static_cast<int>(c.position);
    }
    // Each show replaced the banner before.
    int banners = 0;
    // The facade's own interstitial can be among the units too, so only banners are counted.
    for (const auto& unit : engine_->ads().units()) banners += unit->kind() == AdKind::Banner;
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(lines("Banner loaded."), static_cast<int>(std::size(cases)));

    // The menu's banner comes from assets/ads.json: a standard banner at the bottom.
    QuillonAds::Instance().ShowBanner(0);
    wait(kLoadDelay + 0.1);
    EXPECT_EQ(adapter().bannerAdView->frame(), (AdFrame{800, 1030, 320, 50}));
}

}  // namespace
}  // namespace velmora
