#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/motion/tweens.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace velmora {

// A call a state makes when its time passes a moment (a scene-bound "Class.handler").
struct AnimationEvent {
    std::int64_t timeUs = 0;
    std::string name;  // "Class.handler", for messages and tests
    std::function<void()> call;
};

// One value of a keyframed property at a moment; rotations and alpha use x.
struct AnimationKey {
    std::int64_t timeUs = 0;
    Vec3 value;
};

// A property of the object moved by keys, linearly between them and held before the first and
// after the last. Properties: LocalPosition, Scale, LocalRotation, Alpha.
struct AnimationTrack {
    TweenKind property = TweenKind::LocalPosition;
    std::vector<AnimationKey> keys;  // in time order
};

// A named state: frames shown at `fps` on the object's sprite renderer or UI image, keyframed
// properties, or both, over `lengthUs`, once or looping.
struct AnimationState {
    std::vector<Sprite> frames;
    float fps = 12;
    std::vector<AnimationTrack> tracks;
    std::int64_t lengthUs = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// The animation player (scene-file key "animator"). Runs on game time: a state played during a
// frame starts counting on the next one, as sounds do. Each pass through a state fires its events
// once, in time order; an event at the state's length fires as the pass ends. Switching the
// player (or its object) off freezes it; switching it back on starts the default state over,
// unless code played a state meanwhile (without a default it goes on where it was). It simply
// stops when its object goes away.
class Animator : public Behaviour {
public:
    std::string defaultState;  // played when the player starts; "" waits for play()

    // Replaces a state of that name; its events are kept in time order.
    void addState(const std::string& name, AnimationState state);
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }
    AnimationState* findState(const std::string& name);

    // From its beginning, also when already playing. An unknown name logs a warning.
    void play(const std::string& name);
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    // How far the current pass is, 0 to 1 (1 once a single-pass state has ended).
    float normalizedTime() const;

    void start() override;
    void update() override;

private:
    void advance(std::int64_t stepUs);
    bool fireUpTo(std::int64_t timeUs);  // false when a call played, stopped or destroyed us
    void pose();

    std::map<std::string, AnimationState> states_;
    std::string current_;
    AnimationState* state_ = nullptr;
    std::int64_t timeUs_ = 0;
    std::size_t nextEvent_ = 0;
    bool playing_ = false;
    std::uint64_t plays_ = 0;       // play() calls, so a call made by a handler is noticed
    std::uint64_t playsSeen_ = 0;   // plays_ as the last update left it
    std::uint64_t playFrame_ = 0;   // the frame of the last play()
    std::uint64_t lastUpdate_ = 0;  // the frame of the last update, to notice being switched off
};

}  // namespace velmora
