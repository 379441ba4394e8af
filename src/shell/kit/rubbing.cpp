/*
 * Tests a tool's point against a mark's drawn bounds, lowers the mark's alpha stroke by stroke,
 * and starts the tweens that fade or pulse it. Rubbing progress is kept nowhere but in the
 * sprite's own alpha, so each call picks up where the last one left it.
 */
#include "shell/kit/rubbing.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"
#include "shell/kit/drawn_bounds.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

Rubbed rubMark(SceneObject& mark, Vec2 toolAt, float threshold, float step) {
    auto* sprite = mark.get<SpriteRenderer>();
    auto bounds = drawnBounds(mark);
    if (!sprite || !bounds || !bounds->strictlyContains(toolAt)) return Rubbed::Away;
    const float alpha = sprite->color.a();
    if (alpha <= threshold + kUnitEpsilon) return Rubbed::Clean;
    // This can land below the threshold: at 0.25 with step 0.1 and threshold 0.2 it leaves 0.15,
    // and the next call answers Clean.
    sprite->color = Color(1, 1, 1, alpha - step);
    return Rubbed::Faded;
}

void clearMark(SceneObject* mark) { ops::fadeSprite(mark, 0, 0.4); }

// The pulse's id names the mark, so a second request finds it running.
void pulseMark(SceneObject& mark, Vec2 to, double seconds, double delay) {
    const std::string id = "mark_pulse_" + std::to_string(mark.id());
    Tweens& tweens = mark.engine().tweens();
    if (tweens.exists(id)) return;
    TweenSettings settings;
    settings.target = mark.ref();
    settings.kind = TweenKind::Scale;
    settings.to = {to.x, to.y, mark.localScale.z};
    settings.duration = seconds;
    settings.delay = delay;
    settings.yoyo = true;
    settings.id = id;
    tweens.add(std::move(settings));
}

}  // namespace velmora
