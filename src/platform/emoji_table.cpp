/*
 * Reads a JSON object of sprite names and emoji file stems, then looks resource paths up in it. A
 * missing file, a parse error or a top level that is no object gives an empty table and a log
 * line; a bad entry is skipped and the others stay.
 */
#include "platform/emoji_table.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resource_path.h"

namespace velmora {
namespace {

// File names in the set are lower-case hex code points joined by '-'; anything else could
// point outside the folder or never match.
bool isStem(const std::string& stem) {
    // "1f451" passes; "1F451" and "../x" do not.
    return !stem.empty() && stem.front() != '-' &&
           std::all_of(stem.begin(), stem.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'; });
}

}  // namespace

EmojiTable EmojiTable::load(const std::filesystem::path& file, Log& log) {
    EmojiTable table;
    std::ifstream in(file);
    // Logged as info, since a strict log counts warnings as failures.
    if (!in) {
        log.info("no emoji table at " + file.string() + "; sprites come from files and placeholders");
        return table;
    }
    nlohmann::json entries;
    try {
        entries = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        log.warn(file.string() + ": " + e.what());
        return table;
    }
    if (!entries.is_object()) {
        log.warn(file.string() + ": expected an object of sprite name -> emoji file stem");
        return table;
    }
    for (const auto& [key, value] : entries.items()) {
        if (value.is_string() && (isStem(value.get<std::string>()) || value.get<std::string>() == EmojiTable::kNoArt))
            table.stems_.emplace(key, value.get<std::string>());
        else
            log.warn(file.string() + ": \"" + key + "\" is not mapped to an emoji file stem like \"1f451\" (or \"none\")");
    }
    return table;
}

std::optional<std::string> EmojiTable::stemFor(std::string_view resourcePath) const {
    // The whole path is tried before its tails and the first hit wins, so the fuller key overrides
    // a shorter one. A kNoArt entry is returned as it stands, which differs from nullopt for no
    // entry.
    for (std::string_view key : {resourcePath, pathTail(resourcePath, 2), pathTail(resourcePath, 1)})
        if (auto it = stems_.find(key); it != stems_.end()) return it->second;
    return std::nullopt;
}

}  // namespace velmora
