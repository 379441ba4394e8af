/*
 * Tests an interstitial request against the start gate, then the gap since the last recorded
 * showing.
 */
#include "platform/ads/ad_pacing.h"

#include "platform/motion/time.h"

namespace velmora {

bool InterstitialPacer::allows(std::int64_t nowUs) const {
    if (pacing_.waitForStart && !started_) return false;
    return !lastShownUs_ || nowUs - *lastShownUs_ >= Time::toUs(pacing_.secondsApart);
}

}  // namespace velmora
