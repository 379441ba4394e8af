/*
 * Turns movements of a held foot-spa tool into fading marks. The object's name picks its rows in
 * kPulses and kMarks: a pickup sets those marks pulsing, and each movement rubs the ones under the
 * tool. A finished mark raises its flag on Footspa_script, whose update watches the flags to end
 * the step.
 */
#include "activities/spa/footspa_drag.h"

#include "activities/spa/foot_marks.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/rubbing.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

// The tool's sound runs on while it keeps rubbing instead of starting over on every movement.
void keepPlaying(SceneObject* o) {
    if (auto* sound = o ? o->get<Sound>() : nullptr; sound && !sound->isPlaying()) sound->play();
}

}  // namespace

void Footspa_Drag::pressed(const PointerEvent&) {
    playSound(find("Up_sound"));
    pulseMarks();
}

// Each tool's marks start pulsing on its first pickup and keep at it; its sparkle stops.
void Footspa_Drag::pulseMarks() {
    bool mine = false;
    for (const foot::PulseRule& rule : foot::kPulses) {
        if (object().name != rule.tool) continue;
        mine = true;
        if (rule.group) {
            if (SceneObject* group = find(rule.group))
                for (auto& mark : group->children()) pulseMark(*mark, rule.scale, foot::kPulseSeconds);
        } else if (SceneObject* mark = find(rule.mark)) {
            pulseMark(*mark, rule.scale, foot::kPulseSeconds);
        }
    }
    if (mine) stopParticle(find("Blink_particles"));
}

void Footspa_Drag::moved(const PointerEvent&) {
    rubMarks();
}

// Measures from the tool object's own position, not the finger's, and tries every mark of the
// tool, so neighbouring marks can fade in one movement. A dirt spot going from alpha 1 to 0.2 by
// 0.05 takes about sixteen movements.
void Footspa_Drag::rubMarks() {
    Footspa_script* spa = nullptr;
    const Vec2 at = object().position().xy();
    for (const foot::MarkRule& rule : foot::kMarks) {
        if (object().name != rule.tool) continue;
        SceneObject* mark = find(rule.mark);
        if (!mark) continue;
        const Rubbed rubbed = rubMark(*mark, at, rule.threshold, rule.step);
        if (rubbed == Rubbed::Away) continue;
        if (rubbed == Rubbed::Faded) {
            keepPlaying(find(rule.sound));
            continue;
        }
        stopSound(find(rule.sound));
        // Looked up only once a mark is finished, so plain rubbing skips the search.
        if (!spa) spa = Footspa_script::instance(engine());
        if (spa) spa->*rule.flag = true;
    }
}

void Footspa_Drag::released(const PointerEvent&) {
    playSound(find("Down_sound"));
}

}  // namespace velmora
