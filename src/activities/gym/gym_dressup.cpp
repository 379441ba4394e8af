/*
 * Runs the gym scene in two stages: dressing the girl, then two exercises. A routine prepares the
 * scene; category presses open panels and raise count, and update() brings Next in after the third
 * opening. The item handlers hide the parts that clash, then dress() gives a part the sprite of
 * the button last pressed. Next_btn() swaps obj1 for obj2, and each exercise's end handler sets a
 * flag. From then on update() holds that exercise's end state every frame, and with both flags set
 * it shows the card and the last button, which loads the next scene.
 */
#include "activities/gym/gym_dressup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/girl_art.h"
#include "character/gym_outfit.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/kit/celebration.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {
// Where she stands on the mat, in her stand's space; the rope leaves her there.
constexpr Vec3 kBodyRest{-1.48f, 7.19f, 0};
// The row of category buttons, each named after the panel it opens.
constexpr const char* kCategories = "Categories";
constexpr double kCardSeconds = 2.6;  // the workout's celebration stays up this long
}  // namespace

void GymDressup::describe(Description<GymDressup>& d) {
    d.field("Panel_Array", &GymDressup::Panel_Array)
        .field("FDress_panel", &GymDressup::FDress_panel)
        .field("Shirt_panel", &GymDressup::Shirt_panel)
        .field("Top_panel", &GymDressup::Top_panel)
        .field("Shoes_panel", &GymDressup::Shoes_panel)
        .field("Shorts_panel", &GymDressup::Shorts_panel)
        .field("count", &GymDressup::count)
        .field("MainHelper", &GymDressup::MainHelper)
        .field("anim_helper", &GymDressup::anim_helper)
        .field("anim_helper1", &GymDressup::anim_helper1)
        .field("obj1", &GymDressup::obj1)
        .field("obj2", &GymDressup::obj2)
        .field("Anim", &GymDressup::Anim)
        .handler("Panel_selection", &GymDressup::Panel_selection)
        .handler("Dressup_fun", &GymDressup::Dressup_fun)
        .handler("FullDRess", &GymDressup::FullDRess)
        .handler("ShirtDRess", &GymDressup::ShirtDRess)
        .handler("Shorts", &GymDressup::Shorts)
        .handler("Shoes", &GymDressup::Shoes)
        .handler("Next_btn", &GymDressup::Next_btn)
        .handler("Activity1_start", &GymDressup::Activity1_start)
        .handler("Activity1_End", &GymDressup::Activity1_End)
        .handler("Activity2_start", &GymDressup::Activity2_start)
        .handler("Activity2_End", &GymDressup::Activity2_End)
        .handler("Next_btn1", &GymDressup::Next_btn1)
        .looksUp({"Body", "HAIR", "CloseEye", "Arm1", "Arm2", "GFDress", "GShirt", "GTop", "GShorts", "Coin_bar", "Next_btn",
                  "Finish_ref", "Animation", "Dambles", "Roap_btn", "roap", "rop-2", "Item_sound", "btn_appeare", "Sparkle",
                  "DressUp Particle", "Next_btn1", "Gym_girl", "Workout_card", kCategories});
}

void GymDressup::start() { startRoutine(sceneStart()); }

// The girl's art is swapped in before Anim is hidden, about 1.5 seconds from the start. Anim is
// resolved again after the wait because the object could have gone while the routine was
// suspended.
Routine GymDressup::sceneStart() {
    applyMusicRule(*this, MusicRule::Silent);
    co_await wait(0.5);
    startIntro(live(Anim), true);
    loadCharacter();
    co_await wait(1);
    show(live(Anim), false);
    if (SceneObject* bar = find("Coin_bar")) writeText(bar->child(0), std::to_string(engine().prefs().getInt("Coins")));
    restoreUnlocks();
    lightNextCategory();
}

// A run that skipped the profile has no girl chosen: the scene's own girl stays as she is.
void GymDressup::loadCharacter() {
    const auto& girl = GameManager::Instance().Charcter_Name;
    if (!girl || girl->empty()) return;
    Resources& art = engine().resources();
    SceneObject* body = find("Body");
    if (!body) return;
    doll::dressAsGirl(*body, *girl, art);  // her brows and the hair behind her
    // The girl's name ends each art path. Sizes are rounded to whole numbers: a width of 512.6
    // would give 513.
    const auto drawn = [&](const char* name, const std::string& path, const doll::Area& area) {
        setSprite(find(name), art.sprite(path + *girl, int(std::lround(area.w)), int(std::lround(area.h))));
    };
    drawn("Body", doll::kGymBodyArt, {0, 0, doll::kSheetWidth, doll::kSheetHeight});
    drawn("HAIR", doll::kGymHairArt, doll::layer("Hair")->area);
    drawn("CloseEye", doll::kGymEyeArt, doll::layer("CloseEye")->area);
    drawn("Arm1", doll::kGymArm1Art, doll::kGymArms);
    drawn("Arm2", doll::kGymArm2Art, doll::kGymRack);
}

// Each list opens its own entries, however many each holds.
void GymDressup::restoreUnlocks() {
    for (const auto* list : {&FDress_panel, &Shirt_panel, &Top_panel, &Shoes_panel, &Shorts_panel})
        locked::openUnlocked(engine(), *list);
}

// A button opens the panel that bears its own name. The panels are hidden before the search, so a
// press that matches none leaves them closed and count unchanged.
void GymDressup::Panel_selection() {
    SceneObject* pressed = engine().pointer().selected();
    if (!pressed) return;
    for (const ObjectRef& ref : Panel_Array) show(live(ref), false);
    const auto panel = std::find_if(Panel_Array.begin(), Panel_Array.end(), [&](const ObjectRef& ref) {
        SceneObject* p = live(ref);
        return p && p->name == pressed->name;
    });
    if (panel == Panel_Array.end()) return;
    show(live(*panel));
    tweenTo(live(*panel), TweenKind::Scale, {1, 1, 1}, 0.5, "InOutCirc");
    // count goes up on every opening, a repeated one included. The button must be in opened_
    // before the call below, or the category just opened could be lit again.
    ++count;
    opened_.push_back(pressed->ref());
    lightNextCategory();
}

void GymDressup::hide(std::initializer_list<const char*> names) {
    for (const char* name : names) show(find(name), false);
}

// The part's name picks both the art folder and the doll layer, and the pressed button's sprite
// name picks the picture: part GTop with sprite "3" loads GTop/3. A press without an image returns
// early, and whatever the caller has hidden by then stays hidden.
void GymDressup::dress(SceneObject* item) {
    SceneObject* pressed = engine().pointer().selected();
    auto* image = pressed ? pressed->get<UIImage>() : nullptr;
    if (!item || !image || !image->sprite) return;
    const doll::Layer* layer = doll::gymLayer(item->name);
    const std::string path = "Velmora/" + item->name + "/" + image->sprite->name;
    setSprite(item, layer ? engine().resources().sprite(path, int(layer->area.w), int(layer->area.h))
                          : engine().resources().sprite(path));
    show(item);
}

// The four clothing parts go off first and dress() then shows the item; the other way round, an
// item among those four would be hidden again.
void GymDressup::Dressup_fun(SceneObject* item) {
    playSound(find("Item_sound"));
    hide({"GFDress", "GShirt", "GTop", "GShorts"});
    dress(item);
    playParticle(find("Sparkle"));
}

void GymDressup::FullDRess(SceneObject* item) {
    playSound(find("Item_sound"));
    hide({"GShirt", "GTop", "GShorts"});
    dress(item);
    playEffect(find("Sparkle"));
}

// A top or a shirt: one of the two, over her shorts.
void GymDressup::ShirtDRess(SceneObject* item) {
    playSound(find("Item_sound"));
    hide({"GFDress", "GTop", "GShirt"});
    // A full dress hides GShorts, so without this a top put on after one would leave her without
    // shorts.
    show(find("GShorts"));
    dress(item);
    playParticle(find("Sparkle"));
}

// Shorts bring her top back when she wears neither top nor shirt.
void GymDressup::Shorts(SceneObject* item) {
    playSound(find("Item_sound"));
    SceneObject* top = find("GTop");
    SceneObject* shirt = find("GShirt");
    // After a full dress both GTop and GShirt are inactive, so GTop is shown again with the sprite
    // it last had; with a shirt on, GTop stays hidden.
    if (!(top && top->activeSelf()) && !(shirt && shirt->activeSelf())) show(top);
    show(find("GFDress"), false);
    show(find("GShorts"));
    dress(item);
    playParticle(find("Sparkle"));
}

void GymDressup::Shoes(SceneObject* item) {
    dress(item);
    playEffect(find("DressUp Particle"));
}

void GymDressup::update() {
    // The third opening makes count 3 and brings Next in once. MainHelper is set before
    // lightNextCategory() because that call reads it to light Next instead of a category.
    if (count > 2 && !MainHelper) {
        MainHelper = true;
        glideTo(find("Next_btn"), find("Finish_ref"), 0.4);
        playSound(find("btn_appeare"));
        lightNextCategory();
    }
    // The flags stay set, so this block and the next run every frame: an arm animation started
    // again is stopped at the next update, and Body is put back at its resting place.
    if (anim_helper) {
        show(find("Arm1"));
        animate(find("Animation"), false);
    }
    if (anim_helper1) {
        if (SceneObject* rope = find("Roap_btn")) showImage(rope->child(0));
        hide({"rop-2", "roap"});
        animate(find("roap"), false);
        if (SceneObject* body = find("Body")) body->localPosition = kBodyRest;
    }
    // Either exercise may be finished first. finishShown_ keeps the card and the sound from
    // starting again every frame while both flags stay true.
    if (anim_helper && anim_helper1 && !finishShown_) {
        finishShown_ = true;
        celebrateMoment(find("Workout_card"), kCardSeconds);
        show(find("Next_btn1"));
        playSound(find("btn_appeare"));
        guide::lightNext(find("Next_btn1"));
    }
}

// Lights the first category not opened yet, and Next once it has come in.
void GymDressup::lightNextCategory() {
    if (MainHelper) return guide::lightNext(find("Next_btn"));
    SceneObject* row = find(kCategories);
    if (!row) return;
    for (const auto& button : row->children()) {
        // Buttons are compared by identity, in row order: with the first and third opened, the
        // second is lit. A ref whose object is gone locks to null and matches no button.
        const bool seen = std::any_of(opened_.begin(), opened_.end(), [&](const ObjectRef& r) { return r.lock() == button; });
        if (!seen) return guide::lightNext(button.get());
    }
}

void GymDressup::Next_btn() {
    show(live(obj1), false);
    show(live(obj2));
    offerNextExercise();
}

// A finished exercise is ticked and greyed, so that its button cannot start it again over the
// end state the every-frame step holds.
void GymDressup::exerciseDone(const char* button) {
    // The caller sets its exercise flag first, because offerNextExercise() reads the flags and
    // could otherwise light the finished button again. A missing button ends it here, with no
    // reaction and no next offer.
    SceneObject* tool = find(button);
    if (!tool) return;
    greyButton(tool);
    guide::markDone(tool);
    guide::tickCanvasTool(*tool);
    react(find("Body"), Mood::Happy);
    offerNextExercise();
}

// Dambles comes before Roap_btn whichever was pressed first; with both done nothing is lit here,
// and update() lights Next_btn1.
void GymDressup::offerNextExercise() {
    if (!anim_helper) return guide::lightNext(find("Dambles"));
    if (!anim_helper1) return guide::lightNext(find("Roap_btn"));
}

void GymDressup::Activity1_start() {
    if (SceneObject* dumbbells = find("Dambles")) showImage(dumbbells->child(0), false);
    if (SceneObject* arms = find("Arm1")) {
        show(arms->child(0));
        show(arms->child(1));
    }
    animate(find("Animation"), true);
}

// Arm2's children are hidden along with Arm1's, though the start showed only those of Arm1.
void GymDressup::Activity1_End() {
    if (SceneObject* dumbbells = find("Dambles")) showImage(dumbbells->child(0));
    for (const char* name : {"Arm1", "Arm2"})
        if (SceneObject* arms = find(name)) {
            show(arms->child(0), false);
            show(arms->child(1), false);
        }
    hide({"Arm2"});
    animate(find("Animation"), false);
    anim_helper = true;
    exerciseDone("Dambles");
}

// She jumps the rope as it turns: her stand hops with it.
void GymDressup::Activity2_start() {
    if (SceneObject* rope = find("Roap_btn")) showImage(rope->child(0), false);
    show(find("roap"));
    animate(find("roap"), true);
    playState(find("Gym_girl"), "jump");
}

// Nothing here stops the jump state on Gym_girl; Body is set to rest now, and again in every later
// update() through anim_helper1.
void GymDressup::Activity2_End() {
    if (SceneObject* rope = find("Roap_btn")) showImage(rope->child(0));
    hide({"roap", "rop-2"});
    animate(find("roap"), false);
    if (SceneObject* body = find("Body")) body->localPosition = kBodyRest;
    anim_helper1 = true;
    exerciseDone("Roap_btn");
}

// The scene name goes into the record before the load, so it is in place when scene 2 comes up.
void GymDressup::Next_btn1() {
    GameManager::Instance().Scene_name = "popup1";
    engine().loadScene(2);
}

// Both locked-item presses work on the entry that entryOf() finds for the button; where there is
// none, the press does nothing.
void GymDressup::buyPressed(SceneObject& buyButton) {
    if (SceneObject* entry = locked::entryOf(&buyButton)) locked::buy(engine(), *entry, find("Coin_bar"), {});
}

void GymDressup::videoPressed(SceneObject& videoButton) {
    if (SceneObject* entry = locked::entryOf(&videoButton)) locked::watchVideoFor(engine(), *entry, {});
}

}  // namespace velmora
