/*
 * Runs the foot spa from its intro to the next scene. The drag tools set one flag per mark; update
 * turns a full set into a step flag and calls handOver, which retires the tool and offers the next
 * button. The fish step is started by its button instead, as a routine that sets its own step flag
 * after its clock has run. Once all four step flags are set, finish brings in the Next button. The
 * table kMarks ties each mark to its tool and flag for handOver, traceNextMark and showProgress
 * alike.
 */
#include "activities/spa/footspa_script.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "activities/spa/foot_marks.h"
#include "activities/spa/footspa_drag.h"
#include "activities/spa/treatment_clock.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/rubbing.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {

constexpr const char* kFootArt = "Velmora/feets/";
constexpr Vec3 kToolAway{-9.19f, 2.17f, 0};
constexpr std::array<const char*, 3> kFish = {"fish-3", "fish-4", "fish-7"};
constexpr std::array<const char*, 4> kDots = {"Dots1", "Dots2", "Dosts3", "Dots5"};
constexpr double kDotsFadeSeconds = 7;

std::string chosenCharacter() { return GameManager::Instance().Charcter_Name.value_or(""); }

// A tool's button sits on child 0 of its entry in the panel, or on child 0 of that, with its grey
// look on either: both are switched, so the scene may put them where it likes.
void offerTool(SceneObject* entry, bool on) {
    SceneObject* inner = entry ? entry->child(0) : nullptr;
    offerButton(inner, on);
    offerButton(inner ? inner->child(0) : nullptr, on);
}

}  // namespace

void Footspa_script::describe(Description<Footspa_script>& d) {
    using S = Footspa_script;
    d.field("d_bool1", &S::d_bool1).field("d_bool2", &S::d_bool2).field("d_bool3", &S::d_bool3)
        .field("d_bool4", &S::d_bool4).field("d_bool5", &S::d_bool5).field("d_bool6", &S::d_bool6)
        .field("d_bool7", &S::d_bool7).field("d_bool8", &S::d_bool8).field("d_bool9", &S::d_bool9)
        .field("d_bool10", &S::d_bool10)
        .field("c_bool1", &S::c_bool1).field("c_bool2", &S::c_bool2)
        .field("dust_helper1", &S::dust_helper1).field("dust_helper2", &S::dust_helper2)
        .field("dust_helper3", &S::dust_helper3).field("dust_helper4", &S::dust_helper4)
        .field("Maindirt_helper", &S::Maindirt_helper).field("Maincrck_helper", &S::Maincrck_helper)
        .field("Maindust_helper", &S::Maindust_helper).field("Mainfish_helper", &S::Mainfish_helper)
        .field("Main_helper", &S::Main_helper).field("Anim", &S::Anim)
        .handler("FishMessage", &S::FishMessage)
        .handler("Next_btn", &S::Next_btn)
        .looksUp({"Foot", "B-panel", "Panel_ref", "NailFiler", "Deadskin_Remover", "Rubbing Brush", "FishMessage",
                  "Nailfiler", "Remover", "Rubbing_brush", "Dirt1", "Dirt2", "Dirt3", "Dirt4", "Dirt5", "Dirt6", "Dirt7",
                  "Dirt8", "Dirt9", "Dirt10", "Crack1", "Crack2", "Dust_mask1", "Dust_mask2", "Dust_mask3", "Dust_mask4",
                  "fish-3", "fish-4", "fish-7", "Dots1", "Dots2", "Dosts3", "Dots5", "Dull_screen", "Clock", "Clock_ref",
                  "Clock_ref (1)", "clock_appear", "Next_btn", "partcles", "Finsish_particle", "btn_appear", "Win_sound1",
                  "Win_sound2", "Win_sound3", "Win_sound4"})
        .tweens({"n_ind", "r_ind", "r1_ind", "f_ind"});
}

Footspa_script* Footspa_script::instance(Engine& engine) {
    auto found = engine.all<Footspa_script>();
    if (found.size() == 1) return found.front();
    engine.log().warn("foot spa: " + std::to_string(found.size()) + " controllers; the step does nothing");
    return nullptr;
}

void Footspa_script::start() {
    applyMusicRule(*this, MusicRule::Activity);
    // The foot is dressed in partway through the intro; its art is decoded now, with the scene.
    if (const std::string name = chosenCharacter(); !name.empty()) engine().resources().preload(kFootArt + name);
    guide::lightNext(find("NailFiler"));
    startRoutine(intro());
}

bool Footspa_script::dirtClean() const {
    return d_bool1 && d_bool2 && d_bool3 && d_bool4 && d_bool5 && d_bool6 && d_bool7 && d_bool8 && d_bool9 && d_bool10;
}

bool Footspa_script::dustGone() const { return dust_helper1 && dust_helper2 && dust_helper3 && dust_helper4; }

// Each step's end acts once, behind its flag.
void Footspa_script::update() {
    // The three drag-step checks do not look at one another; the order comes from handOver, which
    // offers the next button when a step ends.
    if (dirtClean() && !Maindirt_helper) {
        Maindirt_helper = true;
        handOver(foot::kNailFile, "NailFiler", "Deadskin_Remover");
        startHint(*this, "r_ind");
        stopHint(*this, "n_ind");
    }
    if (c_bool1 && c_bool2 && !Maincrck_helper) {
        Maincrck_helper = true;
        handOver(foot::kRemover, "Deadskin_Remover", "Rubbing Brush");
        startHint(*this, "r1_ind");
        stopHint(*this, "r_ind");
    }
    if (dustGone() && !Maindust_helper) {
        Maindust_helper = true;
        handOver(foot::kBrush, "Rubbing Brush", "FishMessage");
        startHint(*this, "f_ind");
        stopHint(*this, "r1_ind");
    }
    if (Maindirt_helper && Maincrck_helper && Maindust_helper && Mainfish_helper && !Main_helper) {
        Main_helper = true;
        startRoutine(finish());
    }
    // Kept after the checks above so that it sees step flags set this frame: when the last dirt
    // spot comes clean, the trace already looks for the remover, not for the file just put away.
    traceNextMark();
    showProgress();
}

// Once a tool is chosen, the hand traces it to the first of its marks still to clean, and moves
// on to the next mark as each one comes clean.
void Footspa_script::traceNextMark() {
    // The tool wanted is that of the first unfinished drag step, or none when all three are done.
    // Its object takes this name when chosen, so not finding it is normal; a Footspa_Drag on it
    // shows that it is in hand.
    const char* tool = !Maindirt_helper ? foot::kNailFile : !Maincrck_helper ? foot::kRemover : !Maindust_helper ? foot::kBrush : nullptr;
    SceneObject* inHand = tool ? findQuiet(tool) : nullptr;
    if (!inHand || !inHand->get<Footspa_Drag>()) return;
    // Filled in kMarks order, which puts Crack2 ahead of Crack1.
    std::vector<guide::MarkToClean> marks;
    for (const foot::MarkRule& rule : foot::kMarks)
        if (std::string_view(rule.tool) == tool) marks.push_back({find(rule.mark), this->*rule.flag, rule.threshold});
    guide::leadToNextMark(*inHand, marks, false);
}

void Footspa_script::handOver(const char* tool, const char* doneButton, const char* nextButton) {
    if (SceneObject* placed = find(tool)) {
        // With its drag component gone the tool no longer follows the finger against the glide
        // below, and showProgress stops counting it as in hand. barTool_ still names it, so the
        // bar stays full until another tool is taken.
        Footspa_Drag::removeFrom(*placed);
        guide::endTrace(*placed);
        moveLocal(placed, kToolAway, 0.3);
    }
    // A mark's flag is set while some of it can still show, about 0.2 alpha for dirt and 0.1 for
    // dust, so all the tool's marks are cleared here.
    for (const foot::MarkRule& rule : foot::kMarks)
        if (std::string_view(rule.tool) == tool) clearMark(find(rule.mark));
    SceneObject* done = find(doneButton);
    SceneObject* next = find(nextButton);
    offerTool(next, true);
    offerTool(done, false);
    guide::passOn(done, next);
    winSound();
    playParticle(find("partcles"));
}

void Footspa_script::winSound() { playSound(find("Win_sound" + std::to_string(engine().random().range(1, 4)))); }

Routine Footspa_script::intro() {
    co_await wait(0.5);
    startIntro(live(Anim), true);
    // Swapped while the intro is up, a second before it is hidden. A blank name leaves the foot's
    // own picture in place.
    if (const std::string name = chosenCharacter(); !name.empty())
        if (SceneObject* foot = find("Foot")) setSprite(foot, engine().resources().sprite(kFootArt + name));
    co_await wait(1);
    show(live(Anim), false);
    SceneObject* panel = find("B-panel");
    glideTo(panel, find("Panel_ref"), 0.8, "InOutBack");
    playSound(panel);
}

void Footspa_script::FishMessage() {
    if (fishing_) return;  // a second tap while the fish are at work starts nothing
    // Stays set after the treatment too: showProgress reads it to keep the bar hidden from here
    // on, since the clock times this step.
    fishing_ = true;
    guide::lightInUse(find("FishMessage"));
    startRoutine(fishTreatment());
}

// Does for the fish what handOver does for a drag tool, but with no marks to clear and no next
// tool to offer.
Routine Footspa_script::fishTreatment() {
    for (const char* name : kFish) {
        SceneObject* fish = find(name);
        show(fish);
        animate(fish, true);
    }
    stopHint(*this, "f_ind");
    TreatmentClock how = TreatmentClock::inScene(*this, "clock_appear");
    how.rock = true;
    // Runs once the clock is ticking, so the dots fade over 7 seconds of the treatment itself and
    // not while the clock is coming in.
    how.onTicking = [this] {
        for (const char* dots : kDots) fadeSprite(find(dots), 0, kDotsFadeSeconds);
    };
    co_await runTreatment(std::move(how));
    winSound();
    playParticle(find("partcles"));
    for (const char* name : kFish) {
        SceneObject* fish = find(name);
        animate(fish, false);
        show(fish, false);
    }
    SceneObject* fishButton = find("FishMessage");
    offerTool(fishButton, false);
    guide::markDone(fishButton);
    // Set last, because update starts finish on this flag; by now the fish are hidden and their
    // button is greyed.
    Mainfish_helper = true;
}

Routine Footspa_script::finish() {
    co_await wait(1);
    playParticle(find("Finsish_particle"));
    SceneObject* next = find("Next_btn");
    scaleTo(next, {0.9f, 0.9f}, 0.5);
    guide::lightNext(next);
    playSound(find("btn_appear"));
}

void Footspa_script::Next_btn() {
    engine().prefs().setInt("Footspa_scene", 1);  // the hub opens the glam places from here on
    // Set before the load, so that it is in place when scene 2 starts.
    GameManager::Instance().Scene_name = "popup7";
    engine().loadScene(2);
}

}  // namespace velmora
