#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/motion/easing.h"
#include "platform/scene/object.h"

namespace velmora {

class Time;

enum class TweenKind { Position, LocalPosition, Scale, Rotation, LocalRotation, Alpha, Fill };

struct TweenSettings {
    ObjectRef target;
    TweenKind kind = TweenKind::LocalPosition;
    Vec3 to;                     // Alpha, Fill and rotations use x
    std::optional<Vec3> from;    // default: the value when the tween begins (after its delay)
    double duration = 1;
    double delay = 0;
    EasingFunction ease = nullptr;  // null: the default curve
    bool yoyo = false;           // endless back-and-forth; never completes
    std::string id;              // for starting and pausing by id
    bool paused = false;         // authored tweens wait for a start by id
    std::function<void()> onComplete;
};

// The everyday tween, started at once: `target`'s `kind` to `to` over `seconds`, after `delay`,
// with the named easing (null: the default curve). Returns its handle; 0 for a null target.
std::uint64_t tweenTo(SceneObject* target, TweenKind kind, Vec3 to, double seconds, const char* ease = nullptr,
                      double delay = 0);

// Runs every tween of the engine. A tween reaches its target through a checked reference and
// ends quietly when the target is gone; tweens added during a frame begin on the next one.
class Tweens {
public:
    explicit Tweens(const Time& time) : time_(time) {}
    std::uint64_t add(TweenSettings settings);
    void play(const std::string& id);     // starts or resumes every tween with this id
    void pause(const std::string& id);
    void restart(const std::string& id);  // back to its start value, then playing
    void kill(const std::string& id);
    void killTarget(const SceneObject* target);
    // The moves code started on `target` (position tweens with no id); authored tweens stay.
    void killMovesOf(const SceneObject* target);
    void killTargetsUnder(const SceneObject* root);  // every tween on `root`'s subtree; not during step()
    bool isPlaying(const std::string& id) const;
    bool exists(const std::string& id) const;
    bool existsUnder(const std::string& id, const SceneObject& root) const;  // on `root` or its subtree
    void step();    // once a frame
    void clear();   // scene change: nothing more runs
    std::size_t count() const { return tweens_.size(); }

    static Vec3 read(SceneObject& o, TweenKind kind);
    static void write(SceneObject& o, TweenKind kind, Vec3 v);

private:
    struct Running {
        std::uint64_t handle = 0;
        TweenSettings settings;
        std::uint64_t addedFrame = 0;
        std::int64_t elapsedUs = 0;   // including the delay
        std::optional<Vec3> start;    // captured when the delay has passed
        bool dead = false;
    };
    const Time& time_;
    std::vector<Running> tweens_;
    std::uint64_t next_ = 1;
};

}  // namespace velmora
