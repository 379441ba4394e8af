/*
 * Loads two JSON tables and answers lookups from them: resource path to emoji file stem, and stem
 * to the name of a vector picture. Both loads go through readObject and then test each entry by
 * itself, so one bad entry costs only itself. Values later become parts of file names, which is
 * why their characters are restricted here.
 */
#include "platform/art/emoji_table.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/art/resource_path.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

// File names in the set are lower-case hex code points joined by '-'; anything else could
// point outside the folder or never match.
bool isStem(const std::string& stem) {
    // Passes "1f451" and "1f469-1f3fb"; refuses "1F451", "-1f451" and anything with a dot or a
    // slash.
    return !stem.empty() && stem.front() != '-' &&
           std::all_of(stem.begin(), stem.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'; });
}

// Vector names are lower-case words joined by '-' ("woman-red-hair-medium").
bool isVectorName(const std::string& name) {
    return !name.empty() && name.front() != '-' &&
           std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-'; });
}

// A JSON object from the file; null (and logged) when it is missing or is not one.
nlohmann::json readObject(const std::filesystem::path& file, const std::string& what, Log& log) {
    // A missing file is ordinary and only noted, while one that is there but damaged gets a
    // warning. Callers see a JSON null for both, which cannot be mistaken for an empty object.
    std::ifstream in(file);
    if (!in) {
        log.info("no " + what + " at " + file.string() + "; sprites come from files and placeholders");
        return nullptr;
    }
    try {
        auto entries = nlohmann::json::parse(in);
        if (entries.is_object()) return entries;
        log.warn(file.string() + ": expected an object of " + what + " entries");
    } catch (const nlohmann::json::parse_error& e) {
        log.warn(file.string() + ": " + e.what());
    }
    return nullptr;
}

}  // namespace

EmojiTable EmojiTable::load(const std::filesystem::path& file, Log& log) {
    EmojiTable table;
    const nlohmann::json entries = readObject(file, "emoji table", log);
    if (entries.is_null()) return table;
    for (const auto& [key, value] : entries.items()) {
        // "none" has to be let through by name, because its letters are not all hex digits and
        // isStem refuses it.
        if (value.is_string() && (isStem(value.get<std::string>()) || value.get<std::string>() == EmojiTable::kNoArt))
            table.stems_.emplace(key, value.get<std::string>());
        else
            log.warn(file.string() + ": \"" + key + "\" is not mapped to an emoji file stem like \"1f451\" (or \"none\")");
    }
    return table;
}

// Adds to the names already loaded: a stem that has a name keeps it.
void EmojiTable::loadVectorNames(const std::filesystem::path& file, Log& log) {
    const nlohmann::json entries = readObject(file, "vector emoji names", log);
    if (entries.is_null()) return;
    for (const auto& [stem, value] : entries.items()) {
        if (isStem(stem) && value.is_string() && isVectorName(value.get<std::string>()))
            vectorNames_.emplace(stem, value.get<std::string>());
        else
            log.warn(file.string() + ": \"" + stem + "\" is not an emoji file stem mapped to a vector name like \"crown\"");
    }
}

std::optional<std::string> EmojiTable::vectorNameFor(std::string_view stem) const {
    if (auto it = vectorNames_.find(stem); it != vectorNames_.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> EmojiTable::stemFor(std::string_view resourcePath) const {
    // The first hit wins, so an entry for "Items/Crown" beats one for "Crown". A short path gives
    // the same key more than once, which changes nothing. The answer may be kNoArt, which callers
    // must test before looking for a file.
    for (std::string_view key : {resourcePath, pathTail(resourcePath, 2), pathTail(resourcePath, 1)})
        if (auto it = stems_.find(key); it != stems_.end()) return it->second;
    return std::nullopt;
}

}  // namespace velmora
