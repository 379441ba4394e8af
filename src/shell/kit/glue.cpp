/*
 * Fades one sprite in step by step as the tool moves over it, and reports to the scene once it is
 * opaque.
 */
#include "shell/kit/glue.h"

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/sole_instance.h"

namespace velmora::glue {

bool spread(FollowPointer& tool, float step) {
    SceneObject& me = tool.object();
    if (me.name != kTool) return false;
    SceneObject* spot = me.engine().find(kSpot, &me);
    auto* sprite = spot ? spot->get<SpriteRenderer>() : nullptr;
    if (!sprite || !tool.over(*spot)) return false;
    const float alpha = sprite->color.a();
    if (!isFull(alpha)) sprite->color = Color(1, 1, 1, alpha + step);  // the colour stops at 1
    // Alpha is read again after the step, so the movement that fills the spot also reports it.
    if (!isFull(sprite->color.a())) return true;
    if (GlueSpot* waiting = soleInstance<GlueSpot>(me.engine(), "glue spots waiting")) waiting->glueSpread();
    return true;
}

}  // namespace velmora::glue
