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

// On the contest's stage she faces the rival across the runway; the winner, or the girl who lost
// kindly, takes the middle once the rival has gone.
inline constexpr Vec3 kVersus{-3.6f, -1.1f, 0};
inline constexpr Vec3 kRivalGone{14.0f, -1.1f, 0};
inline constexpr Vec3 kCentre{0.0f, -1.1f, 0};
inline constexpr Vec3 kSashOn{0.06f, -0.12f, 0};
inline constexpr Vec3 kBannerIn{0.0f, 330.0f, 0};

}  // namespace velmora::dressup
