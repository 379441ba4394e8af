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
//    "banner": {"size": "StandardBanner", "position": "Bottom"}}
struct AdConfig {
    std::string bannerID, interstitialID, rewardedVideoID;
    BannerAdSize bannerSize = BannerAdSize::StandardBanner;
    BannerAdPosition bannerPosition = BannerAdPosition::Bottom;
};

// A missing or damaged file, a missing placement or an unknown name logs one warning naming
// it; what is missing stays at its default (an empty placement id, a bottom standard banner).
AdConfig readAdConfig(const std::filesystem::path& file, velmora::Log& log);

}  // namespace QuillonStudio
