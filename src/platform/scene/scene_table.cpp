/*
 * Reads a JSON list of scenes into memory and finds an entry by build index or by name. Loading
 * checks the file, its JSON, the outer shape and then each entry through readEntry, and the first
 * fault ends it. Entries gather in a local list that becomes the stored one only when all have
 * passed.
 */
#include "platform/scene/scene_table.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/core/regular_file.h"
#include "platform/scene/scene_limits.h"

namespace velmora {

namespace {

using nlohmann::json;

// One entry of the table: "" or what is wrong with it.
std::string readEntry(const json& s, SceneEntry& e) {
    if (!s.is_object()) return "expected an object";
    // An unknown key is refused, so a misspelt "titel" gives "titel: unknown key" rather than a
    // title that is silently missing.
    for (auto& [key, value] : s.items()) {
        std::string err;
        if (key == "index") err = readJsonInt(value, e.index);
        else if (key == "placeholder") err = value.is_boolean() ? "" : "expected true or false";
        else if (key == "name") err = value.is_string() ? nameFault(value.get<std::string>()) : "expected a text";
        else if (key == "file" || key == "title") err = value.is_string() ? "" : "expected a text";
        else err = "unknown key";
        if (!err.empty()) return key + ": " + err;
    }
    if (!s.contains("index")) return "needs an \"index\"";
    if (e.index < 0) return "index: expected 0 or more";
    // The loop has checked the types, so value() only has to fill in absent keys: a scene named
    // "Menu" with no title gets the title "Menu".
    e.name = s.value("name", "");
    e.file = s.value("file", "");
    e.title = s.value("title", e.name);
    e.placeholder = s.value("placeholder", false);
    return {};
}

}  // namespace

std::string SceneTable::load(const std::filesystem::path& file, Log& log) {
    entries_.clear();
    fault_.clear();
    auto fault = [&](const std::string& what) {
        fault_ = file.filename().string() + ": " + what;
        log.error(fault_);
        return fault_;
    };
    std::string text;
    if (auto why = readRegularFile(file, text); !why.empty()) return fault("cannot read " + file.string() + ": " + why);
    json j;
    if (auto err = parseJsonText(text, j); !err.empty()) return fault(err);
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) return fault("expected {\"scenes\": [...]}");
    std::vector<SceneEntry> entries;
    for (std::size_t i = 0; i < j["scenes"].size(); ++i) {
        SceneEntry e;
        // Counts from 1, so a negative index in the second entry reads "scene 2: index: expected 0
        // or more".
        if (auto err = readEntry(j["scenes"][i], e); !err.empty()) return fault("scene " + std::to_string(i + 1) + ": " + err);
        entries.push_back(std::move(e));
    }
    entries_ = std::move(entries);
    return {};
}

// The first entry wins if an index repeats. The pointer leads into the vector, so use it only
// until the next load or add.
const SceneEntry* SceneTable::byIndex(int index) const {
    for (auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* SceneTable::byName(const std::string& name) const {
    // Unnamed entries hold "", so a blank name would otherwise match the first of them.
    for (auto& e : entries_)
        if (!name.empty() && e.name == name) return &e;
    return nullptr;
}

}  // namespace velmora
