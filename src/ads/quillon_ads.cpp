/*
 * Passes the game's ad requests to one network adapter that it builds and owns. network() reads
 * the settings and creates the adapter on its first call, from awake or from whichever request
 * comes first. Each request goes through it, so even a query such as IsInterstitialLoaded can set
 * everything up.
 */
#include "ads/quillon_ads.h"

#include "platform/core/engine.h"

namespace QuillonStudio {

namespace {
constexpr const char* kConfigFile = "ads.json";
}

void QuillonAds::awake() {
    PersistentSingleton::awake();
    // The kept instance starts its network at once, so the first interstitial is loading.
    if (InstanceIfAny() == this) network();
}

void QuillonAds::onDestroy() {
    network_.reset();
    PersistentSingleton::onDestroy();
}

AudienceNetworkController& QuillonAds::network() {
    if (!network_) {
        config_ = readAdConfig(engine().options().assetsDir / kConfigFile, engine().log());
        network_ = std::make_unique<AudienceNetworkController>(engine(), config_);
        engine().ads().pacer().configure(
            {config_.interstitialsAfterFirstPayment, config_.interstitialSecondsApart});
        // The facade owns the adapter that stores this callback, so the captured `this` outlives
        // it.
        network_->OnRewarded = [this] { OnRewardedVideoComplete.raise(); };
        network_->Init();
    }
    return *network_;
}

// network() is evaluated before the arguments (the order since C++17), so even a first call reads
// config_ after it has been filled.
void QuillonAds::ShowBanner(int) { network().ShowBanner(config_.bannerSize, config_.bannerPosition); }
void QuillonAds::HideBanner(int) { network().HideBanner(); }
void QuillonAds::DestroyBanner(int) { network().DestroyBanner(); }
void QuillonAds::LoadInterstitial() { network().LoadInterstitial(); }
void QuillonAds::ShowInterstitial(int) { network().ShowInterstitial(); }
bool QuillonAds::IsInterstitialLoaded(int) { return network().IsInterstitialLoaded(); }
void QuillonAds::LoadRewardedVideo() { network().LoadRewardedVideo(); }

void QuillonAds::ShowRewardedVideo(int, std::function<void()> onRewarded) {
    // An empty callback takes the overload that stores nothing; OnRewardedVideoComplete is still
    // raised when the video closes.
    if (onRewarded) network().ShowRewardedVideo(std::move(onRewarded));
    else network().ShowRewardedVideo();
}

bool QuillonAds::IsRewardedVideoLoaded(int) { return network().IsRewardedVideoLoaded(); }

void QuillonAds::ActivityPaid() {
    network();  // the pacing comes with the network's configuration
    engine().ads().pacer().start();
}

// Full-screen ads close by themselves; the banner is the one that stays.
void QuillonAds::HideAllAds() { network().HideBanner(); }

}  // namespace QuillonStudio
