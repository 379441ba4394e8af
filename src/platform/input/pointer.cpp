/*
 * Routes queued presses, moves and releases to scene objects. dispatch() replays the queue;
 * doPress finds a receiver through the UI or, failing that, the colliders, and keeps a weak
 * reference to it in pressed_, which doMove and doRelease then work on. Handlers may destroy or
 * hide objects, so the target is looked at again after they have run.
 */
#include "platform/input/pointer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {

// A reference whose object has gone, as against one that never named any (a press on nothing).
bool wasSet(const ObjectRef& r) {
    const ObjectRef none;
    // An expired reference still has its control block and so orders differently from an empty
    // one, while lock() gives null for both.
    return r.owner_before(none) || none.owner_before(r);
}

bool takesRays(const SceneObject& o) {
    if (auto* i = o.get<UIImage>(); i && i->raycastTarget && i->enabled) return true;
    if (auto* t = o.get<UIText>(); t && t->raycastTarget && t->enabled) return true;
    // A control takes presses on its whole rect, even while its image (a highlight) is off.
    return o.get<Button>() || o.get<Toggle>() || o.get<InputField>();
}

bool insideRect(const SceneObject& o, Vec2 ui) {
    // A rect scaled to nothing covers nothing (its inverse would map every point to its centre).
    const Vec3 scale = o.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vec2 local = o.inverseTransformPoint(ui);
    // The rect is centred on the local origin and includes its edges: a width of 100 covers -50 to
    // 50.
    return std::abs(local.x) <= o.size.x / 2 && std::abs(local.y) <= o.size.y / 2;
}

// Calls fn on the behaviours that were enabled when the event arrived, and stops once one of them
// destroys the object. A behaviour added by a handler waits for the next event.
template <class Fn>
void eachBehaviour(SceneObject* o, Fn fn) {
    if (!o) return;
    // Keeps the object alive while its handlers run, even if one of them drops the last other
    // reference.
    auto keep = o->shared_from_this();
    // A handler may add components: walk a copy.
    std::vector<Behaviour*> list;
    for (auto& c : o->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled) list.push_back(b);
    for (auto* b : list)
        if (!o->destroyed()) fn(*b);
}

// UI canvases in draw order: scene ones, then persistent ones, each by canvas order.
std::vector<SceneObject*> canvasesInOrder(Engine& e) {
    std::vector<SceneObject*> out;
    e.forEachObject([&](SceneObject& o) {
        if (o.get<Canvas>() && o.activeInHierarchy()) out.push_back(&o);
    });
    // Stable, so canvases of equal order stay in the order the walk found them.
    std::stable_sort(out.begin(), out.end(),
                     [](SceneObject* a, SceneObject* b) { return a->get<Canvas>()->order < b->get<Canvas>()->order; });
    return out;
}

// Walks depth first and overwrites `top` at each hit, so a child wins over its parent and a later
// sibling over an earlier one.
void collectUi(SceneObject& o, Vec2 ui, SceneObject*& top) {
    if (!o.activeSelf() || o.destroyed()) return;
    const bool inside = insideRect(o, ui);
    if (takesRays(o) && inside) top = &o;  // later in the tree draws on top
    if (auto* mask = o.get<RectMask>(); mask && mask->enabled && !inside) return;  // its children are cut off here
    // A nested canvas is left to canvasesInOrder, which ranks it by its own order.
    for (auto& c : o.children())
        if (!c->get<Canvas>()) collectUi(*c, ui, top);
}

}  // namespace

void Pointer::press(Vec2 s) { queue_.push_back({Kind::Press, s}); }
void Pointer::move(Vec2 s) { queue_.push_back({Kind::Move, s}); }
// The point stored here is not used: moves may still be waiting in the queue, so doRelease takes
// position_ as they leave it.
void Pointer::release() { queue_.push_back({Kind::Release, position_}); }

void Pointer::dispatch() {
    // The queue is emptied before the first handler runs, so an event queued by a handler waits
    // for the next dispatch and the list being walked does not change.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& ev : events) {
        switch (ev.kind) {
            case Kind::Press: doPress(ev.at); break;
            case Kind::Move: doMove(ev.at); break;
            case Kind::Release: doRelease(); break;
        }
    }
}

// Handlers get neither a release nor an exit call. A release that arrives later finds down_ false
// and does nothing.
void Pointer::cancel() {
    down_ = false;
    pressed_.reset();
    hovered_.reset();
}

InputField* Pointer::focusedInput() const {
    auto* o = selected();
    // A selected field that is hidden takes no text.
    return o && o->activeInHierarchy() ? o->get<InputField>() : nullptr;
}

SceneObject* Pointer::uiAt(Vec2 screen) const {
    SceneObject* top = nullptr;
    Vec2 ui = Camera::screenToUi(screen);
    for (SceneObject* canvas : canvasesInOrder(engine_)) {
        SceneObject* hit = nullptr;
        collectUi(*canvas, ui, hit);
        // Canvases come in draw order, so a hit in a later one replaces the earlier hit.
        if (hit) top = hit;
    }
    return top;
}

SceneObject* Pointer::colliderAt(Vec2 screen) const {
    Vec2 world = engine_.camera().screenToWorld(screen);
    Vec2 ui = Camera::screenToUi(screen);
    SceneObject* best = nullptr;
    int bestLayer = 0, bestOrder = 0;
    engine_.forEachObject([&](SceneObject& o) {
        auto* c = o.get<BoxCollider>();
        if (!c || !c->enabled || !o.activeInHierarchy()) return;
        // Colliders of UI objects are tested in UI coordinates and the others in world
        // coordinates.
        if (!c->contains(o.ui ? ui : world)) return;
        int layer = 0, order = 0;
        // An object without a sprite counts as layer 0, order 0. The layer decides first: layer 1,
        // order 0 beats layer 0, order 50.
        if (auto* s = o.get<SpriteRenderer>()) {
            layer = s->sortingLayer;
            order = s->order;
        }
        // Later in hierarchy order wins a tie: it is drawn on top.
        if (!best || layer > bestLayer || (layer == bestLayer && order >= bestOrder)) {
            best = &o;
            bestLayer = layer;
            bestOrder = order;
        }
    });
    return best;
}

SceneObject* Pointer::receiverAt(Vec2 screen) const {
    if (SceneObject* ui = uiAt(screen)) return receiverOf(ui);
    return colliderAt(screen);
}

Vec2 Pointer::screenPositionOf(const SceneObject& o) const {
    Vec3 p = o.position();
    if (o.ui) return Camera::uiToScreen(p.xy());
    Vec2 centre = p.xy();
    // A collider may sit away from its object's origin, where a press on the bare position could
    // miss it.
    if (auto* c = o.get<BoxCollider>()) centre = o.transformPoint(c->offset);
    return engine_.camera().worldToScreen(centre);
}

// Climbs from the hit to the nearest object that can react, so a press on a button's label goes to
// the button. The climb ends at the canvas. If nothing reacts, the hit itself is the receiver, and
// it still keeps the press from the world behind it.
SceneObject* Pointer::receiverOf(SceneObject* hit) const {
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (o->get<Button>() || o->get<Toggle>() || o->get<InputField>() || o->get<Behaviour>()) return o;
        if (o->get<Canvas>()) break;
    }
    return hit;
}

void Pointer::hover(SceneObject* receiver, Vec2 at) {
    SceneObject* old = hovered_.lock().get();
    // Moving about within one receiver sends nothing. A hovered object that has gone locks to null
    // and gets no exit call.
    if (old == receiver) return;
    PointerEvent ev{at, Camera::screenToUi(at)};
    eachBehaviour(old, [&](Behaviour& b) { b.onUiExit(ev); });
    hovered_ = refOf(receiver);
    eachBehaviour(receiver, [&](Behaviour& b) { b.onUiEnter(ev); });
}

void Pointer::doPress(Vec2 at) {
    // A second press without a release ends the first one, at the old position_, so its target
    // still gets its release.
    if (down_) doRelease();
    position_ = at;
    down_ = true;
    lastInput_ = engine_.time().now();
    // A press anywhere else ends the editing of the focused text field, as leaving a field does.
    InputField* editing = focusedInput();
    SceneObject* ui = uiAt(at);
    SceneObject* r = ui ? receiverOf(ui) : nullptr;
    // Must come before selected_ changes below: pressing the field already being edited has to
    // leave its edit open.
    if (editing && (!r || r != selected())) editing->endEdit();
    if (r) {
        // The state is set before any handler runs, so handlers that ask the pointer see this
        // press.
        pressedUi_ = true;
        pressed_ = r->ref();
        selected_ = r->ref();
        hover(r, at);
        PointerEvent ev{at, Camera::screenToUi(at)};
        eachBehaviour(r, [&](Behaviour& b) { b.onUiPress(ev); });
        return;
    }
    // A press outside the UI drops the selection, and the keyboard focus with it.
    selected_.reset();
    pressedUi_ = false;
    SceneObject* hit = colliderAt(at);
    pressed_ = refOf(hit);
    if (!hit) return;
    PointerEvent ev{at, hit->ui ? Camera::screenToUi(at) : engine_.camera().screenToWorld(at)};
    eachBehaviour(hit, [&](Behaviour& b) { b.onPress(ev); });
}

void Pointer::doMove(Vec2 at) {
    position_ = at;
    if (!down_) {
        SceneObject* hit = uiAt(at);
        hover(hit ? receiverOf(hit) : nullptr, at);
        return;
    }
    lastInput_ = engine_.time().now();
    SceneObject* p = pressed();
    if (!p || p->destroyed()) {
        // A target that has gone ends the press. A press that began on nothing stays down, with
        // nothing to drag.
        if (wasSet(pressed_)) cancel();
        return;
    }
    if (pressedUi_) {
        SceneObject* hit = uiAt(at);
        hover(hit ? receiverOf(hit) : nullptr, at);
        PointerEvent ev{at, Camera::screenToUi(at)};
        eachBehaviour(p, [&](Behaviour& b) { b.onUiDrag(ev); });
    } else {
        PointerEvent ev{at, p->ui ? Camera::screenToUi(at) : engine_.camera().screenToWorld(at)};
        eachBehaviour(p, [&](Behaviour& b) { b.onDrag(ev); });
    }
}

void Pointer::doRelease() {
    if (!down_) return;
    down_ = false;
    lastInput_ = engine_.time().now();
    SceneObject* p = pressed();
    // Cleared before the handlers run, so pressed() is already null inside them.
    pressed_.reset();
    if (!p || p->destroyed()) return;
    const Vec2 at = position_;
    if (pressedUi_) {
        PointerEvent ev{at, Camera::screenToUi(at)};
        eachBehaviour(p, [&](Behaviour& b) { b.onUiRelease(ev); });
        // Tested after the release handlers, which may have moved or hidden things. A click needs
        // the pointer over the pressed object's own part of the tree.
        SceneObject* hit = uiAt(at);
        bool over = hit && hit->isDescendantOf(p) && p->activeInHierarchy();
        if (!over || p->destroyed()) return;
        if (auto* b = p->get<Button>(); b && b->interactable && b->enabled) b->click();
        else if (auto* t = p->get<Toggle>(); t && t->interactable && t->enabled) t->set(!t->isOn);
        return;
    }
    PointerEvent ev{at, p->ui ? Camera::screenToUi(at) : engine_.camera().screenToWorld(at)};
    eachBehaviour(p, [&](Behaviour& b) { b.onRelease(ev); });
    if (p->destroyed() || !p->activeInHierarchy()) return;
    // Another collider in front at the release point blocks the click.
    if (auto* b = p->get<Button>(); b && b->interactable && b->enabled && colliderAt(at) == p) b->click();
}

}  // namespace velmora
