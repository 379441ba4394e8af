#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/motion/easing.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace velmora {

class Registry;

// The picture of a payment (scene-file key "coinFly", on an object under a canvas so the items
// fly over the reward card): each kind ("Coin", "Diamond") has a pool of hidden UI images and a
// target bar. A request bursts up to the pool's free items outward from the start point, then
// flies them one after another into the bar, where each is hidden again. The balance itself
// changes elsewhere, at once; this only shows it. One per scene, reached through instance().
class CoinFly : public Behaviour {
public:
    Vec2 itemSize{80, 80};      // canvas pixels
    float burstRadius = 120;    // canvas pixels
    // A paying scene leaves about a second after its claim: every item reaches its bar by then.
    float burstSeconds = 0.2f;
    float flySeconds = 0.45f;
    float staggerSeconds = 0.05f;  // between items leaving the burst,
    float leaveSeconds = 0.25f;    // closer for a large request, so its last item leaves within this
    EasingFunction flyEase = easingByName("InOutQuad");  // lifts off the card at once, lands softly

    // The running scene's effect, or null when the scene has none.
    static CoinFly* instance();

    // Adds a kind with `poolSize` hidden items flying to `target`.
    void addKind(const std::string& name, Sprite sprite, int poolSize, ObjectRef target);
    int freeItems(const std::string& kind) const;
    const std::vector<ObjectRef>* items(const std::string& kind) const;

    // Flies up to `count` free items of `kind` from where `from` is on the screen (a UI or a world
    // object), or from a world position. Returns how many fly; `onArrived` runs once the last of
    // them has arrived (on the next frame when none could fly). An unknown kind shows nothing.
    int fly(const std::string& kind, int count, const SceneObject& from, std::function<void()> onArrived = {});
    int fly(const std::string& kind, int count, Vec3 worldFrom, std::function<void()> onArrived = {});
    // A purchase, the other way: up to `count` free items of `kind` leave the kind's bar and fly to
    // `to` (what the coins bought), where each is hidden again. Returns how many fly.
    int spend(const std::string& kind, int count, SceneObject& to, std::function<void()> onArrived = {});

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    struct Kind {
        Sprite sprite;
        ObjectRef target;
        std::vector<ObjectRef> items;
    };
    struct Request {
        int flying = 0;
        std::function<void()> onArrived;
    };
    struct Flight {
        ObjectRef item;
        ObjectRef target;
        Vec2 from, burstTo, lastTarget;
        std::int64_t waitUs = 0;  // after the burst, before flying
        std::int64_t elapsedUs = 0;
        std::shared_ptr<Request> request;
    };
    struct Slot {
        CoinFly* instance = nullptr;
    };

    // Every item flies to `to`, or to the kind's bar when `to` is empty.
    int launch(const std::string& kind, int count, Vec2 screenFrom, std::function<void()> onArrived, ObjectRef to = {});
    Vec2 targetPoint(Flight& flight) const;
    bool step(Flight& flight, std::int64_t stepUs);  // true once the item has arrived

    const EasingFunction burstEase_ = easingByName(kDefaultEasing);
    std::map<std::string, Kind> kinds_;
    std::vector<Flight> flights_;
    std::vector<std::shared_ptr<Request>> requests_;
};

// Lets scene files carry the effect (key "coinFly").
void registerCoinFlyComponents(Registry& registry);

}  // namespace velmora
