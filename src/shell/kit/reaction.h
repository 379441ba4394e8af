#pragma once
#include "platform/motion/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace velmora {

class Engine;

// How the character feels about what has just happened to her.
enum class Mood {
    Happy,  // a step is done
    Wince,  // something hurts (a wound being cleaned)
    Yum,    // something tastes good (the smoothie)
    Worried,  // a test found something wrong (a fever, a broken bone)
};

// The character shows how she feels for a moment: a speech bubble beside her head with a face
// and a word ("Yay!", "Ouch!", "Yum!", "Oh no!"), on her left as the player looks unless that has no room. A new
// feeling replaces one still showing; a null character shows nothing. The bubble never takes a
// press. One line at the step it answers:
//     react(find("Character"), Mood::Happy);
void react(SceneObject* character, Mood mood);
// Draws the bubble's art for `mood` ahead (at scene start), so that the step that reacts later,
// mid-drag, does not wait for it.
void prepareReaction(Engine& engine, Mood mood);

// The bubble itself: follows the character while it shows, then goes.
class ReactionBubble : public Behaviour {
public:
    ObjectRef character;

    void start() override;
    void update() override;

private:
    Routine showThenGo();
};

}  // namespace velmora
