#include "shell/screens/banner_on_direct_entry.h"

#include "ads/quillon_ads.h"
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
    ads.LoadRewardedVideo();
}

}  // namespace velmora
