/*
 * Reuses the doll's cuts to draw each girl for the gym, with her arms in a picture of their own.
 * drawGym calls drawGirl for each girl and then has drawCategories make the sportswear. drawGirl
 * colours the cuts first, and split then divides the body's text at the comments that mark the
 * arms, so body.svg must keep those marks. A step that fails stops the run.
 */
#include "gym_art.h"

#include <string>

#include "character/doll_layers.h"
#include "character/girl_art.h"
#include "character/gym_outfit.h"
#include "doll_art.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The doll's body cut marks her arms; the gym draws them apart from her, so that they can lift.
constexpr const char* kArmsFrom = "<!-- arms:";
constexpr const char* kArmsTo = "<!-- /arms -->";
// Stops short of the '>' so that the group may carry more attributes; split looks for the end of
// the tag itself.
constexpr const char* kSkinGroup = "<g fill=\"url(#skin)\"";

struct BodyParts {
    std::string withoutArms, arms;
};

std::optional<BodyParts> split(const std::string& body, Log& log) {
    const auto from = body.find(kArmsFrom), to = body.find(kArmsTo), group = body.find(kSkinGroup);
    const auto groupOpen = group == std::string::npos ? group : body.find('>', group);
    if (from == std::string::npos || to == std::string::npos || groupOpen == std::string::npos || !(groupOpen < from && from < to))
        return log.error("body.svg: no arms marked inside the skin's group"), std::nullopt;
    // With the group's '>' at 100 and the marks at 300 and 500, end is 514: the body loses 300 to
    // 513, and the arms get 0 to 100, then 300 to 513 and one closing tag. The skin's group must
    // therefore not sit inside another open element.
    const auto end = to + std::string(kArmsTo).size();
    // The arms keep the skin's gradient and outline: everything up to the group's opening.
    return BodyParts{body.substr(0, from) + body.substr(end), body.substr(0, groupOpen + 1) + body.substr(from, end - from) + "</g>"};
}

bool drawGirl(const fs::path& out, const fs::path& svgDir, const char* girl, Log& log) {
    const fs::path doll = svgDir / "Doll";
    const auto colours = cuts::girlColours(doll, girl, log);
    if (!colours) return false;
    const std::string svg = std::string(girl) + ".svg";
    const auto cut = [&](const fs::path& file) -> std::optional<std::string> {
        auto inside = cuts::drawing(file, log);
        return inside ? cuts::coloured(*inside, *colours, file.string(), log) : std::nullopt;
    };
    const auto onto = [&](const char* folder, const std::string& inside, const doll::Area& area) {
        return cuts::write(out / (folder + svg), cuts::framed(inside, area, area.w, area.h), log);
    };
    const auto body = cut(doll / "body.svg");
    const auto parts = body ? split(*body, log) : std::nullopt;
    const auto hair = cut(doll / ("hair_front_" + colours->at("hair_style") + ".svg"));
    const auto eyelids = cut(doll / "eyelids.svg");
    const auto rack = cut(svgDir / "Wardrobe/Gym/rack.svg");
    // All four cuts are read before the first write, so when one of them fails, nothing is written
    // for this girl. The rack goes out under kGymArm2Art, not a second arm.
    return parts && hair && eyelids && rack &&
           onto(doll::kGymBodyArt, parts->withoutArms, {0, 0, doll::kSheetWidth, doll::kSheetHeight}) &&
           onto(doll::kGymArm1Art, parts->arms, doll::kGymArms) && onto(doll::kGymHairArt, *hair, doll::layer("Hair")->area) &&
           onto(doll::kGymEyeArt, *eyelids, doll::layer("CloseEye")->area) && onto(doll::kGymArm2Art, *rack, doll::kGymRack);
}

}  // namespace

bool drawGym(const fs::path& out, const fs::path& svgDir, Log& log) {
    for (const char* girl : doll::girls())
        if (!drawGirl(out, svgDir, girl, log)) return false;
    return cuts::drawCategories(out, svgDir / "Wardrobe/Gym/gym_wardrobe.json", doll::gymWardrobe(), doll::gymLayer, log);
}

}  // namespace velmora
