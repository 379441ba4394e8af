/*
 * Finds the folder with the game's data by testing candidate places in order for one marker file.
 * The search also records where it looked, which the failure message lists.
 */
#include "harness/data_root.h"

#include <SDL.h>

#include <cstring>
#include <system_error>

#ifndef VELMORA_SOURCE_DIR
#define VELMORA_SOURCE_DIR "."
#endif
#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "../share/velmora"
#endif

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarker = "scenes/scenes.json";

std::optional<fs::path> executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    // SDL answers in UTF-8.
    fs::path folder(std::u8string(base, base + std::strlen(base)));
    // SDL allocated the string, so SDL must free it; the path already holds its own copy.
    SDL_free(base);
    return folder;
}

}  // namespace

std::string DataRootSearch::failure() const {
    std::string text = std::string("velmora: cannot find the game's data (") + kMarker + "); looked in:\n";
    for (const auto& place : looked) text += "  " + place.string() + "\n";
    return text + "Give the folder that holds scenes/ and assets/ with --data-root DIR.\n";
}

std::vector<fs::path> dataRootCandidates(const std::optional<fs::path>& given) {
    // A given folder stands alone: if it holds no data, no other place is tried.
    if (given) return {*given};
    std::vector<fs::path> places;
    // Normalizing turns /opt/game/bin/../share/velmora into /opt/game/share/velmora by text alone,
    // without asking the disk.
    if (auto bin = executableFolder()) places.push_back((*bin / VELMORA_INSTALLED_DATA).lexically_normal());
    places.emplace_back(VELMORA_SOURCE_DIR);
    return places;
}

DataRootSearch findDataRoot(const std::vector<fs::path>& candidates) {
    DataRootSearch search;
    for (const auto& place : candidates) {
        // Recorded before the test, so the list includes the place that matched; later candidates
        // are not listed.
        search.looked.push_back(place);
        std::error_code ignored;
        if (fs::is_regular_file(place / kMarker, ignored)) {
            search.found = place;
            break;
        }
    }
    return search;
}

fs::path defaultDataRoot() {
    return findDataRoot(dataRootCandidates(std::nullopt)).found.value_or(VELMORA_SOURCE_DIR);
}

}  // namespace velmora
