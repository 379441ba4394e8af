/*
 * Builds the objects of a scene file under a given parent, or undoes the attempt and returns one
 * fault text. SceneLoader::load parses the file, sets the camera and drives a Build in two phases:
 * objects() walks the JSON and creates the tree with its components, while behaviours, bindings
 * and tweens are only queued; finish() then works the queues off in a fixed order, since those may
 * refer to objects anywhere in the file. Faults inside a Build are thrown as Fault and caught in
 * load, which rolls back the new children and the camera.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/regular_file.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_limits.h"

namespace velmora {

namespace {

using nlohmann::json;

// Also ends a piece that includes itself. The scene file is at depth 0, so includes at depths 0 to
// 7 are followed and one at depth 8 is a fault.
constexpr int kMaxIncludeDepth = 8;
// Objects nest some 6 levels in our scenes; the loader walks them recursively.
constexpr int kMaxObjectDepth = 32;
// What one include may build, pieces it includes counted in: fan-out includes grow without bound.
constexpr std::size_t kMaxIncludeObjects = 5000;

// A fault at one object, carried up to the file level.
struct Fault {
    // Empty for the load root; load then prints "(root)".
    std::string where;  // object path
    std::string what;
};

// Where an object is, for a fault: the load root (scene or persistent root) has no path.
std::string pathOf(const SceneObject& o) { return o.parent() ? o.path() : std::string(); }
std::string pathBelow(const SceneObject& parent, const std::string& name) {
    return parent.parent() ? parent.path() + "/" + name : name;
}

// Half-built objects of a failed load stay in the tree, destroyed, until the frame ends.
bool hasChildNamed(const SceneObject& parent, const std::string& name, const SceneObject* except = nullptr) {
    // Destroyed children do not count, so a load that follows a failed one in the same frame can
    // use the same names again.
    for (auto& c : parent.children())
        if (c.get() != except && !c->destroyed() && c->name == name) return true;
    return false;
}

// The scene's own name and build index, as its table lists them; only people read them.
std::string headerFault(const json& j) {
    if (j.contains("name")) {
        if (!j["name"].is_string()) return "name: expected a text";
        if (auto err = nameFault(j["name"].get<std::string>()); !err.empty()) return "name: " + err;
    }
    if (j.contains("index")) {
        // Both header keys may be missing; when present they must be valid although nothing here
        // uses them.
        int index = -1;
        if (auto err = readJsonInt(j["index"], index); !err.empty()) return "index: " + err;
        if (index < 0) return "index: expected 0 or more";
    }
    return {};
}

// The result means something only when `ok` is true; the kind returned for an unknown name is a
// filler.
TweenKind tweenKind(const std::string& k, bool& ok) {
    ok = true;
    if (k == "position") return TweenKind::Position;
    if (k == "localPosition") return TweenKind::LocalPosition;
    if (k == "scale") return TweenKind::Scale;
    if (k == "rotation") return TweenKind::Rotation;
    if (k == "localRotation") return TweenKind::LocalRotation;
    if (k == "alpha") return TweenKind::Alpha;
    if (k == "fill") return TweenKind::Fill;
    ok = false;
    return TweenKind::LocalPosition;
}

// The state of one load, and the context that component and field readers resolve names and
// sprites against. Call objects() first and finish() once after it. It keeps references to the
// engine, the loader and the parent, so it must not outlive them.
class Build final : public LoadContext {
public:
    Build(Engine& e, const SceneLoader& loader, SceneObject& parent) : e_(e), loader_(loader), parent_(parent) {}

    // `depth` counts the includes that led here.
    void objects(const json& list, SceneObject& parent, int depth) {
        if (!list.is_array()) throw Fault{pathOf(parent), "\"objects\" must be a list"};
        for (auto& j : list) object(j, parent, depth);
    }

    // After the tree: behaviours and their fields, bindings, checks, then authored tweens.
    void finish() {
        // The order matters: bindings look for behaviours, so these are attached first, and their
        // field readers may still defer work for the next loop. checkSetup() then sees fields and
        // bindings in place. Tweens are handed over last, so a load that fails in an earlier step
        // starts none.
        for (auto& job : behaviourJobs_) job();
        for (auto& [where, job] : deferred_)
            if (auto err = job(); !err.empty()) throw Fault{where, err};
        for (auto& [b, where] : created_)
            if (auto err = b->checkSetup(); !err.empty()) throw Fault{where, err};
        for (auto& t : tweens_) e_.tweens().add(std::move(t));
    }

    SceneObject* resolve(const std::string& reference, std::string& error) override {
        SceneObject* scope = &parent_;
        if (reference.empty()) {
            error = "empty object reference";
            return nullptr;
        }
        // A slash or a leading "#" marks a path, tried below the load root first and then below
        // the persistent root. Anything else is a bare name and must be unique.
        if (reference.find('/') != std::string::npos || reference[0] == '#') {
            if (auto* o = scope->findPath(reference)) return o;
            if (auto* o = e_.persistentRoot()->findPath(reference)) return o;
            error = "no object at \"" + reference + "\"";
            return nullptr;
        }
        SceneObject* hit = nullptr;
        int count = 0;
        countNamed(*scope, reference, hit, count);
        // Persistent objects are searched only when the scene has no match, so a scene object
        // hides a persistent one of the same name instead of making it ambiguous.
        if (count == 0) countNamed(*e_.persistentRoot(), reference, hit, count);
        if (count == 1) return hit;
        error = count == 0 ? "no object named \"" + reference + "\""
                           : "\"" + reference + "\" names " + std::to_string(count) + " objects: give its path";
        return nullptr;
    }

    Sprite sprite(const std::string& path) override { return e_.resources().sprite(path); }
    Resources& resources() override { return e_.resources(); }

    Behaviour* findBehaviour(const std::string& cls, SceneObject& near, const std::string& targetPath,
                             std::string& error) override {
        auto match = [&](SceneObject& o) -> Behaviour* {
            for (auto& c : o.components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->className() == cls) return b;
            return nullptr;
        };
        // An explicit target has no fallback: if that object lacks the class, the binding fails
        // even when another object has it.
        if (!targetPath.empty()) {
            SceneObject* t = resolve(targetPath, error);
            if (!t) return nullptr;
            if (auto* b = match(*t)) return b;
            error = "\"" + targetPath + "\" has no " + cls;
            return nullptr;
        }
        // Starts at `near` itself, so the closest behaviour going up the tree wins over any other
        // in the scene.
        for (SceneObject* o = &near; o; o = o->parent())
            if (auto* b = match(*o)) return b;
        // The scene's first behaviour of the class, looked for once a load: a panel's two hundred
        // buttons all call its controller.
        if (auto it = firstOfClass_.find(cls); it != firstOfClass_.end()) return it->second;
        // Only a hit is remembered. Bindings made by readBinding come here from finish(), after
        // this load's behaviours are attached, so the remembered one is not picked from a
        // half-filled scene.
        Behaviour* found = nullptr;
        e_.forEachObject([&](SceneObject& o) {
            if (!found) found = match(o);
        });
        if (!found) error = "no " + cls + " in the scene for this binding";
        else firstOfClass_.emplace(cls, found);
        return found;
    }

    // The path is stored with the job because currentPath_ has moved on to other objects by the
    // time the job runs.
    void defer(std::function<std::string()> job) override { deferred_.emplace_back(currentPath_, std::move(job)); }

    // The object being read, for faults that carry no path of their own.
    const std::string& currentPath() const { return currentPath_; }

private:
    // Levels of objects from the load root down to `o`.
    int levelsBelow(const SceneObject& o) const {
        // The load root gives 0 and its children 1. An object is refused when its parent is
        // already at level 32, so the deepest one allowed is at level 32.
        int levels = 0;
        for (const SceneObject* at = &o; at && at != &parent_; at = at->parent()) ++levels;
        return levels;
    }

    // Counts matches at every depth, below a match as well. `hit` ends up as the last one found,
    // so it is meaningful only when `count` is 1. Destroyed objects are skipped with everything
    // under them.
    static void countNamed(SceneObject& at, const std::string& name, SceneObject*& hit, int& count) {
        for (auto& c : at.children()) {
            if (c->destroyed()) continue;
            if (c->name == name) {
                hit = c.get();
                ++count;
            }
            countNamed(*c, name, hit, count);
        }
    }

    // `rename`: the name an including file gives the first object of a piece.
    void object(const json& j, SceneObject& parent, int depth, const std::string* rename = nullptr) {
        if (!j.is_object()) throw Fault{pathOf(parent), "an object must be a JSON object"};
        // Branches off before the key check because an include entry allows other keys than an
        // object does.
        if (j.contains("include")) return include(j, parent, depth, rename);
        if (auto err = checkKeys(j, {"name", "active", "position", "rotation", "scale", "size", "components",
                                     "behaviours", "tweens", "children"});
            !err.empty())
            throw Fault{pathBelow(parent, j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "?"), err};
        if (!j.contains("name") || !j["name"].is_string()) throw Fault{pathOf(parent), "an object needs a \"name\""};
        // The new name replaces the piece's own before the duplicate check, so one piece can be
        // included twice under the same parent under two names. The piece's object still needs a
        // "name" of its own.
        const std::string name = rename ? *rename : j["name"].get<std::string>();
        if (auto err = nameFault(name); !err.empty()) throw Fault{pathOf(parent), "name: " + err};
        if (hasChildNamed(parent, name)) throw Fault{pathOf(parent), "two children named \"" + name + "\""};
        // Checked before addChild, so the recursion stops without making the object that is too
        // deep.
        if (levelsBelow(parent) >= kMaxObjectDepth)
            throw Fault{pathOf(parent), "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels"};
        SceneObject* o = parent.addChild(name);
        ++built_;
        currentPath_ = o->path();
        transform(j, *o);
        // Components come before children because a canvas on this object decides how the objects
        // below it are built.
        if (j.contains("components")) components(j["components"], *o);
        if (j.contains("behaviours")) behaviours(j["behaviours"], *o);
        if (j.contains("tweens")) tweens(j["tweens"], *o);
        if (j.contains("children")) objects(j["children"], *o, depth);
    }

    void include(const json& j, SceneObject& parent, int depth, const std::string* rename) {
        const std::string where = pathOf(parent);
        if (auto err = checkKeys(j, {"include", "name", "active", "position", "rotation", "scale", "size", "set"}); !err.empty())
            throw Fault{where, err};
        if (depth >= kMaxIncludeDepth) throw Fault{where, "pieces include each other too deeply"};
        // A value that is not a string becomes an empty file name, which parse refuses.
        const std::string file = j["include"].is_string() ? j["include"].get<std::string>() : "";
        // A copy on purpose: "set" edits it below, and the cached piece must stay as read for the
        // next include.
        json piece = pieceFile(file, where);
        if (!piece.contains("objects") || !piece["objects"].is_array()) throw Fault{where, file + ": a piece needs a list of \"objects\""};
        if (j.contains("set")) setInPiece(j["set"], piece, where, file);
        // Overrides apply to the piece's first object; its new name counts before its own.
        std::string name;
        if (j.contains("name")) {
            if (!j["name"].is_string()) throw Fault{where, "name: expected a text"};
            name = j["name"].get<std::string>();
            if (auto err = nameFault(name); !err.empty()) throw Fault{where, "name: " + err};
        }
        // The outermost name wins. If a file includes piece B as "X" and B's first entry includes
        // C as "Y", the object is called "X".
        if (!rename && j.contains("name")) rename = &name;
        // The index that the first object of this piece will get among the parent's children; the
        // override below finds it by that.
        const std::size_t before = parent.childCount();
        const std::size_t builtBefore = built_;
        for (std::size_t i = 0; i < piece["objects"].size(); ++i) {
            object(piece["objects"][i], parent, depth + 1, i == 0 ? rename : nullptr);
            // built_ also counts what nested includes made, so the limit covers the whole
            // expansion. It is tested after each entry of the piece, and nested includes test
            // their own share on the way.
            if (built_ - builtBefore > kMaxIncludeObjects)
                throw Fault{where, file + ": expands to more than " + std::to_string(kMaxIncludeObjects) + " objects"};
        }
        // Null when the piece has no objects. transform() runs a second time here, with the
        // include's keys: those given replace the piece's values and those left out keep them. An
        // outer include gets here after the inner ones, so its values win. currentPath_ is set
        // back because the loop left it at the last object built.
        if (SceneObject* first = parent.child(before)) {
            currentPath_ = first->path();
            transform(j, *first);
        }
    }

    // A piece is read once a load: a panel of two hundred entries includes the same one each time.
    const json& pieceFile(const std::string& file, const std::string& where) {
        auto it = pieces_.find(file);
        // Only a piece that parsed is stored. The key is the name as written, and the returned
        // reference stays valid because map entries do not move.
        if (it == pieces_.end()) {
            json parsed;
            if (auto err = loader_.parse(file, parsed); !err.empty()) throw Fault{where, err};
            it = pieces_.emplace(file, std::move(parsed)).first;
        }
        return it->second;
    }

    // "set": {"Lock/Price": {...}} merges each patch into the object at that path of names below the
    // piece's first object ("" is the first object itself), so one piece serves many entries that
    // differ in a picture, a text or a field.
    static void setInPiece(const json& set, json& piece, const std::string& where, const std::string& file) {
        if (!set.is_object()) throw Fault{where, "set: expected an object keyed by paths"};
        if (piece["objects"].empty()) throw Fault{where, file + ": nothing to set"};
        for (auto& [path, patch] : set.items()) {
            // Each patch starts again from the first object, so no pointer is carried over a merge
            // that may have replaced children.
            json* at = &piece["objects"][0];
            // "Lock/Price" steps to the child "Lock" and then to its child "Price"; an empty path
            // yields no names and stays at the first object. The steps follow this file's own
            // JSON, where nested includes are not expanded yet, so objects inside those cannot be
            // reached.
            std::stringstream names(path);
            for (std::string name; std::getline(names, name, '/');) {
                json* next = nullptr;
                if (at->contains("children") && (*at)["children"].is_array())
                    for (json& child : (*at)["children"])
                        if (child.is_object() && child.value("name", "") == name) next = &child;
                if (!next) throw Fault{where, "set: " + file + " has no \"" + path + "\""};
                at = next;
            }
            if (!patch.is_object()) throw Fault{where, "set: " + path + ": expected an object"};
            // A JSON merge patch: objects merge key by key, null removes a key, and a list such as
            // "children" is replaced whole. Unknown keys are not noticed here but when object()
            // reads the result.
            at->merge_patch(patch);
        }
    }

    void transform(const json& j, SceneObject& o) {
        // Picks the reader by the type of `out` and does nothing for a missing key, which lets
        // transform() serve for new objects and for include overrides alike.
        auto field = [&](const char* key, auto& out) {
            if (!j.contains(key)) return;
            if (auto err = readValue(j[key], out, *this); !err.empty()) throw Fault{o.path(), std::string(key) + ": " + err};
        };
        // Starts from the present flag, so an include without "active" keeps what the piece set.
        bool active = o.activeSelf();
        field("active", active);
        o.setActive(active);
        field("position", o.localPosition);
        field("rotation", o.localRotation);
        // A single number scales x and y alike and leaves depth alone: 2 becomes (2, 2, 1).
        if (j.contains("scale") && j["scale"].is_number()) {
            float s = 1;
            field("scale", s);
            o.localScale = {s, s, 1};
        } else {
            field("scale", o.localScale);
        }
        if (j.contains("size"))
            if (auto err = readSize(j["size"], o.size); !err.empty()) throw Fault{o.path(), "size: " + err};
    }

    void components(const json& list, SceneObject& o) {
        if (!list.is_object()) throw Fault{o.path(), "\"components\" must be an object keyed by component"};
        // Canvas first: it makes the object (and what is built under it) a UI object. Collider
        // last: without a size it takes the size of what the object draws.
        if (list.contains("canvas")) component("canvas", list["canvas"], o);
        for (auto& [key, value] : list.items())
            if (key != "canvas" && key != "collider") component(key, value, o);
        if (list.contains("collider")) component("collider", list["collider"], o);
    }

    void component(const std::string& key, const json& value, SceneObject& o) {
        const auto* reader = e_.registry().findComponent(key);
        if (!reader) throw Fault{o.path(), "unknown component \"" + key + "\""};
        // Any component may start switched off ("enabled": false); the reader sees the rest. Only
        // those settings are copied: a scene has thousands of components.
        const json* settings = &value;
        json withoutEnabled;
        // Empty means the file says nothing, and the component then keeps the state its reader
        // gave it.
        std::optional<bool> enabled;
        if (value.is_object() && value.contains("enabled")) {
            if (!value["enabled"].is_boolean()) throw Fault{o.path(), key + ": enabled: expected true or false"};
            enabled = value["enabled"].get<bool>();
            withoutEnabled = value;
            withoutEnabled.erase("enabled");
            settings = &withoutEnabled;
        }
        const std::size_t before = o.components().size();
        if (auto err = (*reader)(o, *settings, *this); !err.empty()) throw Fault{o.path(), key + ": " + err};
        // The reader does not say what it made, so growth of the list is the sign. The setting
        // goes to the last component added, and to none when the reader added nothing.
        if (enabled && o.components().size() > before) o.components().back()->enabled = *enabled;
    }

    void behaviours(const json& list, SceneObject& o) {
        if (!list.is_array()) throw Fault{o.path(), "\"behaviours\" must be a list"};
        for (auto& b : list) {
            if (auto err = checkKeys(b, {"class", "fields", "enabled"}); !err.empty()) throw Fault{o.path(), err};
            const std::string cls = b.value("class", "");
            const BehaviourClass* info = e_.registry().find(cls);
            if (!info) throw Fault{o.path(), "unknown behaviour \"" + cls + "\""};
            if (b.contains("fields") && !b["fields"].is_object()) throw Fault{o.path(), cls + ": \"fields\" must be an object"};
            if (b.contains("fields"))
                for (auto& [field, value] : b["fields"].items())
                    if (!info->fields.count(field)) throw Fault{o.path(), cls + " has no field \"" + field + "\""};
            // Fields may name objects further down the file: they are read once the tree exists.
            SceneObject* at = &o;
            // The entry is copied because the JSON of an included piece is gone when finish() runs
            // the job. The object stays put, owned by its parent, and `info` points into the
            // registry.
            behaviourJobs_.push_back([this, at, info, entry = b] {
                auto made = info->create();
                Behaviour* raw = made.get();
                if (entry.contains("enabled")) raw->enabled = entry["enabled"].get<bool>();
                if (entry.contains("fields"))
                    for (auto& [field, value] : entry["fields"].items())
                        if (auto err = info->fields.at(field)(*raw, value, *this); !err.empty())
                            throw Fault{at->path(), info->name + "." + field + ": " + err};
                // Fields are set before attaching, so the object never receives a behaviour with
                // some of them unread. `raw` stays usable afterwards because the object now owns
                // the behaviour.
                at->attach(std::move(made));
                created_.emplace_back(raw, at->path());
            });
        }
    }

    void tweens(const json& list, SceneObject& o) {
        if (!list.is_array()) throw Fault{o.path(), "\"tweens\" must be a list"};
        for (auto& t : list) {
            if (auto err = checkKeys(t, {"id", "kind", "to", "from", "duration", "delay", "ease", "loop", "autoplay"});
                !err.empty())
                throw Fault{o.path(), "tween: " + err};
            TweenSettings s;
            // A weak reference, so a waiting tween does not keep its object alive.
            s.target = o.ref();
            bool ok = false;
            s.kind = tweenKind(t.value("kind", ""), ok);
            if (!ok) throw Fault{o.path(), "tween: unknown kind \"" + t.value("kind", "") + "\""};
            auto read = [&](const char* key, auto& out) {
                if (!t.contains(key)) return;
                if (auto err = readValue(t[key], out, *this); !err.empty()) throw Fault{o.path(), std::string("tween ") + key + ": " + err};
            };
            // Returns whether the key was there. A single number goes into x with the rest zero,
            // so "to": 0.5 becomes (0.5, 0, 0); this suits kinds with one value, such as alpha or
            // fill.
            auto readVec = [&](const char* key, Vec3& out) {
                if (!t.contains(key)) return false;
                if (t[key].is_number()) {
                    out = {};
                    read(key, out.x);
                    return true;
                }
                read(key, out);
                return true;
            };
            if (!readVec("to", s.to)) throw Fault{o.path(), "tween: needs \"to\""};
            Vec3 from;
            // Assigned only when given, so a tween without "from" stays distinguishable from one
            // that starts at zero.
            if (readVec("from", from)) s.from = from;
            read("id", s.id);
            // Separate from `read`, whose limit for plain numbers would let -1 or 90000 through as
            // a time.
            auto seconds = [&](const char* key, double& out) {
                if (!t.contains(key)) return;
                if (auto err = readNumber(t[key], out, limits::kSeconds); !err.empty())
                    throw Fault{o.path(), std::string("tween ") + key + ": " + err};
            };
            seconds("duration", s.duration);
            seconds("delay", s.delay);
            // Holds the default unless the file names one, so both go through the same lookup.
            std::string ease(kDefaultEasing);
            read("ease", ease);
            s.ease = easingByName(ease);
            if (!s.ease) throw Fault{o.path(), "tween: unknown easing \"" + ease + "\""};
            std::string loop = "none";
            read("loop", loop);
            if (loop != "none" && loop != "yoyo") throw Fault{o.path(), "tween: loop is \"none\" or \"yoyo\""};
            s.yoyo = loop == "yoyo";
            bool autoplay = false;
            read("autoplay", autoplay);
            // Without "autoplay" the tween is still added, but paused.
            s.paused = !autoplay;
            tweens_.push_back(std::move(s));
        }
    }

    Engine& e_;
    const SceneLoader& loader_;
    SceneObject& parent_;
    // Set as each object is begun. It labels deferred jobs, and json exceptions that carry no
    // place.
    std::string currentPath_;
    std::size_t built_ = 0;  // objects made so far
    // The queues filled while the tree is built and worked off by finish(). created_ holds plain
    // pointers to behaviours that their objects own, each with the path to name in a fault.
    std::vector<std::function<void()>> behaviourJobs_;
    std::vector<std::pair<std::string, std::function<std::string()>>> deferred_;
    std::vector<std::pair<Behaviour*, std::string>> created_;
    std::vector<TweenSettings> tweens_;
    std::map<std::string, json> pieces_;  // by file, as read
    // Plain pointers, kept no longer than this load.
    std::map<std::string, Behaviour*> firstOfClass_;
};

}  // namespace

SceneLoader::SceneLoader(Engine& engine, std::filesystem::path scenesDir) : engine_(engine), dir_(std::move(scenesDir)) {}

// A relative path without ".." whose file, links followed, is still in the folder.
bool SceneLoader::insideScenesFolder(const std::string& file) const {
    const std::filesystem::path relative(file);
    // A rooted path would replace dir_ in the join below instead of extending it.
    if (file.empty() || relative.has_root_path()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    std::error_code ec;
    const auto folder = std::filesystem::weakly_canonical(dir_, ec);
    // weakly_canonical accepts a file that does not exist, so a missing one passes here and is
    // reported when it is read.
    const auto target = std::filesystem::weakly_canonical(dir_ / relative, ec);
    if (ec) return false;
    // Compares whole path parts: the file is inside when the folder's parts are used up first.
    // With a folder "/a/scenes", the target "/a/scenes2/x" differs at the second name and is
    // refused, which a plain text prefix would not do.
    const auto [end, at] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    return end == folder.end();
}

std::string SceneLoader::parse(const std::string& file, json& out) const {
    std::string text;
    // The place is checked before anything is opened. Scene files and included pieces both come
    // through here, so both are held to the folder.
    if (!insideScenesFolder(file)) return file + ": not a file under the scenes folder";
    if (auto why = readRegularFile(dir_ / file, text); !why.empty()) return file + ": cannot read the file: " + why;
    if (auto err = parseJsonText(text, out); !err.empty()) return file + ": " + err;
    if (!out.is_object()) return file + ": a scene file holds one JSON object";
    return {};
}

void SceneLoader::rollBack(SceneObject& parent, std::size_t keptChildren, const Camera& camera) {
    engine_.endLoad(false);
    // Nothing half-built stays behind.
    for (std::size_t i = keptChildren; i < parent.childCount(); ++i) parent.child(i)->destroy();
    engine_.camera() = camera;
}

std::string SceneLoader::load(const std::string& file, SceneObject& parent) {
    json j;
    // Up to beginLoad() nothing in the engine has changed, so these faults return without a
    // roll-back.
    if (auto err = parse(file, j); !err.empty()) return err;
    if (auto err = checkKeys(j, {"name", "index", "camera", "objects", "comment"}); !err.empty()) return file + ": " + err;
    if (auto err = headerFault(j); !err.empty()) return file + ": " + err;
    // Taken before anything is built: the child count and the camera copy are what rollBack()
    // returns to.
    const std::size_t before = parent.childCount();
    const Camera cameraBefore = engine_.camera();
    // Declared outside the try block because the json handler below still asks it for the current
    // path.
    Build build(engine_, *this, parent);
    try {
        engine_.beginLoad();
        if (j.contains("camera")) {
            const auto& c = j["camera"];
            if (auto err = checkKeys(c, {"position", "halfHeight", "background"}); !err.empty()) throw Fault{"camera", err};
            Camera& cam = engine_.camera();
            // Starts from the engine's start camera, so keys left out do not inherit the previous
            // scene's values. A file without "camera" leaves the current one as it is.
            cam = engine_.startCamera();
            // Both values are read before either result is looked at; if both are wrong, the
            // position is the one reported.
            for (auto [key, err] : {std::pair{"position", c.contains("position") ? readValue(c["position"], cam.position, build) : ""},
                                    std::pair{"halfHeight", c.contains("halfHeight") ? readValue(c["halfHeight"], cam.halfHeight, build) : ""}})
                if (!err.empty()) throw Fault{"camera", std::string(key) + ": " + err};
            // Needed on top of the reader, whose range for plain numbers includes zero and
            // negative values.
            if (cam.halfHeight <= 0) throw Fault{"camera", "halfHeight must be above 0"};
            if (c.contains("background")) {
                const auto& bg = c["background"];
                if (!bg.is_array() || bg.size() != 2) throw Fault{"camera", "background: expected [top, bottom] colours"};
                if (!readValue(bg[0], cam.backgroundTop, build).empty() || !readValue(bg[1], cam.backgroundBottom, build).empty())
                    throw Fault{"camera", "background: expected colours"};
            }
        }
        if (j.contains("objects")) build.objects(j["objects"], parent, 0);
        build.finish();
        // Reached only when everything succeeded; on a fault, rollBack() ends the load with false
        // instead.
        engine_.endLoad();
    } catch (const Fault& f) {
        rollBack(parent, before, cameraBefore);
        return file + ": " + (f.where.empty() ? "(root)" : f.where) + ": " + f.what;
    } catch (const json::exception& ex) {
        // A value of the wrong JSON type where a reader did not check it first.
        rollBack(parent, before, cameraBefore);
        const std::string& where = build.currentPath();
        return file + ": " + (where.empty() ? "(root)" : where) + ": " + ex.what();
    }
    return {};
}

}  // namespace velmora
