#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "ads/ad_config.h"
#include "harness/harness.h"
#include "harness/scenario.h"
#include "platform/ads/ad_network.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

constexpr int kLoading = 2, kMap = 3;
// About how long the Loading scene fills its bar before it asks for an interstitial; the rule
// works in minutes, so the requests are placed within half a second.
constexpr double kBarSeconds = 6.5;
constexpr double kWithin = 0.5;
constexpr double kPacingSeconds = 120;

double seconds(std::int64_t us) { return static_cast<double>(us) / 1e6; }

// What the ad layer meets in continuous play, in seconds of play: when the Loading scene asked
// for an interstitial, when one came up, and when an activity first paid.
struct AdWatch {
    std::vector<double> asked, shown;
    double paidAt = -1;

    explicit AdWatch(Harness& h) {
        Engine& e = h.engine();
        e.onSceneEntered = [this, &e](int index, const std::string&) {
            if (index == kLoading) asked.push_back(seconds(e.time().nowUs()) + kBarSeconds);
        };
        e.addFrameHook([this, &e, up = false]() mutable {
            if (paidAt < 0 && e.prefs().getInt("Coins") > 0) paidAt = seconds(e.time().nowUs());
            if (e.ads().showing() && !up) shown.push_back(seconds(e.time().nowUs()));
            up = e.ads().showing();
        });
    }
};

// A pass through the Loading scene to the map, then `play` seconds there.
void loadingPass(Harness& h, double play) {
    h.setRecord("Scene_name", "loading");
    h.openScene(kLoading);
    for (int i = 0; i < 60 * 30 && h.engine().sceneIndex() != kMap; ++i) h.frames(1);
    ASSERT_EQ(h.engine().sceneIndex(), kMap);
    h.wait(play);
}

// The interstitials the rule allows at those requests: none before the first payment, then one
// whenever two minutes of play have passed since the last.
std::vector<double> allowed(const AdWatch& w) {
    std::vector<double> out;
    for (double at : w.asked)
        if (w.paidAt >= 0 && at >= w.paidAt && (out.empty() || at - out.back() >= kPacingSeconds - 1e-6))
            out.push_back(at);
    return out;
}

// The story as a player meets it: passes through Loading before anything has paid, the kitchen
// played to its claim as its scenario plays it, then a long run of passes with play between them.
TEST(AdPacing, NoInterstitialBeforeTheFirstPaymentThenAtMostOnePerTwoMinutesOfPlay) {
    Harness h;
    h.engine().ads().configure(1, 0.5, 3);
    AdWatch watch(h);

    for (int i = 0; i < 5; ++i) loadingPass(h, 25);  // well over two minutes, all unpaid
    EXPECT_TRUE(watch.shown.empty()) << "an interstitial before anything paid, at " << watch.shown.front() << " s";

    std::ostringstream out;
    ScenarioRunner runner(h, out);
    ASSERT_TRUE(runner.runFile(std::filesystem::path(VELMORA_SOURCE_DIR) / "scenarios" / "kitchen.txt")) << out.str();
    ASSERT_GT(watch.paidAt, 0);

    for (int i = 0; i < 20; ++i) loadingPass(h, 25);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();

    const std::vector<double> want = allowed(watch);
    ASSERT_GE(want.size(), 4u);  // the claim's own pass, and a few more over the ten minutes
    ASSERT_EQ(watch.shown.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(watch.shown[i], want[i], kWithin) << "interstitial " << i;
        if (i > 0) {
            EXPECT_GE(watch.shown[i] - watch.shown[i - 1], kPacingSeconds - 1e-6) << "interstitial " << i;
        }
    }
    EXPECT_GE(watch.shown.front(), watch.paidAt);
}

// The pacing a publisher writes in assets/ads.json; what cannot be read keeps the default rule.
TEST(AdPacing, ComesFromTheAdSettingsAndABadValueKeepsTheDefault) {
    struct Case {
        const char* pacing;  // the "interstitialPacing" object, or "" for none
        bool afterFirstPayment;
        double secondsApart;
        const char* warning;  // "" when the file reads cleanly
    };
    const Case cases[] = {
        {"", true, 120, ""},
        {R"({"afterFirstPayment": false, "secondsApart": 30})", false, 30, ""},
        {R"({"secondsApart": 0})", true, 0, ""},
        {R"({"secondsApart": -5})", true, 120, "ads.json: interstitialPacing secondsApart -5 is not a number of seconds; keeping 120"},
        {R"({"afterFirstPayment": "yes"})", true, 120,
         "ads.json: interstitialPacing afterFirstPayment \"yes\" is not true or false; keeping true"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const auto file = folder.path() / "ads.json";
        std::ofstream(file) << R"({"placements": {"banner": "b", "interstitial": "i", "rewardedVideo": "r"})"
                            << (*c.pacing ? std::string(R"(, "interstitialPacing": )") + c.pacing : "") << "}";
        Log log;
        log.setEcho(false);
        const auto config = QuillonStudio::readAdConfig(file, log);
        EXPECT_EQ(config.interstitialsAfterFirstPayment, c.afterFirstPayment) << c.pacing;
        EXPECT_EQ(config.interstitialSecondsApart, c.secondsApart) << c.pacing;
        EXPECT_EQ(log.lines().empty() ? "" : log.lines().front().text, c.warning) << c.pacing;
        EXPECT_LE(log.lines().size(), 1u) << c.pacing;
    }
}

}  // namespace
}  // namespace velmora
