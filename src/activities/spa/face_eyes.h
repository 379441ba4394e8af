#pragma once

namespace velmora {

class Behaviour;

// The girl's eyelids in the face spa: "CloseEye" blinks by its own animation; while a tool works
// near her eyes they stay shut, and afterwards the blinking starts again.
namespace face_eyes {

// The blinking stops and the lids show: her eyes are closed.
void close(const Behaviour& scene);
// The blinking starts again from open eyes; with `lidsAway` the lids are also put away at once.
void blinkAgain(const Behaviour& scene, bool lidsAway = false);

}  // namespace face_eyes
}  // namespace velmora
