#include "ads/register_ads.h"

namespace velmora {

void registerAds(Registry&) {}

}  // namespace velmora
