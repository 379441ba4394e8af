#pragma once
#include "platform/core/math.h"

namespace velmora::dressup {

// Where the girl stands in the dressing room, centre left, at about 70% of the screen's height,
// and where the makeup mode brings her face, large, to the middle of the room's left side.
inline constexpr float kRestScale = 0.7f;
inline constexpr Vec3 kRest{-4.4f, -1.1f, 0};
inline constexpr float kFaceScale = 2.0f;
inline constexpr Vec3 kFace{-4.0f, -6.6f, 0};
inline constexpr double kZoomSeconds = 0.6;

}  // namespace velmora::dressup
