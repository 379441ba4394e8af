/*
 * Plays the game through its engine the way a finger would. Gestures on named objects go through
 * resolve, are checked in strict mode, and become screen points for the pointer; each press, move
 * and release is followed by one frame, so game time passes with the gesture. Lookups and checks
 * that fail add a line to misses_, which failures joins to the engine's own log. A run without a
 * data folder gets a temporary one that lasts as long as its Harness.
 */
#include "harness/harness.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "harness/game.h"
#include "harness/press_check.h"
#include "platform/audio/sound.h"
#include "platform/input/pointer.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "platform/store/run_folder.h"
#include "shell/game_manager.h"

namespace velmora {

namespace {

// The first harness of a process clears away the data folders of killed runs.
std::once_flag staleRunsRemoved;

// The clearing runs once per process, before the first new folder is made; later harnesses only
// make theirs.
std::filesystem::path freshTempDir() {
    std::call_once(staleRunsRemoved, [] { removeStaleRunFolders("run"); });
    return makeRunFolder("run");
}

}  // namespace

Harness::Harness(HarnessOptions options) {
    EngineOptions e;
    e.seed = options.seed;
    e.strict = options.strict;
    e.echoLog = options.echoLog;
    e.width = options.width;
    e.height = options.height;
    e.headless = options.headless;
    // tempDir_ is set only when no data folder was given, and the destructor goes by that: a
    // folder the caller named is never deleted.
    if (options.dataDir.empty()) tempDir_ = freshTempDir();
    e.dataDir = options.dataDir.empty() ? tempDir_ : options.dataDir;
    e.scratchData = options.dataDir.empty();
    if (!options.dataRoot.empty()) useDataRoot(e, options.dataRoot);
    // Comes after useDataRoot, which sets the cache folder too and would otherwise replace the one
    // asked for.
    if (options.artCacheDir) e.artCacheDir = options.artCacheDir;
    engine_ = makeGameEngine(std::move(e));
    // A folder that outlives the run holds a player's balances, which no scene may show as 0.
    if (!options.dataDir.empty()) requireStore(*engine_);
}

Harness::~Harness() {
    // The engine goes first, so that it is no longer using the folder when that is removed. The
    // error code keeps a failed removal from throwing out of the destructor.
    engine_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

// The first frame builds the scene, the second starts its behaviours.
void Harness::openScene(int buildIndex) {
    engine_->loadScene(buildIndex);
    engine_->runFrames(kSceneStartFrames);
}

void Harness::openScene(const std::string& name) {
    engine_->loadScene(name);
    engine_->runFrames(kSceneStartFrames);
}

void Harness::setRecord(const std::string& field, const std::string& value) {
    // An unknown field changes nothing but is noted, so a misspelt name shows up in failures().
    if (RecordText* f = GameManager::Instance().field(field)) *f = value;
    else misses_.push_back("no run-record field \"" + field + "\"");
}

std::optional<std::string> Harness::record(const std::string& field) {
    if (RecordText* f = GameManager::Instance().field(field)) return *f;
    misses_.push_back("no run-record field \"" + field + "\"");
    return std::nullopt;
}

void Harness::setPref(const std::string& key, int value) { engine_->prefs().setInt(key, value); }
void Harness::setPref(const std::string& key, const std::string& value) { engine_->prefs().setText(key, value); }

// The first character and the slash decide how a name is read: "@" means a handler, a "/"
// elsewhere a path, anything else a plain name. A miss returns null and is noted here, so callers
// need only stop.
SceneObject* Harness::resolve(const std::string& name) {
    SceneObject* hit = nullptr;
    if (name.starts_with("@")) {
        const std::string handler = name.substr(1);
        engine_->forEachObject([&](SceneObject& o) {
            // The walk over the objects is not cut short; once there is a hit, the remaining
            // objects are skipped, which keeps the first match.
            if (hit || !o.activeInHierarchy()) return;
            auto calls = [&](const std::vector<std::string>& list) {
                return std::find(list.begin(), list.end(), handler) != list.end();
            };
            if (auto* b = o.get<Button>(); b && calls(b->handlers)) hit = &o;
            else if (auto* t = o.get<Toggle>(); t && calls(t->handlers)) hit = &o;
        });
    } else if (auto slash = name.find('/'); slash != std::string::npos) {
        // A path: from the scene root, the persistent root, or a first object found by name.
        hit = engine_->sceneRoot()->findPath(name);
        if (!hit) hit = engine_->persistentRoot()->findPath(name);
        // For "Canvas/Panel/Next_btn" this finds "Canvas" by name, wherever it sits, and then
        // follows "Panel/Next_btn" from there.
        if (!hit)
            if (SceneObject* first = engine_->find(name.substr(0, slash), nullptr, false))
                hit = first->findPath(name.substr(slash + 1));
    } else {
        hit = engine_->find(name, nullptr, false);
    }
    if (!hit) misses_.push_back("scene \"" + engine_->sceneName() + "\": no object \"" + name + "\"");
    return hit;
}

Vec2 Harness::screenPositionOf(const std::string& name) {
    SceneObject* o = resolve(name);
    return o ? engine_->pointer().screenPositionOf(*o) : Vec2{};
}

void Harness::pressAt(Vec2 screen) {
    engine_->pointer().press(screen);
    engine_->runFrames(1);
}

// Outside strict mode everything passes, so scripts can press what a player could not.
bool Harness::pressable(SceneObject& o) {
    if (!engine_->options().strict) return true;
    const std::string problem = pressProblem(*engine_, o, engine_->pointer().screenPositionOf(o));
    if (!problem.empty()) misses_.push_back("scene \"" + engine_->sceneName() + "\": " + problem);
    return problem.empty();
}

// Looks only at the banner, unlike pressable: a finger already down may pass over or stop on other
// objects.
bool Harness::reachable(SceneObject& o) {
    if (!engine_->options().strict) return true;
    const std::string problem = bannerProblem(*engine_, o, engine_->pointer().screenPositionOf(o));
    if (!problem.empty()) misses_.push_back("scene \"" + engine_->sceneName() + "\": " + problem);
    return problem.empty();
}

bool Harness::tap(const std::string& name) {
    SceneObject* o = resolve(name);
    if (!o || !pressable(*o)) return false;
    tapAt(engine_->pointer().screenPositionOf(*o));
    return true;
}

bool Harness::press(const std::string& name) {
    SceneObject* o = resolve(name);
    if (!o || !pressable(*o)) return false;
    pressAt(engine_->pointer().screenPositionOf(*o));
    return true;
}

void Harness::tapAt(Vec2 screen) {
    pressAt(screen);
    release();
}

void Harness::moveTo(Vec2 to, double seconds) { moveBetween(engine_->pointer().position(), to, seconds); }

void Harness::moveBetween(Vec2 from, Vec2 to, double seconds) {
    // One move per engine step: 0.5 s at a step of 20,000 µs makes 25 moves. The minimum of 1
    // means that a time of 0 still reaches the end, in a single jump.
    const int steps = std::max(1, static_cast<int>(std::llround(seconds / (engine_->stepUs() / 1e6))));
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / steps;
        engine_->pointer().move(from + (to - from) * f);
        engine_->runFrames(1);
    }
}

bool Harness::move(const std::string& name, double seconds) {
    SceneObject* o = resolve(name);
    if (!o || !reachable(*o)) return false;
    moveTo(engine_->pointer().screenPositionOf(*o), seconds);
    return true;
}

void Harness::release() {
    engine_->pointer().release();
    engine_->runFrames(1);
}

bool Harness::drag(const std::string& from, const std::string& to, double seconds) {
    SceneObject* a = resolve(from);
    SceneObject* b = resolve(to);
    // Both ends are checked before the press, so a drag that fails leaves the pointer and the
    // scene as they were.
    if (!a || !b || !pressable(*a) || !reachable(*b)) return false;
    // Both points are taken before the press, which runs a frame in which the objects may move or
    // go away.
    const Vec2 start = engine_->pointer().screenPositionOf(*a);
    const Vec2 end = engine_->pointer().screenPositionOf(*b);
    pressAt(start);
    moveBetween(start, end, seconds);
    release();
    return true;
}

std::vector<Vec2> Harness::rubPath(SceneObject& target) const {
    const ScreenBox box = screenBoxOf(*engine_, target);
    // Ten rows a tenth of the height apart, inside the bounds, walked back and forth.
    std::vector<Vec2> corners;
    const float w = box.max.x - box.min.x, h = box.max.y - box.min.y;
    for (int row = 0; row < 10; ++row) {
        // The half puts each row in the middle of its tenth: in a box from y 0 to 100 the rows lie
        // at 95, 85 and so on down to 5.
        const float y = box.max.y - h * (row + 0.5f) / 10;
        const float left = box.min.x + w * 0.05f, right = box.max.x - w * 0.05f;
        // Even rows run left to right and odd rows back, so each row starts on the side where the
        // last one ended.
        corners.push_back({row % 2 ? right : left, y});
        corners.push_back({row % 2 ? left : right, y});
    }
    return corners;
}

bool Harness::rub(const std::string& tool, const std::string& target, double seconds) {
    SceneObject* t = resolve(tool);
    SceneObject* g = resolve(target);
    if (!t || !g || !pressable(*t) || !reachable(*g)) return false;
    rubOver(engine_->pointer().screenPositionOf(*t), *g, seconds);
    return true;
}

void Harness::rubOver(Vec2 press, SceneObject& target, double seconds) {
    // The path is measured before the press: the press may change the scene and free the target.
    const auto corners = rubPath(target);
    pressAt(press);
    // A finger carries the tool from where it pressed to the zig-zag's start, no faster than a
    // quick swipe, before the rub's time starts.
    const float reach = kFingerSpeed * static_cast<float>(engine_->stepUs() / 1e6);
    const Vec2 start = corners.front() - press;
    // Rounded up so that no move exceeds reach: 150 pixels at 60 a frame take 3 moves of 50. A
    // press right at the start needs none.
    const int approach = static_cast<int>(std::ceil(std::hypot(start.x, start.y) / reach));
    for (int i = 1; i <= approach; ++i) {
        engine_->pointer().move(press + start * (static_cast<float>(i) / approach));
        engine_->runFrames(1);
    }
    // One pointer move a frame along the zig-zag; it is walked once over the whole time, or as far
    // as the finger's speed takes it in a short rub.
    std::vector<float> lengths{0};
    // lengths[i] is the distance along the path from the first corner to corner i, so the last
    // entry is the whole length.
    for (std::size_t i = 1; i < corners.size(); ++i) lengths.push_back(lengths.back() + std::hypot(corners[i].x - corners[i - 1].x, corners[i].y - corners[i - 1].y));
    const int steps = std::max(1, static_cast<int>(std::llround(seconds / (engine_->stepUs() / 1e6))));
    std::size_t seg = 1;
    for (int i = 0; i <= steps; ++i) {
        // The smaller of an even pace and the finger's limit. On a path of 6000 pixels with a
        // reach of 60, 200 steps go 30 pixels each and finish it, while 50 steps would need 120
        // each, so they go 60 and stop at 3000.
        const float along = std::min(lengths.back() * static_cast<float>(i) / steps, reach * static_cast<float>(i));
        while (seg + 1 < corners.size() && lengths[seg] < along) ++seg;
        const float segLen = lengths[seg] - lengths[seg - 1];
        // A segment without length, as in a target with no width, counts as walked to its end,
        // which avoids dividing by zero.
        const float f = segLen > 0 ? (along - lengths[seg - 1]) / segLen : 1.f;
        engine_->pointer().move(corners[seg - 1] + (corners[seg] - corners[seg - 1]) * std::clamp(f, 0.f, 1.f));
        engine_->runFrames(1);
    }
    release();
}

bool Harness::type(const std::string& field, const std::string& text) {
    SceneObject* o = resolve(field);
    if (!o) return false;
    auto* input = o->get<InputField>();
    if (!input) {
        misses_.push_back("\"" + field + "\" is not a text field");
        return false;
    }
    input->type(text);
    // Typing alone does not finish the entry; ending the edit does, and the frame after it lets
    // the game react.
    input->endEdit();
    engine_->runFrames(1);
    return true;
}

// The first drawable found decides, in the order sprite, image, text. An object with none of them,
// such as a plain holder, counts as visible once it is active and its scale is not 0.
bool Harness::visible(SceneObject& o) const {
    if (!o.activeInHierarchy() || o.destroyed()) return false;
    const Vec3 s = o.lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    if (auto* r = o.get<SpriteRenderer>()) return r->enabled && r->color.a() > 0;
    if (auto* i = o.get<UIImage>()) return i->enabled && i->color.a() > 0;
    if (auto* t = o.get<UIText>()) return t->enabled && t->color.a() > 0;
    return true;
}

std::string Harness::spriteOf(SceneObject& o) const {
    if (auto* r = o.get<SpriteRenderer>()) return spriteName(r->sprite);
    if (auto* i = o.get<UIImage>()) return spriteName(i->sprite);
    return "";
}

// The object's own text comes first, then what was typed into it, and last a text among its
// children, which lets a button be read by its label.
std::string Harness::textOf(SceneObject& o) const {
    if (auto* t = o.get<UIText>()) return t->text;
    if (auto* f = o.get<InputField>()) return f->text;
    if (auto* t = o.getInChildren<UIText>()) return t->text;
    return "";
}

// A sound on the object decides alone, even when it also has a particle effect.
bool Harness::playing(SceneObject& o) const {
    if (auto* s = o.get<Sound>()) return s->isPlaying();
    if (auto* p = o.get<ParticleEffect>()) return p->isPlaying();
    return false;
}

std::vector<std::string> Harness::failures() const {
    std::vector<std::string> all = engine_->log().failures();
    all.insert(all.end(), misses_.begin(), misses_.end());
    return all;
}

// Clears both lists that failures() joins; clearing just one would let old failures show up again.
void Harness::clearFailures() {
    engine_->log().clearFailures();
    misses_.clear();
}

}  // namespace velmora
