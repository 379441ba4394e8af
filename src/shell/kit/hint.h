#pragma once
#include <string>

namespace velmora {

class Behaviour;

// A hint is a pointing hand that bobs over what to press next: a scene object named like its
// tween id, scaled to nothing until its tween first plays (the tween's "from" brings it in).
// Starting plays the tween; stopping pauses it and takes the hand away, so a paused hint never
// stands frozen over a tool that is done.
void startHint(const Behaviour& scene, const std::string& id);
void stopHint(const Behaviour& scene, const std::string& id);

}  // namespace velmora
