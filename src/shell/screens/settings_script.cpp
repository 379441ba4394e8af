/*
 * Runs a settings panel that opens with a pop and holds three toggle rows. A row's button hands in
 * its prefs key; Vibration, Sound or Music reads the number stored there and picks a movement
 * method, which ends in moveKnob. That stores the new number, slides the knob and has showState
 * redraw the label, so the prefs carry a row's state from one press to the next. Sound_btn works
 * apart from the rows, on one track and the settings icon.
 */
#include "shell/screens/settings_script.h"

#include "platform/art/resources.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/animations/pop_animation.h"
#include "shell/kit/scene_ops.h"
#include "shell/palette.h"

namespace velmora {

namespace {
constexpr double kKnobSeconds = 0.5;
constexpr float kPopOvershoot = 0.6f;
constexpr float kPopSettle = 1.f;
constexpr float kStateLeftX = -170, kStateRightX = -62;  // in the row, either side of the track
const Color kGrey = Color::fromHex("#9E9E9E");
}  // namespace

std::string Settings_script::checkSetup() const {
    auto panel = Panel.lock();
    if (!panel || !panel->child(0)) return "Settings_script.Panel must be an object whose child 0 is the card";
    return {};
}

void Settings_script::Open_btn() {
    auto panel = Panel.lock();
    if (!panel) return;
    panel->setActive(true);
    PopUpAnimation(panel->child(0));
}

void Settings_script::Close_btn() {
    if (auto panel = Panel.lock()) panel->setActive(false);
}

void Settings_script::Sound_btn() {
    SceneObject* track = find("Bg_SOUND");
    // The type needs its namespace here: inside this class, plain Sound names the method.
    auto* music = track ? track->get<velmora::Sound>() : nullptr;
    if (!music) return;
    PrefsStore& prefs = engine().prefs();
    const int mode = prefs.getInt("Sound");
    if (mode == 0 && music->isPlaying()) {
        prefs.setInt("sound", 1);
        music->stop();
        showSettingsIcon("sound");
    } else if (mode == 1 && !music->isPlaying()) {
        prefs.setInt("sound", 0);
        music->play();
        showSettingsIcon("music");
    }
}

// Sound_btn calls this last, once the track has switched, so a missing button, child or image
// costs only the picture and a warning in the log.
void Settings_script::showSettingsIcon(const std::string& sprite) {
    SceneObject* button = find("Settings_btn");
    SceneObject* icon = button ? button->child(0) : nullptr;
    auto* image = icon ? icon->get<UIImage>() : nullptr;
    if (!image) {
        engine().log().warn("Settings_script: child 0 of Settings_btn has no UI image");
        return;
    }
    image->sprite = engine().resources().sprite(sprite);
}

// The rows act only on the states 0 and 1; anything else in the key leaves them alone.
void Settings_script::Vibration(const std::string& All) {
    const int state = engine().prefs().getInt(All);
    if (state == 0) {
        engine().audio().setPaused(true);
        VMovementOff(All);
    } else if (state == 1) {
        engine().audio().setPaused(false);
        VMovementOn(All);
    }
}

void Settings_script::Sound(const std::string& All) {
    const int state = engine().prefs().getInt(All);
    if (state == 1) {
        engine().audio().setPaused(true);
        SMovementOn(All);
    } else if (state == 0) {
        engine().audio().setPaused(false);
        SMovementOff(All);
    }
}

void Settings_script::Music(const std::string& All) {
    const int state = engine().prefs().getInt(All);
    if (state == 0) MovementOff(All);
    else if (state == 1) MovementOn(All);
}

// In these six, 0 is stored for on and 1 for off. With the music key at 0, Music calls
// MovementOff, which stores 1 and slides the knob to (-105, 48); the next press reads 1, and
// MovementOn stores 0 and slides it back to (-7, 48).
void Settings_script::VMovementOff(const std::string& All) { moveKnob(All, 1, {-102, 271, 0}); }
void Settings_script::VMovementOn(const std::string& All) { moveKnob(All, 0, {-7, 271, 0}); }
void Settings_script::SMovementOff(const std::string& All) { moveKnob(All, 1, {-104, 164, 0}); }
void Settings_script::SMovementOn(const std::string& All) { moveKnob(All, 0, {-7, 164, 0}); }
void Settings_script::MovementOff(const std::string& All) { moveKnob(All, 1, {-105, 48, 0}); }
void Settings_script::MovementOn(const std::string& All) { moveKnob(All, 0, {-7, 48, 0}); }

// The number is stored at once while the knob takes half a second to arrive, so a press during the
// slide already acts on the new state.
void Settings_script::moveKnob(const std::string& key, int value, Vec3 to) {
    engine().prefs().setInt(key, value);
    SceneObject* mark = find(key + "B");
    SceneObject* knob = mark ? mark->parent() : nullptr;
    tweenTo(knob, TweenKind::LocalPosition, to, kKnobSeconds);
    showState(key, knob, value == 0);
}

// The row says its state in the half of the track the knob leaves free: "On" in the accent
// colour with the knob to the right, "Off" in grey with the knob to the left.
void Settings_script::showState(const std::string& key, SceneObject* knob, bool on) {
    SceneObject* label = find(key + "_state");
    if (!ops::writeText(label, on ? "On" : "Off")) return;
    // Reading the text component unchecked relies on writeText having succeeded just above.
    label->get<UIText>()->color = on ? palette::kRose : kGrey;
    label->localPosition.x = on ? kStateLeftX : kStateRightX;
    if (auto* dot = knob ? knob->get<UIImage>() : nullptr) dot->color = on ? palette::kRose : kGrey;
}

// The routine outlives this call, so it holds a reference to the card, not the raw pointer. A null
// card, as from a panel without children, starts nothing.
void Settings_script::PopUpAnimation(SceneObject* card) {
    if (card) startRoutine(popAnimation(card->ref(), kPopOvershoot, kPopSettle));
}

}  // namespace velmora
