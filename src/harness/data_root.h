#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Where the game's data lives: the folder holding scenes/, assets/, scenarios/ and, in an
// installed game, art/ (the emoji art the scenes use, copied at build time).
struct DataRootSearch {
    std::optional<std::filesystem::path> found;
    std::vector<std::filesystem::path> looked;  // every place tried, in order

    // The one message for a game that finds no data, naming every place it looked.
    std::string failure() const;
};

// The places to look, in order: the folder given with --data-root alone when there is one; else the
// data installed beside the executable (<bin>/../share/velmora), then the checkout the build came from.
std::vector<std::filesystem::path> dataRootCandidates(const std::optional<std::filesystem::path>& given);

// The first candidate that holds scenes/scenes.json.
DataRootSearch findDataRoot(const std::vector<std::filesystem::path>& candidates);

// The data root of a run that names none: found as above, else the build's checkout (its faults
// then show up as missing scenes).
std::filesystem::path defaultDataRoot();

}  // namespace velmora
