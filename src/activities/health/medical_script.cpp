/*
 * Runs both examination stages as timed routines: a button handler starts one, it waits between
 * sounds, pictures and readings, and it ends by raising a flag. update() watches those flags and
 * brings in what follows a finished group of steps. Some flags come from outside: Cure_drag writes
 * the two bruise flags and Xray_anim raises Xray_helper. Routines fetch scene objects again after
 * a wait instead of keeping a raw pointer across it, because the object may be gone when they
 * resume. The stored "xray" and "weight" values outlive the scene, and the weight picks the
 * story's next route.
 */
#include "activities/health/medical_script.h"

#include <array>
#include <utility>

#include "activities/health/cure_drag.h"
#include "activities/health/report_portrait.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/animations/blink_animation.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {

// Passes null through, so lookups can be nested without a check between them: a missing parent
// simply gives a missing child.
SceneObject* childOf(SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; }

// A tool pressed once takes no second press while its step runs.
void lockButton(SceneObject* o) {
    if (auto* b = o ? o->get<Button>() : nullptr) b->interactable = false;
}

// The character's art per stage scene, each sprite at a path that ends in the character's name.
constexpr std::array<std::pair<const char*, const char*>, 4> kCharacterArt{{
    {"Character", "Velmora/Medical_character/BODY/"},
    {"CloseEye", "Velmora/Medical_character/eyelids/"},
    {"hair", "Velmora/Medical_character/hairs/"},
    {"Eyebrow", "Velmora/Medical_character/Eyebrows/"},
}};

// The report routes the story on by the scale's result.
const char* routeForWeight(int weight) {
    // The number is the stored "weight" preference. A value outside 0 to 2 gives null, and
    // reportAndLeave then leaves Scene_name as it was.
    switch (weight) {
        case 0: return "popup1";
        case 1: return "popup3";
        case 2: return "popup4";
        default: return nullptr;
    }
}

}  // namespace

void Medical_script::start() { startRoutine(sceneStart()); }

Routine Medical_script::sceneStart() {
    applyMusicRule(*this, MusicRule::Activity);
    // The reset below depends on "Xray" being in the scene. The treatment stage has no such
    // object, so the weight found earlier survives for its report to route by.
    Charcters_fun();
    // A new examination reports and routes only by what it finds itself.
    if (findQuiet("Xray")) engine().prefs().setInts({{"xray", 0}, {"weight", 0}});
    // The first tool of the stage is the one on offer.
    if (findQuiet("Temp")) guide::lightNext(find("Temp"));
    else if (findQuiet("medc_obj")) guide::lightNext(find("medc_obj"));
    co_await wait(0.5);
    startIntro(Anim.lock().get(), true);
    co_await wait(1);
    show(Anim.lock().get(), false);
}

void Medical_script::Charcters_fun() {
    const RecordText& name = GameManager::Instance().Charcter_Name;
    // The name may be unset or empty. Leaving early keeps the sprites the scene came with, where
    // going on would ask for a path that stops at the folder.
    if (!name || name->empty()) return;
    for (auto [object, prefix] : kCharacterArt)
        if (SceneObject* o = find(object))
            if (auto* sprite = o->get<SpriteRenderer>())
                sprite->sprite = engine().resources().sprite(prefix + *name, 512, 512);
}

// Each Main_ flag is set before its call, since the conditions stay true on later updates and
// would repeat the completion. The wounds are checked before the treatment because woundsDone
// raises Mb_hleper: if the other two treatment steps were already over, both completions run in
// the same update.
void Medical_script::update() {
    if (T_helper && Ekg_helper && Xray_helper && !Main_helper) {
        Main_helper = true;
        checkupDone();
    }
    if (bruises_bool1 && bruises_bool2 && !Main_helper1) {
        Main_helper1 = true;
        woundsDone();
    }
    if (Mb_hleper && Minject_helper && icepack_helper && !Main_helper2) {
        Main_helper2 = true;
        treatmentDone();
    }
}

void Medical_script::lightTool(const std::string& tool) { guide::lightInUse(find(tool)); }

// `world` tells how `to` is read: as a position in the world, or as one relative to the object's
// parent. Callers that slide a tool pass its present z, so only x and y change.
void Medical_script::moveTo(SceneObject* o, bool world, Vec3 to, double seconds, const char* ease) {
    velmora::tweenTo(o, world ? TweenKind::Position : TweenKind::LocalPosition, to, seconds, ease);
}

void Medical_script::bringNextButton() {
    // "Finish_ref" is a marker whose position is the button's resting place. Without it the button
    // stays where it is, though the sound is still asked for.
    if (SceneObject* to = find("Finish_ref")) moveTo(find("Next_btn"), true, to->position(), 0.4);
    playSound(find("Btn_appear"));
}

// ---- Check-up ----

void Medical_script::Thermometer_fun() { startRoutine(thermometerTest()); }

Routine Medical_script::thermometerTest() {
    lightTool("Temp");
    show(find("thermometer"));
    playSound(find("Tool_Entry"));
    lockButton(childOf(find("Temp"), 0));
    co_await wait(0.6);
    SceneObject* timer = Timer.lock().get();
    show(timer);
    playSound(timer);
    playState(childOf(timer, 0), "clock");
    playSound(find("Clock_sound"));
    co_await wait(0.8);
    // Drawn once and kept for the whole routine, so the forehead mark, the display, the stamp, the
    // list entry and the character's mood agree: 103 with a fever, 98 without.
    const bool fever = engine().random().range(0, 1) == 1;
    if (fever) show(find("temp forehead"));
    co_await wait(7);
    stopSound(find("Clock_sound"));
    show(Timer.lock().get(), false);
    SceneObject* display = Display.lock().get();
    show(display);
    playSound(display);
    writeText(childOf(display, 0), fever ? "103" : "98");
    show(find(fever ? "Fever_stamp" : "Normal_stamp"));
    co_await wait(0.5);
    playEffect(find("spark"));
    show(find("thermometer"), false);
    if (fever) show(find("temp forehead"), false);
    show(Display.lock().get(), false);
    // The old hint stops before the next tool's begins, so the player is pointed at one tool at a
    // time.
    stopHint(*this, "t_ind");
    guide::passOn(find("Temp"), find("Heart_machine"));
    startHint(*this, "E_ind");
    // The tests list keeps each reading once it is taken.
    tickOff(find("Step1"), fever ? "103 °F  fever" : "98 °F  normal", !fever);
    react(find("Character"), fever ? Mood::Worried : Mood::Happy);
    // Raised last, 8.9 seconds after the press (0.6 + 0.8 + 7 + 0.5), so the next button cannot
    // arrive while the thermometer is still at work.
    T_helper = true;
}

void Medical_script::EkgMachine_fun() { startRoutine(heartRateTest()); }

Routine Medical_script::heartRateTest() {
    lightTool("Heart_machine");
    show(Machine.lock().get());
    playSound(find("Heart_sound"));
    lockButton(childOf(find("Heart_machine"), 0));
    co_await wait(0.6);
    SceneObject* machine = Machine.lock().get();
    animate(machine, true);
    show(Timer.lock().get());
    playState(childOf(Timer.lock().get(), 0), "clock");
    playSound(machine);
    // One draw decides both the machine's text and the list entry: 125 is fast and 90 is normal.
    // The read-out is the machine's child 5, shown only after the animation and its sound have
    // stopped.
    const bool fast = engine().random().range(0, 1) == 1;
    co_await wait(7.5);
    machine = Machine.lock().get();
    animate(machine, false);
    stopSound(machine);
    show(childOf(machine, 5));
    writeText(childOf(machine, 5), std::string(fast ? "125" : "90") + "bmp");
    co_await wait(0.5);
    playEffect(find("spark"));
    show(Timer.lock().get(), false);
    show(Machine.lock().get(), false);
    stopHint(*this, "E_ind");
    guide::passOn(find("Heart_machine"), find("Xray_obj"));
    startHint(*this, "x_ind");
    tickOff(find("Step2"), std::string(fast ? "125 bpm  fast" : "90 bpm  normal"), !fast);
    react(find("Character"), fast ? Mood::Worried : Mood::Happy);
    Ekg_helper = true;
}

void Medical_script::Xray_Machine() {
    lightTool("Xray_obj");
    if (SceneObject* xray = find("Xray")) {
        TweenSettings t;
        t.target = xray->ref();
        // Only x and y are new; z is carried over so the slide does not alter the machine's depth.
        t.to = {-2.82f, -1.62f, xray->localPosition.z};
        t.duration = 0.5;
        // The machine takes its scan tap only once it stands in front of the character.
        t.onComplete = [this] { xrayIn_ = true; };
        engine().tweens().add(std::move(t));
        guide::traceDrag(*xray, *xray);  // a hand rides in on the machine and points at it until it is tapped
    }
    playSound(find("Xray_sound"));
    lockButton(childOf(find("Xray_obj"), 0));
    // The machine is what to tap now: the hand over the tool would point at the wrong thing.
    stopHint(*this, "x_ind");
}

void Medical_script::Xray_btn() {
    // A tap is ignored while the machine is still sliding in, and again once a scan has begun, so
    // one visit gives one scan and one result.
    if (!xrayIn_ || scanStarted_) return;
    scanStarted_ = true;
    if (SceneObject* xray = find("Xray")) guide::endTrace(*xray);
    startRoutine(scan());
}

// Only sets the machine's animation and sound going. The result is drawn in Xray_anim::complete,
// whose leave routine later raises Xray_helper and so lets update() close the check-up.
Routine Medical_script::scan() {
    stopParticle(childOf(find("Xray"), 4));
    co_await wait(0.3);
    SceneObject* xray = find("Xray");
    animate(xray, true);
    playSound(xray);
}

void Medical_script::checkupDone() {
    // Xray_Machine stops this hint too, but heartRateTest starts it when it ends. Stopping it here
    // covers a start that came after the machine was called.
    stopHint(*this, "x_ind");
    guide::markDone(find("Xray_obj"));
    bringNextButton();
}

// ---- Treatment ----

void Medical_script::Bruises_Medc() {
    if (padIn_) return;
    padIn_ = true;
    stopHint(*this, "m_ind");
    lightTool("medc_obj");
    SceneObject* pad = find("med bruise");
    if (pad) moveTo(pad, false, {1.95f, -0.55f, pad->localPosition.z}, 0.3, nullptr);
    playSound(pad);
    // The hand shows the rub: from the pad to the first wound.
    if (SceneObject* wound = findQuiet("neck wound"); pad && wound) guide::traceDrag(*pad, *wound);
}

void Medical_script::woundsDone() {
    // This flag goes up at once, whereas the injection and ice pack flags wait for the end of
    // their routines.
    Mb_hleper = true;
    if (SceneObject* pad = find("med bruise")) {
        guide::endTrace(*pad);
        Cure_drag::removeFrom(*pad);
        moveTo(pad, false, {9.13f, -1.481f, pad->localPosition.z}, 0.3, nullptr);
    }
    playSound(find("Tool_disapper"));
    guide::passOn(find("medc_obj"), find("injcetion_obj"));
    startHint(*this, "inj_ind");
    tickOff(find("Step1"));
    react(find("Character"), Mood::Happy);
}

void Medical_script::injection() {
    if (injectionStarted_) return;
    // Set before the routine starts, so a second press during its first wait cannot begin another
    // injection.
    injectionStarted_ = true;
    startRoutine(injectionStep());
}

Routine Medical_script::injectionStep() {
    SceneObject* tool = find("injcetion_obj");
    guide::lightInUse(tool);
    lightOnly(tool, childOf(tool, 0));
    SceneObject* syringe = find("Injection-1");
    if (syringe) moveTo(syringe, false, {4.18f, -2.1f, syringe->localPosition.z}, 0.3, nullptr);
    playSound(syringe);
    stopHint(*this, "inj_ind");
    co_await wait(0.4);
    if ((syringe = find("Injection-1")))
        if (auto* blink = syringe->get<BlinkAnimation1>()) blink->enabled = true;
    playSound(find("inj_sound"));
    co_await wait(0.6);
    // Waits for the whole clock routine, so the syringe stays in view until the clock has gone.
    co_await runClock(7.5);
    stopSound(find("inj_sound"));
    show(find("Injection-1"), false);
    playSound(find("Tool_disapper"));
    co_await wait(0.3);
    playEffect(find("Sparkles"));
    guide::passOn(find("injcetion_obj"), find("icepack_obj"));
    startHint(*this, "ice_ind");
    tickOff(find("Step2"));
    react(find("Character"), Mood::Happy);
    Minject_helper = true;
}

// The clock of a treatment: it comes in, ticks for `seconds`, then goes.
Routine Medical_script::runClock(double seconds) {
    // The callers resume only when the clock is hidden again: with the 7.5 they both pass, that is
    // 0.2 + 7.5 = 7.7 seconds.
    show(Timer.lock().get());
    playSound(find("clock_appear"));
    co_await wait(0.2);
    playState(childOf(find("Clock"), 0), "clock");
    playSound(Timer.lock().get());
    co_await wait(seconds);
    show(Timer.lock().get(), false);
    stopSound(Timer.lock().get());
}

void Medical_script::Icepack_fun() {
    if (icepackStarted_) return;
    icepackStarted_ = true;
    startRoutine(icepackStep());
}

Routine Medical_script::icepackStep() {
    SceneObject* tool = find("icepack_obj");
    guide::lightInUse(tool);
    lightOnly(tool, childOf(tool, 0));
    show(find("icepack"));
    stopHint(*this, "ice_ind");
    co_await wait(0.6);
    co_await runClock(7.5);
    SceneObject* pack = find("icepack");
    show(childOf(pack, 0), false);
    show(pack, false);
    playSound(find("Tool_disapper"));
    co_await wait(0.5);
    playEffect(find("Sparkles"));
    guide::markDone(find("icepack_obj"));
    tickOff(find("Step3"));
    react(find("Character"), Mood::Happy);
    // The last act of the step. If the wounds and the injection are finished too, the next
    // update() calls treatmentDone.
    icepack_helper = true;
}

void Medical_script::treatmentDone() {
    if (SceneObject* o = find("complete_particles"))
        if (auto* fx = o->get<ParticleEffect>()) fx->play();
    bringNextButton();
}

void Medical_script::Next_btn() {
    // Shrinks the button to nothing in x and y while leaving the object active, so it is out of
    // view as the report opens.
    if (SceneObject* next = find("Next_btn")) next->localScale = {0, 0, next->localScale.z};
    startRoutine(reportAndLeave());
}

Routine Medical_script::reportAndLeave() {
    SceneObject* report = Report.lock().get();
    SceneObject* card = childOf(report, 0);
    show(report);
    playSound(card);
    SceneObject* name = find("Name_Text");
    // The name is written only when "take_name" is 1; otherwise the name object is left as it
    // stands.
    if (engine().prefs().getInt("take_name") == 1) {
        show(name);
        writeText(name, engine().prefs().getText("user_name"));
    }
    show(childOf(card, 0));
    showPortrait(find("Character"), find("Report_girl"));
    co_await wait(0.5);
    co_await wait(1);
    // The page with the portrait has been up for 1.5 seconds and now gives way to the rows.
    card = childOf(Report.lock().get(), 0);
    show(childOf(card, 0), false);
    show(find("Name_Text"), false);
    show(r_text2.lock().get());
    playSound(card);
    // Six rows appear one by one, five followed by 0.7 seconds and the last by a full second, so
    // the list takes 4.5 seconds before the scene changes.
    for (std::size_t row = 0; row < 6; ++row) {
        SceneObject* rows = r_text2.lock().get();
        show(childOf(rows, row));
        playSound(rows);
        co_await wait(row < 5 ? 0.7 : 1.0);
    }
    engine().loadScene(2);
    // The route goes to the GameManager instance, not to this scene's objects, and is written
    // after the load has been requested.
    if (const char* route = routeForWeight(engine().prefs().getInt("weight")))
        GameManager::Instance().Scene_name = route;
}

// ---- Intro ----

void Medical_script::close_wait() { startRoutine(slideIn()); }

// Each wait is a little longer than the 0.8 second move before it, so the character, panel, bar
// and side button arrive in turn. The last one sets off after 1 + 0.9 + 0.9 = 2.8 seconds.
Routine Medical_script::slideIn() {
    moveTo(find("character"), true, {-0.552f, -0.97f, 0}, 0.8, "Linear");
    co_await wait(1);
    if (SceneObject* to = find("Panel_ref")) moveTo(find("Panel"), true, to->position(), 0.8, "InOutBack");
    co_await wait(0.9);
    if (SceneObject* to = find("Barobject_ref")) moveTo(find("Bar_obj"), true, to->position(), 0.8, "OutBounce");
    co_await wait(0.9);
    if (SceneObject* to = find("Side_bar_ref")) moveTo(find("Sidebar_btn"), true, to->position(), 0.8, "OutBounce");
}

}  // namespace velmora
