/*
 * Recomputes the bar's centre from its remembered left end as its width changes.
 */
#include "activities/spa/coverage_bar.h"

#include "platform/scene/object.h"

namespace velmora {

void CoverageBar::start() { left_ = object().localPosition.x - object().size.x / 2; }

void CoverageBar::update() { object().localPosition.x = left_ + object().size.x / 2; }

}  // namespace velmora
