/*
 * Turns drags of the cuticle remover into progress on the five cuticles. A press starts the sound
 * and hides the hint hand, each move rubs whatever lies under the tool by the current rule, and a
 * release undoes the press. Finished cuticles are reported only as flags on the NailStudio, whose
 * update acts on them.
 */
#include "activities/nailart/nailart_drag.h"

#include <string_view>

#include "activities/nailart/cuticle_rules.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "shell/kit/rubbing.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

constexpr std::string_view kRemover = "Cuticle_remover";

}  // namespace

bool Nailart_Drag::isRemover() const { return object().name == kRemover; }

void Nailart_Drag::pressed(const PointerEvent&) {
    if (!isRemover()) return;
    // A sound still playing is left to run on, not restarted.
    if (auto* sound = findQuiet("cut_sound") ? findQuiet("cut_sound")->get<Sound>() : nullptr; sound && !sound->isPlaying())
        sound->play();
    show(find("Hand"), false);
}

void Nailart_Drag::moved(const PointerEvent&) {
    if (!isRemover()) return;
    const CuticleRule* rule = cuticleRuleNow();
    if (!rule) return;
    // Looked up only when a cuticle comes clean, and kept for the rest of this move.
    NailStudio* studio = nullptr;
    const Vec2 at = object().position().xy();
    for (const Cuticle& cuticle : kCuticles) {
        SceneObject* finger = find(cuticle.finger);
        if (!finger) continue;
        const Rubbed rubbed = rubMark(*finger, at, thresholdOf(*rule, cuticle), rule->step);
        if (rubbed == Rubbed::Away) continue;
        // Any contact starts the tool's animation, even on a finished cuticle; it stops on
        // release, not on leaving the finger.
        animate(&object(), true);
        if (rubbed != Rubbed::Clean) continue;
        if (!studio) studio = NailStudio::instance(engine());
        if (studio) studio->*cuticle.done = true;
    }
}

void Nailart_Drag::released(const PointerEvent&) {
    if (!isRemover()) return;
    show(find("Hand"));
    stopSound(find("cut_sound"));
    animate(&object(), false);
}

}  // namespace velmora
