#pragma once
#include <functional>
#include <memory>

#include "ads/ad_config.h"
#include "ads/ad_event.h"
#include "ads/audience_network_controller.h"
#include "platform/scene/persistent_singleton.h"
#include "platform/scene/registry.h"

namespace QuillonStudio {

// The one door to ads for the whole game. It lives from its first use to the end of the run
// (a copy placed in a later scene removes itself) and sends every request to its one network.
// `sceneIndex` picks the configured placement; we configure one per kind, so it picks that.
class QuillonAds : public velmora::PersistentSingleton<QuillonAds> {
public:
    static constexpr const char* kObjectName = "QuillonAds";
    static void describe(velmora::Description<QuillonAds>&) {}

    void awake() override;
    void onDestroy() override;

    void ShowBanner(int sceneIndex);
    void HideBanner(int sceneIndex);
    void DestroyBanner(int sceneIndex);
    void LoadInterstitial();
    void ShowInterstitial(int sceneIndex);
    bool IsInterstitialLoaded(int sceneIndex);
    void LoadRewardedVideo();
    // `onRewarded` runs once, when the video has been shown and closed; never when none could be shown.
    void ShowRewardedVideo(int sceneIndex, std::function<void()> onRewarded);
    bool IsRewardedVideoLoaded(int sceneIndex);
    // Whether the rewarded video that closed last ran to its end, not closed early by the player.
    bool RewardedVideoWatched() { return network().lastVideoWatched; }
    void HideAllAds();
    // The game's word that an activity has paid the player: from the first one on, interstitials
    // may show, as often as assets/ads.json paces them.
    void ActivityPaid();

    // Raised whenever a shown rewarded video closes.
    AdEvent OnRewardedVideoComplete;

    // The network behind the facade, set up on first use.
    AudienceNetworkController& network();

private:
    std::unique_ptr<AudienceNetworkController> network_;
    AdConfig config_;
};

}  // namespace QuillonStudio
