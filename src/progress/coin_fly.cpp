/*
 * Animates pooled UI items as flights that update() advances every frame. launch() turns each fly
 * or spend call into one Request plus a Flight for every item it takes from the kind's pool. A
 * flight that ends lowers its request's count, and at zero the callback is due. An inactive item
 * is a free one, so showing and hiding items is also how they are taken and given back. The loader
 * at the bottom reads the settings at once but adds the kinds later, when their target bars can be
 * resolved.
 */
#include "progress/coin_fly.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/engine_parts.h"
#include "platform/input/pointer.h"
#include "platform/scene/component_settings.h"
#include "platform/scene/components.h"

namespace velmora {

CoinFly* CoinFly::instance() {
    if (!Engine::hasCurrent()) return nullptr;
    auto* slot = Engine::current().singleIfAny<Slot>();
    return slot ? slot->instance : nullptr;
}

void CoinFly::awake() {
    CoinFly*& slot = engine().single<Slot>().instance;
    // The first effect to wake keeps the slot; a later one only logs a warning and does not
    // replace it.
    if (!slot) slot = this;
    else if (slot != this) engine().log().warn("\"" + object().path() + "\": a second coin-fly effect in the scene");
}

void CoinFly::onDestroy() {
    CoinFly*& slot = engine().single<Slot>().instance;
    // Only the registered effect clears the slot, so destroying a duplicate leaves the first one
    // reachable.
    if (slot == this) slot = nullptr;
}

void CoinFly::addKind(const std::string& name, Sprite sprite, int poolSize, ObjectRef target) {
    // A second call for a known name grows its pool: item numbering continues from the current
    // size, and the kind takes the new sprite and target, while items already made keep their old
    // picture and size.
    Kind& kind = kinds_[name];
    kind.sprite = sprite;
    kind.target = std::move(target);
    for (int i = 0; i < poolSize; ++i) {
        SceneObject* item = object().addChild(name + " " + std::to_string(kind.items.size()));
        item->size = itemSize;
        auto* image = item->add<UIImage>();
        image->sprite = sprite;
        image->raycastTarget = false;  // flying coins never take a tap
        item->setActive(false);
        kind.items.push_back(item->ref());
    }
}

int CoinFly::freeItems(const std::string& kind) const {
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.items.begin(), it->second.items.end(), [](const ObjectRef& r) {
        auto o = r.lock();
        return o && !o->destroyed() && !o->activeSelf();
    }));
}

const std::vector<ObjectRef>* CoinFly::items(const std::string& kind) const {
    auto it = kinds_.find(kind);
    return it == kinds_.end() ? nullptr : &it->second.items;
}

int CoinFly::fly(const std::string& kind, int count, const SceneObject& from, std::function<void()> onArrived) {
    return launch(kind, count, engine().pointer().screenPositionOf(from), std::move(onArrived));
}

int CoinFly::fly(const std::string& kind, int count, Vec3 worldFrom, std::function<void()> onArrived) {
    return launch(kind, count, engine().camera().worldToScreen(worldFrom.xy()), std::move(onArrived));
}

int CoinFly::spend(const std::string& kindName, int count, SceneObject& to, std::function<void()> onArrived) {
    auto it = kinds_.find(kindName);
    auto bar = it == kinds_.end() ? nullptr : it->second.target.lock();
    // Items leave from the bar; without a live bar they burst from the purchase itself and fall
    // back into it.
    const Vec2 from = engine().pointer().screenPositionOf(bar && !bar->destroyed() ? *bar : to);
    return launch(kindName, count, from, std::move(onArrived), to.ref());
}

int CoinFly::launch(const std::string& kindName, int count, Vec2 screenFrom, std::function<void()> onArrived, ObjectRef to) {
    auto request = std::make_shared<Request>();
    request->onArrived = std::move(onArrived);
    // Queued before the kind is looked up, so a request with an unknown kind or no free item still
    // gets its callback from the next update().
    requests_.push_back(request);
    auto it = kinds_.find(kindName);
    if (it == kinds_.end()) {
        // Only the picture is missing: the payment has happened anyway.
        engine().log().info("coin fly: no kind \"" + kindName + "\" in this scene");
        return 0;
    }
    const Vec2 from = Camera::screenToUi(screenFrom);
    const int leaving = std::min(count, freeItems(kindName));
    // Ten items at the default stagger would need 9 * 0.05 = 0.45 s, so the gap shrinks to 0.25 /
    // 9, about 0.028 s. The last one then leaves 0.25 s after the 0.2 s burst and lands at 0.9 s.
    // Up to six items keep the full 0.05 s.
    const float stagger = leaving > 1 ? std::min(staggerSeconds, leaveSeconds / float(leaving - 1)) : 0.f;
    Random& random = engine().random();
    for (const ObjectRef& ref : it->second.items) {
        if (request->flying >= count) break;
        auto item = ref.lock();
        if (!item || item->destroyed() || item->activeSelf()) continue;
        const float angle = random.range(0.f, 360.f) * std::numbers::pi_v<float> / 180.f;
        const float reach = burstRadius * random.range(0.5f, 1.f);
        Flight f;
        f.item = ref;
        f.target = to.expired() ? it->second.target : to;
        f.from = from;
        f.burstTo = from + Vec2{std::cos(angle), std::sin(angle)} * reach;
        // If the target is already gone, the item stays at its burst point and is hidden there
        // when its time is up.
        f.lastTarget = f.burstTo;
        // The count does not include this item yet, so the first waits 0 and the third waits two
        // staggers.
        f.waitUs = Time::toUs(stagger * float(request->flying));
        f.request = request;
        // Placed before it is shown, so it does not appear where its last flight ended.
        item->setPosition({from.x, from.y, 0});
        item->setActive(true);
        flights_.push_back(std::move(f));
        ++request->flying;
    }
    return request->flying;
}

// Remembers the last point seen, so an item whose target is destroyed in mid-flight still has
// somewhere to finish.
Vec2 CoinFly::targetPoint(Flight& flight) const {
    // Read every frame: a bar that slides in is still hit.
    if (auto target = flight.target.lock(); target && !target->destroyed())
        flight.lastTarget = Camera::screenToUi(engine().pointer().screenPositionOf(*target));
    return flight.lastTarget;
}

bool CoinFly::step(Flight& flight, std::int64_t stepUs) {
    auto item = flight.item.lock();
    // A vanished item counts as arrived; otherwise its request would never reach zero and the
    // callback would not run.
    if (!item || item->destroyed()) return true;
    flight.elapsedUs += stepUs;
    const std::int64_t burstUs = Time::toUs(burstSeconds), flyUs = Time::toUs(flySeconds);
    // Negative until both the burst and this item's own wait are over. With the default times, an
    // item that waits 0.1 s hovers from 0.2 s to 0.3 s and lands at 0.75 s.
    const std::int64_t flyingUs = flight.elapsedUs - burstUs - flight.waitUs;
    Vec2 at;
    if (flight.elapsedUs < burstUs) {
        const float p = static_cast<float>(flight.elapsedUs) / static_cast<float>(burstUs);
        at = flight.from + (flight.burstTo - flight.from) * burstEase_(p);
    } else if (flyingUs < 0) {
        at = flight.burstTo;
    } else if (flyingUs < flyUs) {
        const float p = flyEase(static_cast<float>(flyingUs) / static_cast<float>(flyUs));
        at = flight.burstTo + (targetPoint(flight) - flight.burstTo) * p;
    } else {
        const Vec2 target = targetPoint(flight);
        item->setPosition({target.x, target.y, 0});
        item->setActive(false);
        return true;
    }
    item->setPosition({at.x, at.y, 0});
    return false;
}

void CoinFly::update() {
    const std::int64_t stepUs = engine().time().deltaUs();
    for (auto& f : flights_)
        if (step(f, stepUs)) {
            --f.request->flying;
            // An empty item reference marks the flight for removal after the loop, which must not
            // erase from the list it walks.
            f.item.reset();
        }
    std::erase_if(flights_, [](const Flight& f) { return f.item.expired(); });
    // Callbacks last: one may ask for another flight.
    std::vector<std::function<void()>> done;
    std::erase_if(requests_, [&](const std::shared_ptr<Request>& r) {
        if (r->flying > 0) return false;
        // Moved out because the request is dropped here, while its callback runs only after both
        // lists are settled: fly() appends to them.
        if (r->onArrived) done.push_back(std::move(r->onArrived));
        return true;
    });
    for (auto& call : done) call();
}

namespace {

using nlohmann::json;

// "kinds": {"Coin": {"sprite": path, "pool": 10, "target": "Canvas/MainCoinBar"}, ...}
std::string readKinds(CoinFly& fx, const json& kinds, LoadContext& ctx) {
    if (!kinds.is_object() || kinds.empty()) return "expected an object of named kinds";
    for (auto& kind : kinds.items()) {
        const std::string name = kind.key();
        const json& k = kind.value();
        Sprite sprite;
        int pool = 0;
        std::string target;
        auto fault = readKeys(k, {
            {"sprite", into(sprite, ctx)},
            // Every item of a pool is an object of the scene.
            {"pool", count(pool, limits::kCount.from(1))},
            {"target", into(target, ctx)},
        });
        if (fault.empty() && !sprite) fault = "missing key \"sprite\"";
        // A pool that is given is at least 1, so 0 can only mean that the key is absent.
        if (fault.empty() && pool == 0) fault = "missing key \"pool\"";
        if (fault.empty() && target.empty()) fault = "missing key \"target\"";
        if (!fault.empty()) return "\"" + name + "\": " + fault;
        // The bar may come later in the file.
        ctx.defer([&fx, &ctx, name, sprite, pool, target]() -> std::string {
            std::string error;
            SceneObject* bar = ctx.resolve(target, error);
            if (!bar) return "coinFly: kinds: \"" + name + "\": target: " + error;
            fx.addKind(name, sprite, pool, bar->ref());
            return {};
        });
    }
    return {};
}

std::string readCoinFly(SceneObject& object, const json& settings, LoadContext& ctx) {
    if (!object.ui) return "the coin-fly effect belongs under a canvas";
    auto* fx = object.add<CoinFly>();
    auto fault = readKeys(settings, {
        {"kinds", [&](const json& v) { return readKinds(*fx, v, ctx); }},
        {"size", size(fx->itemSize)},
        {"burstRadius", number(fx->burstRadius, limits::kSize)},
        {"burstTime", number(fx->burstSeconds, limits::kSeconds.from(0.001))},
        {"flyTime", number(fx->flySeconds, limits::kSeconds.from(0.001))},
        {"stagger", number(fx->staggerSeconds, limits::kSeconds)},
        {"ease",
         [&](const json& v) -> std::string {
             std::string name;
             if (auto f = readValue(v, name, ctx); !f.empty()) return f;
             fx->flyEase = easingByName(name);
             return fx->flyEase ? "" : "unknown easing \"" + name + "\"";
         }},
    });
    // Tested only after a clean read, so a fault in a key that is present is reported first.
    if (fault.empty() && !settings.contains("kinds")) return "missing key \"kinds\"";
    return fault;
}

}  // namespace

void registerCoinFlyComponents(Registry& registry) { registry.addComponent("coinFly", readCoinFly); }

}  // namespace velmora
