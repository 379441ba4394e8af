#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/art/sprite_list.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace velmora {

class Resources;

// What a scene file's values are resolved against while it loads.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // A path of names from the scene root, or a bare name that is unique in the scene.
    virtual SceneObject* resolve(const std::string& reference, std::string& error) = 0;
    virtual Sprite sprite(const std::string& resourcePath) = 0;
    virtual Resources& resources() = 0;
    // The behaviour of class `className` that a binding on `near` means: the one on the object
    // named by `targetPath` when given, else on `near` itself, its ancestors, then anywhere.
    virtual Behaviour* findBehaviour(const std::string& className, SceneObject& near, const std::string& targetPath,
                                     std::string& error) = 0;
    // Work that needs the whole scene with its behaviours (button and event bindings).
    // It returns a fault or "".
    virtual void defer(std::function<std::string()> job) = 0;
};

// A handler of a behaviour, bound by a scene file ("Medical_script.Thermometer_fun" with an
// optional object or text argument). Reads {"call", "target", "object", "text"} and checks the
// class, the handler and the argument against the registry; the bound call is made later.
std::string readBinding(const nlohmann::json& v, SceneObject& near, LoadContext& ctx,
                        std::function<void(std::function<void()> call, std::string name)> bind);

// "" when every key of `j` is one of `allowed`, else the fault naming the first stranger.
std::string checkKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed);

// The argument a button binding passes to its handler: nothing, one object or one text.
enum class ArgKind { None, Object, Text };
struct HandlerArg {
    SceneObject* object = nullptr;
    std::string text;
};

// Reads one field value; returns an error message or "".
using FieldSetter = std::function<std::string(Behaviour&, const nlohmann::json&, LoadContext&)>;
using Handler = std::function<void(Behaviour&, const HandlerArg&)>;

struct BehaviourClass {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> create;
    std::map<std::string, FieldSetter> fields;
    struct HandlerInfo {
        ArgKind arg;
        Handler call;
    };
    std::map<std::string, HandlerInfo> handlers;
    // What the class finds by name in its scene: objects, and the ids of authored tweens it
    // starts or pauses. The scene checker holds every scene that uses the class to them.
    std::vector<std::string> looksUp, tweenIds;
};

// Turns a JSON value into a field of one of the types scripts use.
std::string readValue(const nlohmann::json& v, int& out, LoadContext&);
std::string readValue(const nlohmann::json& v, float& out, LoadContext&);
std::string readValue(const nlohmann::json& v, double& out, LoadContext&);
std::string readValue(const nlohmann::json& v, bool& out, LoadContext&);
std::string readValue(const nlohmann::json& v, std::string& out, LoadContext&);
std::string readValue(const nlohmann::json& v, Vec2& out, LoadContext&);
std::string readValue(const nlohmann::json& v, Vec3& out, LoadContext&);
std::string readValue(const nlohmann::json& v, Color& out, LoadContext&);
std::string readValue(const nlohmann::json& v, ObjectRef& out, LoadContext&);
std::string readValue(const nlohmann::json& v, Sprite& out, LoadContext&);
std::string readValue(const nlohmann::json& v, SpriteList& out, LoadContext&);
template <class T>
std::string readValue(const nlohmann::json& v, std::vector<T>& out, LoadContext& ctx);

// One class's fields and handlers, as its `describe` lists them.
template <class T>
class Description {
public:
    explicit Description(BehaviourClass& info) : info_(info) {}

    template <class V>
    Description& field(const std::string& name, V T::*member) {
        info_.fields[name] = [member](Behaviour& b, const nlohmann::json& v, LoadContext& ctx) {
            return readValue(v, static_cast<T&>(b).*member, ctx);
        };
        return *this;
    }
    Description& handler(const std::string& name, void (T::*fn)()) {
        info_.handlers[name] = {ArgKind::None, [fn](Behaviour& b, const HandlerArg&) { (static_cast<T&>(b).*fn)(); }};
        return *this;
    }
    Description& handler(const std::string& name, void (T::*fn)(SceneObject*)) {
        info_.handlers[name] = {ArgKind::Object,
                                [fn](Behaviour& b, const HandlerArg& a) { (static_cast<T&>(b).*fn)(a.object); }};
        return *this;
    }
    Description& handler(const std::string& name, void (T::*fn)(const std::string&)) {
        info_.handlers[name] = {ArgKind::Text,
                                [fn](Behaviour& b, const HandlerArg& a) { (static_cast<T&>(b).*fn)(a.text); }};
        return *this;
    }

    Description& looksUp(std::initializer_list<const char*> names) {
        info_.looksUp.insert(info_.looksUp.end(), names.begin(), names.end());
        return *this;
    }
    Description& tweens(std::initializer_list<const char*> ids) {
        info_.tweenIds.insert(info_.tweenIds.end(), ids.begin(), ids.end());
        return *this;
    }

private:
    BehaviourClass& info_;
};

// Every script class the scene files may name. Each class registers with one line:
// `registry.add<Loading_Manager>("Loading_Manager");` and lists its fields and handlers in
// a static `describe(Description<T>&)`.
class Registry {
public:
    template <class T>
    void add(const std::string& name) {
        auto& info = classes_[name];
        info.name = name;
        info.create = [name] {
            auto b = std::make_unique<T>();
            static_cast<Behaviour&>(*b).className_ = name;
            return std::unique_ptr<Behaviour>(std::move(b));
        };
        Description<T> d(info);
        T::describe(d);
        names_[std::type_index(typeid(T))] = name;
    }
    const BehaviourClass* find(const std::string& name) const;
    // The name a class registered with (for behaviours added in code); null when unregistered.
    const std::string* nameOf(std::type_index type) const {
        auto it = names_.find(type);
        return it == names_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, BehaviourClass>& classes() const { return classes_; }

    // Engine components a scene file may set up by key ("sprite", "image", "sound", ...).
    // The reader returns a fault or "".
    using ComponentReader = std::function<std::string(SceneObject&, const nlohmann::json&, LoadContext&)>;
    void addComponent(const std::string& key, ComponentReader reader) { components_[key] = std::move(reader); }
    const ComponentReader* findComponent(const std::string& key) const;
    const std::map<std::string, ComponentReader>& componentReaders() const { return components_; }

private:
    std::map<std::string, BehaviourClass> classes_;
    std::map<std::string, ComponentReader> components_;
    std::map<std::type_index, std::string> names_;
};

}  // namespace velmora

#include <nlohmann/json.hpp>

namespace velmora {
template <class T>
std::string readValue(const nlohmann::json& v, std::vector<T>& out, LoadContext& ctx) {
    if (!v.is_array()) return "expected a list";
    out.clear();
    for (std::size_t i = 0; i < v.size(); ++i) {
        T item{};
        if (auto err = readValue(v[i], item, ctx); !err.empty()) return "item " + std::to_string(i) + ": " + err;
        out.push_back(std::move(item));
    }
    return {};
}
}  // namespace velmora
