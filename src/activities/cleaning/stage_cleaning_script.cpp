/*
 * Runs the hall cleaning from its intro to the payout as a chain of flags and counters. Wiped
 * spots set flags, while dropped pieces and pressed buttons call handlers that raise counts;
 * update polls both and starts each following step once. The steps go from three tools to the bin,
 * the banner and the lights, and then the Next button. Routines spread a step over time with
 * waits, so several can be running at once. Objects are found by name at the moment they are
 * needed, and most steps skip one that is missing.
 */
#include "activities/cleaning/stage_cleaning_script.h"

#include <string>
#include <string_view>
#include <vector>

#include "activities/cleaning/hall_rules.h"
#include "activities/cleaning/stagecleaning_drag.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "shell/kit/guidance.h"
#include "shell/kit/rubbing.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {

// Where things come and go, in their parents' space.
constexpr Vec3 kToolSlot{2.92f, -4.72f, 0};
constexpr Vec3 kToolGone{9.43f, 1.06f, 0};
constexpr Vec3 kMidStage{0.741f, 0.146f, 0};
constexpr Vec3 kDusterDone{2.49f, -3.24f, 0};
constexpr Vec3 kBinSlot{2.61f, -4.28f, 0};
constexpr Vec3 kBinGone{9.86f, -4.484f, 0};
// The sparkles' place while rubbish is thrown away, apart from kBinSlot, where the bin itself
// stands. sparkleLater plays them without moving them, so bringBinIn has to send them here first.
constexpr Vec3 kAtBin{2.55f, -2.98f, 0};
constexpr Vec3 kBannerLoose{0.29f, 0.06f, 0};
constexpr Vec3 kBannerHung{-0.21f, 1.68f, 0};
// Measured in the bin's space, because Garbage_Drag makes the piece a child of the bin before
// moving it here.
constexpr Vec3 kInBin{0.01f, 0.2f, 0};
// kPieces has to match the length of hall::kRubbish: if it were larger, the count would never
// reach it and neither the bin would leave nor the banner come. Two presses are enough although
// there are three light buttons.
constexpr int kPieces = 6, kLightPresses = 2;


}  // namespace

void StageCleaning_Script::describe(Description<StageCleaning_Script>& d) {
    using S = StageCleaning_Script;
    // Names are case-sensitive here: "helper" (the bin has been sent away) and "Helper" (the bin
    // has been brought in) are two separate fields. The private toolIn_ and lightPressed_ are not
    // described.
    d.field("confeti_helper1", &S::confeti_helper1).field("confeti_helper2", &S::confeti_helper2)
        .field("confeti_helper3", &S::confeti_helper3).field("confeti_helper4", &S::confeti_helper4)
        .field("Main_helper", &S::Main_helper)
        .field("dust_helper1", &S::dust_helper1).field("dust_helper2", &S::dust_helper2)
        .field("dust_helper3", &S::dust_helper3).field("dust_helper4", &S::dust_helper4)
        .field("dust_helper5", &S::dust_helper5).field("dust_helper6", &S::dust_helper6)
        .field("dust_helper7", &S::dust_helper7).field("dust_helper8", &S::dust_helper8)
        .field("water1_helper", &S::water1_helper).field("water2_helper", &S::water2_helper)
        .field("Main_helper1", &S::Main_helper1)
        .field("dirt1_helper", &S::dirt1_helper).field("dirt2_helper", &S::dirt2_helper)
        .field("dirt3_helper", &S::dirt3_helper)
        .field("Main_helper2", &S::Main_helper2).field("helper", &S::helper)
        .field("count", &S::count).field("count1", &S::count1)
        .field("panel1", &S::panel1).field("panel2", &S::panel2)
        .field("light1", &S::light1).field("light2", &S::light2).field("light3", &S::light3)
        .field("light4", &S::light4).field("light5", &S::light5).field("light6", &S::light6)
        .field("Mainhelper3", &S::Mainhelper3).field("Main_helper4", &S::Main_helper4)
        .field("Main_helper5", &S::Main_helper5)
        .field("special_popup", &S::special_popup).field("Reward_popup", &S::Reward_popup)
        .field("Diamond_text", &S::Diamond_text).field("diamond_pos", &S::diamond_pos)
        .field("Anim", &S::Anim).field("Diamond", &S::Diamond).field("Helper", &S::Helper)
        .handler("close_offerbtn", &S::close_offerbtn)
        .handler("Garbage_Drag", &S::Garbage_Drag)
        .handler("Title_drag", &S::Title_drag)
        .handler("lights1", &S::lights1).handler("lights2", &S::lights2).handler("lights3", &S::lights3)
        .handler("Next_btn", &S::Next_btn)
        .handler("claim_btn", &S::claim_btn)
        .handler("win_sound_play", &S::win_sound_play);
}

void StageCleaning_Script::start() {
    applyMusicRule(*this, MusicRule::Activity);
    startRoutine(intro());
}

// Each condition acts once, behind its flag.
void StageCleaning_Script::update() {
    // The flag is raised before the routine starts, so the next frame cannot start a second
    // hand-over. Nothing here checks that the tools come in order; that follows from handOver
    // making a tool draggable only when the one before is done.
    if (confeti_helper1 && confeti_helper2 && confeti_helper3 && confeti_helper4 && !Main_helper) {
        Main_helper = true;
        startRoutine(handOver("Cleaner", "Cleaner1", kMidStage));
    }
    // The flag of "dust1" is set like the others but is not needed here.
    if (dust_helper2 && dust_helper3 && dust_helper4 && dust_helper5 && dust_helper6 && dust_helper7 &&
        dust_helper8 && water1_helper && water2_helper && !Main_helper1) {
        Main_helper1 = true;
        startRoutine(handOver("Cleaner1", "Duster", kMidStage));
    }
    if (dirt1_helper && dirt2_helper && dirt3_helper && !Main_helper2) {
        Main_helper2 = true;
        startRoutine(handOver("Duster", nullptr, kDusterDone));
    }
    // Runs ahead of the banner check below, so the frame that counts the sixth piece both sends
    // the bin away and brings the banner in.
    if (count == kPieces && !helper) {
        helper = true;
        if (SceneObject* bin = find("Bin")) tweenTo(bin, TweenKind::LocalPosition, kBinGone, 0.3, "Linear", 0.5);
    }
    // bringBinIn raises Helper itself, and bringBannerIn raises Main_helper5; without that they
    // would run again every frame.
    if (Main_helper && Main_helper1 && Main_helper2 && !Helper) bringBinIn();
    if (Main_helper && Main_helper1 && Main_helper2 && helper && !Main_helper5) bringBannerIn();
    if (count1 == kLightPresses && !Main_helper4) {
        Main_helper4 = true;
        startRoutine(finish());
    }
    // Comes last so that it sees the flags raised above: in the frame that finishes "Cleaner", the
    // hand already turns to "Cleaner1".
    traceNextMark();
}

// The tool on stage, while one is: each tool comes in once the one before is done.
const char* StageCleaning_Script::toolOnStage() const {
    // Until the intro has brought the first tool in, the flags alone would already answer
    // "Cleaner".
    if (!toolIn_) return nullptr;
    if (!Main_helper) return "Cleaner";
    if (!Main_helper1) return "Cleaner1";
    if (!Main_helper2) return "Duster";
    return nullptr;
}

// The hand traces the tool on stage to the first of its marks still to wipe, and moves on to
// the next mark as each one comes clean.
void StageCleaning_Script::traceNextMark() {
    const char* tool = toolOnStage();
    SceneObject* onStage = tool ? find(tool) : nullptr;
    if (!onStage) return;
    std::vector<guide::MarkToClean> marks;
    // The tool names are compared as text, since equal string literals need not share an address.
    // The list keeps the order of kWipes, which is therefore the order in which the marks are
    // offered.
    for (const hall::WipeRule& rule : hall::kWipes)
        if (std::string_view(rule.tool) == tool) marks.push_back({find(rule.spot), this->*rule.flag, 0});
    guide::leadToNextMark(*onStage, marks, true);
}

// The next piece of rubbish to throw away: lit, and traced to the bin.
void StageCleaning_Script::offerRubbish() {
    // The drop target is "chios_rect", but a piece thrown away becomes a child of "Bin", and that
    // parent is what marks it as done. With "paper2" in the bin, the loop passes over it and
    // offers "paper1"; with all six in, it offers nothing.
    SceneObject* bin = find("chios_rect");
    for (const char* piece : hall::kRubbish)
        if (SceneObject* o = find(piece); o && bin && o->parent() != find("Bin")) {
            guide::lightNext(o);
            guide::traceDrag(*o, *bin);
            return;
        }
}

// Returns without waiting for the movement to end, so callers can add the drag, the hint or the
// sound while the object is still on its way.
SceneObject* StageCleaning_Script::moveTo(const char* name, Vec3 local, double seconds) {
    SceneObject* o = find(name);
    if (o) tweenTo(o, TweenKind::LocalPosition, local, seconds);
    return o;
}

Routine StageCleaning_Script::intro() {
    co_await wait(0.5);
    startIntro(Anim.lock().get(), false);
    co_await wait(1);
    show(Anim, false);
    if (SceneObject* cleaner = moveTo("Cleaner", kToolSlot, 0.5)) {
        playSound(cleaner);
        Stagecleaning_Drag::addTo(*cleaner);
        guide::lightNext(cleaner);
        // From here on traceNextMark may lead the hand; if "Cleaner" is missing, it stays idle.
        toolIn_ = true;
    }
}

// A finished tool is put down and leaves; the next one comes in, ready to drag.
Routine StageCleaning_Script::handOver(const char* doneTool, const char* nextTool, Vec3 sparklesTo) {
    if (SceneObject* done = find(doneTool)) {
        // Dragging ends first, so the player cannot hold on to the tool while it leaves.
        Stagecleaning_Drag::removeFrom(*done);
        guide::endTrace(*done);
        guide::markDone(done);
    }
    // Goes through every spot of the tool, including "dust1", which update does not wait for and
    // which may still be unwiped.
    for (const hall::WipeRule& rule : hall::kWipes)
        if (std::string_view(rule.tool) == doneTool) clearMark(find(rule.spot));
    // Null after the duster, the last tool; the bin that follows is brought in by update.
    if (nextTool)
        if (SceneObject* next = moveTo(nextTool, kToolSlot, 0.5)) {
            Stagecleaning_Drag::addTo(*next);
            guide::lightNext(next);
        }
    moveTo("Sparkles", sparklesTo, 0.3);
    co_await wait(0.2);
    playEffect(find("Sparkles"));
    // doneTool is read again after the wait, so the caller's string has to outlive the routine.
    // The literals passed by update do.
    moveTo(doneTool, kToolGone, 0.5);
    playSound(find("Entry_Sound"));
}

void StageCleaning_Script::bringBinIn() {
    for (const char* id : {"p2_ind", "p1_ind", "b_ind", "c_ind", "c1_ind", "w_ind", "d_ind"}) engine().tweens().play(id);
    show(panel1, false);
    Helper = true;
    playSound(moveTo("Bin", kBinSlot, 0.3));
    moveTo("Sparkles", kAtBin, 0.3);
    // The pieces become draggable only now, which keeps rubbish from being thrown away while a
    // tool is still at work.
    for (const char* piece : hall::kRubbish)
        if (SceneObject* o = find(piece)) Stagecleaning_Drag::addTo(*o);
    offerRubbish();
}

// Dropping the banner on "title_rect" leads to Title_drag, which starts hangBanner.
void StageCleaning_Script::bringBannerIn() {
    Main_helper5 = true;
    if (SceneObject* banner = moveTo("title", kBannerLoose, 0.3)) {
        Stagecleaning_Drag::addTo(*banner);
        guide::lightNext(banner);
        if (SceneObject* place = find("title_rect")) guide::traceDrag(*banner, *place);
    }
    if (SceneObject* hint = find("Hand1")) hint->setActive(true);
}

void StageCleaning_Script::Garbage_Drag(SceneObject* other) {
    SceneObject* bin = find("Bin");
    if (!other || !bin) return;
    if (SceneObject* hint = find("Hand")) hint->setActive(false);
    engine().tweens().killTarget(other);  // its hint pulse would fight the shrink into the bin
    // The position is read before the change of parent and put back after it, so the piece stays
    // where it was dropped and glides into the bin from there. As a child of the bin it also
    // leaves with it.
    const Vec3 at = other->position();
    bin->adopt(other->detach());
    other->setPosition(at);
    tweenTo(other, TweenKind::LocalPosition, kInBin, 0.3);
    playSound(other);
    if (auto* sprite = other->get<SpriteRenderer>()) sprite->order = hall::kInBinOrder;
    tweenTo(other, TweenKind::Scale, {0.5f, 0.5f, other->localScale.z}, 0.3);
    // Every call counts, so a piece must land only once. The sixth makes update send the bin away.
    ++count;
    guide::endTrace(*other);
    // Has to follow the change of parent, or the piece just thrown away could be offered again.
    offerRubbish();
    // The delay equals the time the piece takes to shrink into the bin, so the sparkles come as it
    // arrives.
    startRoutine(sparkleLater(0.3));
}

Routine StageCleaning_Script::sparkleLater(double seconds) {
    co_await wait(seconds);
    playEffect(find("Sparkles"));
}

Routine StageCleaning_Script::hangBanner() {
    // "Title" and "title" are two objects: the first is the banner in its hung place, the second
    // the loose one that was dragged. One is shown and the other hidden, so they appear to be the
    // same banner.
    if (SceneObject* hung = find("Title")) {
        hung->setActive(true);
        playSound(hung);
    }
    if (SceneObject* loose = find("title")) {
        guide::endTrace(*loose);
        guide::markDone(loose);
        loose->setActive(false);
    }
    engine().tweens().play("t_ind");
    moveTo("Sparkles", kBannerHung, 0.3);
    co_await wait(0.5);
    playEffect(find("Sparkles"));
    Mainhelper3 = true;
    show(panel2);
    if (auto lights = panel2.lock()) playSound(lights.get());
    offerLightButton();
}

void StageCleaning_Script::switchOn(const ObjectRef& a, const ObjectRef& b, int button) {
    show(a);
    show(b);
    ++count1;
    // Set before the next hint is chosen, or the button just pressed could be lit again.
    lightPressed_[button] = true;
    offerLightButton();
}

// Any two light buttons finish the hall; the first one not pressed yet is the one lit.
void StageCleaning_Script::offerLightButton() {
    for (int i = 0; i < 3; ++i)
        if (!lightPressed_[i]) {
            // Buttons are numbered from 1 in the scene but from 0 here: once lights1 has set entry
            // 0, the loop stops at entry 1 and lights "Light_btn2".
            guide::lightNext(find("Light_btn" + std::to_string(i + 1)));
            return;
        }
}

Routine StageCleaning_Script::finish() {
    show(panel2, false);
    co_await wait(0.2);
    playEffect(find("Finish_particles"));
    co_await wait(0.5);
    SceneObject* next = find("Next_btn");
    glideTo(next, find("Finish_ref"), 0.5, "OutBounce");
    guide::lightNext(next);
    playSound(find("btn_appear"));
}

Routine StageCleaning_Script::slidePanelsIn() {
    show(special_popup, false);
    glideTo(find("Panel"), find("Panel_ref"), 0.8, "InOutBack");
    // Each wait is a little longer than the 0.8 s glide before it, so the three parts come in one
    // after another, starting at 0, 0.9 and 1.8 s.
    co_await wait(0.9);
    glideTo(find("Bar_obj"), find("Barobject_ref"), 0.8, "OutBounce");
    co_await wait(0.9);
    glideTo(find("Sidebar_btn"), find("Side_bar_ref"), 0.8, "OutBounce");
}

void StageCleaning_Script::Next_btn() {
    // The amount is kept in Diamond because claim_btn pays it later; until Next has been pressed
    // it is 0.
    Diamond = offerReward(*this, payments::hallCleaning, {Reward_popup, {Diamond_text}, find("Next_btn")});
}

void StageCleaning_Script::claim_btn() {
    engine().prefs().setInt("Hall_scene", 1);  // the hub opens nail art from here on
    // The pref above is written before this routine starts, so the hall counts as done without
    // waiting for the claim to play to its end.
    startRoutine(runClaim(*this, payments::hallCleaning, Diamond, diamond_pos));
}

void StageCleaning_Script::win_sound_play() {
    // The number drawn completes the object's name, so a draw of 2 plays "Win_sound2".
    playSound(find("Win_sound" + std::to_string(engine().random().range(1, 4))));
}

}  // namespace velmora
