#pragma once
#include "platform/core/math.h"

namespace velmora {

class SceneObject;

// The rubbing rule every cleaning tool follows. While the tool stands strictly inside a mark's
// drawn bounds, each movement turns the mark white and lowers its alpha by `step`, as long as the
// alpha is above `threshold`; a movement over it once the alpha is at the threshold or below finds
// it clean. Alphas compare within the engine's unit tolerance, so sixteen steps of 0.05 take a
// full mark to a threshold of 0.2, not to one step past it.
enum class Rubbed { Away, Faded, Clean };
Rubbed rubMark(SceneObject& mark, Vec2 toolAt, float threshold, float step);

// A finished step leaves nothing of its marks in the picture: a mark fades out from whatever alpha
// its threshold left it at (or, a mark the step did not need, from full).
void clearMark(SceneObject* mark);

// Sets `mark` pulsing for ever, its scale going to `to` and back, `seconds` each way, after
// `delay`. A mark pulses once: asking again while its pulse runs adds nothing.
void pulseMark(SceneObject& mark, Vec2 to, double seconds, double delay = 0);

}  // namespace velmora
