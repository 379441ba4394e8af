#pragma once
#include <functional>

#include "ads/ad_settings.h"

namespace QuillonStudio {

// The base of every network adapter of the mediation layer. The virtual operations keep this
// slot order.
class AdNetworkBase {
public:
    virtual ~AdNetworkBase() = default;

    bool recheckAfterLoadFailed = true;  // count failed loads (the adapter does not retry by itself)
    int maxRecheckCount = 3;             // at most this many failures counted per kind
    float recheckInterval = 1;           // seconds between rechecks, for a layer that schedules them
    std::function<void()> OnRewarded;    // raised whenever a shown rewarded video closes

    virtual void Init() = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowBanner(BannerAdSize size, BannerAdPosition position) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo(std::function<void()> onRewarded) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual void RecordImpression() = 0;
};

}  // namespace QuillonStudio
