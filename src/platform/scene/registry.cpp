/*
 * Turns the JSON values of a scene file into typed fields and its "call" entries into bound
 * functions. Each reader returns "" or a fault text, which a caller such as the loader prefixes
 * with the place it was reading. Lists and vectors are read through the number readers, so the
 * limits hold for their parts too. readBinding checks a binding against the registry at once, but
 * leaves finding its objects to a job that the LoadContext runs later, when the behaviours exist.
 */
#include "platform/scene/registry.h"

#include <algorithm>
#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/scene/scene_limits.h"
#include "platform/render/image.h"

namespace velmora {

// Returns a reference, so a null sprite needs a string that outlives the call: the static empty
// one.
const std::string& spriteName(const Sprite& sprite) {
    static const std::string none;
    return sprite ? sprite->name : none;
}

// The pointer leads into a std::map, whose entries do not move, so it stays valid while further
// classes are registered.
const BehaviourClass* Registry::find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

std::string readValue(const nlohmann::json& v, int& out, LoadContext&) { return readJsonInt(v, out); }
// Held to kNumber: 2e6 is a fault and leaves `out` as it was.
std::string readValue(const nlohmann::json& v, float& out, LoadContext&) { return readNumber(v, out, limits::kNumber); }
std::string readValue(const nlohmann::json& v, double& out, LoadContext&) { return readNumber(v, out, limits::kNumber); }
std::string readValue(const nlohmann::json& v, bool& out, LoadContext&) {
    if (!v.is_boolean()) return "expected true or false";
    out = v.get<bool>();
    return {};
}
std::string readValue(const nlohmann::json& v, std::string& out, LoadContext&) {
    if (!v.is_string()) return "expected a text";
    // Measured through a reference, so an overlong text is refused before it is copied.
    if (auto fault = textFault(v.get_ref<const std::string&>()); !fault.empty()) return fault;
    out = v.get<std::string>();
    return {};
}
namespace {
// Each number of a list into `out`, in order: "" or the first fault.
std::string readFloats(const nlohmann::json& v, std::initializer_list<float*> out, LoadContext& ctx) {
    // `into` is not checked against the end: callers must have made sure that `v` holds no more
    // entries than `out`. A shorter list leaves the remaining floats as they were.
    auto into = out.begin();
    for (auto& n : v) {
        if (!n.is_number()) return "expected numbers";
        if (auto err = readValue(n, **into++, ctx); !err.empty()) return err;
    }
    return {};
}
}  // namespace

std::string readValue(const nlohmann::json& v, Vec2& out, LoadContext& ctx) {
    // The parts are written one after the other, so a fault in y comes back with x already
    // changed.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return "expected [x, y]";
    return readFloats(v, {&out.x, &out.y}, ctx);
}
std::string readValue(const nlohmann::json& v, Vec3& out, LoadContext& ctx) {
    if (!v.is_array() || (v.size() != 2 && v.size() != 3)) return "expected [x, y] or [x, y, z]";
    // Cleared first because a list of two never reaches z: [3, 4] gives (3, 4, 0) whatever `out`
    // held before.
    out.z = 0;
    return readFloats(v, {&out.x, &out.y, &out.z}, ctx);
}
std::string readValue(const nlohmann::json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // The length is tested before s[0], and the digits are taken as unsigned char because
        // isxdigit is undefined for negative values.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (!hex) return "expected \"#RRGGBB\" or \"#RRGGBBAA\" in hex digits";
        out = Color::fromHex(s.c_str());
        return {};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Read into locals, so a fault leaves `out` whole. Alpha starts at 1 and a list of three
        // never reaches it: [1, 0.5, 0] is opaque.
        float r = 0, g = 0, b = 0, a = 1;
        if (auto err = readFloats(v, {&r, &g, &b, &a}, ctx); !err.empty()) return err;
        out = {r, g, b, a};
        return {};
    }
    return "expected a colour";
}
std::string readValue(const nlohmann::json& v, ObjectRef& out, LoadContext& ctx) {
    if (v.is_null()) {
        out.reset();
        return {};
    }
    if (!v.is_string()) return "expected an object path";
    std::string error;
    // Finds only what exists at the time of the call, which is why the loader reads behaviour
    // fields after the tree is built. The field keeps a weak reference and does not hold the
    // object alive.
    SceneObject* o = ctx.resolve(v.get<std::string>(), error);
    if (!o) return error;
    out = o->ref();
    return {};
}
std::string readValue(const nlohmann::json& v, Sprite& out, LoadContext& ctx) {
    if (v.is_null()) {
        out.reset();
        return {};
    }
    if (!v.is_string()) return "expected a sprite path";
    if (auto fault = spritePathFault(v.get_ref<const std::string&>()); !fault.empty()) return fault;
    out = ctx.sprite(v.get<std::string>());
    return {};
}
std::string readValue(const nlohmann::json& v, SpriteList& out, LoadContext& ctx) {
    if (!v.is_array()) return "expected a list of sprite paths";
    std::vector<std::string> paths;
    for (const auto& entry : v) {
        if (entry.is_null()) {
            // A null entry keeps its place as an empty path, so later entries keep their index.
            // Every accepted entry adds one path, which makes paths.size() the index of the
            // current one: ["a.png", null, ""] fails with "item 2".
            paths.emplace_back();
        } else if (!entry.is_string()) {
            return "expected a sprite path in the list";
        } else if (auto fault = spritePathFault(entry.get<std::string>()); !fault.empty()) {
            return "item " + std::to_string(paths.size()) + ": " + fault;
        } else {
            paths.push_back(entry.get<std::string>());
        }
    }
    out = SpriteList(ctx.resources(), std::move(paths));
    return {};
}

}  // namespace velmora

namespace velmora {

const Registry::ComponentReader* Registry::findComponent(const std::string& key) const {
    auto it = components_.find(key);
    return it == components_.end() ? nullptr : &it->second;
}

// A value that is not an object is a fault too, so after "" the caller can look keys up in `j`.
std::string checkKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) return "expected an object";
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) return "unknown key \"" + key + "\"";
    }
    return {};
}

std::string readBinding(const nlohmann::json& v, SceneObject& near, LoadContext& ctx,
                        std::function<void(std::function<void()> call, std::string name)> bind) {
    if (auto err = checkKeys(v, {"call", "target", "object", "text"}); !err.empty()) return err;
    if (!v.contains("call") || !v["call"].is_string()) return "a binding needs \"call\": \"Class.handler\"";
    const std::string call = v["call"].get<std::string>();
    // Split at the first dot: "A.b.c" means handler "b.c" of class "A".
    const auto dot = call.find('.');
    if (dot == std::string::npos) return "\"" + call + "\" is not Class.handler";
    const std::string cls = call.substr(0, dot), name = call.substr(dot + 1);
    const BehaviourClass* info = near.engine().registry().find(cls);
    if (!info) return "unknown behaviour class \"" + cls + "\"";
    auto h = info->handlers.find(name);
    if (h == info->handlers.end()) return "\"" + cls + "\" has no handler \"" + name + "\"";
    const ArgKind kind = h->second.arg;
    // The argument must match the handler's kind exactly: a missing one and a superfluous one are
    // both faults, found before any object is looked up.
    if (kind == ArgKind::Object && !v.contains("object")) return "\"" + call + "\" needs an \"object\" argument";
    if (kind == ArgKind::Text && !(v.contains("text") && v["text"].is_string()))
        return "\"" + call + "\" needs a \"text\" argument";
    if (kind != ArgKind::Object && v.contains("object")) return "\"" + call + "\" takes no object argument";
    if (kind != ArgKind::Text && v.contains("text")) return "\"" + call + "\" takes no text argument";
    // `value` gives the default only for a missing key; a present one of another type throws a
    // json exception, which SceneLoader::load reports as a fault.
    const std::string target = v.value("target", "");
    const std::string objectPath = v.value("object", "");
    const std::string text = v.value("text", "");
    // The job copies what it captures and a SceneObject cannot be copied, hence the pointer. `ctx`
    // is captured by reference, so the job must run while the context is alive.
    SceneObject* nearPtr = &near;
    ctx.defer([=, &ctx]() -> std::string {
        std::string error;
        Behaviour* b = ctx.findBehaviour(cls, *nearPtr, target, error);
        if (!b) return error;
        ObjectRef argRef;
        if (kind == ArgKind::Object) {
            SceneObject* o = ctx.resolve(objectPath, error);
            if (!o) return error;
            argRef = o->ref();
        }
        ObjectRef self = b->object().ref();
        Handler fn = h->second.call;
        bind(
            [self, b, fn, argRef, text] {
                // The behaviour lives as long as its object.
                auto alive = self.lock();
                // Destruction waits for the end of the frame, so lock() can still succeed on a
                // destroyed object; the flag stops the call in that time.
                if (!alive || alive->destroyed()) return;
                HandlerArg arg;
                // Null when the handler takes no object or the object has gone since the binding
                // was made.
                arg.object = argRef.lock().get();
                arg.text = text;
                fn(*b, arg);
            },
            call);
        return {};
    });
    return {};
}

}  // namespace velmora
