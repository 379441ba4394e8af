#pragma once
#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/motion/routines.h"
#include "platform/motion/time.h"
#include "platform/motion/tweens.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_table.h"

namespace velmora {

class Audio;
class Fonts;
class Resources;
class PrefsStore;
class Renderer;
class AdNetwork;
class Pointer;
class Behaviour;

// How a scene looks where its file says nothing: its backdrop's gradient and its texts' colour.
// The game brings its own palette; the engine's is plain.
struct SceneLook {
    Color backgroundTop = Color::white(), backgroundBottom = Color::white();
    Color text{0, 0, 0, 1};
};

struct EngineOptions {
    bool headless = true;
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;          // prefs, photo and save file
    bool scratchData = false;               // dataDir is thrown away after the run
    std::filesystem::path scenesDir;        // scene files and scenes.json
    std::filesystem::path assetsDir;        // our own art and sounds
    std::optional<std::filesystem::path> emojiDir;        // the 256 px emoji set
    std::optional<std::filesystem::path> vectorEmojiDir;  // its vector edition, one SVG a picture
    std::optional<std::filesystem::path> artCacheDir;     // pictures drawn from SVG
    int width = 1920, height = 1080;        // the picture's size
    double stepSeconds = 1.0 / 60.0;        // the fixed step of headless runs
    bool strict = false;                    // lookup misses and faults fail the run
    bool echoLog = true;
    SceneLook look;
};

// The camera and the reference screen: 1920×1080 pixels, origin bottom left; the world's
// orthographic camera shows 5 units above and below its centre at 100 px a unit.
struct Camera {
    Vec2 position{0, 0};
    float halfHeight = 5;
    Color backgroundTop = Color::white(), backgroundBottom = Color::white();
    static constexpr float kWidth = 1920, kHeight = 1080;
    float pixelsPerUnit() const { return kHeight / (2 * halfHeight); }
    Vec2 worldToScreen(Vec2 w) const {
        return {(w.x - position.x) * pixelsPerUnit() + kWidth / 2, (w.y - position.y) * pixelsPerUnit() + kHeight / 2};
    }
    Vec2 screenToWorld(Vec2 s) const {
        return {(s.x - kWidth / 2) / pixelsPerUnit() + position.x, (s.y - kHeight / 2) / pixelsPerUnit() + position.y};
    }
    static Vec2 uiToScreen(Vec2 ui) { return {ui.x + kWidth / 2, ui.y + kHeight / 2}; }
    static Vec2 screenToUi(Vec2 s) { return {s.x - kWidth / 2, s.y - kHeight / 2}; }
};

// Everything a running game needs: scenes and objects, time, chance, pointer, tweens,
// routines, sound, prefs, art, the picture and the simulated ad network. One per process;
// tests make a fresh one each.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running (the game's single instances live in it).
    static Engine& current();
    static bool hasCurrent();

    const EngineOptions& options() const { return options_; }
    Log& log() { return log_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    Tweens& tweens() { return tweens_; }
    Routines& routines() { return routines_; }
    Registry& registry() { return registry_; }
    SceneTable& sceneTable() { return table_; }
    Camera& camera() { return camera_; }
    // The camera every scene starts with, before its file sets its own.
    Camera startCamera() const {
        Camera c;
        c.backgroundTop = options_.look.backgroundTop;
        c.backgroundBottom = options_.look.backgroundBottom;
        return c;
    }
    PrefsStore& prefs();
    Fonts& fonts();
    Resources& resources();
    Audio& audio();
    Renderer& renderer();
    bool hasRenderer() const { return renderer_ != nullptr; }  // a picture has been asked for
    AdNetwork& ads();
    Pointer& pointer();

    // Per-engine single instances, created on first use.
    template <class T>
    T& single() {
        auto& slot = singles_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }
    template <class T>
    T* singleIfAny() {
        auto it = singles_.find(std::type_index(typeid(T)));
        return it == singles_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void resetSingle(std::type_index type) { singles_.erase(type); }

    // Scenes.
    void loadScene(int buildIndex, bool async = false);
    void loadScene(const std::string& name, bool async = false);
    bool sceneChangePending() const { return pending_.has_value(); }
    int sceneIndex() const { return current_ ? current_->index : -1; }
    const std::string& sceneName() const;
    // Why the current scene could not be built from its file (logged as it happened); "" when it was.
    const std::string& sceneFault() const { return sceneFault_; }
    SceneObject* sceneRoot() { return sceneRoot_.get(); }
    SceneObject* persistentRoot() { return persistentRoot_.get(); }
    void keepAcrossScenes(SceneObject& object);  // moves it under the persistent root
    // Loads a scene piece (scenes/common/*.json) under `parent`; false (and logged) on a fault.
    bool loadPiece(const std::string& pieceFile, SceneObject& parent);
    // Loads the boot piece into the persistent root once.
    void ensureBoot();
    // Called when a scene has been entered (autoplay shots, tests).
    std::function<void(int index, const std::string& name)> onSceneEntered;

    // Objects.
    SceneObject* create(const std::string& name, SceneObject* parent = nullptr);  // parent null: the scene root
    // Find by exact name: (1) `from`'s subtree, (2) objects whose ancestors are all active,
    // (3) everywhere. A miss logs one warning and returns null.
    SceneObject* find(const std::string& name, const SceneObject* from = nullptr, bool warn = true);
    // Every object, scene first, then persistent ones, in hierarchy order.
    void forEachObject(const std::function<void(SceneObject&)>& fn);
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        forEachObject([&](SceneObject& o) {
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
        return out;
    }

    // The frame loop.
    void frame();
    void runFrames(int n);
    void runSeconds(double seconds);
    std::uint64_t frameCount() const { return time_.frame(); }
    void setStep(double seconds) { stepUs_ = Time::toUs(seconds); }
    // The real length of this frame, which goes on while game time is paused.
    std::int64_t stepUs() const { return stepUs_; }
    // Frames whose game time stands still (an ad on screen).
    void setTimePaused(bool on) { time_.setPaused(on); }

    // Called by objects and components.
    std::uint64_t nextObjectId() { return nextId_++; }
    void componentAdded(Component& component);
    void destroyLater(SceneObject& object);
    void removeLater(SceneObject& object, Component* component);
    // While a scene file loads, new behaviours wake only once every field is read.
    void beginLoad() { ++loading_; }
    void endLoad(bool wakeThem = true);
    // Per-frame hooks of engine parts that need one (animation players, particles).
    void addFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }

private:
    struct Pending {
        const SceneEntry* entry;
        int frameEndsLeft;  // 1: at the end of the coming (or running) frame; 2: one frame later
    };
    void requestScene(const SceneEntry* entry, const std::string& what, bool async);
    void applySceneChange();
    void buildScene(const SceneEntry& entry);
    void startNewBehaviours();
    void updateBehaviours();
    void flushDestroyed();
    void forget(Behaviour* b);
    void wake(Behaviour* b);

    EngineOptions options_;
    Log log_;
    Time time_;
    Random random_;
    Tweens tweens_;
    Routines routines_;
    Registry registry_;
    SceneTable table_;
    Camera camera_;
    std::string sceneFault_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<Pointer> pointer_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> singles_;

    std::shared_ptr<SceneObject> sceneRoot_;
    std::shared_ptr<SceneObject> persistentRoot_;
    const SceneEntry* current_ = nullptr;
    std::optional<Pending> pending_;
    bool booted_ = false;

    std::vector<Behaviour*> behaviours_;   // in creation order
    std::vector<Behaviour*> unstarted_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<std::pair<SceneObject*, Component*>> removeQueue_;
    std::vector<std::function<void()>> frameHooks_;
    std::vector<Behaviour*> toWake_;
    int loading_ = 0;
    std::int64_t stepUs_;
    std::uint64_t nextId_ = 1;
};

}  // namespace velmora
