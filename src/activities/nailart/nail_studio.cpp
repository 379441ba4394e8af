/*
 * Carries the nail activity from intro to finish, mostly by flags that update polls each frame.
 * The remover button brings the tool out, Nailart_Drag sets the five cuticle flags, and update
 * then closes that step and offers the next tool. The base coat unlocks the item panels; openPanel
 * records which one is open, and the derived controller counts closes until update starts the
 * finish. Purchases and video unlocks run beside this, remembering the pressed button in contain
 * or obj1.
 */
#include "activities/nailart/nail_studio.h"

#include <string_view>
#include <vector>

#include "activities/nailart/cuticle_rules.h"
#include "platform/core/engine.h"
#include "platform/art/resources.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/balance.h"
#include "shell/game_manager.h"
#include "shell/kit/celebration.h"
#include "shell/kit/follow_pointer.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/rubbing.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {

constexpr Vec3 kRemoverAway{14.83f, 2.37f, 0};
constexpr double kFinishCardSeconds = 2.6;  // how long the finish's celebration card stays up

// A main-panel tool: its button and its picture (child 0) grey together.
void offerTool(SceneObject* tool, bool on) {
    offerButton(tool, on);
    // Grayscale works the opposite way to the offer: enabled means the tool is off.
    if (auto* grey = tool && tool->child(0) ? tool->child(0)->get<Grayscale>() : nullptr) grey->enabled = !on;
}

void scaleCard(SceneObject* card, Vec2 to, double seconds, const char* ease) {
    if (!card) return;
    // Zero seconds sets the scale at once and never reads the ease, so a null ease is fine there.
    // Both paths keep the card's z.
    if (seconds <= 0) {
        card->localScale = {to.x, to.y, card->localScale.z};
        return;
    }
    tweenTo(card, TweenKind::Scale, {to.x, to.y, card->localScale.z}, seconds, ease);
}

}  // namespace

NailStudio* NailStudio::instance(Engine& engine) {
    auto found = engine.all<NailStudio>();
    // Only a single controller is accepted; with none or several the caller gets null and its step
    // is dropped.
    if (found.size() == 1) return found.front();
    engine.log().warn("nail studio: " + std::to_string(found.size()) + " controllers; the step does nothing");
    return nullptr;
}

void NailStudio::start() {
    dressHand();
    startRoutine(intro());
}

// The girl in the corner is the chosen one.
void NailStudio::dressHand() {
    const RecordText& girl = GameManager::Instance().Charcter_Name;
    if (!girl || girl->empty()) return;
    if (SceneObject* bust = findQuiet("Character"))
        if (engine().resources().hasShippedOrEmoji("Velmora/Medical_character/BODY/" + *girl))
            setSprite(bust, engine().resources().sprite("Velmora/Medical_character/BODY/" + *girl));
}

Routine NailStudio::intro() {
    applyMusicRule(*this, MusicRule::Activity);
    if (studio().introWait > 0) co_await wait(studio().introWait);
    startIntro(live(Anim), true);
    // cuticleRuleNow looks the rule up by this name. Until it is written, the remover may find no
    // rule and then neither the drag nor the leading hand does anything.
    GameManager::Instance().Scene_name = studio().sceneName;
    writeBarFromStore(engine(), &object(), "MainCoinBar", Currency::Coins);
    co_await wait(1);
    show(Anim, false);
    // Runs a second after the intro animation starts, once that animation has been hidden.
    locked::openUnlocked(engine(), entries());
}

void NailStudio::update() {
    // Mainhelper is a latch: the flags stay true, so without it cuticlesDone would run every
    // frame. Mainhelper1 does the same for the finish below.
    if (cuticle_helper1 && cuticle_helper2 && cuticle_helper3 && cuticle_helper4 && cuticle_helper5 && !Mainhelper) {
        Mainhelper = true;
        cuticlesDone();
    }
    // Repeated each frame, so the hint moves on as soon as Nailart_Drag sets another flag.
    if (removerOut_ && !Mainhelper) leadToNextCuticle();
    if (count >= studio().panelsToFinish && !Mainhelper1) {
        Mainhelper1 = true;
        startRoutine(finish());
    }
}

void NailStudio::offer(const char* tool) {
    SceneObject* o = find(tool);
    offerTool(o, true);
    guide::lightNext(o);
}

void NailStudio::Cuticle_Removerbtn() {
    playSound(findQuiet("Entry_Sound"));
    SceneObject* remover = find("Cuticle_remover");
    moveLocal(remover, studio().removerIn, 0.5);
    show(find("Hand"));
    guide::lightInUse(find("Cuticle_btn"));
    // Without a remover in the scene the leading hand stays off.
    removerOut_ = remover != nullptr;
}

// The hand leads the remover along the hand to the first cuticle still to push back, moving on as
// each is done.
void NailStudio::leadToNextCuticle() {
    SceneObject* remover = find("Cuticle_remover");
    const CuticleRule* rule = cuticleRuleNow();
    if (!remover || !rule) return;
    std::vector<guide::MarkToClean> marks;
    // The two tables differ in order, so they are joined by name: forefinger is second along the
    // hand, but its flag is cuticle_helper4, fourth in kCuticles.
    for (const char* finger : kAlongTheHand)
        for (const Cuticle& cuticle : kCuticles)
            if (std::string_view(cuticle.finger) == finger)
                marks.push_back({find(finger), this->*cuticle.done, thresholdOf(*rule, cuticle)});
    guide::leadToNextMark(*remover, marks, true);
}

void NailStudio::cuticlesDone() {
    stopSound(find("cut_sound"));
    SceneObject* remover = find("Cuticle_remover");
    if (remover) {
        guide::endTrace(*remover);
        for (auto& component : remover->components())
            if (auto* follow = dynamic_cast<FollowPointer*>(component.get())) remover->removeComponent(follow);
        if (auto* collider = remover->get<BoxCollider>()) remover->removeComponent(collider);
    }
    // The foot rule counts a cuticle done at 0.25 or 0.2, not 0, so what remains of each mark is
    // cleared here.
    for (const Cuticle& cuticle : kCuticles) clearMark(find(cuticle.finger));
    show(find("Hand"), false);
    playEffect(find("SparkleWhite"));
    moveLocal(remover, kRemoverAway, 0.3);
    react(findQuiet("Character"), Mood::Happy);
    guide::markDone(find("Cuticle_btn"));
    offerTool(find("Cuticle_btn"), false);
    // Comes last so that the light ends on the new tool, after the remover's button has been
    // marked done and greyed.
    offer(studio().afterCuticles);
}

void NailStudio::Basecoat_btn() {
    show(find("Basecoat"));
    offerTool(find("Basecoat_btn"), false);
    guide::lightInUse(find("Basecoat_btn"));
    startRoutine(baseCoat());
}

Routine NailStudio::baseCoat() {
    co_await wait(0.5);
    // Coat and shading cross-fade over the same 1.5 seconds; the 1.6-second wait lets both end
    // before the sparkle.
    fadeSprite(find("Basecoat"), 0, 1.5);
    fadeSprite(find("Nailshades"), 1, 1.5);
    co_await wait(1.6);
    if (studio().baseCoatSound) playEffect(find("SparkleWhite"));
    else playParticle(find("SparkleWhite"));
    guide::markDone(find("Basecoat_btn"));
    baseCoated_ = true;
    for (const ObjectRef& panel : panel_Array)
        if (live(panel)) offerTool(find(live(panel)->name), true);
    // Every panel is pressable by now, but only nail paint is lit.
    offer("Nailpaint_Panel");
    baseCoatDone();
}

int NailStudio::openPanel(SceneObject* pressed) {
    if (!pressed) return -1;
    int index = -1;
    for (std::size_t i = 0; i < panel_Array.size(); ++i) {
        SceneObject* panel = live(panel_Array[i]);
        // Each panel is hidden before the match is shown, so one is open at a time. If two share
        // the name, the later one wins.
        show(panel, false);
        if (panel && panel->name == pressed->name) index = static_cast<int>(i);
    }
    if (index < 0) {
        engine().log().warn("nail studio: no panel named \"" + pressed->name + "\"");
        return -1;
    }
    show(panel_Array[static_cast<std::size_t>(index)]);
    // Back_btn in foot art reads this to know which panel to close.
    first = index;
    // Resizing keeps earlier marks and adds unopened ones, so the write below stays in range.
    opened_.resize(panel_Array.size());
    opened_[static_cast<std::size_t>(index)] = true;
    show(Back_button);
    show(Mainpanel, false);
    guide::lightNext(live(Back_button));
    // Panels past the end of Nail_scroll open without a scroll run.
    if (static_cast<std::size_t>(index) < Nail_scroll.size()) startRoutine(scrollPanel(Nail_scroll[static_cast<std::size_t>(index)]));
    return index;
}

void NailStudio::lightNextPanel() {
    opened_.resize(panel_Array.size());
    for (std::size_t i = 0; i < panel_Array.size(); ++i)
        if (SceneObject* panel = live(panel_Array[i]); panel && !opened_[i]) {
            guide::lightNext(find(panel->name));
            return;
        }
}

void NailStudio::Panel_selection(SceneObject* pressed) { openPanel(pressed); }

void NailStudio::Buy_itemCoins(SceneObject* pressed) {
    if (!pressed) return;
    contain = pressed->ref();
    SceneObject* entry = locked::entryOf(pressed);
    if (!entry) return;
    const Studio& s = studio();
    // The callback brings in the not-enough-coins card, while the coin sound plays only when buy
    // reports true.
    if (locked::buy(engine(), *entry, find("MainCoinBar"), [&] { scaleCard(live(coins_popup), s.coinCard, 0.5, s.coinCardEase); }))
        playSound(findQuiet("Coins_sound"));
}

void NailStudio::showVideoCard(SceneObject* pressed, Vec2 scale, double seconds, const char* ease) {
    if (!pressed) return;
    // Kept for askVideo, which runs on a later press and needs to know which entry the video is
    // for.
    obj1 = pressed->ref();
    scaleCard(find("VideoAd_popup"), scale, seconds, ease);
}

void NailStudio::askVideo() {
    SceneObject* entry = locked::entryOf(live(obj1));
    if (!entry) return;
    ObjectRef self = object().ref();
    locked::watchVideoFor(engine(), *entry, [this, self] {
        // The video may end after this controller is gone, so the captured reference is checked
        // before this is used.
        if (live(self)) CompleteMethod();
    });
}

// The entry has unlocked itself (its key, its button); the card goes.
void NailStudio::CompleteMethod() {
    show(obj1, false);
    // Zero seconds closes the card at once, ready for the next showVideoCard to scale it in.
    scaleCard(find("VideoAd_popup"), {0, 0}, 0, nullptr);
}

Routine NailStudio::finish() {
    playEffect(find("Finish_particles"));
    react(findQuiet("Character"), Mood::Happy);
    celebrateMoment(find("Finish_card"), kFinishCardSeconds);
    co_await wait(0.5);
    SceneObject* next = find("Next_btn");
    // The Next button travels to the world position of Finish_ref, so moving that marker in the
    // scene moves where the button lands.
    if (SceneObject* mark = find("Finish_ref")) moveWorld(next, mark->position(), 0.4, studio().finishEase);
    playSound(find("btn_appear"));
    guide::lightNext(next);
}

void NailStudio::next() {
    // Flag and route are both written before the load is requested.
    engine().prefs().setInt(studio().doneFlag, 1);
    GameManager::Instance().Scene_name = studio().nextRoute;
    engine().loadScene(2);
}

// Takes any Behaviour, so scripts that are not a NailStudio can cheer too.
void playWinSound(Behaviour& scene) {
    Engine& e = scene.engine();
    playSound(e.find("Win_sound" + std::to_string(e.random().range(1, 4)), &scene.object()));
}

void NailStudio::win_sound_play() { playWinSound(*this); }

}  // namespace velmora
