#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_config.h"
#include "ads/ad_network_base.h"
#include "platform/ads/ad_network.h"
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace velmora {
class Engine;
}

namespace QuillonStudio {

// The adapter for one ad network, over the engine's simulated network. Its reports (loaded,
// failed, closed) come in through the listener object, during the engine's frame.
class AudienceNetworkController : public AdNetworkBase {
public:
    AudienceNetworkController(velmora::Engine& engine, const AdConfig& config);
    // Takes its ads off the network and removes the listener object.
    ~AudienceNetworkController() override;
    AudienceNetworkController(const AudienceNetworkController&) = delete;
    AudienceNetworkController& operator=(const AudienceNetworkController&) = delete;

    static constexpr float kStandardBannerWidth = 320, kBannerHeight = 50;

    std::string bannerID, interstitialID, rewardedVideoID;
    velmora::AdSize bannerSize = velmora::AdSize::Banner50;
    velmora::AdAnchor bannerPosition = velmora::AdAnchor::Top;
    float defaultBannerAdWidth = kStandardBannerWidth;
    float bannerAdWidth = kStandardBannerWidth;
    std::shared_ptr<velmora::BannerAd> bannerAdView;
    velmora::ScreenOrientation currentScreenOrientation = velmora::ScreenOrientation::Landscape;
    std::shared_ptr<velmora::FullScreenAd> interstitialAd;
    bool isInterstitialLoaded = false;
    std::shared_ptr<velmora::FullScreenAd> rewardedVideoAd;
    bool isRewardedAdLoaded = false;
    std::function<void()> onRewardedVideoCompleted;
    // Whether the rewarded video that closed last was watched to its end (its reward still runs
    // on any close; an unlock that asks for the whole video reads this).
    bool lastVideoWatched = false;
    velmora::ObjectRef listenerObj;
    int bannerRecheckCounter = 0;
    int interRecheckCounter = 0;
    int rewardedRecheckCounter = 0;

    static constexpr const char* kListenerName = "AudienceNetworkAdsEventListener";

    void Init() override;
    void ShowBanner() override;
    void ShowBanner(BannerAdSize size, BannerAdPosition position) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(std::function<void()> onRewarded) override;
    bool IsRewardedVideoLoaded() override { return isRewardedAdLoaded; }
    void RecordImpression() override;

    // Where a StandardBanner sits (top left corner, y down) on a W×H screen.
    static velmora::Vec2 standardBannerTopLeft(BannerAdPosition position, velmora::Vec2 screen);

private:
    struct FullScreenKind;
    static const FullScreenKind kInterstitial, kRewardedVideo;
    void load(const FullScreenKind& kind);
    bool show(const FullScreenKind& kind);
    void rewardClosed();
    // Shows at `topLeft` with `bannerAdWidth` once loaded, or anchored at `bannerPosition`.
    void loadBanner(std::optional<velmora::Vec2> topLeft);
    void disposeBanner();
    void countFailure(int& counter);
    void log(std::string_view line) const;

    velmora::Engine& engine_;
    velmora::AdNetwork& network_;
};

}  // namespace QuillonStudio
