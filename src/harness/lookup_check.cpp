/*
 * Compares what behaviour classes declare they look up with what a loaded scene holds. Object
 * names under the scene's root and the engine's persistent root go into one set, and the
 * behaviours under the scene's root are then checked against it and against the scene's tweens.
 * Each gap goes to the callback, so a scene without gaps makes no calls.
 */
#include "harness/lookup_check.h"

#include <set>
#include <utility>

#include "platform/scene/behaviour.h"
#include "platform/core/engine.h"
#include "platform/scene/registry.h"
#include "platform/motion/tweens.h"

namespace velmora {

namespace {

void collectNames(const SceneObject& o, std::set<std::string>& names) {
    names.insert(o.name);
    for (const auto& c : o.children()) collectNames(*c, names);
}

void forEachBehaviour(SceneObject& o, const std::function<void(Behaviour&)>& visit) {
    for (const auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) visit(*b);
    for (const auto& c : o.children()) forEachBehaviour(*c, visit);
}

// The object's path inside its file, without the loader's own holder.
std::string pathInFile(const SceneObject& o, const SceneObject& root) {
    // With a root at "Holder", "Holder/Menu/Play" becomes "Menu/Play"; the root itself has no
    // slash after it and keeps its full path.
    const std::string path = o.path(), holder = root.path() + "/";
    return path.starts_with(holder) ? path.substr(holder.size()) : path;
}

}  // namespace

void reportMissingLookups(Engine& engine, SceneObject& root, const std::string& file,
                          const std::function<void(const std::string&)>& report) {
    std::set<std::string> names;
    collectNames(root, names);
    collectNames(*engine.persistentRoot(), names);
    // Each class's lookups are reported once per file, at the first object that carries it.
    std::set<std::pair<std::string, std::string>> told;
    forEachBehaviour(root, [&](Behaviour& b) {
        const BehaviourClass* info = engine.registry().find(b.className());
        if (!info) return;
        const std::string where = file + ": " + pathInFile(b.object(), root) + ": " + b.className();
        // The pair enters `told` only once the name is known to be missing, so ten objects of one
        // class give one report.
        for (const std::string& name : info->looksUp)
            if (!names.count(name) && told.emplace(b.className(), name).second)
                report(where + " looks up \"" + name + "\", which the scene does not hold");
        // The "tween " prefix keeps an id apart from an object name spelt the same.
        for (const std::string& id : info->tweenIds)
            if (!engine.tweens().existsUnder(id, root) && told.emplace(b.className(), "tween " + id).second)
                report(where + " starts the tween \"" + id + "\", which no tween of the scene carries");
    });
}

}  // namespace velmora
