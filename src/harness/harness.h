#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace velmora {

struct HarnessOptions {
    std::uint32_t seed = 1;
    bool strict = true;         // a lookup miss or a logged fault fails the run
    bool echoLog = false;
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
    std::filesystem::path dataRoot;  // scenes, assets, scenarios; empty: the default data root
    int width = 1920, height = 1080;
    bool headless = true;
    std::optional<std::filesystem::path> artCacheDir;  // pictures drawn from SVG; unset: the per-user cache
};

// Drives the game as a player would: opens scenes, sets the run record and prefs, advances
// time, taps and drags objects by name and reads anything back. Tests and scenario scripts
// both go through it.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    Engine& engine() { return *engine_; }

    // Opens a scene by build index or name and runs the frames that build and start it.
    static constexpr int kSceneStartFrames = 2;
    void openScene(int buildIndex);
    void openScene(const std::string& name);

    // Run record and prefs.
    void setRecord(const std::string& field, const std::string& value);
    std::optional<std::string> record(const std::string& field);
    void setPref(const std::string& key, int value);
    void setPref(const std::string& key, const std::string& value);

    // Time.
    void frames(int n) { engine_->runFrames(n); }
    void wait(double seconds) { engine_->runSeconds(seconds); }

    // The objects a quoted name means: a path "Canvas/Panel/Next_btn" (with "#N" for child N),
    // "@Class.handler" (the first active object whose button calls it), or a plain name
    // (objects in shown views first, then anywhere). Null, and a failure noted, on a miss.
    SceneObject* resolve(const std::string& name);
    Vec2 screenPositionOf(const std::string& name);

    // Pointer. Each returns false (and notes a failure) when an object is missing or, in strict
    // mode, when what it presses is less than half on screen, under the banner or under another
    // pressable object, or when what it drags to, rubs over or moves to lies under the banner.
    bool tap(const std::string& name);
    bool press(const std::string& name);
    bool move(const std::string& name, double seconds);
    void release();
    bool drag(const std::string& from, const std::string& to, double seconds);
    bool rub(const std::string& tool, const std::string& target, double seconds);
    bool type(const std::string& field, const std::string& text);
    // Raw screen points (reference pixels, origin bottom left), whatever lies there.
    void tapAt(Vec2 screen);
    void pressAt(Vec2 screen);
    void moveTo(Vec2 to, double seconds);  // from where the pointer is, one move a frame
    // Presses at `press`, carries the pointer to the target at a finger's speed and zig-zags over
    // its drawn bounds for `seconds`, then releases.
    void rubOver(Vec2 press, SceneObject& target, double seconds);
    static constexpr float kFingerSpeed = 3000;  // reference pixels a second: a quick swipe

    // Reading back.
    bool visible(SceneObject& o) const;  // active, x and y scale not 0, drawn (switched on, alpha above 0)
    std::string spriteOf(SceneObject& o) const;
    std::string textOf(SceneObject& o) const;
    bool playing(SceneObject& o) const;

    // What went wrong so far: strict-mode log failures and missing objects.
    std::vector<std::string> failures() const;
    void clearFailures();

private:
    // Strict mode: notes a failure when a player could not press the object where it is.
    bool pressable(SceneObject& o);
    // Strict mode: notes a failure when a drop target, a rubbed place or the place a finger moves
    // to lies under the banner.
    bool reachable(SceneObject& o);
    void moveBetween(Vec2 from, Vec2 to, double seconds);
    std::vector<Vec2> rubPath(SceneObject& target) const;

    std::filesystem::path tempDir_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> misses_;
};

}  // namespace velmora
