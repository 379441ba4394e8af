/*
 * Runs the photo studio. start() settles which girl poses, then sceneStart() places her, plays the
 * intro and shows the last photo. Backgrounds() swaps the backdrops and props, and the camera
 * button starts capture(), which asks ScreenshotHandler for a shot and hands over to reveal() to
 * show it. The two sides meet only through the handler's static instance and its sprite, so
 * reveal() depends on its waits to come after the shot.
 */
#include "activities/photo/photoshote.h"

#include "activities/photo/photo_file.h"
#include "activities/photo/screenshot_handler.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {
// The scene's own girl, who poses when no dressed girl was carried in.
constexpr const char* kStandIn = "Character";
}  // namespace

void Photoshote::describe(Description<Photoshote>& d) {
    d.field("PhotoFrame", &Photoshote::PhotoFrame)
        .field("Anim", &Photoshote::Anim)
        .field("Next_Scene", &Photoshote::Next_Scene)
        .field("Obj", &Photoshote::Obj)
        .handler("Backgrounds", &Photoshote::Backgrounds)
        .handler("screnshot", &Photoshote::screnshot)
        .handler("Next_btn", &Photoshote::Next_btn);
}

// A girl carried from the dress-up takes the stand-in's place before anything looks her up.
void Photoshote::start() {
    if (engine().persistentRoot()->findInSubtree("Character"))
        if (SceneObject* standIn = engine().sceneRoot()->findInSubtree(kStandIn)) {
            // Renamed and switched off first, so a search for "Character" cannot find her even if
            // she is still in the scene tree.
            standIn->name = "Stand_in";
            standIn->setActive(false);
            standIn->destroy();
        }
    // Has to follow the swap, because sceneStart() looks the girl up by name straight away.
    startRoutine(sceneStart());
}

SceneObject* Photoshote::character() const { return find("Character"); }

Routine Photoshote::sceneStart() {
    applyMusicRule(*this, MusicRule::Silent);
    if (SceneObject* eyes = findQuiet("CloseEye")) {
        animate(eyes, false);
        show(eyes, false);  // her eyes stay open for the photo
    }
    SceneObject* girl = character();
    scaleTo(girl, {0.5f, 0.5f}, 0.1);
    moveLocal(girl, {-0.28f, -0.53f, 0}, 0.1);
    co_await wait(0.4);
    animate(live(Anim), true);
    playSound(live(Anim));
    co_await wait(1);
    show(live(Anim), false);
    // Without an earlier photo, Obj keeps the picture the scene gave it.
    if (Sprite last = LoadTexture(engine(), kPhotoFile)) setSprite(live(Obj), last);
}

// Two objects are involved: item is the backdrop or prop to change, and the pointer's selected
// object is the button whose picture names the choice.
void Photoshote::Backgrounds(SceneObject* item) {
    playSound(find("item_sound"));
    SceneObject* pressed = engine().pointer().selected();
    auto* image = pressed ? pressed->get<UIImage>() : nullptr;
    // Checked before show(), so a press that names no picture does not bring up the item.
    if (!item || !image || !image->sprite) return;
    show(item, true);
    // The item's name is the folder and the button's sprite name the file: item "Lamp" and sprite
    // "red" load "Lamp/red" below the common folder.
    setSprite(item, engine().resources().sprite("Velmora/" + item->name + "/" + image->sprite->name, 1920, 1080));
    playParticle(find("Thumb_Blinker"));
}

Routine Photoshote::capture() {
    co_await wait(0.5);
    scaleTo(find("flash"), {1, 1}, 0.3);
    // This only sets a flag and the size; the picture is taken in the handler's update().
    ScreenshotHandler::TakeScreenshot_Static(static_cast<int>(Camera::kWidth), static_cast<int>(Camera::kHeight));
    startRoutine(reveal());
}

// The flash shrinks 0.4 s after the request and the photo is read at 0.9 s, which leaves the
// handler time to run its update().
Routine Photoshote::reveal() {
    co_await wait(0.4);
    scaleTo(find("flash"), {0, 0}, 0.3);
    co_await wait(0.5);
    SceneObject* frame = live(PhotoFrame);
    // Without a handler or a frame no photo is shown, but the Next button still comes in.
    if (ScreenshotHandler::instance && frame) {
        SceneObject* photo = frame->child(0);
        setSprite(photo, ScreenshotHandler::instance->sprite);
        showImage(photo, true);
        show(frame, true);
    }
    glideTo(find("Next_btn"), find("Finish_ref"), 0.3, "OutBounce");
    playSound(find("btn_appear"));
}

// She leaves with the shoot, by Next or by the home button: the girl carried from the dress-up
// goes with the scene's own objects.
void Photoshote::letHerGo() {
    if (SceneObject* root = engine().persistentRoot())
        if (SceneObject* carried = root->findInSubtree("Character")) carried->destroy();
}

// Runs after Next_btn() as well, so letHerGo() has to cope with a root that no longer holds a
// girl.
void Photoshote::onDestroy() { letHerGo(); }

void Photoshote::Next_btn() {
    letHerGo();
    engine().loadScene(17);
}

}  // namespace velmora
