/*
 * Carries out what a dragged hall object does beyond following the pointer. A press shows helper
 * objects, raises the draw order of held tools and pulses the spots tied to the tool. Each move
 * then rubs spots, offers the glue rule a step and tests for a drop, in that order, and a release
 * puts the helpers and draw order back. The object's name picks its rules from the hall tables,
 * and results are reported to the scene's single StageCleaning_Script.
 */
#include "activities/cleaning/stagecleaning_drag.h"

#include <algorithm>
#include <string>

#include "activities/cleaning/hall_rules.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "shell/kit/glue.h"
#include "shell/kit/rubbing.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

bool named(const SceneObject& o, const auto& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return o.name == n; });
}

// The scene's one controller; none or several log and the step does nothing.
StageCleaning_Script* controllerOf(Engine& engine, const SceneObject& caller) {
    auto found = engine.all<StageCleaning_Script>();
    if (found.size() == 1) return found.front();
    engine.log().warn("Stagecleaning_Drag on \"" + caller.name + "\": " + std::to_string(found.size()) +
                      " hall controllers; nothing happens");
    return nullptr;
}

}  // namespace

void Stagecleaning_Drag::pressed(const PointerEvent&) {
    if (object().name == "title") {
        show(find("Hand1"), false);
        show(find("title_rect"), true);
    }
    if (named(object(), hall::kHeld)) {
        setOrder(&object(), hall::kHeldOrder);
        show(find("Hand"), true);
    }
    for (const hall::PulseRule& rule : hall::kPulses) {
        // The scan goes on after a match, so one tool may have several rows, each with its own
        // hint, spots and delay.
        if (object().name != rule.tool) continue;
        if (SceneObject* hint = find(rule.hint))
            if (auto* fx = hint->get<ParticleEffect>()) fx->stop();
        if (SceneObject* spots = find(rule.spots))
            for (auto& spot : spots->children())
                pulseMark(*spot, {hall::kPulseScale, hall::kPulseScale}, hall::kPulseSeconds, rule.delay);
    }
}

void Stagecleaning_Drag::moved(const PointerEvent&) {
    wipe();
    glue::spread(*this, hall::kGlueStep);  // for the jewelry scene, when its glue tool carries this drag
    // Comes last because a drop that lands takes this behaviour off the object.
    dropTest();
}

void Stagecleaning_Drag::wipe() {
    StageCleaning_Script* hallScript = nullptr;
    for (const hall::WipeRule& rule : hall::kWipes) {
        if (object().name != rule.tool) continue;
        SceneObject* spot = find(rule.spot);
        if (!spot) continue;
        const Rubbed rubbed = rubMark(*spot, object().position().xy(), 0, rule.step);
        // A spot that is already away touches neither sound nor flag. A faded one plays the sound,
        // and the remaining outcome stops it and sets the rule's flag on the controller.
        if (rubbed == Rubbed::Away) continue;
        SceneObject* soundObject = find(rule.sound);
        Sound* sound = soundObject ? soundObject->get<Sound>() : nullptr;
        if (rubbed == Rubbed::Faded) {
            if (sound) sound->play();
            continue;
        }
        if (sound) sound->stop();
        // Looked up only once a spot is finished, so ordinary moves neither search the scene nor
        // log a warning about a missing controller.
        if (!hallScript) hallScript = controllerOf(engine(), object());
        if (hallScript) hallScript->*rule.flag = true;
    }
}

void Stagecleaning_Drag::dropTest() {
    const hall::DropRule* rule = hall::dropRuleFor(object().name);
    if (!rule) return;
    SceneObject* target = find(rule->target);
    if (!target || !over(*target)) return;
    // The object and engine are fetched before the removal, since object() and engine() are
    // reached through this behaviour. The rule comes from the hall's tables and does not depend on
    // it.
    SceneObject& me = object();
    Engine& e = engine();
    removeFrom(me);  // this behaviour is gone once the frame ends: touch nothing of it after
    if (StageCleaning_Script* hallScript = controllerOf(e, me)) rule->land(*hallScript, me);
}

void Stagecleaning_Drag::released(const PointerEvent&) {
    if (named(object(), hall::kHeld)) {
        setOrder(&object(), hall::kRestOrder);
        show(find("Hand"), false);
    }
    if (object().name == "title") {
        show(find("Hand1"), true);
        show(find("title_rect"), false);
    }
}

}  // namespace velmora
