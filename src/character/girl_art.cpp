/*
 * Puts sprites on the paper doll. dressAsGirl sets the body on the character object itself and
 * passes the girl's other parts to wear, which looks up the layer's area, finds the child of the
 * same name and gives it a sprite drawn at that area's size.
 */
#include "character/girl_art.h"

#include <cmath>

#include "character/doll_layers.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace velmora::doll {
namespace {

constexpr const char* kGirls[] = {"Aurora", "Bella", "Cleo"};

Sprite drawnAt(Resources& resources, const std::string& path, const Area& area) {
    return resources.sprite(path, static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h)));
}

}  // namespace

std::span<const char* const> girls() { return kGirls; }

bool wear(SceneObject& character, const char* layerName, const std::string& path, Resources& resources) {
    // The name must be in the layers() table as well as on the doll; gymLayers() is a separate
    // table, so its names give false here.
    const Layer* l = layer(layerName);
    SceneObject* part = l ? character.findInSubtree(layerName) : nullptr;
    auto* sprite = part ? part->get<SpriteRenderer>() : nullptr;
    if (!sprite) return false;
    sprite->sprite = drawnAt(resources, path, l->area);
    return true;
}

void hideOwnHair(SceneObject& character) {
    // Switches the parts off but keeps their sprites. dressAsGirl changes sprites only, so it does
    // not switch them back on.
    for (const char* own : {"Hair", "Hair1"})
        if (SceneObject* part = character.findInSubtree(own)) part->setActive(false);
}

void dressAsGirl(SceneObject& character, const std::string& girl, Resources& resources) {
    if (auto* body = character.get<SpriteRenderer>())
        body->sprite = drawnAt(resources, kBodyArt + girl, {0, 0, kSheetWidth, kSheetHeight});
    wear(character, "CloseEye", kEyelidArt + girl, resources);
    wear(character, "Hair", kHairArt + girl, resources);
    wear(character, "Hair1", kBackHairArt + girl, resources);
    wear(character, "EyebrowD", kBrowArt + girl, resources);
}

}  // namespace velmora::doll
