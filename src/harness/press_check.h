#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/screen_box.h"

namespace velmora {

class Engine;
class SceneObject;

// Why a player could not press `object` at the screen point `at`: less than half of it is on
// screen, any of it lies under the banner strip, or the press goes to another object drawn on
// top of it. Empty when the press is fair.
std::string pressProblem(Engine& engine, const SceneObject& object, Vec2 at);

// Why a finger could not reach `object` (a drop target, a place to rub or to move to) at `at`:
// any of it lies under the banner strip, where a touch would go to the ad. Empty when it is clear.
std::string bannerProblem(Engine& engine, const SceneObject& object, Vec2 at);

}  // namespace velmora
