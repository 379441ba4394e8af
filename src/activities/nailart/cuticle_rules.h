#pragma once
#include <array>
#include <string_view>

#include "activities/nailart/nail_studio.h"
#include "shell/game_manager.h"

namespace velmora {

// The five cuticles in the order the remover tests them, and the flag each sets when it is done.
struct Cuticle {
    const char* finger;
    bool NailStudio::*done;
};
inline constexpr std::array<Cuticle, 5> kCuticles{{
    {"thumb", &NailStudio::cuticle_helper1},
    {"ring-finger", &NailStudio::cuticle_helper2},
    {"middle-finger", &NailStudio::cuticle_helper3},
    {"forefinger", &NailStudio::cuticle_helper4},
    {"little finger", &NailStudio::cuticle_helper5},
}};

// The same five in the order they sit along the hand or the foot, from the thumb or big toe: the
// order the hint hand leads the remover through them.
inline constexpr std::array<const char*, 5> kAlongTheHand{"thumb", "forefinger", "middle-finger", "ring-finger",
                                                          "little finger"};

// How far each push takes a cuticle back, and where it counts as done, for the hand and the foot.
struct CuticleRule {
    const char* sceneName;  // Scene_name while the rule holds
    float threshold;        // the four larger fingers
    float littleThreshold;  // "little finger"
    float step;
};
inline constexpr std::array<CuticleRule, 2> kCuticleRules{{
    {"Hand", 0, 0, 0.05f},
    {"Foot", 0.25f, 0.2f, 0.07f},
}};

// The rule of the studio running now, by the run record's Scene_name; none elsewhere.
inline const CuticleRule* cuticleRuleNow() {
    const RecordText& scene = GameManager::Instance().Scene_name;
    if (!scene) return nullptr;
    for (const CuticleRule& rule : kCuticleRules)
        if (*scene == rule.sceneName) return &rule;
    return nullptr;
}
inline float thresholdOf(const CuticleRule& rule, const Cuticle& cuticle) {
    return std::string_view(cuticle.finger) == "little finger" ? rule.littleThreshold : rule.threshold;
}

}  // namespace velmora
