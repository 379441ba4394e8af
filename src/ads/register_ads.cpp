#include "ads/register_ads.h"

#include "ads/quillon_ads.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerAds(Registry& registry) {
    // So that scene files (the boot piece) can place the facade before the first scene asks.
    registry.add<QuillonStudio::QuillonAds>("QuillonAds");
}

}  // namespace velmora
