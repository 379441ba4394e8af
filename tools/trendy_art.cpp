/*
 * Draws the wardrobe's categories first, then the two base pieces, the frock and the shoes, from
 * the same JSON table. Each base piece is looked up by name, its cut is loaded, coloured, framed
 * to its layer's area and written as SVG. The first failure ends the run with false, and files
 * already written stay.
 */
#include "trendy_art.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "character/trendy_wardrobe.h"
#include "doll_art.h"

namespace velmora {

namespace fs = std::filesystem;

bool drawTrendy(const fs::path& out, const fs::path& svgDir, Log& log) {
    const fs::path table = svgDir / "Wardrobe/trendy.json";
    if (!cuts::drawCategories(out, table, doll::trendyWardrobe(), doll::trendyLayer, log)) return false;
    std::ifstream in(table, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a missing or malformed table gives a value that is not an object, so it
    // ends in the error below.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object() || !json.contains("base")) return log.error(table.string() + ": no base look"), false;
    for (const char* base : {doll::kTrendyBaseFrock, doll::kTrendyBaseShoes}) {
        // The table is keyed by the last part of the base path alone, while the output file keeps
        // the whole path.
        const std::string name = fs::path(base).filename().string();
        if (!json["base"].contains(name)) return log.error(table.string() + ": no " + name), false;
        const auto& how = json["base"][name];
        const doll::Layer* layer = doll::trendyLayer(how.value("folder", ""));
        const auto given = how.value("colours", nlohmann::json::object());
        Colours colours;
        // Each colour must be a JSON string, since get throws on another type.
        for (const auto& [key, value] : given.items()) colours[key] = value.get<std::string>();
        // The main colour also serves as fill and replaces a fill given in the table.
        colours["fill"] = colours["main"];
        auto inside = cuts::drawing(svgDir / "Wardrobe" / how.value("cut", ""), log);
        if (!layer || !inside || !(inside = cuts::coloured(*inside, colours, name, log)) ||
            !cuts::write(out / (std::string(base) + ".svg"), cuts::framed(*inside, layer->area, layer->area.w, layer->area.h), log))
            return log.error(table.string() + ": " + name + " cannot be drawn"), false;
    }
    return true;
}

}  // namespace velmora
