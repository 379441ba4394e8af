#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The hall-cleaning scene: hands the stage over from tool to tool as each one's spots are clean,
// brings in the bin, the banner and the light panel, then pays through the reward card.
// Each tool, the rubbish and the banner become draggable only when their step brings them in,
// so no step can be done ahead of its turn.
class StageCleaning_Script : public Behaviour {
public:
    bool confeti_helper1 = false, confeti_helper2 = false, confeti_helper3 = false, confeti_helper4 = false;
    bool Main_helper = false;  // the first tool is done
    bool dust_helper1 = false, dust_helper2 = false, dust_helper3 = false, dust_helper4 = false;
    bool dust_helper5 = false, dust_helper6 = false, dust_helper7 = false, dust_helper8 = false;
    bool water1_helper = false, water2_helper = false;
    bool Main_helper1 = false;  // the second tool is done
    bool dirt1_helper = false, dirt2_helper = false, dirt3_helper = false;
    bool Main_helper2 = false;  // the duster is done
    bool helper = false;        // six pieces are in the bin and the bin has been sent away
    int count = 0;              // pieces of rubbish in the bin
    int count1 = 0;             // light buttons pressed
    ObjectRef panel1;           // the tool panel
    ObjectRef panel2;           // the light panel, with a sound
    ObjectRef light1, light2, light3, light4, light5, light6;
    bool Mainhelper3 = false;   // the banner is hung
    bool Main_helper4 = false;  // the finish has been started
    bool Main_helper5 = false;  // the banner has been brought in
    ObjectRef special_popup;
    ObjectRef Reward_popup;
    ObjectRef Diamond_text;
    ObjectRef diamond_pos;
    ObjectRef Anim;             // child 0: the intro animation, with a sound
    int Diamond = 0;            // the coins offered; drawn at Next
    bool Helper = false;        // the bin has been brought in

    static void describe(Description<StageCleaning_Script>& d);

    void start() override;
    void update() override;

    void close_offerbtn() { startRoutine(slidePanelsIn()); }
    void Garbage_Drag(SceneObject* other);
    void Title_drag() { startRoutine(hangBanner()); }
    void lights1() { switchOn(light1, light2, 0); }
    void lights2() { switchOn(light3, light4, 1); }
    void lights3() { switchOn(light5, light6, 2); }
    void Next_btn();
    void claim_btn();
    void win_sound_play();

private:
    Routine intro();
    Routine slidePanelsIn();
    Routine hangBanner();
    Routine finish();
    Routine handOver(const char* doneTool, const char* nextTool, Vec3 sparklesTo);
    Routine sparkleLater(double seconds);
    void bringBinIn();
    void bringBannerIn();
    void switchOn(const ObjectRef& a, const ObjectRef& b, int button);
    void offerLightButton();
    // Moves the object called `name` to a local position; null when it is missing.
    SceneObject* moveTo(const char* name, Vec3 local, double seconds);
    // Guidance: the hand on the tool's next mark, the next piece of rubbish.
    const char* toolOnStage() const;
    void traceNextMark();
    void offerRubbish();
    bool toolIn_ = false;  // the first tool has come on stage
    bool lightPressed_[3] = {false, false, false};
};

}  // namespace velmora
