/*
 * Runs the game: it owns the object trees, moves time forward in fixed steps and swaps scenes.
 * Each frame passes input, behaviours, routines, tweens and hooks in a set order, and only then
 * carries out queued destruction and a due scene change. Objects and components report to the
 * engine as they are added or destroyed, and those reports fill the lists that the frame loop
 * works through. Because user callbacks can add, destroy or request things at nearly any point,
 * the lists are copied, moved out or walked by index, and pointers are checked again before use.
 */
#include "platform/core/engine.h"

#include <cstdlib>

#include "platform/ads/ad_network.h"
#include "platform/art/resources.h"
#include "platform/audio/audio.h"
#include "platform/core/engine_parts.h"
#include "platform/input/pointer.h"
#include "platform/render/fonts.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/component_readers.h"
#include "platform/scene/components.h"
#include "platform/scene/scene_loader.h"
#include "platform/store/prefs_store.h"

namespace velmora {

namespace {
// The engine whose frame loop is running: the game's single instances belong to it.
thread_local Engine* gCurrent = nullptr;
// Paths relative to scenesDir. Both pieces are optional: their existence is tested before loading.
constexpr const char* kBootPiece = "common/boot.json";
constexpr const char* kPlaceholderPiece = "common/placeholder.json";
}  // namespace

// The pointer is per thread, so a call from a thread that has no engine aborts as well.
Engine& Engine::current() {
    if (!gCurrent) std::abort();  // game code runs only inside an engine
    return *gCurrent;
}
bool Engine::hasCurrent() { return gCurrent != nullptr; }

// Members are initialised in the order the class declares them. options_ must stay ahead of
// random_ and stepUs_, which read it because the parameter has been moved from, and time_ ahead of
// tweens_ and routines_.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      tweens_(time_),
      routines_(time_),
      stepUs_(Time::toUs(options_.stepSeconds)) {
    // Set before anything else is built, so code reached from this constructor can already call
    // current().
    gCurrent = this;
    camera_ = startCamera();
    log_.setEcho(options_.echoLog);
    log_.setStrict(options_.strict);
    registerBuiltInComponents(registry_);
    registerSoundComponents(registry_);
    registerParticleComponents(registry_);
    registerAnimatorComponents(registry_);
    if (options_.dataDir.empty()) options_.dataDir = std::filesystem::temp_directory_path() / "velmora-data";
    std::error_code ec;
    // The error_code overload reports a failed creation through ec instead of throwing.
    std::filesystem::create_directories(options_.dataDir, ec);
    // The roots need shared ownership from the start, since flushDestroyed calls shared_from_this
    // on queued objects.
    sceneRoot_ = std::make_shared<SceneObject>(*this, "(scene)");
    persistentRoot_ = std::make_shared<SceneObject>(*this, "(persistent)");
    pointer_ = std::make_unique<Pointer>(*this);
    if (!options_.scenesDir.empty() && std::filesystem::exists(options_.scenesDir / "scenes.json"))
        table_.load(options_.scenesDir / "scenes.json", log_);
}

// Routines and tweens stop first so that neither acts on dying objects. The flush then delivers
// onDestroy while the single instances, audio and renderer are still there; these go only
// afterwards.
Engine::~Engine() {
    routines_.stopEverything();
    tweens_.clear();
    // Behaviours hear onDestroy while the engine still stands.
    if (sceneRoot_) sceneRoot_->destroy();
    if (persistentRoot_) persistentRoot_->destroy();
    flushDestroyed();
    singles_.clear();
    sceneRoot_.reset();
    persistentRoot_.reset();
    ads_.reset();
    renderer_.reset();
    audio_.reset();
    // Another engine may have become current since; its pointer is left alone.
    if (gCurrent == this) gCurrent = nullptr;
}

// Created on first use, like the parts below. A scene change checks prefs_ directly, so it does
// not open a store just to checkpoint it.
PrefsStore& Engine::prefs() {
    if (!prefs_)
        prefs_ = std::make_unique<PrefsStore>(
            options_.dataDir / "prefs.sqlite", log_,
            options_.scratchData ? PrefsStore::Survives::ProcessKill : PrefsStore::Survives::PowerCut);
    return *prefs_;
}
Fonts& Engine::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>(log_);
    return *fonts_;
}
Resources& Engine::resources() {
    if (!resources_)
        resources_ = std::make_unique<Resources>(
            ArtFolders{options_.assetsDir, options_.emojiDir, options_.vectorEmojiDir, options_.artCacheDir}, fonts(), log_);
    return *resources_;
}
Audio& Engine::audio() {
    if (!audio_) audio_ = std::make_unique<Audio>(*this, !options_.headless, options_.assetsDir / "sounds");
    return *audio_;
}
Renderer& Engine::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(*this, !options_.headless, options_.width, options_.height);
    return *renderer_;
}
AdNetwork& Engine::ads() {
    if (!ads_) ads_ = std::make_unique<AdNetwork>(*this);
    return *ads_;
}
Pointer& Engine::pointer() { return *pointer_; }

// ---- scenes -------------------------------------------------------------------------------

const std::string& Engine::sceneName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    if (!current_) return none;
    return current_->name.empty() ? current_->title : current_->name;
}

void Engine::loadScene(int buildIndex, bool async) {
    requestScene(table_.byIndex(buildIndex), "build index " + std::to_string(buildIndex), async);
}

void Engine::loadScene(const std::string& name, bool async) { requestScene(table_.byName(name), "\"" + name + "\"", async); }

// Only records the request; frame() carries it out. An unknown scene is logged and leaves an
// earlier request standing.
void Engine::requestScene(const SceneEntry* entry, const std::string& what, bool async) {
    if (!entry) {
        log_.error("no scene " + what + " in the build");
        return;
    }
    // The last request of a frame wins, as when a handler opens two scenes in a row.
    pending_ = Pending{entry, async ? 2 : 1};
}

// Ownership passes from detach to adopt, so the object is not freed in between. Under the
// persistent root it escapes the destruction and the routine stop in applySceneChange.
void Engine::keepAcrossScenes(SceneObject& object) {
    if (object.isDescendantOf(persistentRoot_.get())) return;
    persistentRoot_->adopt(object.detach());
}

bool Engine::loadPiece(const std::string& pieceFile, SceneObject& parent) {
    SceneLoader loader(*this, options_.scenesDir);
    auto err = loader.load(pieceFile, parent);
    if (!err.empty()) {
        log_.error(err);
        return false;
    }
    return true;
}

void Engine::ensureBoot() {
    if (booted_) return;
    // Set before loading, so a nested call returns at once and a failed boot piece is not tried
    // again.
    booted_ = true;
    if (!options_.scenesDir.empty() && std::filesystem::exists(options_.scenesDir / kBootPiece))
        loadPiece(kBootPiece, *persistentRoot_);
}

void Engine::applySceneChange() {
    // The request is cleared before any callback can run. A loadScene made from onDestroy, awake
    // or onSceneEntered is therefore kept as a new request for a later frame end.
    const SceneEntry* entry = pending_->entry;
    pending_.reset();
    pointer_->cancel();
    // The old scene's tweens and routines end without running anything more.
    for (Behaviour* b : behaviours_)
        if (b && !b->object().isDescendantOf(persistentRoot_.get())) routines_.stopAll(b);
    tweens_.killTargetsUnder(sceneRoot_.get());
    // The old tree hears onDestroy before the new root exists, and the boot piece is loaded before
    // the scene, so its objects are there when the scene's behaviours wake.
    sceneRoot_->destroy();
    flushDestroyed();
    sceneRoot_ = std::make_shared<SceneObject>(*this, "(scene)");
    if (prefs_) prefs_->checkpoint();
    ensureBoot();
    buildScene(*entry);
    // After the build, so art both scenes show is kept, not decoded again.
    resources().sceneChanged();
}

void Engine::buildScene(const SceneEntry& entry) {
    // Set before loading, so warnings logged during the build carry the new scene's name.
    current_ = &entry;
    camera_ = startCamera();
    sceneFault_.clear();
    if (!entry.placeholder && !entry.file.empty()) {
        SceneLoader loader(*this, options_.scenesDir);
        sceneFault_ = loader.load(entry.file, *sceneRoot_);
        if (!sceneFault_.empty()) log_.error(sceneFault_);
    } else {
        // A scene nobody has built yet: its title, so routing can be followed end to end.
        SceneObject* canvas = create("Canvas");
        canvas->ui = true;
        canvas->size = {Camera::kWidth, Camera::kHeight};
        canvas->add<Canvas>();
        SceneObject* title = canvas->addChild("Title");
        title->size = {1600, 200};
        title->localPosition = {0, 60, 0};
        auto* t = title->add<UIText>();
        t->color = options_.look.text;
        t->text = entry.title;
        t->title = true;
        t->fontSize = 110;
        SceneObject* note = canvas->addChild("Placeholder");
        note->size = {1600, 100};
        note->localPosition = {0, -80, 0};
        auto* n = note->add<UIText>();
        n->color = options_.look.text;
        n->text = "This scene is not built yet.";
        // What the game puts in every such scene (a way back), when it has a piece for it.
        if (!options_.scenesDir.empty() && std::filesystem::exists(options_.scenesDir / kPlaceholderPiece))
            loadPiece(kPlaceholderPiece, *canvas);
    }
    log_.info("scene " + std::to_string(entry.index) + " " + sceneName());
    // Runs after a failed load too; sceneFault() tells the two apart.
    if (onSceneEntered) onSceneEntered(entry.index, sceneName());
}

// ---- objects ------------------------------------------------------------------------------

SceneObject* Engine::create(const std::string& name, SceneObject* parent) {
    return (parent ? parent : sceneRoot_.get())->addChild(name);
}

// The roots themselves are not passed to fn, and a destroyed object hides its whole subtree.
// childCount is read again at each step, so fn may add children.
void Engine::forEachObject(const std::function<void(SceneObject&)>& fn) {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            SceneObject* c = o.child(i);
            if (c->destroyed()) continue;
            fn(*c);
            walk(*c);
        }
    };
    walk(*sceneRoot_);
    walk(*persistentRoot_);
}

SceneObject* Engine::find(const std::string& name, const SceneObject* from, bool warn) {
    if (from)
        if (auto* hit = const_cast<SceneObject*>(from)->findInSubtree(name)) return hit;
    // Objects in shown views: every ancestor active (the object itself may be hidden).
    SceneObject* hit = nullptr;
    // Depth first, with the name tested before activeSelf: a hidden object can match, but its
    // children cannot. If a hidden and a shown view both hold "Title", the shown one is found,
    // whichever comes first.
    std::function<void(SceneObject&)> shown = [&](SceneObject& o) {
        for (auto& c : o.children()) {
            if (hit) return;
            if (c->destroyed()) continue;
            if (c->name == name) {
                hit = c.get();
                return;
            }
            if (c->activeSelf()) shown(*c);
        }
    };
    shown(*sceneRoot_);
    if (!hit) shown(*persistentRoot_);
    if (hit) return hit;
    if ((hit = sceneRoot_->findInSubtree(name)) || (hit = persistentRoot_->findInSubtree(name))) return hit;
    if (warn) log_.warn("scene \"" + sceneName() + "\": no object named \"" + name + "\"");
    return nullptr;
}

// Outside a load, awake() runs before this returns, so it cannot see fields the caller sets
// afterwards. During a load the behaviour waits in toWake_ for endLoad.
void Engine::componentAdded(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    // A behaviour added in code goes by its registered name too, so bindings by name find it.
    if (b->className_.empty())
        if (const std::string* name = registry_.nameOf(std::type_index(typeid(*b)))) b->className_ = *name;
    behaviours_.push_back(b);
    unstarted_.push_back(b);
    if (loading_ > 0) toWake_.push_back(b);
    else wake(b);
}

// Loads can nest, and only the outermost end wakes anything: 2 to 1 returns, 1 to 0 goes on. The
// list is moved out first because awake() may start another load. Each pointer is looked up in
// behaviours_ before it is dereferenced, as an earlier awake() may have removed it.
void Engine::endLoad(bool wakeThem) {
    if (--loading_ > 0) return;
    auto list = std::move(toWake_);
    toWake_.clear();
    if (!wakeThem) return;
    for (Behaviour* b : list)
        if (std::find(behaviours_.begin(), behaviours_.end(), b) != behaviours_.end() && !b->object().destroyed())
            wake(b);
}

void Engine::wake(Behaviour* b) {
    b->awake_ = true;
    b->awake();
}

void Engine::destroyLater(SceneObject& object) { destroyQueue_.push_back(&object); }

void Engine::removeLater(SceneObject& object, Component* component) { removeQueue_.emplace_back(&object, component); }

// The slot is set to null rather than erased, so the other entries keep their positions until
// flushDestroyed compacts the list.
void Engine::forget(Behaviour* b) {
    routines_.stopAll(b);
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    std::erase(unstarted_, b);
    std::erase(toWake_, b);
}

// Repeats until both queues are empty, because onDestroy may queue more. Moving each queue out
// first lets those additions go into a fresh one.
void Engine::flushDestroyed() {
    while (!destroyQueue_.empty() || !removeQueue_.empty()) {
        auto removals = std::move(removeQueue_);
        removeQueue_.clear();
        for (auto& [o, c] : removals) {
            auto& list = o->components_;
            auto it = std::find_if(list.begin(), list.end(), [c = c](auto& p) { return p.get() == c; });
            // Already gone, as when the same removal was asked for twice.
            if (it == list.end()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (b->awake_) b->onDestroy();
                forget(b);
            }
            // Searched again because onDestroy may have changed the list and made the earlier
            // iterator invalid.
            o->components_.erase(std::find_if(list.begin(), list.end(), [c = c](auto& p) { return p.get() == c; }));
        }
        auto doomed = std::move(destroyQueue_);
        destroyQueue_.clear();
        // Keep every doomed object alive until all have heard of it.
        std::vector<std::shared_ptr<SceneObject>> hold;
        for (SceneObject* o : doomed) hold.push_back(o->shared_from_this());
        for (SceneObject* o : doomed)
            for (auto& c : o->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                    // A behaviour of a load that was rolled back never woke: it hears nothing.
                    if (b->awake_) b->onDestroy();
                    forget(b);
                }
        // Only the top of a destroyed subtree is detached. For a destroyed panel with two
        // destroyed buttons, the panel leaves its parent and the buttons stay attached to the
        // panel.
        for (SceneObject* o : doomed)
            if (o->parent() && !o->parent()->destroyed()) o->detach();
    }
    std::erase(behaviours_, nullptr);
}

// ---- frame loop ---------------------------------------------------------------------------

void Engine::startNewBehaviours() {
    // Works on a copy, so behaviours added by a start() wait for the next frame.
    auto list = unstarted_;
    for (Behaviour* b : list) {
        if (std::find(unstarted_.begin(), unstarted_.end(), b) == unstarted_.end()) continue;
        // Hidden or disabled behaviours stay in unstarted_ and are tried each frame, so start()
        // comes in the first frame that finds them active and enabled.
        if (b->object().destroyed() || !b->enabled || !b->object().activeInHierarchy()) continue;
        std::erase(unstarted_, b);
        b->started_ = true;
        b->start();
    }
}

void Engine::updateBehaviours() {
    // The count is fixed up front, so behaviours added by an update() are left for the next frame;
    // indexing stays valid if the vector grows.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enabled || b->object().destroyed() || !b->object().activeInHierarchy()) continue;
        b->update();
    }
}

// Time moves first, so everything in the frame sees the same new time. A behaviour started here
// also gets its first update in this frame.
void Engine::frame() {
    gCurrent = this;
    time_.advance(stepUs_);
    if (ads_) ads_->frame();
    pointer_->dispatch();
    startNewBehaviours();
    updateBehaviours();
    routines_.resumeDue();
    tweens_.step();
    for (auto& hook : frameHooks_) hook();
    flushDestroyed();
    // A request made during frame 10 counts 1 to 0 at the end of that frame; an async one goes 2
    // to 1 there and changes the scene at the end of frame 11.
    if (pending_ && --pending_->frameEndsLeft == 0) applySceneChange();
}

void Engine::runFrames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Engine::runSeconds(double seconds) {
    // Rounds up to whole frames: 1 s with a step of 300,000 µs gives 1,299,999 / 300,000 = 4
    // frames. The step must be above zero.
    const std::int64_t frames = (Time::toUs(seconds) + stepUs_ - 1) / stepUs_;
    runFrames(static_cast<int>(frames));
}

// ---- behaviours ---------------------------------------------------------------------------

void Behaviour::startRoutine(Routine routine) { engine().routines().start(this, std::move(routine)); }
void Behaviour::stopAllRoutines() { engine().routines().stopAll(this); }
// Both searches begin in the behaviour's own subtree, so a match there wins over one elsewhere;
// findQuiet differs only in logging no warning.
SceneObject* Behaviour::find(const std::string& name) const { return engine().find(name, &object(), true); }
SceneObject* Behaviour::findQuiet(const std::string& name) const { return engine().find(name, &object(), false); }

}  // namespace velmora
