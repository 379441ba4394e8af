/*
 * Lets scene code act on objects by name: sounds, particles, sprites, colliders, tweens and web
 * links. Most delayed calls go through after(), which starts a later() routine, looks the name up
 * when the time is up, and hands the object to a small action; partOf then fetches the component
 * or logs that it is missing. Moves and scalings look their object up at once and leave the delay
 * to the tween. One helper at a time holds the engine's HelperSlot, which Instance() reads,
 * awake() fills and onDestroy() empties. The readValue overloads turn scene JSON into the two
 * enums.
 */
#include "shell/kit/helper.h"

#include <array>
#include <string_view>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "shell/animations/inert_effects.h"
#include "shell/kit/drag.h"
#include "shell/web_links.h"

namespace velmora {

namespace {
// Which helper is the scene's; a helper whose object is gone counts as none.
struct HelperSlot {
    // The raw pointer beside it may be handed out only while this reference still locks to a live
    // object.
    ObjectRef object;
    Helper* helper = nullptr;
};

// Returns an empty string on success and an error text otherwise, leaving `out` untouched on
// failure. A name's position is its number, so with three names 2 gives the third and 3 is refused
// with "expected 0 to 2".
template <class E, std::size_t N>
std::string readEnum(const nlohmann::json& v, E& out, const std::array<std::string_view, N>& names) {
    if (v.is_number_integer()) {
        const auto i = v.get<long long>();
        if (i < 0 || i >= static_cast<long long>(N)) return "expected 0 to " + std::to_string(N - 1);
        out = static_cast<E>(i);
        return {};
    }
    if (v.is_string())
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == v.get<std::string>()) {
                out = static_cast<E>(i);
                return {};
            }
    return "expected one of the names or its number";
}

// The component an operation needs on its target; a missing one logs and the operation skips.
template <class C>
C* partOf(SceneObject& o, const char* what) {
    C* c = o.get<C>();
    if (!c) o.engine().log().warn("Helper: \"" + o.name + "\" has no " + what);
    return c;
}
}  // namespace

std::string readValue(const nlohmann::json& v, loopType& out, LoadContext&) {
    // The order must match the enumerators' values, since the index found is cast straight to the
    // enum.
    static constexpr std::array<std::string_view, 3> kNames{"loop", "none", "pingPong"};
    return readEnum(v, out, kNames);
}

std::string readValue(const nlohmann::json& v, SelectEffect& out, LoadContext&) {
    static constexpr std::array<std::string_view, 8> kNames{
        "rotateInLoop",       "scalePingPong",   "shakePositionInLoop", "shakeScaleInLoop",
        "shakeRotationInLoop", "moveRightInLoop", "moveLeftInLoop",      "jumpInLoop"};
    return readEnum(v, out, kNames);
}

Helper* Helper::Instance() {
    if (!Engine::hasCurrent()) return nullptr;
    auto* slot = Engine::current().singleIfAny<HelperSlot>();
    if (!slot) return nullptr;
    auto o = slot->object.lock();
    return o && !o->destroyed() ? slot->helper : nullptr;
}

// The first helper to wake takes the slot, and a later one gets it only if that holder's object is
// gone. Links the scene has filled in are kept; only empty ones come from the settings.
void Helper::awake() {
    if (!Instance()) engine().single<HelperSlot>() = {object().ref(), this};
    const auto& links = webLinkSettings(engine());
    if (PolicyLink.empty()) PolicyLink = links.policy;
    if (MoreGameLink.empty()) MoreGameLink = links.moreGames;
    if (RateLink.empty()) RateLink = links.rate();
}

void Helper::onDestroy() {
    // Only the holder clears the slot, so destroying a second helper leaves the first in place.
    if (auto* slot = engine().singleIfAny<HelperSlot>(); slot && slot->helper == this) *slot = {};
}

// Both parameters are taken by value so that the routine owns them across the wait; a reference
// could outlive the caller's temporary.
Routine Helper::later(float seconds, std::function<void()> act) {
    co_await wait(seconds);
    act();
}

// The name is resolved after the wait, so an object created meanwhile is found, and one that is
// gone by then is skipped.
void Helper::after(float seconds, std::string name, std::function<void(SceneObject&)> act) {
    startRoutine(later(seconds, [this, name = std::move(name), act = std::move(act)] {
        if (SceneObject* o = find(name)) act(*o);
    }));
}

void Helper::PlaySound(const std::string& s_name, float s_time) {
    after(s_time, s_name, [](SceneObject& o) {
        // A sound already playing is left to run on rather than started again.
        if (auto* s = partOf<Sound>(o, "sound"); s && !s->isPlaying()) s->play();
    });
}

void Helper::StopSound(const std::string& s_name, float s_time) {
    after(s_time, s_name, [](SceneObject& o) {
        if (auto* s = partOf<Sound>(o, "sound")) s->stop();
    });
}

void Helper::PlayParticle(const std::string& p_name, float p_time) {
    after(p_time, p_name, [](SceneObject& o) {
        if (auto* p = partOf<ParticleEffect>(o, "particle effect")) p->play();
    });
}

void Helper::StopParticle(const std::string& p_name, float p_time) {
    after(p_time, p_name, [](SceneObject& o) {
        if (auto* p = partOf<ParticleEffect>(o, "particle effect")) p->stop();
    });
}

void Helper::SetMeshRenderer(const std::string& g_name, bool flag) {
    if (SceneObject* o = find(g_name))
        if (auto* s = partOf<SpriteRenderer>(*o, "sprite")) s->enabled = flag;
}

void Helper::SetScale(const std::string& g_name, float scaleX, float scaleY, float time, float setDelay) {
    tweenTo(find(g_name), TweenKind::Scale, {scaleX, scaleY, 0}, time, nullptr, setDelay);
}

void Helper::IndicationOn(const std::string& name) {
    if (SceneObject* o = find(name)) o->localScale = {1, 1, 0};
}

void Helper::IndicationOff(const std::string& name) {
    if (SceneObject* o = find(name)) o->localScale = {0, 0, 0};
}

// The end point is worked out now, not when the delay ends. MoveObjectX to 5 on an object at (1,
// 2, 0) aims for (5, 2, 0), even if its y changes during the delay.
void Helper::moveTo(const std::string& name, float time, float delay, const char* ease,
                    std::function<Vec3(Vec3)> target) {
    if (SceneObject* o = find(name)) tweenTo(o, TweenKind::LocalPosition, target(o->localPosition), time, ease, delay);
}

void Helper::MoveObjectX(const std::string& name, float posX, float time, float delay) {
    moveTo(name, time, delay, "Linear", [posX](Vec3 p) { return Vec3{posX, p.y, p.z}; });
}

void Helper::MoveObjectY(const std::string& name, float posY, float time, float delay) {
    // OutBack runs a little past posY and then settles on it.
    moveTo(name, time, delay, "OutBack", [posY](Vec3 p) { return Vec3{p.x, posY, p.z}; });
}

void Helper::MoveObject(const std::string& name, float posX, float posY, float time, float delay) {
    // Unlike the single-axis moves, this one sets z to 0 instead of keeping it.
    moveTo(name, time, delay, "Linear", [posX, posY](Vec3) { return Vec3{posX, posY, 0}; });
}

void Helper::SetSortingOrder(const std::string& s_name, int SortingOrder, float s_time) {
    after(s_time, s_name, [SortingOrder](SceneObject& o) {
        if (auto* s = partOf<SpriteRenderer>(o, "sprite")) s->order = SortingOrder;
    });
}

void Helper::SetAlphaColor(const std::string& name, float time, float alpha) {
    after(time, name, [alpha](SceneObject& o) {
        // The whole colour is replaced, so any tint the sprite had turns white.
        if (auto* s = partOf<SpriteRenderer>(o, "sprite")) s->color = Color::white().withAlpha(alpha);
    });
}

void Helper::enable_disable_collider(const std::string& name, bool flag, float time) {
    after(time, name, [flag](SceneObject& o) {
        if (auto* c = partOf<BoxCollider>(o, "box collider")) c->enabled = flag;
    });
}

void Helper::enable_disable_objects(ObjectRef go, bool flag, float time) {
    startRoutine(later(time, [this, go = std::move(go), flag] {
        // The object may be destroyed during the wait, so the reference is locked only now.
        auto o = go.lock();
        if (o && !o->destroyed()) o->setActive(flag);
        else engine().log().warn("Helper: enable_disable_objects on an object that is gone");
    }));
}

// Copies the target's position once; the object does not follow it afterwards.
void Helper::SetParticlePosition(const std::string& ObjectName, const std::string& TargetObjectName) {
    SceneObject* o = find(ObjectName);
    SceneObject* target = o ? find(TargetObjectName) : nullptr;
    if (target) o->setPosition(target->position());
}

void Helper::AddScaleBtn(const std::string& name, float time) {
    after(time, name, [](SceneObject& o) {
        // The check keeps repeated calls from stacking a second effect on the same button.
        if (!o.get<ScaleBtnEffect>()) o.add<ScaleBtnEffect>();
    });
}

void Helper::AddDrag(const std::string& name, float time) {
    after(time, name, [](SceneObject& o) { Drag::addTo(o); });
}

void Helper::openLink(const std::string& link) {
    engine().log().info("Helper: link " + link);
    openWebLink(engine(), link);
}

void Helper::CallBackPolicyLink() { openLink(PolicyLink); }
void Helper::CallBackMoreLink() { openLink(MoreGameLink); }
void Helper::CallBackRateLink() { openLink(RateLink); }

}  // namespace velmora
