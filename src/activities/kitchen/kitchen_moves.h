#pragma once
#include <string>

#include "platform/math.h"

namespace velmora {

class SceneObject;

// The one-line scene operations the kitchen's steps are made of. Each skips a null object (the
// lookup that missed it has already logged), so a missing object spoils one move, not the step.
namespace kitchen {

void show(SceneObject* o, bool on = true);
// Tweens of local position, local rotation about z, scale and sprite alpha; `ease` null takes
// the default curve.
void moveLocal(SceneObject* o, Vec3 to, double seconds, const char* ease = nullptr);
void moveWorld(SceneObject* o, Vec3 to, double seconds, const char* ease = nullptr);
void rotateLocal(SceneObject* o, float degrees, double seconds);
void scaleTo(SceneObject* o, Vec2 to, double seconds);
void fadeSprite(SceneObject* o, float alpha, double seconds);
// The object's own sound and particle effect.
void playSound(SceneObject* o);
void stopSound(SceneObject* o);
void playParticle(SceneObject* o);
void stopParticle(SceneObject* o);
void setOrder(SceneObject* o, int order);  // the sprite's sorting order
// A sprite button switched on or off; a switched-off tool shows grey when it has the effect.
void setInteractable(SceneObject* o, bool on);

}  // namespace kitchen
}  // namespace velmora
