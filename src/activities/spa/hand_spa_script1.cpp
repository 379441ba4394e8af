/*
 * Runs the hand treatment as a chain of five steps, each ending in its own flag. A button handler
 * brings out a tool or starts a timed routine; the rubbing layers report through rubStepReached(),
 * while the drag rules set the nail and polish flags that update() polls. Each finished step goes
 * through passOn(), which closes its button and offers the next. Once the five step flags are set,
 * finish() brings up the next button. Flags and tables must agree, since kHandTips and kHandPolish
 * point straight at the members tested here.
 */
#include "activities/spa/hand_spa_script1.h"

#include <algorithm>

#include "activities/spa/hand_nails.h"
#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/kit/drag.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {

// Where the tools come and go, in the space of the table they lie on.
constexpr Vec3 kToolAtHand{-2.511f, 5, 0};
constexpr Vec3 kToolShelf{-9.21f, 1.68f, 0};
constexpr Vec3 kClipperShelf{-9.21f, 1.8f, 0};
constexpr Vec3 kBottleShelf{-13.579f, 1.8f, 0};
constexpr Vec3 kCottonOut{0.61f, 2.93f, 0};  // the pad lifted out of the bottle, in the bottle's space
// Local position MContainer slides to when the cream is done, just before the nail cutter is
// offered.
constexpr Vec3 kNailToolsInView{-759, 1149, 0};
// Index 1 is the second rubbing step, the towel, so this is 0.9; the fade in update() divides by
// it.
constexpr float kTowelThreshold = kHandSpaRub.thresholds[1];
// With the threshold at 0.9, a progress of 0.45 gives the cracks an alpha of 1 - 0.8 * 0.5 = 0.6.
// From 0.9 on the ratio is held at 1 and the alpha at 0.2, until towelDone() hides them.
constexpr float kCracksLeft = 0.2f;  // what the towel leaves of the cracks just before they go

// Passes a null parent through, so lookups can be nested without a test at each level.
SceneObject* childOf(SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; }

// A hand-spa tool button: the button on the object, its look on child 0, its picture (which
// greys) on child 0's child 0.
void offerTool(SceneObject* tool, bool on) {
    if (!tool) return;
    if (auto* button = tool->get<Button>()) button->interactable = on;
    // Grey is the inverse of on: a button that takes presses shows its picture in colour.
    if (auto* grey = childOf(childOf(tool, 0), 0) ? childOf(childOf(tool, 0), 0)->get<Grayscale>() : nullptr)
        grey->enabled = !on;
}

// A timed step runs once: its button takes no second press while it runs.
void lockTool(SceneObject* tool) {
    // Unlike offerTool(), this leaves the picture in colour; the grey comes from passOn() when the
    // step ends.
    if (auto* button = tool ? tool->get<Button>() : nullptr) button->interactable = false;
}

void setImageSprite(SceneObject* o, const Sprite& sprite) {
    if (auto* image = o ? o->get<UIImage>() : nullptr) image->sprite = sprite;
}

void removeDrag(SceneObject* o) {
    if (!o) return;
    // Without both of these the player could still pick the tool up after its step is over.
    if (auto* drag = o->get<Drag>()) o->removeComponent(drag);
    if (auto* collider = o->get<BoxCollider>()) o->removeComponent(collider);
}

}  // namespace

// The strings must match the find() calls and hint ids below letter for letter, odd spellings such
// as "Nialcut_sound" included.
void HandSpa_script1::describe(Description<HandSpa_script1>& d) {
    using S = HandSpa_script1;
    d.field("paintcanvas", &S::paintcanvas).field("Temppaintcanavs", &S::Temppaintcanavs)
        .field("Earsepaint", &S::Earsepaint).field("Anim", &S::Anim).field("cream", &S::cream)
        .field("Pr_bool1", &S::Pr_bool1).field("Pr_bool2", &S::Pr_bool2).field("Pr_bool3", &S::Pr_bool3)
        .field("Pr_bool4", &S::Pr_bool4).field("Pr_bool5", &S::Pr_bool5)
        .field("Nc_bool", &S::Nc_bool).field("Nc_bool1", &S::Nc_bool1).field("Nc_bool2", &S::Nc_bool2)
        .field("Nc_bool3", &S::Nc_bool3).field("Nc_bool4", &S::Nc_bool4)
        .field("Nailcut_helper", &S::Nailcut_helper).field("Nailpaint_bool", &S::Nailpaint_bool)
        .field("cream_helper", &S::cream_helper).field("soap_helper", &S::soap_helper)
        .field("towel_helper", &S::towel_helper).field("Main_helper", &S::Main_helper)
        .field("count", &S::count).field("tool", &S::tool)
        .handler("Soap_btn", &S::Soap_btn).handler("Towel_btn", &S::Towel_btn)
        .handler("Cream_btn", &S::Cream_btn).handler("Nailcutter_btn", &S::Nailcutter_btn)
        .handler("Nail_remover", &S::Nail_remover).handler("Next_btn", &S::Next_btn)
        .handler("canvas_off", &S::canvas_off).handler("canvas_on", &S::canvas_on)
        .handler("Nail1", &S::Nail1).handler("Nail2", &S::Nail2).handler("Nail3", &S::Nail3)
        .handler("Nail4", &S::Nail4).handler("Nail5", &S::Nail5)
        .looksUp({"soap", "towel", "Hand", "Hand1", "Hand2", "Soap_btn", "Towel_btn", "Cream_btn", "Nailcutter",
                  "NailRemover", "cream 1", "hand-scratches", "hand-cracks-copy", "MContainer", "Nail_cut", "Nail1", "c5",
                  "c4", "c3", "c2", "remover-bottle", "cotton", "NailPaint_Nails1", "NailPaint_Nails2", "NailPaint_Nails3",
                  "NailPaint_Nails4", "NailPaint_Nails5", "Slider", "Next_btn", "Girl_hand", "Entry_Sound", "soap_sound",
                  "towel_sound", "Nialcut_sound", "btn_appear", "spark", "Finsish_particle"})
        .tweens({"s_ind", "t_ind", "c_ind", "n_ind", "c1_ind"});
}

// The clipper and cotton rules capture this object and write its flags directly.
void HandSpa_script1::awake() { addDragRules(); }

void HandSpa_script1::start() {
    dressHand();
    guide::lightNext(find("Soap_btn"));
    startRoutine(intro());
}

// The hand on the table is the chosen girl's own, in her skin tone.
void HandSpa_script1::dressHand() {
    const RecordText& girl = GameManager::Instance().Charcter_Name;
    // With no girl chosen, or no art for her below, the hand keeps the picture the scene gave it.
    if (!girl || girl->empty()) return;
    const std::string art = "Velmora/Spa_character/hand/" + *girl;
    if (!engine().resources().hasShippedOrEmoji(art)) return;
    if (SceneObject* hand = find("Girl_hand")) setSprite(hand, engine().resources().sprite(art));
}

Routine HandSpa_script1::intro() {
    applyMusicRule(*this, MusicRule::Activity);
    co_await wait(0.5);
    startIntro(live(Anim), true);
    co_await wait(1);
    show(Anim, false);
    // rubRow() answers null while spa_save holds anything else, so the soap and towel have no
    // thresholds until this value is in place.
    GameManager::Instance().spa_save = "Hand_spa";
}

const RubRow* HandSpa_script1::rubRow() const {
    const RecordText& spa = GameManager::Instance().spa_save;
    return spa && *spa == "Hand_spa" ? &kHandSpaRub : nullptr;
}

void HandSpa_script1::update() {
    // The helper flag goes up before the call, so the block runs once although the five cut flags
    // stay set.
    if (Nc_bool && Nc_bool1 && Nc_bool2 && Nc_bool3 && Nc_bool4 && !Nailcut_helper) {
        Nailcut_helper = true;
        nailsCut();
    }
    if (Pr_bool1 && Pr_bool2 && Pr_bool3 && Pr_bool4 && Pr_bool5 && !Nailpaint_bool) {
        Nailpaint_bool = true;
        polishGone();
    }
    // Tested after the two blocks above, so a last nail finished in this frame counts at once.
    // Main_helper keeps finish() from being started again on the next frame.
    if (soap_helper && towel_helper && Nailcut_helper && Nailpaint_bool && cream_helper && !Main_helper) {
        Main_helper = true;
        startRoutine(finish());
    }
    traceNextMark();
    // The cracks fade as the towel wipes the foam off them.
    if (count == 2 && !towel_helper)
        if (SceneObject* layer = live(Earsepaint))
            if (auto* checker = layer->get<PaintCompleteChecker>())
                if (SceneObject* cracks = findQuiet("hand-cracks-copy"))
                    if (auto* sprite = cracks->get<SpriteRenderer>())
                        sprite->setAlpha(1 - (1 - kCracksLeft) * std::min(1.f, checker->Progress() / kTowelThreshold));
}

// The tool out on the table lights, and a hand traces it to what it should go over next: the
// cracks for the soap and the towel, then each nail tip still to cut and each nail still polished.
void HandSpa_script1::traceNextMark() {
    const char* tool = nullptr;
    const char* mark = nullptr;
    // count keeps its value after a rub ends, so the step's own flag is what closes this branch
    // and the next.
    if (count == 1 && !soap_helper) tool = "soap", mark = "hand-cracks-copy";
    else if (count == 2 && !towel_helper) tool = "towel", mark = "hand-cracks-copy";
    else if (clipperOut_ && !Nailcut_helper) {
        tool = "Nail_cut";
        // Table order decides, not the order of cutting: with Nail1 and c4 cut, the mark is c5.
        for (const HandTip& tip : kHandTips)
            if (!(this->*tip.cut)) {
                mark = tip.name;
                break;
            }
    } else if (cottonOut_ && !Nailpaint_bool) {
        tool = "cotton";
        for (const HandPolish& nail : kHandPolish)
            if (!(this->*nail.gone)) {
                mark = nail.name;
                break;
            }
    }
    if (!tool || !mark) return;
    SceneObject* target = find(mark);
    if (!target || target == tracedMark_.lock().get()) return;
    if (SceneObject* out = find(tool)) {
        guide::lightNext(out);
        guide::traceDrag(*out, *target);
    }
    tracedMark_ = target->ref();
}

// The rub or the cuts are done: the hand stops tracing the tool.
void HandSpa_script1::endTraceOf(const char* toolName) {
    if (SceneObject* o = find(toolName)) guide::endTrace(*o);
}

// ---- Tools ----

// Every tool's look is its frame (child 0), the remover's too, so the clipper chosen before the
// remover does not stay lit.
void HandSpa_script1::chooseTool(SceneObject* pressed) {
    // The parent is needed because the other tools are found as its children; a button moved under
    // another parent would keep its chosen frame.
    if (!pressed || !pressed->parent()) return;
    const Sprite normal = engine().resources().sprite("Velmora/ui button");
    for (const auto& sibling : pressed->parent()->children())
        if (sibling.get() != pressed) setImageSprite(sibling->child(0), normal);
    guide::lightInUse(pressed);
    setImageSprite(pressed->child(0), engine().resources().sprite("Velmora/rechange"));
}

// Closes the done button before opening the next one. The names are those of the buttons, not of
// the tools that get dragged.
void HandSpa_script1::passOn(const char* done, const char* next, const char* hintId) {
    SceneObject* doneTool = find(done);
    offerTool(doneTool, false);
    // A done tool loses its chosen frame with its glow: only the tool on offer stands out.
    setImageSprite(childOf(doneTool, 0), engine().resources().sprite("Velmora/ui button"));
    guide::markDone(doneTool);
    show(doneTool ? doneTool->findPath("Done_tick") : nullptr);
    // The last step passes null here: it gets its tick and nothing more is offered, so hintId goes
    // unused.
    if (!next) return;
    SceneObject* nextTool = find(next);
    offerTool(nextTool, true);
    guide::lightNext(nextTool);
    startHint(*this, hintId);
}

void HandSpa_script1::putAway(const char* toolName, Vec3 shelf) {
    SceneObject* o = find(toolName);
    // The drag goes before the slide starts, so a tool still held is not pulled against its own
    // move to the shelf.
    removeDrag(o);
    moveLocal(o, shelf, 0.5);
}

void HandSpa_script1::Soap_btn() {
    chooseTool(find("Soap_btn"));
    // rubStep() reports this number, which tells the rubbing code which step the strokes count
    // for.
    count = 1;
    playSound(find("Entry_Sound"));
    stopHint(*this, "s_ind");
    moveLocal(find("soap"), kToolAtHand, 0.5);
    show(find("Hand"));
}

void HandSpa_script1::Towel_btn() {
    chooseTool(find("Towel_btn"));
    // Also starts the fading of the cracks in update().
    count = 2;
    playSound(find("Entry_Sound"));
    moveLocal(find("towel"), kToolAtHand, 0.5);
    show(find("Hand"));
    stopHint(*this, "t_ind");
}

// Swaps the two soap layers for the full foam layer, giving the towel something to wipe.
void HandSpa_script1::canvas_off() {
    show(Temppaintcanavs, false);
    show(paintcanvas, false);
    show(Earsepaint);
}

// Hides the foam layer; the soap layers that canvas_off() hid stay hidden.
void HandSpa_script1::canvas_on() { show(Earsepaint, false); }

void HandSpa_script1::rubStepReached(int step, EarseController& layer) {
    // Steps count from 1 while thresholds count from 0, so step 2 belongs to thresholds[1]. Other
    // numbers are ignored.
    if (step == 1) soapDone(layer);
    else if (step == 2) towelDone(layer);
}

void HandSpa_script1::soapDone(EarseController& layer) {
    layer.OnClickReset();
    // The threshold can be reached while the soap is still held, before the release rule would
    // have stopped the sound.
    stopSound(find("soap_sound"));
    endTraceOf("soap");
    putAway("soap", kToolShelf);
    playEffect(find("spark"));
    canvas_off();
    soap_helper = true;
    passOn("Soap_btn", "Towel_btn", "t_ind");
}

void HandSpa_script1::towelDone(EarseController& layer) {
    stopSound(find("towel_sound"));
    endTraceOf("towel");
    layer.OnClickReset();
    putAway("towel", kToolShelf);
    playEffect(find("spark"));
    // update() has left the cracks at a faint alpha, so they are hidden outright.
    show(find("hand-cracks-copy"), false);
    canvas_on();
    // The bar is put out of sight by scale, not by hiding the object; z is kept as it was.
    if (SceneObject* bar = find("Slider")) bar->localScale = {0, 0, bar->localScale.z};
    towel_helper = true;
    passOn("Towel_btn", "Cream_btn", "c_ind");
}

void HandSpa_script1::Cream_btn() {
    // Locked before the routine starts, since a second press during its 4.3 seconds of waits would
    // run the step twice.
    lockTool(find("Cream_btn"));
    startRoutine(creamStep());
}

// The cream sinks in over a few seconds, taking the scratches with it.
Routine HandSpa_script1::creamStep() {
    chooseTool(find("Cream_btn"));
    show(find("cream 1"));
    stopHint(*this, "c_ind");
    co_await wait(0.8);
    // Each fade lasts 1 second and each rest at least as long, so one fade ends before the next
    // begins on the same sprite.
    for (auto [alpha, rest] : {std::pair{0.7f, 1.0}, std::pair{0.4f, 1.2}}) {
        fadeSprite(find("cream 1"), alpha, 1);
        fadeSprite(find("hand-scratches"), alpha, 1);
        co_await wait(rest);
    }
    fadeSprite(find("cream 1"), 0, 1);
    // The scratches go at alpha 0.4, under cover of the cream that is still fading.
    show(find("hand-scratches"), false);
    // Outlasts the cream's last 1-second fade, so the sparkle comes on a bare hand.
    co_await wait(1.3);
    playEffect(find("spark"));
    moveLocal(find("MContainer"), kNailToolsInView, 0.5);
    cream_helper = true;
    passOn("Cream_btn", "Nailcutter", "n_ind");
}

void HandSpa_script1::Nailcutter_btn() {
    chooseTool(find("Nailcutter"));
    playSound(find("Entry_Sound"));
    moveLocal(find("Nail_cut"), kToolAtHand, 0.5);
    // From here traceNextMark() may point the clipper at a tip.
    clipperOut_ = true;
    show(find("Hand1"));
    stopHint(*this, "n_ind");
}

// The index must be below 5, as the table is read unchecked. Index 1, for example, sets Nc_bool1,
// hides "c5" and snaps the clipper to (3.93, 0.99). Dragging repeats the call for the same tip, so
// it must stay harmless to run again.
void HandSpa_script1::cutTip(std::size_t index) {
    const HandTip& tip = kHandTips[index];
    this->*tip.cut = true;
    moveLocal(find("Nail_cut"), tip.clipperAt, 0.2);
    show(find(tip.name), false);
    playSound(find("Nialcut_sound"));
}

// Called from update() once the fifth tip is cut, whatever the order of cutting.
void HandSpa_script1::nailsCut() {
    endTraceOf("Nail_cut");
    putAway("Nail_cut", kClipperShelf);
    playEffect(find("spark"));
    passOn("Nailcutter", "NailRemover", "c1_ind");
}

void HandSpa_script1::Nail_remover() {
    lockTool(find("NailRemover"));
    startRoutine(removerIn());
}

Routine HandSpa_script1::removerIn() {
    chooseTool(find("NailRemover"));
    playSound(find("Entry_Sound"));
    moveLocal(find("remover-bottle"), kToolAtHand, 0.5);
    // The bottle takes 0.5 seconds to arrive; the pad, its child 1, is lifted out after that.
    co_await wait(1);
    moveLocal(childOf(find("remover-bottle"), 1), kCottonOut, 0.5);
    show(find("Hand2"));
    // Set after the wait, so the hand does not trace the pad while it is still in the bottle.
    cottonOut_ = true;
    stopHint(*this, "c1_ind");
}

void HandSpa_script1::polishGone() {
    SceneObject* cotton = find("cotton");
    endTraceOf("cotton");
    stopSound(cotton);
    // putAway() does not fit here: the pad returns to its bottle, and the bottle is what goes to
    // the shelf.
    removeDrag(cotton);
    moveLocal(cotton, {0, 0, 0}, 0.5);  // back into the bottle, which takes it away
    playEffect(find("spark"));
    moveLocal(find("remover-bottle"), kBottleShelf, 0.5);
    passOn("NailRemover", nullptr, nullptr);
}

Routine HandSpa_script1::finish() {
    co_await wait(1);
    playEffect(find("Finsish_particle"));
    co_await wait(0.8);
    SceneObject* next = find("Next_btn");
    // Growing to 0.9 is what reveals the button, 1.8 seconds after the last step.
    scaleTo(next, {0.9f, 0.9f}, 0.5);
    guide::lightNext(next);
    playSound(find("btn_appear"));
}

void HandSpa_script1::Next_btn() {
    // Stored first, so the name is in place whenever the load takes effect.
    GameManager::Instance().Scene_name = "Fspa";
    engine().loadScene(2);
}

}  // namespace velmora
