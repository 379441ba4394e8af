/*
 * Fills a list of scenes from a JSON file and looks them up by index or name. Faults in the JSON
 * arrive as exceptions, which load turns into a logged error and a false result.
 */
#include "platform/scene_table.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace velmora {

bool SceneTable::load(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("cannot open the scene table " + file.string());
        return false;
    }
    try {
        auto j = nlohmann::json::parse(in);
        // Comes after the parse, so text that is not JSON throws first and the earlier entries
        // stay.
        entries_.clear();
        for (auto& s : j.at("scenes")) {
            SceneEntry e;
            // at() throws when the index is missing, while the keys below fall back to defaults.
            e.index = s.at("index").get<int>();
            e.name = s.value("name", "");
            e.file = s.value("file", "");
            e.title = s.value("title", e.name);
            e.placeholder = s.value("placeholder", false);
            entries_.push_back(std::move(e));
        }
    } catch (const std::exception& ex) {
        log.error(file.filename().string() + ": " + ex.what());
        return false;
    }
    return true;
}

const SceneEntry* SceneTable::byIndex(int index) const {
    for (auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* SceneTable::byName(const std::string& name) const {
    // Skips the blank name, which entries without one share.
    for (auto& e : entries_)
        if (!name.empty() && e.name == name) return &e;
    return nullptr;
}

}  // namespace velmora
