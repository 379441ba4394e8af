#pragma once
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "progress/locked_item.h"

namespace velmora {

// The gym: first she is dressed in sportswear from five category panels (the Next button comes in
// from the third panel opening on), then, after Next, she lifts dumbbells and skips rope, each to
// the end of its 2 s animation, and the last Next leads on to the hall cleaning. Locked items open
// by coins or by a video through the shared locked-item entry.
class GymDressup : public Behaviour, public ItemShop {
public:
    std::vector<ObjectRef> Panel_Array;  // a panel opens by the category button of its name
    std::vector<ObjectRef> FDress_panel, Shirt_panel, Top_panel, Shoes_panel, Shorts_panel;  // item entries
    int count = 0;               // panel openings
    bool MainHelper = false;     // the Next button has come in
    bool anim_helper = false;    // the dumbbell exercise has ended
    bool anim_helper1 = false;   // the rope exercise has ended
    ObjectRef obj1, obj2;        // the dress-up stage and the exercise stage
    ObjectRef Anim;              // the intro; child 0 has its animation

    static void describe(Description<GymDressup>& d);
    void start() override;
    void update() override;

    void Panel_selection();
    void Dressup_fun(SceneObject* item);
    void FullDRess(SceneObject* item);
    void ShirtDRess(SceneObject* item);
    void Shorts(SceneObject* item);
    void Shoes(SceneObject* item);
    void Next_btn();
    void Activity1_start();
    void Activity1_End();
    void Activity2_start();
    void Activity2_End();
    void Next_btn1();

    void buyPressed(SceneObject& buyButton) override;
    void videoPressed(SceneObject& videoButton) override;

private:
    Routine sceneStart();
    void loadCharacter();
    void restoreUnlocks();
    // Puts the pressed button's garment on `item`, drawn at its layer's size, and shows it.
    void dress(SceneObject* item);
    void hide(std::initializer_list<const char*> names);
    void lightNextCategory();
    void offerNextExercise();
    void exerciseDone(const char* button);

    std::vector<ObjectRef> opened_;  // category buttons pressed so far
    bool finishShown_ = false;       // Next_btn1 has come in
};

}  // namespace velmora
