#pragma once
#include <array>

#include "activities/spa/hand_spa_script1.h"
#include "platform/core/math.h"

namespace velmora {

// The five nails of the hand, in the order the clipper's operations and the polish flags number them.
struct HandTip {
    const char* name;                // the tip to cut
    bool HandSpa_script1::*cut;      // set when it is cut
    void (HandSpa_script1::*operation)();
    Vec3 clipperAt;                  // where the clipper snaps to cut it, on the table
};
inline constexpr std::array<HandTip, 5> kHandTips{{
    {"Nail1", &HandSpa_script1::Nc_bool, &HandSpa_script1::Nail1, {1.93f, 4.58f, 0}},
    {"c5", &HandSpa_script1::Nc_bool1, &HandSpa_script1::Nail2, {3.93f, 0.99f, 0}},
    {"c4", &HandSpa_script1::Nc_bool2, &HandSpa_script1::Nail3, {-1.74f, 4.94f, 0}},
    {"c3", &HandSpa_script1::Nc_bool3, &HandSpa_script1::Nail4, {0.2f, 5.21f, 0}},
    {"c2", &HandSpa_script1::Nc_bool4, &HandSpa_script1::Nail5, {-3.8f, 2.64f, 0}},
}};

struct HandPolish {
    const char* name;             // the old polish on the nail
    bool HandSpa_script1::*gone;  // set on the first cotton move after it has faded out
};
inline constexpr std::array<HandPolish, 5> kHandPolish{{
    {"NailPaint_Nails1", &HandSpa_script1::Pr_bool1},
    {"NailPaint_Nails2", &HandSpa_script1::Pr_bool2},
    {"NailPaint_Nails3", &HandSpa_script1::Pr_bool3},
    {"NailPaint_Nails4", &HandSpa_script1::Pr_bool4},
    {"NailPaint_Nails5", &HandSpa_script1::Pr_bool5},
}};

}  // namespace velmora
