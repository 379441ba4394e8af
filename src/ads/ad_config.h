#pragma once
#include <filesystem>
#include <string>

#include "ads/ad_settings.h"

namespace velmora {
class Log;
}

namespace QuillonStudio {

// The ad settings we ship in assets/ads.json:
//   {"placements": {"banner": "...", "interstitial": "...", "rewardedVideo": "..."},
//    "banner": {"size": "StandardBanner", "position": "Bottom"},
//    "interstitialPacing": {"afterFirstPayment": true, "secondsApart": 120}}
struct AdConfig {
    std::string bannerID, interstitialID, rewardedVideoID;
    BannerAdSize bannerSize = BannerAdSize::StandardBanner;
    BannerAdPosition bannerPosition = BannerAdPosition::Bottom;
    // No interstitial before the first activity has paid, then at most one per two minutes of
    // play: a player meets the game before its ads.
    bool interstitialsAfterFirstPayment = true;
    double interstitialSecondsApart = 120;
};

// A missing or damaged file, a missing placement or an unknown name logs one warning naming
// it; what is missing stays at its default (an empty placement id, a bottom standard banner, the
// pacing above).
AdConfig readAdConfig(const std::filesystem::path& file, velmora::Log& log);

}  // namespace QuillonStudio
