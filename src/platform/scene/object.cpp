/*
 * Keeps the scene tree: who owns whom, lookups by name or path, and conversion between local and
 * world placement. A parent owns its children through shared pointers while a child points back
 * with a raw one, so addChild, adopt and detach change both sides together. World values are not
 * stored: they are worked out along the parent chain on every call, and the setters turn them back
 * into local ones. Destroying marks a subtree and leaves the rest to the engine.
 */
#include "platform/scene/object.h"

#include <numbers>

#include "platform/core/engine.h"

namespace velmora {

namespace {
Vec2 rotate(Vec2 p, float degrees) {
    if (degrees == 0) return p;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
}  // namespace

// Valid only once attach has set the owner, which is null until then.
Engine& Component::engine() const { return owner_->engine(); }

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), id_(engine.nextObjectId()) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    // One inactive or destroyed ancestor is enough to make the whole branch inactive.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void SceneObject::setActive(bool on) { active_ = on; }

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::addChild(std::string childName) {
    auto c = std::make_shared<SceneObject>(*engine_, std::move(childName));
    c->ui = ui;
    c->parent_ = this;
    children_.push_back(c);
    return c.get();
}

// Local placement is kept, so the child's world place follows the new parent. Unlike addChild,
// this leaves the child's `ui` flag as it was.
void SceneObject::adopt(std::shared_ptr<SceneObject> c) {
    if (!c || isDescendantOf(c.get())) return;  // an object never goes under itself
    if (c->parent_) c->detach();
    c->parent_ = this;
    children_.push_back(std::move(c));
}

std::shared_ptr<SceneObject> SceneObject::detach() {
    // Taken before the erase below, which may drop the last other owner and free this object in
    // mid-call. The object must already be held by a shared pointer.
    auto self = shared_from_this();
    if (parent_) {
        auto& siblings = parent_->children_;
        std::erase_if(siblings, [this](const auto& p) { return p.get() == this; });
        parent_ = nullptr;
    }
    return self;
}

// Depth first, the object itself before its children, so the first match in child order wins.
SceneObject* SceneObject::findInSubtree(const std::string& exactName) {
    if (name == exactName && !destroyed_) return this;
    for (auto& c : children_)
        if (auto* hit = c->findInSubtree(exactName)) return hit;
    return nullptr;
}

// Goes down one level per part: "Panel/#2" is the child named Panel, then its child at index 2. A
// part that matches nothing ends the walk with null.
SceneObject* SceneObject::findPath(const std::string& path) {
    SceneObject* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        SceneObject* next = nullptr;
        if (part.size() > 1 && part[0] == '#') {
            char* end = nullptr;
            long n = std::strtol(part.c_str() + 1, &end, 10);
            // The whole rest of the part must be a number, so "#2x" is a miss. The index counts
            // destroyed children too, unlike the search by name.
            if (end && *end == '\0' && n >= 0) next = at->child(static_cast<std::size_t>(n));
        } else {
            for (auto& c : at->children_)
                if (c->name == part && !c->destroyed_) { next = c.get(); break; }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

std::string SceneObject::path() const {
    // With root Main over Panel over Button, the button's path is "Panel/Button", which findPath
    // resolves when called on Main.
    if (!parent_ || !parent_->parent_) return name;  // scene roots are not part of a path
    return parent_->path() + "/" + name;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool SceneObject::isDescendantOf(const SceneObject* other) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

Vec2 SceneObject::transformPoint(Vec2 local) const {
    // Scale, then rotation, then position, then the parent: with scale 2, 90 degrees and position
    // (5, 0), the point (1, 0) becomes (2, 0), (0, 2) and (5, 2).
    Vec2 p = rotate({local.x * localScale.x, local.y * localScale.y}, localRotation);
    p = p + localPosition.xy();
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec2 SceneObject::inverseTransformPoint(Vec2 world) const {
    // Undoes transformPoint in reverse, so the outermost parent comes first; an axis with zero
    // scale gives 0 instead of a division by zero.
    Vec2 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = rotate(p - localPosition.xy(), -localRotation);
    return {localScale.x != 0 ? p.x / localScale.x : 0.f, localScale.y != 0 ? p.y / localScale.y : 0.f};
}

Vec3 SceneObject::position() const {
    Vec2 p = parent_ ? parent_->transformPoint(localPosition.xy()) : localPosition.xy();
    float z = localPosition.z;
    // Depth is a plain sum along the chain, untouched by scale or rotation; setPosition subtracts
    // the same sum.
    for (const SceneObject* o = parent_; o; o = o->parent_) z += o->localPosition.z;
    return {p.x, p.y, z};
}

void SceneObject::setPosition(Vec3 world) {
    Vec2 p = parent_ ? parent_->inverseTransformPoint(world.xy()) : world.xy();
    float z = world.z;
    for (const SceneObject* o = parent_; o; o = o->parent_) z -= o->localPosition.z;
    localPosition = {p.x, p.y, z};
}

float SceneObject::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0.f); }

void SceneObject::setRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.f);
}

Vec3 SceneObject::lossyScale() const {
    Vec3 s = localScale;
    for (const SceneObject* o = parent_; o; o = o->parent_) s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
    return s;
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set before the engine is told, so that object() and engine() work from
    // then on.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    engine_->componentAdded(*raw);
    return raw;
}

void SceneObject::removeComponent(Component* component) { engine_->removeLater(*this, component); }

void SceneObject::destroy() {
    if (destroyed_) return;
    // Marked before the engine is told and before the children, so a repeated call on any of them
    // returns early.
    destroyed_ = true;
    engine_->destroyLater(*this);
    for (auto& c : children_) c->destroy();
}

}  // namespace velmora
