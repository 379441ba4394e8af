#pragma once
#include <functional>

#include "activities/spa/face_spa_rub_steps.h"
#include "activities/spa/treatment_clock.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class SceneObject;

// The face spa: eight treatments of the girl's face in a fixed order. Soap, towel, face mask and
// the second towel are rubbed on with a tool (the painting layers measure how much is covered);
// cucumber slices, the blackhead remover, lip balm and the steam inhaler are timed under the
// clock. Each step's end offers the next tool; when all eight are done the next button comes in
// and leads on to the hand spa.
class Facespa_script : public Behaviour, public RubSteps {
public:
    // The painting layers: soap (and its stroke layer), mask (and its stroke layer), and the
    // full layers the two towels wipe off.
    ObjectRef paintcanvas1, temp_paint1, paintcanvas2, temp_paint2, paint, paint1;
    ObjectRef Anim;  // the intro; child 0 animates and sounds
    bool Soap_helper = false, Towel_helper = false, cocumber_helper = false, blackhead_helper = false,
         facemask_helper = false, Towel1_helper = false, lipbalm_helper = false, streamer_helper = false;
    bool Main_helper = false;  // the finish has started (once)

    static void describe(Description<Facespa_script>& d);
    void awake() override;
    void start() override;
    void update() override;

    // Timed treatments, bound to their tool buttons; the hint hands start the second halves.
    void Cocumber();
    void Cocumber_btn();
    void Blackhead_Remover();
    void Blackheade_btn();
    void Lip_balm();
    void Steam_inhaler();
    void Next_btn();
    // Layer switching at the end of the rubbing steps.
    void canvas0ff();
    void canvas_on();
    void canvas0ff1();
    void canvas_on1();

    // The rubbing steps, finished by the painting layers ("Tool" names the one in use).
    const RubRow* rubRow() const override;
    int rubStep() const override;
    void rubStepReached(int step, EarseController& layer) override;

    bool allStepsDone() const;

private:
    void addDragRules();
    void Charcters_fun();
    Routine sceneStart();
    // One routine per timed sequence.
    Routine cucumberOn();
    Routine cucumberOff();
    void slicesTakeTaps(bool on);
    Routine blackheadOn();
    Routine blackheadOff();
    Routine lipBalm();
    Routine steam();
    Routine finish();
    // The ends of the four rubbing steps.
    void soapDone(EarseController& layer);
    void towelDone();
    void maskDone(EarseController& layer);
    void towel1Done();
    // The chosen rubbing tool goes back to its place and can no longer be dragged.
    void parkTool();
    // A step is done: she is pleased, and the next tool button is offered with its hint.
    void passOn(const char* done, const char* next, const char* nextHint);
    // The timed tool's press: its button lights and takes no second press.
    void useTool(const char* tool, const char* hint);
    void slidePanel(float x, bool withSound);
    // A mark under a towel fades as the towel wipes its layer.
    void fadeWithCoverage(const ObjectRef& layer, const char* mark) const;
    // The dimmed, clocked wait of a timed treatment, with what fades while the clock ticks.
    TreatmentClock clock(double settle = 0, std::function<void()> onTicking = {}) const;
};

}  // namespace velmora
