#include "activities/cleaning/stagecleaning_drag.h"

#include <algorithm>
#include <string>

#include "activities/cleaning/hall_rules.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "shell/kit/drawn_bounds.h"
#include "shell/kit/pickup.h"
#include "shell/kit/rubbing.h"

namespace velmora {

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

void setShown(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void setOrder(SceneObject& o, int order) {
    if (auto* sprite = o.get<SpriteRenderer>()) sprite->order = order;
}

bool under(const SceneObject& spot, const SceneObject& tool) {
    auto bounds = drawnBounds(spot);
    return bounds && bounds->strictlyContains(tool.position().xy());
}

}  // namespace

Stagecleaning_Drag* Stagecleaning_Drag::addTo(SceneObject& object) { return addOnce<Stagecleaning_Drag>(object); }

void Stagecleaning_Drag::removeFrom(SceneObject& object) {
    auto* drag = object.get<Stagecleaning_Drag>();
    if (drag) drag->dropped_ = true;  // the removal lands at the frame's end; no more moves until then
    unpick(object, drag);
}

void Stagecleaning_Drag::onPress(const PointerEvent& ev) {
    if (dropped_) return;
    offset = object().position() - Vec3{ev.world.x, ev.world.y, 0};
    for (auto& f : ActionDownEvent) f();
    pos = object().position();
    if (object().name == "title") {
        setShown(find("Hand1"), false);
        setShown(find("title_rect"), true);
    }
    if (named(object(), hall::kHeld)) {
        setOrder(object(), hall::kHeldOrder);
        setShown(find("Hand"), true);
    }
    for (const hall::PulseRule& rule : hall::kPulses) {
        if (object().name != rule.tool) continue;
        if (SceneObject* hint = find(rule.hint))
            if (auto* fx = hint->get<ParticleEffect>()) fx->stop();
        if (SceneObject* spots = find(rule.spots))
            for (auto& spot : spots->children())
                pulseMark(*spot, {hall::kPulseScale, hall::kPulseScale}, hall::kPulseSeconds, rule.delay);
    }
}

void Stagecleaning_Drag::onDrag(const PointerEvent& ev) {
    if (dropped_) return;
    object().setPosition(Vec3{ev.world.x, ev.world.y, 0} + offset);
    for (auto& f : ActionMoveEvent) f();
    wipe();
    dropTest();
}

void Stagecleaning_Drag::wipe() {
    StageCleaning_Script* hallScript = nullptr;
    for (const hall::WipeRule& rule : hall::kWipes) {
        if (object().name != rule.tool) continue;
        SceneObject* spot = find(rule.spot);
        if (!spot) continue;
        const Rubbed rubbed = rubMark(*spot, object().position().xy(), 0, rule.step);
        if (rubbed == Rubbed::Away) continue;
        SceneObject* soundObject = find(rule.sound);
        Sound* sound = soundObject ? soundObject->get<Sound>() : nullptr;
        if (rubbed == Rubbed::Faded) {
            if (sound) sound->play();
            continue;
        }
        if (sound) sound->stop();
        if (!hallScript) hallScript = controllerOf(engine(), object());
        if (hallScript) hallScript->*rule.flag = true;
    }
}

void Stagecleaning_Drag::dropTest() {
    const hall::DropRule* rule = hall::dropRuleFor(object().name);
    if (!rule) return;
    SceneObject* target = find(rule->target);
    if (!target || !under(*target, object())) return;
    SceneObject& me = object();
    Engine& e = engine();
    removeFrom(me);  // this behaviour is gone once the frame ends: touch nothing of it after
    if (StageCleaning_Script* hallScript = controllerOf(e, me)) rule->land(*hallScript, me);
}

void Stagecleaning_Drag::onRelease(const PointerEvent&) {
    if (dropped_) return;
    for (auto& f : ActionUpEvent) f();
    object().setPosition(pos);
    if (named(object(), hall::kHeld)) {
        setOrder(object(), hall::kRestOrder);
        setShown(find("Hand"), false);
    }
    if (object().name == "title") {
        setShown(find("Hand1"), true);
        setShown(find("title_rect"), false);
    }
}

}  // namespace velmora
