#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The doctor's examination, in two stages that share this controller: the check-up (thermometer,
// heart-rate machine, X-ray) and the treatment after a broken bone (wound pad, injection, ice
// pack, report). Each stage's scene holds only its own objects; steps unlock one another through
// the flags below, and each completion acts once.
class Medical_script : public Behaviour {
public:
    ObjectRef Timer, Machine, Display, Report, Anim, r_text2;
    bool T_helper = false, Ekg_helper = false, Xray_helper = false;
    bool Main_helper = false, Main_helper1 = false, Main_helper2 = false;
    bool bruises_bool1 = false, bruises_bool2 = false;  // written by Cure_drag
    bool Mb_hleper = false, Minject_helper = false, icepack_helper = false;

    static void describe(Description<Medical_script>& d) {
        d.field("Timer", &Medical_script::Timer)
            .field("Machine", &Medical_script::Machine)
            .field("Display", &Medical_script::Display)
            .field("Report", &Medical_script::Report)
            .field("Anim", &Medical_script::Anim)
            .field("r_text2", &Medical_script::r_text2)
            .handler("Thermometer_fun", &Medical_script::Thermometer_fun)
            .handler("EkgMachine_fun", &Medical_script::EkgMachine_fun)
            .handler("Xray_Machine", &Medical_script::Xray_Machine)
            .handler("Xray_btn", &Medical_script::Xray_btn)
            .handler("Bruises_Medc", &Medical_script::Bruises_Medc)
            .handler("injection", &Medical_script::injection)
            .handler("Icepack_fun", &Medical_script::Icepack_fun)
            .handler("Next_btn", &Medical_script::Next_btn)
            .handler("close_wait", &Medical_script::close_wait)
            .handler("Charcters_fun", &Medical_script::Charcters_fun);
    }

    void start() override;
    void update() override;

    // Check-up.
    void Thermometer_fun();
    void EkgMachine_fun();
    void Xray_Machine();
    void Xray_btn();
    // Treatment.
    void Bruises_Medc();
    void injection();
    void Icepack_fun();
    void Next_btn();
    // Scene events.
    void close_wait();
    void Charcters_fun();

private:
    Routine sceneStart();
    Routine thermometerTest();
    Routine heartRateTest();
    Routine scan();
    Routine injectionStep();
    Routine icepackStep();
    Routine runClock(double seconds);
    Routine reportAndLeave();
    Routine slideIn();
    void checkupDone();
    void woundsDone();
    void treatmentDone();
    // Lights the tool that holds the pressed button (thermometer, heart rate, X-ray, pad).
    void lightTool(const std::string& tool);
    void bringNextButton();
    void moveTo(SceneObject* o, bool world, Vec3 to, double seconds, const char* ease = "OutBounce");

    // Presses that come while a step runs change nothing.
    bool xrayIn_ = false, scanStarted_ = false, padIn_ = false, injectionStarted_ = false,
         icepackStarted_ = false;
};

}  // namespace velmora
