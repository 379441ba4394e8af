/*
 * Switches the eyelids between their blink animation and a steady closed look. Both calls look the
 * lids up afresh and set the animation before touching the alpha.
 */
#include "activities/spa/face_eyes.h"

#include "platform/core/engine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"
#include "shell/kit/scene_ops.h"

namespace velmora::face_eyes {

namespace {
SceneObject* lids(const Behaviour& scene) { return scene.engine().find("CloseEye", &scene.object()); }

// The renderer is switched on in both cases, so alpha alone decides whether the lids are seen.
void showLids(SceneObject* o, bool on) {
    if (auto* sprite = o ? o->get<SpriteRenderer>() : nullptr) {
        sprite->enabled = true;
        sprite->setAlpha(on ? 1.f : 0.f);
    }
}
}  // namespace

void close(const Behaviour& scene) {
    SceneObject* o = lids(scene);
    ops::animate(o, false);
    showLids(o, true);
}

void blinkAgain(const Behaviour& scene, bool lidsAway) {
    SceneObject* o = lids(scene);
    ops::animate(o, true);
    if (lidsAway) showLids(o, false);
}

}  // namespace velmora::face_eyes
