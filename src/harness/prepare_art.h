#pragma once
#include <filesystem>
#include <iosfwd>

namespace velmora {

struct HarnessOptions;

// The set-up step for vector art (`velmora --prepare-art`): takes the pictures the emoji table names
// out of the vector set's one big JSON file into one SVG file each, then opens every built scene at
// 1920×1080 and 1280×720 and draws it, so the art cache holds each picture at the sizes the scenes
// show it. Reports what it did on `out`; false when the vector set is not installed.
bool prepareArt(const HarnessOptions& options, std::ostream& out);

// The first half on its own: writes <name>.svg into `folder` for each name in `names` that the
// icon set in `iconsFile` has (an Iconify JSON file). Returns how many it wrote; names it lacks are
// reported on `out`.
int extractVectorIcons(const std::filesystem::path& iconsFile, const std::filesystem::path& namesFile,
                       const std::filesystem::path& folder, std::ostream& out);

}  // namespace velmora
