#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The settings panel: the sound button that switches the "Bg_SOUND" track, and three toggle rows
// (vibration, sound, music). A row's buttons pass the prefs key that holds its state (0 or 1);
// its knob is the parent of the object named after the key followed by "B".
class Settings_script : public Behaviour {
public:
    ObjectRef Panel;  // shown by the settings button; child 0 is the card that pops in

    static void describe(Description<Settings_script>& d) {
        d.field("Panel", &Settings_script::Panel)
            .handler("Open_btn", &Settings_script::Open_btn)
            .handler("Close_btn", &Settings_script::Close_btn)
            .handler("Sound_btn", &Settings_script::Sound_btn)
            .handler("Vibration", &Settings_script::Vibration)
            .handler("Sound", &Settings_script::Sound)
            .handler("Music", &Settings_script::Music)
            .handler("VMovementOff", &Settings_script::VMovementOff)
            .handler("VMovementOn", &Settings_script::VMovementOn)
            .handler("SMovementOff", &Settings_script::SMovementOff)
            .handler("SMovementOn", &Settings_script::SMovementOn)
            .handler("MovementOff", &Settings_script::MovementOff)
            .handler("MovementOn", &Settings_script::MovementOn)
            .handler("PopUpAnimation", &Settings_script::PopUpAnimation);
    }
    std::string checkSetup() const override;

    void Open_btn();   // shows the panel and pops its card in
    void Close_btn();  // hides the panel
    void Sound_btn();

    void Vibration(const std::string& All);
    void Sound(const std::string& All);
    void Music(const std::string& All);

    void VMovementOff(const std::string& All);
    void VMovementOn(const std::string& All);
    void SMovementOff(const std::string& All);
    void SMovementOn(const std::string& All);
    void MovementOff(const std::string& All);
    void MovementOn(const std::string& All);

    void PopUpAnimation(SceneObject* card);

private:
    void moveKnob(const std::string& key, int value, Vec3 to);
    void showState(const std::string& key, SceneObject* knob, bool on);
    void showSettingsIcon(const std::string& sprite);
};

}  // namespace velmora
