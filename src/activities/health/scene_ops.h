#pragma once
#include <string>

namespace velmora {

class Behaviour;
class SceneObject;

// The small scene operations the health scenes repeat: sounds, particles and tool buttons, each
// reached by object. A missing object is logged by the lookup and the operation does nothing.
namespace health {

void playSound(SceneObject* o);
void stopSound(SceneObject* o);
// A sound object and a particle effect often share a name ("spark", "Sparkles"): both play.
void playEffect(SceneObject* o);
void stopParticles(SceneObject* o);
// A tool button on offer is coloured and pressable; a spent one is grey and takes no presses.
void offerButton(SceneObject* button);
void greyButton(SceneObject* button);
// Hides the UI images of every child of `row`, then shows the one on `lit`.
void lightOnly(SceneObject* row, SceneObject* lit);

}  // namespace health
}  // namespace velmora
