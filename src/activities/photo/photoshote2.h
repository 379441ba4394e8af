#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The photo shoot's result: the photo large, the finish effect, a reward card that pays 20 to 49
// coins and leads back to the main menu, and "Save", which copies the photo to the player's pictures.
class photoshote2 : public Behaviour {
public:
    ObjectRef Obj;           // the UI image that shows the photo
    ObjectRef Anim;          // child 0: the intro's animation, with a sound
    int coins = 0;           // the coins offered; drawn at Next
    ObjectRef reward_popup;  // the reward card
    ObjectRef coin_pos;      // where the flying coins start
    ObjectRef Text;          // the UI text of the amount

    static void describe(Description<photoshote2>& d);
    void start() override;

    void Next_btn();
    void claim_btn();
    void Save_btn();

private:
    Routine sceneStart();
};

}  // namespace velmora
