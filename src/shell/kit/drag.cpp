/*
 * Keeps a list of drag rules in the engine, matched by object name, and runs the matching rule's
 * parts from the shared press, move and release steps. The rule is looked up afresh at each step,
 * so one added in mid-drag counts from the next step on. A drop happens during a movement, not at
 * release.
 */
#include "shell/kit/drag.h"

#include <algorithm>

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
    // Rules of dead owners are cleared only when another is added; until then rule() skips them.
    std::erase_if(rules, [](const DragRules::Entry& e) { return !alive(e.owner); });
    rules.push_back({owner.object().ref(), objectName, std::move(rule)});
}

std::optional<DragRule> Drag::rule() const {
    const auto& rules = engine().single<DragRules>().entries;
    auto it = std::find_if(rules.rbegin(), rules.rend(),
                           [&](const DragRules::Entry& e) { return e.name == object().name && alive(e.owner); });
    if (it == rules.rend()) return std::nullopt;
    return it->rule;  // a copy: a rule's own code may add rules while it runs
}

void Drag::pressed(const PointerEvent&) {
    if (auto r = rule(); r && r->press) r->press(*this);
}

void Drag::moved(const PointerEvent&) {
    const auto r = rule();
    if (!r) return;
    if (r->drag) r->drag(*this);
    // The rule's own drag code may have let go, and then no drop may follow.
    if (letGo() || r->dropTarget.empty()) return;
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
    // Letting go comes first, so a release that follows cannot carry the object back.
    letGoOf(object(), this);
    if (r.onDrop) r.onDrop(*this);
}

void Drag::released(const PointerEvent&) {
    if (auto r = rule(); r && r->release) r->release(*this);
}

}  // namespace velmora
