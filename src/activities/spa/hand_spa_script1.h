#pragma once
#include <cstddef>
#include <string>

#include "activities/spa/hand_spa_rub_steps.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The hand spa: soap, towel, cream, nail cutting and polish removal, in that order, each tool
// offered when the one before it is done; then the next button leads on to the foot spa.
// The soap and the towel are rubbing steps finished by the layers' EarseControllers; the
// clipper and the cotton are moved by Drag, with the rules of addDragRules.
class HandSpa_script1 : public Behaviour, public RubSteps {
public:
    ObjectRef paintcanvas, Temppaintcanavs;  // the soap layer and its stroke layer
    ObjectRef Earsepaint;                    // the full foam layer the towel wipes off
    ObjectRef Anim;                          // child 0: the intro animation, with a sound
    Sprite cream;
    bool Pr_bool1 = false, Pr_bool2 = false, Pr_bool3 = false, Pr_bool4 = false, Pr_bool5 = false;
    bool Nc_bool = false, Nc_bool1 = false, Nc_bool2 = false, Nc_bool3 = false, Nc_bool4 = false;
    bool Nailcut_helper = false, Nailpaint_bool = false, cream_helper = false, soap_helper = false,
         towel_helper = false;
    bool Main_helper = false;
    int count = 0;     // the rubbing step in use: 1 soap, 2 towel
    std::string tool;  // a sound clip the scene may name

    static void describe(Description<HandSpa_script1>& d);

    void awake() override;
    void start() override;
    void update() override;

    void Soap_btn();
    void Towel_btn();
    void Cream_btn();
    void Nailcutter_btn();
    void Nail_remover();
    void Next_btn();
    void canvas_off();
    void canvas_on();
    // A nail tip under the clipper: Nail1 for "Nail1", Nail2 to Nail5 for "c5" to "c2".
    void Nail1() { cutTip(0); }
    void Nail2() { cutTip(1); }
    void Nail3() { cutTip(2); }
    void Nail4() { cutTip(3); }
    void Nail5() { cutTip(4); }

    const RubRow* rubRow() const override;
    int rubStep() const override { return count; }
    void rubStepReached(int step, EarseController& layer) override;

private:
    void addDragRules();
    void dressHand();
    Routine intro();
    Routine creamStep();
    Routine removerIn();
    Routine finish();
    void soapDone(EarseController& layer);
    void towelDone(EarseController& layer);
    void nailsCut();
    void polishGone();
    void cutTip(std::size_t tip);
    // The pressed tool takes the chosen look and every other tool the normal one.
    void chooseTool(SceneObject* pressed);
    // The tool whose step is done greys; the next is offered, lit, with its hint.
    void passOn(const char* done, const char* next, const char* hintId);
    // The used tool gives up its drag and collider and goes back to the shelf.
    void putAway(const char* toolName, Vec3 shelf);
    void traceNextMark();
    void endTraceOf(const char* toolName);

    bool clipperOut_ = false, cottonOut_ = false;  // the clipper, the cotton is out on the table
    ObjectRef tracedMark_;                         // what the hand traces the tool in use to
};

}  // namespace velmora
