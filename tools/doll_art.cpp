/*
 * Turns cuts, SVG drawings with {name} placeholders, into finished sprites, icons and masks. Each
 * picture takes one path: drawing strips the outer svg element, coloured fills the placeholders,
 * framed wraps the result in a new svg element whose viewBox picks one area of the sheet, and
 * write stores it. Colours come from a girl's entry in girls.json or from a palette entry of the
 * wardrobe. A step that fails returns nullopt or false, which stops the run and leaves the files
 * already written in place.
 */
#include "doll_art.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "character/doll_layers.h"
#include "character/girl_art.h"
#include "character/wardrobe.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. An empty file fails like a missing one, because streaming a
// buffer that yields no characters sets the fail bit.
std::optional<std::string> readText(const fs::path& file, Log& log) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (!in || !(text << in.rdbuf())) return log.error("cannot read " + file.string()), std::nullopt;
    return text.str();
}

}  // namespace

namespace cuts {

// What a cut draws: everything inside its <svg> element, whose own size is only for editing it.
std::optional<std::string> drawing(const fs::path& cut, Log& log) {
    auto text = readText(cut, log);
    if (!text) return std::nullopt;
    const auto open = text->find("<svg"), openEnd = open == std::string::npos ? open : text->find('>', open);
    // The last closing tag is sought, so an svg element nested in the drawing stays whole.
    const auto close = text->rfind("</svg>");
    if (openEnd == std::string::npos || close == std::string::npos || close < openEnd)
        return log.error(cut.string() + ": not one <svg> element"), std::nullopt;
    return text->substr(openEnd + 1, close - openEnd - 1);
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The drawing framed to one part of the doll's sheet, at that part's size or at `w`×`h`.
std::string framed(const std::string& inside, const doll::Area& box, float w, float h) {
    // The drawing keeps its own coordinates: the viewBox alone selects the area, so nothing has to
    // be moved when one cut is framed for a layer and again for an icon.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + number(box.x) + " " + number(box.y) + " " + number(box.w) + " " +
           number(box.h) + "\" width=\"" + number(w) + "\" height=\"" + number(h) + "\">" + inside + "</svg>\n";
}

}  // namespace cuts

namespace {
using namespace cuts;

// Takes #RRGGBB, with `at` 0, 1 or 2 for red, green or blue: for #F48FB1, 1 reads 8F, which is
// 143.
int channel(const std::string& hex, int at) { return std::stoi(hex.substr(1 + 2 * at, 2), nullptr, 16); }

// A colour taken `share` of the way to white.
std::string lighter(const std::string& hex, float share) {
    char text[8];
    // Adding a half before the cast rounds to nearest: at share 0.45, 128 becomes 128 + 57.15 +
    // 0.5 = 185.65, so 185. A share from 0 to 1 keeps each channel within two hex digits, as the
    // eight bytes of `text` require.
    auto c = [&](int at) { return static_cast<int>(channel(hex, at) + (255 - channel(hex, at)) * share + 0.5f); };
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c(0), c(1), c(2));
    return text;
}

}  // namespace

namespace cuts {

// Fills every {name} of the text; a name the colours lack is a fault of the cut.
std::optional<std::string> coloured(std::string text, const Colours& colours, const std::string& what, Log& log) {
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
        const auto end = text.find('}', at);
        // A brace that is never closed counts as an unknown name and ends in the error below.
        // Every opening brace in a cut is read as the start of a placeholder.
        const auto found = end == std::string::npos ? colours.end() : colours.find(text.substr(at + 1, end - at - 1));
        if (found == colours.end()) return log.error(what + ": no colour for " + text.substr(at, 12)), std::nullopt;
        text.replace(at, end - at + 1, found->second);
        // Steps over the inserted value so that it is not searched for placeholders itself.
        at += found->second.size();
    }
    return text;
}

}  // namespace cuts

namespace {
using namespace cuts;

// The cloth a cut's {fill} takes: the main colour, or a pattern of it.
std::string pattern(const std::string& kind, const Colours& c) {
    // The tile is laid in user space, so the pattern falls on the same spots of the cloth in the
    // worn sprite and in the icon. The id must match the url(#cloth) set in drawCategories.
    const std::string open = "<defs><pattern id=\"cloth\" width=\"24\" height=\"24\" patternUnits=\"userSpaceOnUse\"><rect width=\"24\" height=\"24\" fill=\"" +
                             c.at("main") + "\"/>";
    const std::string close = "</pattern></defs>";
    if (kind == "dots")
        return open + "<circle cx=\"6\" cy=\"6\" r=\"3.5\" fill=\"" + c.at("light") + "\"/><circle cx=\"18\" cy=\"18\" r=\"3.5\" fill=\"" +
               c.at("light") + "\"/>" + close;
    if (kind == "stripes") return open + "<rect y=\"0\" width=\"24\" height=\"8\" fill=\"" + c.at("light") + "\"/>" + close;
    if (kind == "flowers")
        return open + "<g fill=\"" + c.at("light") + "\"><circle cx=\"12\" cy=\"7\" r=\"3\"/><circle cx=\"7\" cy=\"12\" r=\"3\"/><circle cx=\"17\" cy=\"12\" r=\"3\"/><circle cx=\"12\" cy=\"17\" r=\"3\"/></g><circle cx=\"12\" cy=\"12\" r=\"2.5\" fill=\"" +
               c.at("trim") + "\"/>" + close;
    // Any other kind is plain cloth: the empty result tells drawCategories to fill with the main
    // colour itself.
    return {};
}

}  // namespace

bool cuts::write(const fs::path& file, const std::string& svg, Log& log) {
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << svg)) return log.error("cannot write " + file.string()), false;
    return true;
}

namespace {
using namespace cuts;

// The smallest square around the area with the same centre, so that icons are not stretched: {10,
// 20, 100, 60} has side 100 and gives {10, 0, 100, 100}.
doll::Area square(const doll::Area& a) {
    const float side = std::max(a.w, a.h);
    return {a.x + a.w / 2 - side / 2, a.y + a.h / 2 - side / 2, side, side};
}

// One layer's sprite from a cut: framed to the layer's area, at that size.
bool drawOnLayer(const fs::path& cut, const char* layer, const Colours& colours, const fs::path& file, Log& log) {
    const doll::Layer* l = doll::layer(layer);
    auto inside = drawing(cut, log);
    if (!l || !inside || !(inside = coloured(*inside, colours, cut.string(), log))) return false;
    return write(file, framed(*inside, l->area, l->area.w, l->area.h), log);
}

}  // namespace

std::optional<Colours> cuts::girlColours(const fs::path& dir, const char* girl, Log& log) {
    const auto text = readText(dir / "girls.json", log);
    const auto girls = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // A missing file and text that is not JSON both arrive here as a value that is no object,
    // since parse was told not to throw. The girl is checked next because operator[] on a const
    // json needs the key to exist.
    if (!girls.is_object()) return log.error((dir / "girls.json").string() + ": not a table of girls"), std::nullopt;
    if (!girls.contains(girl)) return log.error("girls.json has no " + std::string(girl)), std::nullopt;
    Colours c;
    // Every value must be a string, or get throws. The hair_style entry comes along too and does
    // no harm, as coloured looks up only the names a cut uses.
    for (const auto& [key, value] : girls[girl].items()) c[key] = value.get<std::string>();
    return c;
}

namespace {

bool drawGirls(const fs::path& out, const fs::path& dir, Log& log) {
    for (const char* girl : doll::girls()) {
        auto colours = girlColours(dir, girl, log);
        if (!colours) return false;
        Colours& c = *colours;
        const std::string style = c["hair_style"], svg = std::string(girl) + ".svg";
        const doll::Area sheet{0, 0, doll::kSheetWidth, doll::kSheetHeight};
        auto body = drawing(dir / "body.svg", log);
        if (!body || !(body = coloured(*body, c, "body.svg", log)) ||
            !write(out / (doll::kBodyArt + svg), framed(*body, sheet, sheet.w, sheet.h), log) ||
            !drawOnLayer(dir / "eyelids.svg", "CloseEye", c, out / (doll::kEyelidArt + svg), log) ||
            !drawOnLayer(dir / ("hair_front_" + style + ".svg"), "Hair", c, out / (doll::kHairArt + svg), log) ||
            !drawOnLayer(dir / ("hair_back_" + style + ".svg"), "Hair1", c, out / (doll::kBackHairArt + svg), log) ||
            !drawOnLayer(dir / "brows.svg", "EyebrowD", c, out / (doll::kBrowArt + svg), log))
            return false;
    }
    // The paint layers' masks: where the makeup may land.
    struct Mask {
        const char *cut, *layer, *name;
    };
    // Both eyeshade masks are framed to the one Eyeshade_obj layer, so they share its size and
    // origin. The masks do not depend on the girl and are written once.
    constexpr Mask masks[] = {{"paint_lips.svg", "Lips_paint", "Lips"},
                              {"paint_eyeshade_left.svg", "Eyeshade_obj", "Eyeshade_left"},
                              {"paint_eyeshade_right.svg", "Eyeshade_obj", "Eyeshade_right"},
                              {"paint_blush.svg", "Blushon_obj", "Blush"}};
    // The empty colour table makes any placeholder in a mask's cut an error.
    for (const Mask& m : masks)
        if (!drawOnLayer(dir / m.cut, m.layer, {}, out / (doll::kPaintMaskArt + std::string(m.name) + ".svg"), log)) return false;
    return true;
}

// An item's colours from its palette entry, with its main colour's light tone.
Colours itemColours(const nlohmann::json& entry) {
    Colours c;
    for (const auto& [key, value] : entry.items()) c[key] = value.get<std::string>();
    // emplace does nothing when the key exists, so a palette entry may give a light tone of its
    // own. The main colour is needed all the same, as lighter is called either way.
    c.emplace("light", lighter(c.at("main"), 0.45f));
    return c;
}

}  // namespace

bool cuts::drawCategories(const fs::path& out, const fs::path& tableFile, std::span<const doll::Category> categories,
                          const doll::Layer* (*layerOf)(std::string_view), Log& log) {
    const fs::path dir = tableFile.parent_path();
    const auto text = readText(tableFile, log);
    const auto table = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!table.is_object() || !table.contains("layers") || !table.contains("palettes"))
        return log.error(tableFile.string() + ": not a wardrobe"), false;
    for (const doll::Category& category : categories) {
        if (!table["layers"].contains(category.object)) return log.error(tableFile.string() + " has no " + std::string(category.object)), false;
        const auto& how = table["layers"][category.object];
        const auto cuts = how.at("cuts").get<std::vector<std::string>>();
        const auto patterns = how.at("patterns").get<std::vector<std::string>>();
        const auto& palette = table["palettes"].at(how.at("palette").get<std::string>());
        const auto box = how.at("icon").get<std::vector<float>>();
        const std::size_t looks = cuts.size() * palette.size() * patterns.size();
        // Enough looks means that no two items share a combination of cut, colour and pattern. An
        // empty palette or pattern list makes the product 0, which is refused here before the %
        // below could divide by zero.
        if (cuts.empty() || box.size() != 4 || looks < static_cast<std::size_t>(category.count))
            return log.error(std::string(category.object) + ": too few cuts, colours and patterns for its items"), false;
        const doll::Area icon = square({box[0], box[1], box[2], box[3]});
        const doll::Layer* layer = layerOf(category.object);
        if (!layer) return log.error(std::string(category.object) + " is no layer of the doll"), false;
        for (int n = 1; n <= category.count; ++n) {
            // Counts like mixed digits: the cut turns fastest, then the colour, then the pattern.
            // With 3 cuts, 4 colours and 2 patterns, item 5 has k = 4 and gets cut 1, colour 1,
            // pattern 0; item 13 has k = 12 and gets cut 0, colour 0, pattern 1. Adding a cut or
            // reordering a list can therefore change the look of existing items.
            const std::size_t k = n - 1, cut = k % cuts.size(), colour = k / cuts.size() % palette.size(),
                              cloth = k / cuts.size() / palette.size() % patterns.size();
            Colours c = itemColours(palette[colour]);
            const std::string defs = pattern(patterns[cloth], c);
            c["fill"] = defs.empty() ? c.at("main") : "url(#cloth)";
            auto inside = drawing(dir / cuts[cut], log);
            if (!inside || !(inside = coloured(*inside, c, cuts[cut], log))) return false;
            const std::string item = doll::itemName(category, n);
            // The pattern's definition goes into both files, since url(#cloth) is resolved within
            // its own document. The two share the item's name and drawing and differ in area and
            // size.
            if (!write(out / (doll::wornPath(category, item) + ".svg"), framed(defs + *inside, layer->area, layer->area.w, layer->area.h), log) ||
                !write(out / (doll::iconPath(category, item) + ".svg"), framed(defs + *inside, icon, doll::kIconSize, doll::kIconSize), log))
                return false;
        }
    }
    return true;
}

namespace {

// The salon's own hairstyles, each a cut in one colour of the wardrobe's hair palette, framed to
// the layer the wardrobe's hairstyles are worn on.
bool drawSalonStyles(const fs::path& out, const fs::path& svgDir, Log& log) {
    const fs::path tableFile = svgDir / "Salon" / "hairstyles.json";
    const auto text = readText(tableFile, log), wardrobe = readText(svgDir / "Wardrobe" / "wardrobe.json", log);
    const auto table = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto palettes = wardrobe ? nlohmann::json::parse(*wardrobe, nullptr, false) : nlohmann::json();
    const doll::Layer* layer = doll::layer("HairD");
    if (!table.is_object() || !table.contains("styles") || !palettes.is_object() || !layer)
        return log.error(tableFile.string() + ": not a table of hairstyles"), false;
    const auto& hair = palettes.at("palettes").at("hair");
    for (const auto& style : table["styles"]) {
        const auto colour = style.at("colour").get<std::size_t>();
        const std::string cut = style.at("cut").get<std::string>(), name = style.at("name").get<std::string>();
        // Colours are counted from 0, so the palette's size is itself out of range. A negative
        // number turns into a huge one as size_t and is refused here too.
        if (colour >= hair.size()) return log.error(tableFile.string() + ": " + name + " has no colour " + std::to_string(colour)), false;
        auto inside = drawing(svgDir / "Salon" / cut, log);
        if (!inside || !(inside = coloured(*inside, itemColours(hair[colour]), cut, log)) ||
            !write(out / (std::string(doll::kSalonHairArt) + name + ".svg"), framed(*inside, layer->area, layer->area.w, layer->area.h), log))
            return false;
    }
    return true;
}

}  // namespace

// Runs the three parts in turn and stops at the first that fails. doll::layer is handed over as
// the layer lookup, where drawGym passes its own.
bool drawDoll(const fs::path& out, const fs::path& svgDir, Log& log) {
    return drawGirls(out, svgDir / "Doll", log) &&
           cuts::drawCategories(out, svgDir / "Wardrobe/wardrobe.json", doll::wardrobe(), doll::layer, log) &&
           drawSalonStyles(out, svgDir, log);
}

}  // namespace velmora
