#include "harness/input_recorder.h"

#include <cstdio>
#include <fstream>

#include "harness/press_check.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"

namespace velmora {

namespace {

// The frames `scene N` runs to build and start the scene.
constexpr std::uint64_t kSceneFrames = 2;

// True when a script's quoted `path` finds `o` again, as the harness looks names up.
bool pathFinds(Engine& engine, SceneObject& o, const std::string& path) {
    if (path.find('"') != std::string::npos) return false;
    if (path.find('/') == std::string::npos) return engine.find(path, nullptr, false) == &o;
    SceneObject* hit = engine.sceneRoot()->findPath(path);
    if (!hit) hit = engine.persistentRoot()->findPath(path);
    return hit == &o;
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

InputRecorder::InputRecorder(Engine& engine, std::uint32_t seed, std::string startScene)
    : engine_(engine), seed_(seed), startScene_(std::move(startScene)), startFrame_(engine.frameCount()) {}

void InputRecorder::press(Vec2 screen) {
    down_ = true;
    steps_.push_back({Kind::Press, engine_.frameCount(), screen, {}});
}

void InputRecorder::move(Vec2 screen) {
    if (!down_) return;  // hovering presses nothing
    // Moves within one frame come to one: the last.
    if (!steps_.empty() && steps_.back().kind == Kind::Move && steps_.back().frame == engine_.frameCount())
        steps_.back().at = screen;
    else steps_.push_back({Kind::Move, engine_.frameCount(), screen, {}});
}

void InputRecorder::release() {
    if (!down_) return;
    down_ = false;
    steps_.push_back({Kind::Release, engine_.frameCount(), {}, {}});
}

void InputRecorder::frameDone() {
    // The press queued before this frame has been dispatched: name what it pressed, when a
    // press at that object's point would press it again.
    for (auto it = steps_.rbegin(); it != steps_.rend() && it->frame + 1 == engine_.frameCount(); ++it) {
        if (it->kind != Kind::Press) continue;
        SceneObject* o = engine_.pointer().pressed();
        if (!o) break;
        const std::string path = o->path();
        if (pathFinds(engine_, *o, path) && pressProblem(engine_, *o, engine_.pointer().screenPositionOf(*o)).empty())
            it->path = path;
        break;
    }
}

std::string InputRecorder::script() const {
    std::string out = "# Recorded in the window with --record; replay with --script.\n";
    const bool byIndex = !startScene_.empty() && startScene_.find_first_not_of("0123456789") == std::string::npos;
    out += "seed " + std::to_string(seed_) + "\nscene " + (byIndex ? startScene_ : "\"" + startScene_ + "\"") + "\n";
    // Each verb runs the one frame that dispatches its event.
    std::uint64_t at = startFrame_ + kSceneFrames;
    for (const Step& s : steps_) {
        if (s.frame > at) out += "frames " + std::to_string(s.frame - at) + "\n";
        at = std::max(at, s.frame) + 1;
        switch (s.kind) {
            case Kind::Press:
                out += s.path.empty() ? "press at " + number(s.at.x) + " " + number(s.at.y) + "\n"
                                      : "press \"" + s.path + "\"\n";
                break;
            case Kind::Move: out += "move to " + number(s.at.x) + " " + number(s.at.y) + " in 0\n"; break;
            case Kind::Release: out += "release\n"; break;
        }
    }
    if (engine_.frameCount() > at) out += "frames " + std::to_string(engine_.frameCount() - at) + "\n";
    out += "expect scene " + std::to_string(engine_.sceneIndex()) + "\n";
    return out;
}

bool InputRecorder::save(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << script();
    return static_cast<bool>(out.flush());
}

}  // namespace velmora
