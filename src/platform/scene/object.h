#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velmora {

class Engine;
class SceneObject;

// A checked reference to a scene object: it reads null once the object is gone.
using ObjectRef = std::weak_ptr<SceneObject>;

// A named node of a scene: transform, active flag, children in order, components.
// World objects are measured in units (100 px each), UI objects (anything under a Canvas)
// in reference pixels relative to the parent's centre; y points up in both.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    Vec3 localPosition;
    float localRotation = 0;  // degrees about z
    Vec3 localScale{1, 1, 1};
    Vec2 size{100, 100};      // UI rect size in pixels (UI objects only)
    bool ui = false;          // set by the loader for objects under a Canvas

    Engine& engine() const { return *engine_; }
    std::uint64_t id() const { return id_; }

    // Active flags.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;  // null when out of range
    SceneObject* addChild(std::string childName);
    void adopt(std::shared_ptr<SceneObject> child);   // moves an object under this one, keeping local values
    std::shared_ptr<SceneObject> detach();            // removes this object from its parent
    // Depth-first search of this subtree (including itself) by exact name.
    SceneObject* findInSubtree(const std::string& exactName);
    // A "/"-separated path of names below this object; "#N" is child N.
    SceneObject* findPath(const std::string& path);
    std::string path() const;  // names from the root, joined by "/"
    SceneObject* root();
    bool isDescendantOf(const SceneObject* other) const;
    ObjectRef ref() { return weak_from_this(); }

    // World transform (2D: rotation about z, scale, translation up the parent chain).
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;
    Vec2 transformPoint(Vec2 local) const;       // local point to world
    Vec2 inverseTransformPoint(Vec2 world) const;

    // Components.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* attach(std::unique_ptr<Component> component);
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren() {
        if (auto* t = get<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void removeComponent(Component* component);  // takes effect at the end of the frame

    // Destruction is deferred to the end of the frame; the object is already inert.
    void destroy();
    bool destroyed() const { return destroyed_; }

private:
    friend class Engine;
    Engine* engine_;
    std::uint64_t id_;
    bool active_ = true;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// A reference to `o`, or an empty one for null. Take it into a local before a `co_await`:
// GCC 12 evaluates both arms of a `?:` with class-type arms inside a `co_await` expression and
// destroys the chosen temporary twice, which for a weak reference frees the object's control
// block while other references still hold it.
inline ObjectRef refOf(SceneObject* o) { return o ? o->ref() : ObjectRef{}; }

}  // namespace velmora
