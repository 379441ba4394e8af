#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace velmora {

// The one-line scene operations every scene's steps are made of. Each skips a null object (the
// lookup that missed it has already logged), so a missing object spoils one move, not the step.
namespace ops {

// The object a field refers to, or null once it is gone or being destroyed.
SceneObject* live(const ObjectRef& ref);

void show(SceneObject* o, bool on = true);
void show(const ObjectRef& ref, bool on = true);

// The object's own sound and particle effect. An effect object often carries both ("spark",
// "Sparkles"): playEffect starts the two together.
void playSound(SceneObject* o);
void stopSound(SceneObject* o);
void playParticle(SceneObject* o);
void stopParticle(SceneObject* o);
void playEffect(SceneObject* o);

// A tool button on offer is coloured and pressable; a spent one is grey and takes no presses.
void offerButton(SceneObject* button, bool on = true);
inline void greyButton(SceneObject* button) { offerButton(button, false); }
// Hides the UI images of every child of `row`, then shows the one on `lit`.
void lightOnly(SceneObject* row, SceneObject* lit);

// Tweens of local position, world position, local rotation about z, scale and sprite alpha;
// `ease` null takes the default curve.
void moveLocal(SceneObject* o, Vec3 to, double seconds, const char* ease = nullptr);
void moveWorld(SceneObject* o, Vec3 to, double seconds, const char* ease = nullptr);
// Glides to where `mark` stands, in world space.
void glideTo(SceneObject* o, SceneObject* mark, double seconds, const char* ease = nullptr);
void rotateLocal(SceneObject* o, float degrees, double seconds);
void scaleTo(SceneObject* o, Vec2 to, double seconds);
void fadeSprite(SceneObject* o, float alpha, double seconds);
void setOrder(SceneObject* o, int order);  // the sprite's sorting order

// Shows or hides the UI image of `o` (the object itself stays as it is).
void showImage(SceneObject* o, bool on = true);
// The sprite of the object's sprite renderer and UI image, whichever it has.
void setSprite(SceneObject* o, const Sprite& sprite);
// Writes the UI text of `o`; false when the object or its text is missing.
bool writeText(SceneObject* o, const std::string& text);
// The UI text of `o` read as a whole decimal integer; 0 when it is missing or not a number.
int readNumber(const SceneObject* o);
void playState(SceneObject* o, const char* state);  // the animation player's named state
// Switches the object's animation player on or off, where it stands.
void animate(SceneObject* o, bool on);
// The first beat of a scene's intro: the clip on child 0 of `anim` switched on (or held still) and
// its sound played.
void startIntro(SceneObject* anim, bool animateClip);

// A list row done (a test, a recipe step): its tick (child 0) shows and its own sound, a chime,
// plays; a non-empty `result` shows on its result line (child 1), green when normal, rose when not.
void tickOff(SceneObject* row, const std::string& result = "", bool normal = true);

}  // namespace ops
}  // namespace velmora
