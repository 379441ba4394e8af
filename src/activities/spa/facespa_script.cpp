/*
 * Leads the face spa through eight steps, from the intro to the Next button. The stored "Tool"
 * number says which rubbing step is in hand, and rubStepReached sends a finished one to its own
 * method, which parks the tool, changes the paint layers, lights the next tool and sets that
 * step's helper flag. Meanwhile update fades the dirt or pimples as a towel rubs, and it starts
 * finish once the eight flags are set.
 */
#include "activities/spa/facespa_script.h"

#include <algorithm>
#include <array>
#include <utility>

#include "activities/spa/face_eyes.h"
#include "activities/spa/faceobject_selection.h"
#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/kit/drag.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {

// Where a used rubbing tool is put away, off the side of the screen.
constexpr Vec3 kToolParked{10.81f, -2.15f, 0};

// The girl's art, each sprite at a path that ends in her name.
constexpr std::array<std::pair<const char*, const char*>, 4> kCharacterArt{{
    {"Character", "Velmora/Medical_character/BODY/"},
    {"CloseEye", "Velmora/Medical_character/eyelids/"},
    {"Eyebrow", "Velmora/Medical_character/eyebrows/"},
    {"lip-cracked", "Velmora/lips cracked/"},
}};

void lockButton(SceneObject* button) {
    if (auto* b = button ? button->get<Button>() : nullptr) b->interactable = false;
}

// Hidden by scale rather than switched off: Facespa_show::Show brings the slider back by setting
// its scale to 1 again.
void putAway(SceneObject* o) {
    if (o) o->localScale = {0, 0, o->localScale.z};
}

}  // namespace

void Facespa_script::describe(Description<Facespa_script>& d) {
    using F = Facespa_script;
    d.field("paintcanvas1", &F::paintcanvas1)
        .field("temp_paint1", &F::temp_paint1)
        .field("paintcanvas2", &F::paintcanvas2)
        .field("temp_paint2", &F::temp_paint2)
        .field("paint", &F::paint)
        .field("paint1", &F::paint1)
        .field("Anim", &F::Anim)
        .handler("Cocumber", &F::Cocumber)
        .handler("Cocumber_btn", &F::Cocumber_btn)
        .handler("Blackhead_Remover", &F::Blackhead_Remover)
        .handler("Blackheade_btn", &F::Blackheade_btn)
        .handler("Lip_balm", &F::Lip_balm)
        .handler("Steam_inhaler", &F::Steam_inhaler)
        .handler("Next_btn", &F::Next_btn)
        .handler("canvas0ff", &F::canvas0ff)
        .handler("canvas_on", &F::canvas_on)
        .handler("canvas0ff1", &F::canvas0ff1)
        .handler("canvas_on1", &F::canvas_on1)
        .looksUp({"Character", "CloseEye", "Eyebrow", "lip-cracked", "Soap_obj", "Towel_obj", "COCumber", "Blackhead",
                  "Facemask", "Towel1", "Lipbalm", "Streamer", "dirt", "pimples", "dark-circles", "blackheads",
                  "steam clearance", "cocumber", "Hand1", "Hand2", "Blackhead_remover", "lip-balm", "steam-inhaler",
                  "Dull_screen", "Clock", "Clock_ref", "Clock_ref (1)", "MContainer", "Next_btn", "Finish-ref", "Slider",
                  "Sparkle", "complete_particles", "soap_sound", "towel_sound", "Mask_sound", "CocumSound_off",
                  "Clock_appear", "btn_appear"})
        .tweens({"s_ind", "t_ind", "c_ind", "b_ind", "f_ind", "t1_ind", "l_ind", "st_ind"});
}

void Facespa_script::awake() { addDragRules(); }

void Facespa_script::start() {
    // Every visit starts with no rubbing tool in hand, whatever an earlier visit left.
    engine().prefs().setInt("Tool", 0);
    // Her own face from the first frame: a swap during the intro would show.
    Charcters_fun();
    guide::lightNext(find("Soap_obj"));
    startHint(*this, "s_ind");
    startRoutine(sceneStart());
}

Routine Facespa_script::sceneStart() {
    applyMusicRule(*this, MusicRule::Activity);
    co_await wait(0.5);
    startIntro(live(Anim), true);
    co_await wait(1);
    show(live(Anim), false);
    // rubRow gives no rubbing row until this text is set, which happens 1.5 seconds into the scene
    // unless spa_save held it already.
    GameManager::Instance().spa_save = "Face_spa";
}

// Builds each path from folder and name: for "girl1" the body comes from
// "Velmora/Medical_character/BODY/girl1". Without a name the scene's own art stays.
void Facespa_script::Charcters_fun() {
    const RecordText& name = GameManager::Instance().Charcter_Name;
    if (!name || name->empty()) return;
    for (auto [object, folder] : kCharacterArt) {
        SceneObject* o = find(object);
        auto* sprite = o ? o->get<SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        // The new sprite is asked for at the size of the one it replaces, or at 512 by 512 where
        // there was none.
        const int w = sprite->sprite ? sprite->sprite->width() : 512, h = sprite->sprite ? sprite->sprite->height() : 512;
        sprite->sprite = engine().resources().sprite(folder + *name, w, h);
    }
}

// The two towel steps, 2 and 4, fade their marks until their helper flag is set. Main_helper is
// set before finish starts, so later frames do not start it again.
void Facespa_script::update() {
    const int step = rubStep();
    if (step == 2 && !Towel_helper) fadeWithCoverage(paint, "dirt");
    if (step == 4 && !Towel1_helper) fadeWithCoverage(paint1, "pimples");
    if (allStepsDone() && !Main_helper) {
        Main_helper = true;
        startRoutine(finish());
    }
}

bool Facespa_script::allStepsDone() const {
    return Soap_helper && Towel_helper && cocumber_helper && blackhead_helper && facemask_helper && Towel1_helper &&
           lipbalm_helper && streamer_helper;
}

// Does nothing unless the layer is active and has a checker. The step must be 1 to 4, as it picks
// the threshold; update calls this only for 2 and 4.
void Facespa_script::fadeWithCoverage(const ObjectRef& layer, const char* mark) const {
    SceneObject* o = live(layer);
    auto* checker = o && o->activeInHierarchy() ? o->get<PaintCompleteChecker>() : nullptr;
    auto* sprite = checker ? findQuiet(mark) : nullptr;
    auto* renderer = sprite ? sprite->get<SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // Progress is measured against the step's goal, not full coverage. With a goal of 0.55, a
    // progress of 0.275 gives done 0.5 and alpha 0.575; at the goal alpha is 0.15, and further
    // rubbing changes nothing.
    const float done = std::min(1.f, checker->Progress() / kFaceSpaRub.thresholds[rubStep() - 1]);
    renderer->setAlpha(1 - 0.85f * done);
}

// ---- Rubbing steps ----

const RubRow* Facespa_script::rubRow() const {
    const RecordText& spa = GameManager::Instance().spa_save;
    return spa && *spa == "Face_spa" ? &kFaceSpaRub : nullptr;
}

// Facespa_show::Show writes this number when a tool is picked, and start sets it back to 0, which
// stands for no tool.
int Facespa_script::rubStep() const { return engine().prefs().getInt("Tool"); }

// The helper flags let each step finish once, even if its coverage is reported again. Other step
// numbers, such as 0, are ignored.
void Facespa_script::rubStepReached(int step, EarseController& layer) {
    switch (step) {
        case 1:
            if (!Soap_helper) soapDone(layer);
            break;
        case 2:
            if (!Towel_helper) towelDone();
            break;
        case 3:
            if (!facemask_helper) maskDone(layer);
            break;
        case 4:
            if (!Towel1_helper) towel1Done();
            break;
        default: break;
    }
}

// Swaps the soap's layers for paint, the layer whose coverage update then uses to fade the dirt
// during the towel step.
void Facespa_script::soapDone(EarseController& layer) {
    stopSound(find("soap_sound"));
    playEffect(find("Sparkle"));
    layer.OnClickReset();
    parkTool();
    passOn("Soap_obj", "Towel_obj", "t_ind");
    face_eyes::blinkAgain(*this);
    canvas0ff();
    Soap_helper = true;
    putAway(find("Slider"));
}

void Facespa_script::towelDone() {
    stopSound(find("towel_sound"));
    playEffect(find("Sparkle"));
    parkTool();
    // The fade leaves the dirt at 15% opacity, so it has to be switched off here to disappear.
    show(find("dirt"), false);
    passOn("Towel_obj", "COCumber", "c_ind");
    canvas_on();
    putAway(find("Slider"));
    face_eyes::blinkAgain(*this);
    Towel_helper = true;
    slidePanel(1113, true);
}

// Does for the pimples what soapDone does for the dirt: paint1 comes up, ready for the second
// towel.
void Facespa_script::maskDone(EarseController& layer) {
    stopSound(find("Mask_sound"));
    playParticle(find("Sparkle"));
    parkTool();
    canvas0ff1();
    passOn("Facemask", "Towel1", "t1_ind");
    face_eyes::blinkAgain(*this);
    facemask_helper = true;
    putAway(find("Slider"));
    layer.OnClickReset();
}

// Stops the same "towel_sound" as the first towel step, then hides the pimples, which the fade
// leaves faintly visible, and hands on to the lip balm.
void Facespa_script::towel1Done() {
    stopSound(find("towel_sound"));
    playParticle(find("Sparkle"));
    parkTool();
    show(find("pimples"), false);
    canvas_on1();
    passOn("Towel1", "Lipbalm", "l_ind");
    putAway(find("Slider"));
    slidePanel(-1062, false);
    Towel1_helper = true;
    face_eyes::blinkAgain(*this);
}

void Facespa_script::parkTool() {
    // The tool the player chose, not one found by name: the two towel steps share one towel.
    SceneObject* tool = Facespa_show::chosenTool(engine());
    if (!tool) return;
    // Ends the hand's rubbing trace that Facespa_show::Show began on this tool.
    guide::endTrace(*tool);
    // Without its drag and collider the parked tool can't be picked up. Facespa_show::Show adds
    // both again when a tool is chosen, which lets the shared towel come back for step 4.
    if (auto* drag = tool->get<Drag>()) tool->removeComponent(drag);
    if (auto* collider = tool->get<BoxCollider>()) tool->removeComponent(collider);
    tool->localPosition = {kToolParked.x, kToolParked.y, tool->localPosition.z};
}

// Hides the first two layers and shows paint; canvas_on later hides paint again.
void Facespa_script::canvas0ff() {
    show(live(temp_paint1), false);
    show(live(paintcanvas1), false);
    show(live(paint));
}

void Facespa_script::canvas_on() { show(live(paint), false); }

// The same change for the second set: paint1 replaces temp_paint2 and paintcanvas2 until
// canvas_on1 hides it.
void Facespa_script::canvas0ff1() {
    show(live(temp_paint2), false);
    show(live(paintcanvas2), false);
    show(live(paint1));
}

void Facespa_script::canvas_on1() { show(live(paint1), false); }

// ---- Shared moves ----

void Facespa_script::passOn(const char* done, const char* next, const char* nextHint) {
    guide::passOn(find(done), find(next));
    startHint(*this, nextHint);
    react(find("Character"), Mood::Happy);
}

void Facespa_script::useTool(const char* tool, const char* hint) {
    SceneObject* t = find(tool);
    guide::lightInUse(t);
    // The tool's button is its child 0; locked, it takes no second press.
    lockButton(t ? t->child(0) : nullptr);
    stopHint(*this, hint);
}

// Only x changes between calls: the height is fixed and the panel keeps its own depth.
void Facespa_script::slidePanel(float x, bool withSound) {
    SceneObject* panel = find("MContainer");
    if (panel) moveLocal(panel, {x, 843.0001f, panel->localPosition.z}, 0.5);
    if (withSound) playSound(panel);
}

// ---- Completion ----

Routine Facespa_script::finish() {
    // The particles play 0.7 seconds after the last step, and the Next button starts to glide in
    // at 1.5 seconds.
    co_await wait(0.7);
    playEffect(find("complete_particles"));
    co_await wait(0.8);
    glideTo(find("Next_btn"), find("Finish-ref"), 0.5, "OutBounce");
    playSound(find("btn_appear"));
}

void Facespa_script::Next_btn() {
    // Set before the load, so the name is in place when the next scene starts.
    GameManager::Instance().Scene_name = "Hspa";
    engine().loadScene(2);
}

}  // namespace velmora
