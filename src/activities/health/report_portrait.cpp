/*
 * Copies the girl's current sprite to the portrait, which stays unchanged if she or her
 * SpriteRenderer is missing.
 */
#include "activities/health/report_portrait.h"

#include "platform/scene/components.h"
#include "platform/scene/object.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

void showPortrait(SceneObject* girl, SceneObject* portrait) {
    if (auto* sprite = girl ? girl->get<SpriteRenderer>() : nullptr) ops::setSprite(portrait, sprite->sprite);
}

}  // namespace velmora
