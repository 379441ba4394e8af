#include "shell/kit/drag.h"

#include <algorithm>

#include "platform/scene/components.h"
#include "shell/kit/drawn_bounds.h"

namespace velmora {

namespace {
// The rules the scenes that are open have added, with the object that keeps each alive.
struct DragRules {
    struct Entry {
        ObjectRef owner;
        std::string name;
        DragRule rule;
    };
    std::vector<Entry> entries;
};

bool alive(const ObjectRef& ref) {
    auto o = ref.lock();
    return o && !o->destroyed();
}
}  // namespace

void Drag::addRule(const Behaviour& owner, const std::string& objectName, DragRule rule) {
    auto& rules = owner.engine().single<DragRules>().entries;
    std::erase_if(rules, [](const DragRules::Entry& e) { return !alive(e.owner); });
    rules.push_back({owner.object().ref(), objectName, std::move(rule)});
}

Drag* Drag::addTo(SceneObject& object) {
    if (auto* existing = object.get<Drag>()) return existing;
    return object.add<Drag>();
}

std::optional<DragRule> Drag::rule() const {
    const auto& rules = engine().single<DragRules>().entries;
    auto it = std::find_if(rules.rbegin(), rules.rend(),
                           [&](const DragRules::Entry& e) { return e.name == object().name && alive(e.owner); });
    if (it == rules.rend()) return std::nullopt;
    return it->rule;  // a copy: a rule's own code may add rules while it runs
}

void Drag::onPress(const PointerEvent& ev) {
    if (dropped_) return;
    offset = object().position() - pointerWorld(ev);
    for (auto& f : ActionDownEvent) f();
    pos = object().position();
    if (auto r = rule(); r && r->press) r->press(*this);
}

void Drag::onDrag(const PointerEvent& ev) {
    if (dropped_) return;
    object().setPosition(pointerWorld(ev) + offset);
    for (auto& f : ActionMoveEvent) f();
    const auto r = rule();
    if (!r) return;
    if (r->drag) r->drag(*this);
    if (dropped_ || r->dropTarget.empty()) return;
    SceneObject* target = find(r->dropTarget);
    if (!target) return;
    auto bounds = drawnBounds(*target);
    if (!bounds) {
        engine().log().warn("Drag: drop target \"" + r->dropTarget + "\" has no sprite");
        return;
    }
    if (bounds->strictlyContains(object().position().xy())) drop(*r);
}

void Drag::drop(const DragRule& r) {
    dropped_ = true;
    if (auto* collider = object().get<BoxCollider>()) object().removeComponent(collider);
    object().removeComponent(this);
    if (r.onDrop) r.onDrop(*this);
}

void Drag::onRelease(const PointerEvent&) {
    if (dropped_) return;
    for (auto& f : ActionUpEvent) f();
    object().setPosition(pos);
    if (auto r = rule(); r && r->release) r->release(*this);
}

}  // namespace velmora
