#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora {

// The one layout of a scene file, so that a diff shows what changed: every scene object (an
// entry of "objects" or "children") starts its own line, its children on the lines below it;
// a line that would pass 120 columns breaks into one property per line, deeper values likewise.
std::string canonicalLayout(const nlohmann::ordered_json& document);

// Every scene file under `dir` (the scene table, the scenes and their shared pieces). Rewriting
// returns the number of files it could not read or write; checking reports each file not in the
// layout and returns how many.
int formatSceneFiles(const std::filesystem::path& dir, std::ostream& out);
int checkSceneLayout(const std::filesystem::path& dir, std::ostream& out);

}  // namespace velmora
