/*
 * Runs one ad network for the mediation layer and holds at most one banner, one interstitial and
 * one rewarded video. Init comes first, as it creates the listener object that later ads register
 * with. Both full-screen kinds share load and show, steered by a FullScreenKind: the loaded
 * callback sets the kind's flag, show clears it, and the close callback pays any reward and loads
 * the next ad. Banners go through loadBanner, which replaces the current banner and shows the new
 * one from its loaded callback.
 */
#include "ads/audience_network_controller.h"

#include <utility>

#include "platform/core/engine.h"

namespace QuillonStudio {

using velmora::AdAnchor;
using velmora::AdSize;
using velmora::AdUnit;
using velmora::FullScreenAd;
using velmora::Vec2;

// Interstitials and rewarded videos follow one pattern; this says which members and lines.
struct AudienceNetworkController::FullScreenKind {
    // These point to members, not to one object's fields, so `this->*kind.ad` picks the field of
    // whichever adapter is at work.
    std::shared_ptr<FullScreenAd> AudienceNetworkController::*ad;
    bool AudienceNetworkController::*loaded;
    int AudienceNetworkController::*recheckCounter;
    std::string AudienceNetworkController::*placement;
    std::shared_ptr<FullScreenAd> (velmora::AdNetwork::*create)(const std::string&);
    const char* loadedLine;
    const char* failedLine;
    const char* closedLine;
    bool rewarded;
};

// The values fill FullScreenKind by position, so reordering its fields means reordering both
// lists. The constants have static storage, which lets the ad callbacks keep a reference to them.
const AudienceNetworkController::FullScreenKind AudienceNetworkController::kInterstitial{
    &AudienceNetworkController::interstitialAd,
    &AudienceNetworkController::isInterstitialLoaded,
    &AudienceNetworkController::interRecheckCounter,
    &AudienceNetworkController::interstitialID,
    &velmora::AdNetwork::createInterstitial,
    "Interstitial ad loaded.",
    "Interstitial ad failed to load with error: ",
    "Interstitial ad did close.",
    false};

const AudienceNetworkController::FullScreenKind AudienceNetworkController::kRewardedVideo{
    &AudienceNetworkController::rewardedVideoAd,
    &AudienceNetworkController::isRewardedAdLoaded,
    &AudienceNetworkController::rewardedRecheckCounter,
    &AudienceNetworkController::rewardedVideoID,
    &velmora::AdNetwork::createRewardedVideo,
    "RewardedVideo ad loaded.",
    "RewardedVideo ad failed to load with error: ",
    "Rewarded video ad did close.",
    true};

AudienceNetworkController::AudienceNetworkController(velmora::Engine& engine, const AdConfig& config)
    : bannerID(config.bannerID),
      interstitialID(config.interstitialID),
      rewardedVideoID(config.rewardedVideoID),
      engine_(engine),
      network_(engine.ads()) {}

AudienceNetworkController::~AudienceNetworkController() {
    // Without the listener no report reaches this adapter again, not even from an ad it no
    // longer holds (one still on screen when the next load began).
    if (auto listener = listenerObj.lock()) listener->destroy();
    for (auto* unit : {static_cast<AdUnit*>(bannerAdView.get()), static_cast<AdUnit*>(interstitialAd.get()),
                       static_cast<AdUnit*>(rewardedVideoAd.get())})
        if (unit) unit->dispose();
}

void AudienceNetworkController::Init() {
    // Must exist before the first load, which looks it up to register the ad. Only an interstitial
    // is requested here; a rewarded video waits for its first load or show request.
    listenerObj = engine_.create(kListenerName, engine_.persistentRoot())->ref();
    LoadInterstitial();
}

void AudienceNetworkController::log(std::string_view line) const { engine_.log().info(line); }

void AudienceNetworkController::countFailure(int& counter) {
    // Counts up to the cap and stays there: with maxRecheckCount at 3, a fourth failure leaves 3.
    // No new load starts from here.
    if (recheckAfterLoadFailed && counter < maxRecheckCount) ++counter;
}

// ---- interstitials and rewarded videos ----------------------------------------------------

void AudienceNetworkController::load(const FullScreenKind& kind) {
    auto& current = this->*kind.ad;
    // One load at a time: a second request while one is under way (or ready) starts nothing.
    if (this->*kind.loaded || (current && current->state() == AdUnit::State::Loading)) return;
    // An ad on screen is disposed by its own close.
    if (current && current->state() != AdUnit::State::Showing) current->dispose();
    auto ad = (network_.*kind.create)(this->*kind.placement);
    if (auto listener = listenerObj.lock()) ad->registerListener(*listener);
    // The ad stores its own callbacks, so a shared pointer captured in onClosed would keep the ad
    // alive through its own member.
    std::weak_ptr<FullScreenAd> weak = ad;
    ad->onLoaded = [this, &kind] {
        this->*kind.loaded = true;
        log(kind.loadedLine);
    };
    ad->onFailed = [this, &kind](const std::string& error) {
        log(kind.failedLine + error);
        countFailure(this->*kind.recheckCounter);
    };
    // Works on the ad that closed, not on the current member, since a newer load may have taken
    // its place while it was on screen.
    ad->onClosed = [this, &kind, weak] {
        log(kind.closedLine);
        if (kind.rewarded) {
            auto closed = weak.lock();
            // Set before the reward runs, so that the reward's code can already read it; an ad
            // that is gone counts as not watched.
            lastVideoWatched = closed && closed->watchedToEnd();
            rewardClosed();
        }
        if (auto closed = weak.lock()) closed->dispose();
        // Fetches the next ad, or does nothing when one began loading or became ready during the
        // show.
        load(kind);
    };
    current = std::move(ad);
    current->load();
}

bool AudienceNetworkController::show(const FullScreenKind& kind) {
    if (!(this->*kind.loaded)) {
        // Nothing is shown for this request and nothing remembers it: the caller has to ask again
        // once the load has finished.
        load(kind);
        return false;
    }
    // Another card on screen: this one stays ready for the next request.
    if (!(this->*kind.ad)->show()) return false;
    this->*kind.loaded = false;
    RecordImpression();
    return true;
}

void AudienceNetworkController::rewardClosed() {
    // Taken out before the call: a later video's close must not give this reward again.
    if (auto reward = std::exchange(onRewardedVideoCompleted, nullptr)) reward();
    if (OnRewarded) OnRewarded();
}

void AudienceNetworkController::LoadInterstitial() { load(kInterstitial); }
void AudienceNetworkController::ShowInterstitial() { show(kInterstitial); }
void AudienceNetworkController::LoadRewardedVideo() { load(kRewardedVideo); }
void AudienceNetworkController::ShowRewardedVideo() { show(kRewardedVideo); }

void AudienceNetworkController::ShowRewardedVideo(std::function<void()> onRewarded) {
    // Stored only when the video went up, so a refused request cannot leave its reward for a later
    // video to pay.
    if (show(kRewardedVideo)) onRewardedVideoCompleted = std::move(onRewarded);
}

void AudienceNetworkController::RecordImpression() { log("Ad impression recorded."); }

// ---- banners ------------------------------------------------------------------------------

Vec2 AudienceNetworkController::standardBannerTopLeft(BannerAdPosition position, Vec2 screen) {
    const float w = kStandardBannerWidth, h = kBannerHeight;
    switch (position) {
        case BannerAdPosition::Top: return {(screen.x - w) / 2, 0};
        case BannerAdPosition::TopLeft: return {0, 0};
        case BannerAdPosition::TopRight: return {screen.x - w, 0};
        // On a 1280 by 720 screen this gives (1280 - 320) / 2 = 480 across and 720 - 50 = 670
        // down.
        case BannerAdPosition::Bottom: return {(screen.x - w) / 2, screen.y - h};
        case BannerAdPosition::BottomLeft: return {0, screen.y - h};
        case BannerAdPosition::BottomRight: return {screen.x - w, screen.y - h};
    }
    return {0, 0};
}

// Reuses the size and anchor that the last call with arguments left; before any such call that is
// Banner50 at the top.
void AudienceNetworkController::ShowBanner() { loadBanner(std::nullopt); }

void AudienceNetworkController::ShowBanner(BannerAdSize size, BannerAdPosition position) {
    bannerPosition = position == BannerAdPosition::Bottom ? AdAnchor::Bottom : AdAnchor::Top;
    const Vec2 screen = network_.screenSize();
    switch (size) {
        case BannerAdSize::LargeBanner:
            bannerSize = AdSize::Rectangle250;
            loadBanner(std::nullopt);
            break;
        case BannerAdSize::SmartBanner:
            bannerSize = AdSize::Banner50;
            bannerAdWidth = screen.x;
            loadBanner(std::nullopt);
            break;
        case BannerAdSize::StandardBanner:
            bannerSize = AdSize::Banner50;
            bannerAdWidth = defaultBannerAdWidth;
            // The one size placed by coordinates; the other two pass nullopt and are anchored at
            // bannerPosition.
            loadBanner(standardBannerTopLeft(position, screen));
            break;
    }
}

void AudienceNetworkController::loadBanner(std::optional<Vec2> topLeft) {
    disposeBanner();
    log("Loading banner");
    bannerAdView = network_.createBanner(bannerID, bannerSize);
    if (auto listener = listenerObj.lock()) bannerAdView->registerListener(*listener);
    std::weak_ptr<velmora::BannerAd> weak = bannerAdView;
    // The corner is copied into the callback, while the width and the anchor are read from the
    // members when the load completes.
    bannerAdView->onLoaded = [this, weak, topLeft] {
        auto banner = weak.lock();
        if (!banner) return;
        currentScreenOrientation = network_.orientation();
        log("Banner loaded.");
        if (topLeft) banner->show(*topLeft, bannerAdWidth);
        else banner->show(bannerPosition);
    };
    bannerAdView->onFailed = [this](const std::string& error) {
        log("Banner failed to load with error: " + error);
        countFailure(bannerRecheckCounter);
    };
    bannerAdView->load();
}

void AudienceNetworkController::disposeBanner() {
    if (!bannerAdView) return;
    bannerAdView->dispose();
    bannerAdView.reset();
}

// Hiding drops the banner altogether, so showing it again takes a fresh load.
void AudienceNetworkController::HideBanner() { disposeBanner(); }
void AudienceNetworkController::DestroyBanner() { disposeBanner(); }

}  // namespace QuillonStudio
