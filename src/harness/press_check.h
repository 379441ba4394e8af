#pragma once
#include <string>

#include "platform/math.h"

namespace velmora {

class Engine;
class SceneObject;

// The rectangle an object covers on screen, in reference pixels (origin bottom left): its UI rect,
// or its drawn sprite (its collider when it has no sprite).
struct ScreenBox {
    Vec2 min, max;
    float area() const { return (max.x - min.x) * (max.y - min.y); }
};
ScreenBox screenBoxOf(Engine& engine, const SceneObject& object);

// Why a player could not press `object` at the screen point `at`: less than half of it is on
// screen, or the press goes to another object drawn on top of it. Empty when the press is fair.
std::string pressProblem(Engine& engine, const SceneObject& object, Vec2 at);

}  // namespace velmora
