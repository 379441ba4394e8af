/*
 * Stores the sprite name of the pressed object in one slot per engine, which ClickedSceneObject
 * hands out by reference, so a caller can overwrite it too.
 */
#include "shell/get_scene_object.h"

#include "platform/components.h"
#include "platform/engine.h"

namespace velmora {

namespace {
struct ClickedName {
    std::string name;
};
}  // namespace

std::string& GetSceneObject::ClickedSceneObject() { return Engine::current().single<ClickedName>().name; }

void GetSceneObject::onPress(const PointerEvent&) {
    const auto* sprite = object().get<SpriteRenderer>();
    if (!sprite) {
        engine().log().warn("GetSceneObject: \"" + object().name + "\" has no sprite");
        // The name from the earlier press stays.
        return;
    }
    ClickedSceneObject() = spriteName(sprite->sprite);
}

}  // namespace velmora
