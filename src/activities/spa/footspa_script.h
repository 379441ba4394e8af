#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Engine;

// The foot spa: the nail file over the ten dirt spots, the dead-skin remover over the two cracks,
// the rubbing brush over the four dust patches, then the fish nibble the foot while the clock
// runs. Each step's end greys its tool and offers the next; after all four the Next button
// grows in and leads on to nail art.
class Footspa_script : public Behaviour {
public:
    bool d_bool1 = false, d_bool2 = false, d_bool3 = false, d_bool4 = false, d_bool5 = false;
    bool d_bool6 = false, d_bool7 = false, d_bool8 = false, d_bool9 = false, d_bool10 = false;
    bool c_bool1 = false, c_bool2 = false;
    bool dust_helper1 = false, dust_helper2 = false, dust_helper3 = false, dust_helper4 = false;
    bool Maindirt_helper = false, Maincrck_helper = false, Maindust_helper = false, Mainfish_helper = false;
    bool Main_helper = false;  // the finish has been started
    ObjectRef Anim;            // child 0: the intro animation, with a sound

    static void describe(Description<Footspa_script>& d);
    // The scene's one foot-spa controller; none or several log and give null.
    static Footspa_script* instance(Engine& engine);

    void start() override;
    void update() override;

    void FishMessage();
    void Next_btn();

private:
    Routine intro();
    Routine fishTreatment();
    Routine finish();
    // A drag tool's step is done: the tool is put away, its button greyed and the next one offered.
    void handOver(const char* tool, const char* doneButton, const char* nextButton);
    void traceNextMark();
    void showProgress();  // the bar of the drag tool last taken
    void winSound();
    bool dirtClean() const;
    bool dustGone() const;

    bool fishing_ = false;  // the fish treatment has begun: the fish button runs it once
    const char* barTool_ = nullptr;  // the drag tool whose marks the bar measures, once one is taken
};

}  // namespace velmora
