#pragma once
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The measurement half of the check-up: the tape, the height tape, the scale and the report
// card, one tool after another, then the next button routes the story by the results.
class Measurement_script : public Behaviour {
public:
    ObjectRef display;          // tape read-out; child 0 blinks while the number shows
    ObjectRef display1;         // height read-out; child 0 as above
    ObjectRef display2;         // scale read-out caption; has a sound
    ObjectRef obj2;             // shown with the measurement panel; has a sound
    ObjectRef weight_obj;       // the scale: sound; child 1 animates; child 0's child 0 is the read-out
    ObjectRef Report;           // the report card: sound; child 0 the page (sound), its child 0 the name sprite
    ObjectRef r_text2;          // first page of rows, 0 to 5
    ObjectRef r_text3;          // second page of rows, 0 to 4; row 4 (the verdict) has a sound
    ObjectRef Checkup_obj;      // the check-up panel before this one
    ObjectRef Measurement_obj;  // the measurement panel
    std::vector<Sprite> weight; // scale read-outs: 0 normal, 3 for result 1, 2 for result 2

    // A tool whose step has started takes no second press.
    bool tape_bool = false, height_bool = false, weight_bool = false, report_bool = false;

    static void describe(Description<Measurement_script>& d) {
        d.field("display", &Measurement_script::display)
            .field("display1", &Measurement_script::display1)
            .field("display2", &Measurement_script::display2)
            .field("obj2", &Measurement_script::obj2)
            .field("weight_obj", &Measurement_script::weight_obj)
            .field("Report", &Measurement_script::Report)
            .field("r_text2", &Measurement_script::r_text2)
            .field("r_text3", &Measurement_script::r_text3)
            .field("Checkup_obj", &Measurement_script::Checkup_obj)
            .field("Measurement_obj", &Measurement_script::Measurement_obj)
            .field("weight", &Measurement_script::weight)
            .handler("Next_btn", &Measurement_script::Next_btn)
            .handler("Measurement", &Measurement_script::Measurement)
            .handler("Tape_btn", &Measurement_script::Tape_btn)
            .handler("Height", &Measurement_script::Height)
            .handler("Tape1_btn", &Measurement_script::Tape1_btn)
            .handler("Weight", &Measurement_script::Weight)
            .handler("Report_fun", &Measurement_script::Report_fun)
            .handler("Next_Btn", &Measurement_script::Next_Btn)
            .handler("Charcters_fun", &Measurement_script::Charcters_fun);
    }
    std::string checkSetup() const override;
    void start() override;

    void Charcters_fun();
    void Next_btn();   // the check-up's next button: over to the measurement panel
    void Measurement();
    void Tape_btn();
    void Height();
    void Tape1_btn();
    void Weight();
    void Report_fun();
    void Next_Btn();   // the report's next button: leaves through the routing scene

private:
    Routine tapeRoutine();
    // The traced hand of a tape's pull: from the tape, once it lies in place, to the end of its
    // scale, until the tape has measured; endPull takes it away.
    Routine showPull(const char* tape, const char* end, bool Measurement_script::*measured);
    void endPull(const char* tape);
    Routine heightRoutine();
    Routine weightRoutine();
    // The scale's number runs up from 0 to what it found before the read-out shows it.
    Routine countUp(SceneObject* readout, int weight);
    Routine reportRoutine();
    // The report carries the readings the check-up took, beside their rows.
    void writeReadings();
    void highlight(const std::string& tool);
    void play(const std::string& soundName);
    void slideContainer();
};

}  // namespace velmora
