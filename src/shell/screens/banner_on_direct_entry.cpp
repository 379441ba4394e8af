#include "shell/screens/banner_on_direct_entry.h"

#include "ads/quillon_ads.h"
#include "platform/ads/ad_network.h"
#include "platform/core/engine.h"

namespace velmora {

namespace {
constexpr int kMainMenu = 1;  // the splash comes before it, and the menu shows the banner itself
}

void BannerOnDirectEntry::start() {
    engine().keepAcrossScenes(object());
    if (engine().sceneIndex() <= kMainMenu) return;
    QuillonStudio::QuillonAds& ads = QuillonStudio::QuillonAds::Instance();
    ads.ShowBanner(0);
    // In continuous play the menu loaded it long before this scene: it is up from the start, so
    // the first picture and the first press meet it as a player would.
    engine().ads().finishLoadsNow();
    ads.LoadRewardedVideo();
}

}  // namespace velmora
