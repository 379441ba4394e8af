/*
 * Gets vector art ready before the game needs it, in two steps. First the icons named in the emoji
 * table are cut out of one large JSON set into single SVG files, which is skipped when all of them
 * are already there. Then the scenes that are not placeholders are opened and drawn at two window
 * sizes, so that their art is rendered once ahead of time. The extraction can also be called
 * alone; progress and problems go to the caller's stream.
 */
#include "harness/prepare_art.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <system_error>

#include "harness/art_sets.h"
#include "harness/data_root.h"
#include "harness/harness.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_table.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Written aside, then renamed into place, so a reader never sees half a file.
bool writeWhole(const fs::path& file, const std::string& text) {
    // The process id in the name keeps two runs at the same time from writing into each other's
    // unfinished file.
    const fs::path aside = file.string() + ".part" + std::to_string(::getpid());
    {
        // The inner scope closes the stream before the rename. The flush brings out a write error,
        // such as a full disk, while it can still be tested.
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (!(out << text && out.flush())) return false;
    }
    std::error_code error;
    fs::rename(aside, file, error);
    if (error) fs::remove(aside, error);
    return !error;
}

// An Iconify icon as a whole SVG document: its body inside the viewBox the set (or the icon) gives.
std::string svgOf(const json& icon, const json& set) {
    // The icon's own value wins, then the set's, then the default. In a set with width and height
    // 128, an icon that gives neither gets the viewBox "0 0 128 128"; if the set gives none
    // either, it is "0 0 16 16".
    auto number = [&](const char* key, int otherwise) {
        if (icon.contains(key) && icon[key].is_number()) return icon[key].get<int>();
        if (set.contains(key) && set[key].is_number()) return set[key].get<int>();
        return otherwise;
    };
    const int left = number("left", 0), top = number("top", 0), width = number("width", 16), height = number("height", 16);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" + std::to_string(left) +
           " " + std::to_string(top) + " " + std::to_string(width) + " " + std::to_string(height) + "\">" +
           icon.value("body", std::string()) + "</svg>\n";
}

// The caller must have checked that `set` has an "icons" object. The pointer returned points into
// `set` and lives no longer than it does. Aliases are followed one step: a parent that is itself
// an alias gives null.
const json* findIcon(const json& set, const std::string& name) {
    const json& icons = set["icons"];
    if (icons.contains(name)) return &icons[name];
    // An alias names its parent picture.
    if (set.contains("aliases") && set["aliases"].contains(name)) {
        const json& alias = set["aliases"][name];
        if (alias.contains("parent") && alias["parent"].is_string() && icons.contains(alias["parent"].get<std::string>()))
            return &icons[alias["parent"].get<std::string>()];
    }
    return nullptr;
}

std::set<std::string> namesIn(const fs::path& namesFile) {
    std::set<std::string> names;
    std::ifstream in(namesFile);
    // Parsing without exceptions turns a missing or malformed file into a value that is no object,
    // hence an empty set of names. Two stems that share a picture give one name.
    const json table = json::parse(in, nullptr, false);
    if (!table.is_object()) return names;
    for (const auto& [stem, name] : table.items())
        if (name.is_string()) names.insert(name.get<std::string>());
    return names;
}

// Looks only at whether the files exist, not at what they hold, so a changed icon set is not
// noticed while the old files are there. One missing file makes prepareArt write all the names
// again.
bool missingAny(const std::set<std::string>& names, const fs::path& folder) {
    std::error_code ignored;
    for (const auto& name : names)
        if (!fs::is_regular_file(folder / (name + ".svg"), ignored)) return true;
    return false;
}

}  // namespace

int extractVectorIcons(const fs::path& iconsFile, const fs::path& namesFile, const fs::path& folder, std::ostream& out) {
    const std::set<std::string> names = namesIn(namesFile);
    std::ifstream in(iconsFile);
    const json set = json::parse(in, nullptr, false);
    if (!set.is_object() || !set.contains("icons") || !set["icons"].is_object()) {
        out << "prepare-art: " << iconsFile.string() << " is not an icon set\n";
        return 0;
    }
    std::error_code error;
    // The error is not read here: without the folder, the writes below fail and are reported name
    // by name.
    fs::create_directories(folder, error);
    int written = 0;
    for (const auto& name : names) {
        const json* icon = findIcon(set, name);
        if (!icon) {
            out << "prepare-art: the vector set has no \"" << name << "\"\n";
            continue;
        }
        if (writeWhole(folder / (name + ".svg"), svgOf(*icon, set))) ++written;
        else out << "prepare-art: cannot write " << (folder / (name + ".svg")).string() << "\n";
    }
    return written;
}

bool prepareArt(const HarnessOptions& options, std::ostream& out) {
    const auto icons = art_sets::vectorIconsFile();
    const auto folder = art_sets::preparedVectorDir();
    if (!icons || !folder) {
        out << "prepare-art: the vector emoji set is not installed (tools/setup.sh installs it)\n";
        return false;
    }
    const fs::path root = options.dataRoot.empty() ? defaultDataRoot() : options.dataRoot;
    const fs::path namesFile = root / "assets/emoji_vector.json";
    if (missingAny(namesIn(namesFile), *folder))
        out << "prepare-art: " << extractVectorIcons(*icons, namesFile, *folder, out) << " pictures taken out into "
            << folder->string() << "\n";
    // Each size gets a harness of its own, built from a copy of the options, so the caller's stay
    // as they were and the second size does not reuse the first one's engine.
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        int scenes = 0;
        HarnessOptions sized = options;
        sized.width = width;
        sized.height = height;
        sized.strict = false;
        Harness harness(sized);
        for (const SceneEntry& entry : harness.engine().sceneTable().entries()) {
            if (entry.placeholder) continue;
            harness.openScene(entry.index);
            int w = width, h = height;
            // The captures are made for the drawing itself, and their result is not used. This one
            // takes in art that shows only at the opening and may be gone after the wait.
            harness.engine().renderer().capture(w, h);
            // Art a scene shows a moment after it opens (the chosen character) is drawn too.
            harness.wait(2);
            harness.engine().renderer().capture(w, h);
            ++scenes;
        }
        out << "prepare-art: " << scenes << " scenes drawn at " << width << "x" << height << "\n";
    }
    return true;
}

}  // namespace velmora
