/*
 * Plays named states on a scene object: sprite frames, property tracks and timed events. update()
 * steps the clock, advance() wraps or ends the pass, pose() writes the look and fireUpTo() runs
 * the events that have come due. Those handlers may call play() or switch the object off, and
 * plays_ counts the starts so that the code around a handler can tell. The rest reads the
 * "animator" settings of a scene file into states, adds them and then binds their event calls.
 */
#include "platform/motion/animator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/engine_parts.h"
#include "platform/core/json_text.h"
#include "platform/scene/component_settings.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {

// Needs at least one key and rising times. Before the first key and after the last one the end
// values hold.
Vec3 sample(const std::vector<AnimationKey>& keys, std::int64_t timeUs) {
    auto after = std::upper_bound(keys.begin(), keys.end(), timeUs,
                                  [](std::int64_t t, const AnimationKey& k) { return t < k.timeUs; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const AnimationKey& before = *(after - 1);
    // `after` is strictly later than timeUs and `before` is not, so the divisor is above zero.
    // Keys at 0 and 500000 with timeUs 125000 give f = 0.25.
    const float f = static_cast<float>(timeUs - before.timeUs) / static_cast<float>(after->timeUs - before.timeUs);
    return lerp(before.value, after->value, f);
}

// How long a state runs when its author gives no length: to its last frame, key or event.
std::int64_t naturalLength(const AnimationState& s) {
    std::int64_t length = 0;
    // Six frames at 12 fps give 500000 us; a key at 0.8 s would then raise the length to 800000.
    if (!s.frames.empty() && s.fps > 0) length = Time::toUs(static_cast<double>(s.frames.size()) / s.fps);
    for (auto& track : s.tracks)
        if (!track.keys.empty()) length = std::max(length, track.keys.back().timeUs);
    for (auto& e : s.events) length = std::max(length, e.timeUs);
    return length;
}

}  // namespace

void Animator::addState(const std::string& name, AnimationState state) {
    // fireUpTo() walks the events with one rising index, so they must be in time order. Events at
    // the same time keep the order they were given in.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.timeUs < b.timeUs; });
    // A state always lasts a moment, so a looping one moves on.
    if (state.lengthUs <= 0) state.lengthUs = std::max<std::int64_t>(naturalLength(state), 1);
    states_[name] = std::move(state);
}

AnimationState* Animator::findState(const std::string& name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

// Starts the state from its beginning even if it is already playing. An unknown name warns and
// leaves the current state running.
void Animator::play(const std::string& name) {
    AnimationState* s = findState(name);
    if (!s) {
        engine().log().warn("animator on \"" + object().path() + "\": no state \"" + name + "\"");
        return;
    }
    current_ = name;
    state_ = s;
    timeUs_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    // Counts starts rather than comparing names, so restarting the same state is noticed too.
    ++plays_;
    // update() skips this frame, so the new state is not stepped by a delta from before it began.
    playFrame_ = engine().time().frame();
    // Shows the first pose at once. Events at time 0 wait for the first advance().
    pose();
}

float Animator::normalizedTime() const {
    if (!state_) return 0;
    // addState() keeps lengthUs at 1 or more, so this does not divide by zero.
    return static_cast<float>(timeUs_) / static_cast<float>(state_->lengthUs);
}

void Animator::start() {
    // A play() made before start() wins over the default state.
    if (plays_ == 0 && !defaultState.empty()) play(defaultState);
}

void Animator::update() {
    const std::uint64_t frame = engine().time().frame();
    // A frame without an update means we were switched off: coming back starts over.
    const bool resumed = lastUpdate_ != 0 && frame > lastUpdate_ + 1;
    lastUpdate_ = frame;
    // With the last update in frame 10 and this one in frame 15, the default state starts again,
    // unless plays_ has moved since: then a state was chosen during the gap, and it stands.
    if (resumed && plays_ == playsSeen_ && !defaultState.empty()) play(defaultState);
    playsSeen_ = plays_;
    if (!playing_ || frame == playFrame_) return;
    advance(engine().time().deltaUs());
    // A handler inside advance() may have called play(). Counting it as seen keeps it from passing
    // for a choice made while switched off.
    playsSeen_ = plays_;
}

void Animator::advance(std::int64_t stepUs) {
    if (stepUs <= 0) return;
    timeUs_ += stepUs;
    const std::int64_t length = state_->lengthUs;
    // Each pass fires its remaining events before the clock wraps, so a long frame skips none.
    // With length 500000, a clock of 480000 and a step of 600000, the loop runs twice and leaves
    // 80000.
    while (timeUs_ >= length && state_->loop) {
        // On false the clock may already belong to another play, so it must not be wrapped here.
        if (!fireUpTo(length)) return;
        timeUs_ -= length;
        nextEvent_ = 0;
    }
    if (timeUs_ >= length) {
        // The single pass ends on its last frame; its end events see the player stopped.
        timeUs_ = length;
        playing_ = false;
    }
    // Posed before the events, so handlers see the object where it now is, and a play() from one
    // of them has the last word on the look.
    pose();
    fireUpTo(timeUs_);
}

// Runs the events up to and including timeUs. Returns false as soon as a handler has started
// another play or has switched off the player or its object; the caller must then leave the clock
// alone.
bool Animator::fireUpTo(std::int64_t timeUs) {
    const std::uint64_t plays = plays_;
    while (nextEvent_ < state_->events.size() && state_->events[nextEvent_].timeUs <= timeUs) {
        // A copy: the handler may change this player's states.
        auto call = state_->events[nextEvent_++].call;
        if (call) call();
        if (plays_ != plays || !enabled || object().destroyed() || !object().activeInHierarchy()) return false;
    }
    return true;
}

// Needs state_ to be set, which play() does before calling this.
void Animator::pose() {
    SceneObject& o = object();
    const AnimationState& s = *state_;
    if (!s.frames.empty()) {
        const double last = static_cast<double>(s.frames.size() - 1);
        // The small addition makes up for rounding that leaves a product just under a whole
        // number, which would show the frame before. With 4 frames at 10 fps, 0.2 s shows frame 2,
        // and the end at 0.4 s gives 4, clamped to 3.
        const auto shown = static_cast<std::size_t>(std::clamp(static_cast<double>(timeUs_) * s.fps / 1e6 + 1e-9, 0.0, last));
        const Sprite& sprite = s.frames[shown];
        // An object that has both a sprite and an image gets the frame on its sprite.
        if (auto* r = o.get<SpriteRenderer>()) r->sprite = sprite;
        else if (auto* image = o.get<UIImage>()) image->sprite = sprite;
    }
    for (auto& track : s.tracks)
        if (!track.keys.empty()) Tweens::write(o, track.property, sample(track.keys, timeUs_));
}

namespace {

using nlohmann::json;

// Converts seconds from the file to whole microseconds. On a fault outUs keeps its value.
std::string readSeconds(const json& v, std::int64_t& outUs, const Span& span) {
    double seconds = 0;
    if (auto f = readNumber(v, seconds, span); !f.empty()) return f;
    outUs = Time::toUs(seconds);
    return {};
}

// {"time": 0.5, "position": [x, y], "scale": [x, y], "rotation": deg, "alpha": a}: every key sets
// the properties it names; a property moves between the keys that set it.
std::string readKeyframes(const json& list, std::vector<AnimationTrack>& tracks, LoadContext& ctx) {
    if (!list.is_array()) return "expected a list of keys";
    struct Property {
        const char* key;
        TweenKind kind;
    };
    constexpr Property kProperties[] = {{"position", TweenKind::LocalPosition},
                                        {"scale", TweenKind::Scale},
                                        {"rotation", TweenKind::LocalRotation},
                                        {"alpha", TweenKind::Alpha}};
    // Gathers one track per property, so a file key that sets position and alpha adds a key to two
    // tracks.
    std::map<TweenKind, AnimationTrack> byKind;
    // Starts below zero so that a first key at time 0 passes the test for going forward.
    std::int64_t lastUs = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& k = list[i];
        const std::string at = "key " + std::to_string(i) + ": ";
        if (auto f = checkKeys(k, {"time", "position", "scale", "rotation", "alpha"}); !f.empty()) return at + f;
        if (!k.contains("time")) return at + "needs a \"time\"";
        AnimationKey key;
        if (auto f = readSeconds(k["time"], key.timeUs, limits::kSeconds); !f.empty())
            return at + "time: " + f;
        if (key.timeUs <= lastUs) return at + "keys must go forward in time";
        lastUs = key.timeUs;
        for (const Property& p : kProperties) {
            if (!k.contains(p.key)) continue;
            const json& v = k[p.key];
            std::string f;
            if (p.kind == TweenKind::LocalPosition || p.kind == TweenKind::Scale) {
                f = readValue(v, key.value, ctx);
            } else {
                // The same `key` serves all properties of this entry, so a position or scale read
                // before must be wiped before a single number goes into x.
                key.value = {};
                f = readNumber(v, key.value.x, p.kind == TweenKind::Alpha ? limits::kNumber.within(0, 1) : limits::kNumber);
            }
            if (!f.empty()) return at + p.key + ": " + f;
            AnimationTrack& track = byKind[p.kind];
            track.property = p.kind;
            track.keys.push_back(key);
        }
    }
    // Handed over only after the whole list has been read, so a fault leaves `tracks` as it was.
    for (auto& [kind, track] : byKind) tracks.push_back(std::move(track));
    return {};
}

struct EventMark {
    std::int64_t timeUs;
    std::size_t index;  // in the file, for messages
    json binding;
};

// Events: {"time": seconds} or {"frame": index}, with a binding ("call", "target", "object", "text").
std::string readEventTimes(const json& list, const AnimationState& s, std::vector<EventMark>& out) {
    if (!list.is_array()) return "expected a list of events";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "event " + std::to_string(i) + ": ";
        if (!list[i].is_object()) return at + "expected an object";
        // A copy, because the time or frame is taken out below and the rest goes to readBinding.
        json binding = list[i];
        const bool byTime = binding.contains("time"), byFrame = binding.contains("frame");
        // Equal means both or neither, and both cases are refused.
        if (byTime == byFrame) return at + "needs either a \"time\" or a \"frame\"";
        std::int64_t timeUs = 0;
        if (byTime) {
            if (auto f = readSeconds(binding["time"], timeUs, limits::kSeconds); !f.empty())
                return at + "time: " + f;
        } else {
            const json& frame = binding["frame"];
            if (s.frames.empty()) return at + "frame: this state shows no frames";
            int index = -1;
            // An index equal to the frame count is allowed and marks the end of the last frame:
            // with 4 frames at 10 fps, frame 4 falls at 0.4 s.
            if (!readJsonInt(frame, index).empty() || index < 0 || static_cast<std::size_t>(index) > s.frames.size())
                return at + "frame: expected a frame index from 0 to " + std::to_string(s.frames.size());
            timeUs = Time::toUs(index / s.fps);
        }
        binding.erase(byTime ? "time" : "frame");
        out.push_back({timeUs, i, std::move(binding)});
    }
    // Must give the same order as the sort in addState(), because readState() pairs marks[i] with
    // the stored events[i].
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.timeUs < b.timeUs; });
    return {};
}

// Builds the state in a local first and adds it once its keys, events and length agree. Binding
// comes last, because it fills in events that the animator already holds.
std::string readState(Animator& animator, const std::string& name, const json& j, LoadContext& ctx) {
    AnimationState s;
    std::int64_t lengthUs = 0;
    const json* events = nullptr;
    auto fault = readKeys(j, {
        {"frames", into(s.frames, ctx)},
        {"fps", number(s.fps, limits::kNumber.from(0.001))},
        {"keys", [&](const json& v) { return readKeyframes(v, s.tracks, ctx); }},
        {"length", [&](const json& v) { return readSeconds(v, lengthUs, limits::kSeconds.from(1e-6)); }},
        {"loop", into(s.loop, ctx)},
        {"events",
         [&](const json& v) -> std::string {
             // Only noted here, since an event placed by frame needs the frames and fps, which
             // must be read first.
             events = &v;
             return {};
         }},
    });
    if (!fault.empty()) return fault;
    std::vector<EventMark> marks;
    if (events)
        if (auto f = readEventTimes(*events, s, marks); !f.empty()) return "events: " + f;
    // The calls stay empty until readBinding supplies them.
    for (auto& mark : marks) s.events.push_back({mark.timeUs, {}, {}});
    if (lengthUs > 0) {
        s.lengthUs = lengthUs;
        // Checked because a single pass stops at the length, and an event after it would not fire.
        for (auto& e : s.events)
            if (e.timeUs > lengthUs)
                return "events: an event at " + std::to_string(e.timeUs / 1000) + " ms comes after the state's length";
    } else if (naturalLength(s) <= 0) {
        return "a state needs frames, keys, events or a length";
    }
    // Taken now, because the next line moves the state away.
    const bool showsFrames = !s.frames.empty();
    animator.addState(name, std::move(s));
    if (showsFrames) {
        SceneObject* o = &animator.object();
        // Left to ctx.defer rather than checked at once, as the object's sprite or image may not
        // have been added yet. The name is captured by value to outlive this call.
        ctx.defer([o, name]() -> std::string {
            if (o->get<SpriteRenderer>() || o->get<UIImage>()) return {};
            return "animator: state \"" + name + "\" shows frames, but the object has no sprite or image";
        });
    }
    // The events are in time order now, as the player keeps them.
    Animator* a = &animator;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // Captures the name and index by value and finds the event when it is called, so it holds
        // no reference to this function's locals.
        auto bind = [a, name, i](std::function<void()> call, std::string handler) {
            AnimationEvent& e = a->findState(name)->events[i];
            e.call = std::move(call);
            e.name = std::move(handler);
        };
        if (auto f = readBinding(marks[i].binding, animator.object(), ctx, bind); !f.empty())
            return "events: event " + std::to_string(marks[i].index) + ": " + f;
    }
    return {};
}

// "animator": {"default": "idle", "enabled": true, "states": {"idle": {...}, ...}}
std::string readAnimator(SceneObject& object, const json& settings, LoadContext& ctx) {
    // Added before its settings are read, so the readers below can write straight into it.
    auto* animator = object.add<Animator>();
    auto fault = readKeys(settings, {
        {"default", into(animator->defaultState, ctx)},
        {"enabled", into(animator->enabled, ctx)},
        {"states",
         [&](const json& v) -> std::string {
             if (!v.is_object() || v.empty()) return "expected an object of named states";
             for (auto& [name, state] : v.items())
                 if (auto f = readState(*animator, name, state, ctx); !f.empty()) return "\"" + name + "\": " + f;
             return {};
         }},
    });
    if (!fault.empty()) return fault;
    if (!settings.contains("states")) return "missing key \"states\"";
    // Can be checked only once the states are in.
    if (!animator->defaultState.empty() && !animator->hasState(animator->defaultState))
        return "default: no state \"" + animator->defaultState + "\"";
    return {};
}

}  // namespace

void registerAnimatorComponents(Registry& registry) { registry.addComponent("animator", readAnimator); }

}  // namespace velmora
