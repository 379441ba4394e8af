/*
 * Runs the hand-art scene: choosing a hand stores it and offers the cuticle step, the shape button
 * opens its panel, and closing a panel decides what lights up next. NailStudio supplies the steps
 * this class does not define, and reads what is particular to the hand through the overrides
 * studio(), entries(), baseCoatDone() and scrollPanel(). The hand goes into the prefs because
 * NailArt_selection reads it there to pick a nail layer, so it has to be stored before the items
 * are prepared.
 */
#include "activities/nailart/nailart_script.h"

#include "activities/nailart/manage_click.h"
#include "platform/core/engine.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

constexpr NailStudio::Studio kHandArt{"Hand", 0.5, {-2.31f, 4, 0}, "Nailshape_btn", true, 4, {1, 1}, "Linear",
                                      "OutBounce", "FNail_Art", "Nailart_scene"};
// A local position, so it is relative to the parent of "Container", which baseCoatDone() slides
// here.
constexpr Vec3 kStripReady{-648, -39, 0};

// The five cuticles sit on the chosen hand: the right hand is the left one mirrored.
constexpr const char* kFingers[] = {"thumb", "ring-finger", "middle-finger", "forefinger", "little finger"};

}  // namespace

void NailArt_script::describe(Description<NailArt_script>& d) {
    using S = NailArt_script;
    describeStudio(d);
    // The handler is named "wait" but the method is wait_, because wait() is already the delay
    // that the routines here await.
    d.field("Hand1_obj", &S::Hand1_obj).field("Hand1_obj1", &S::Hand1_obj1).field("Hand2_obj", &S::Hand2_obj)
        .field("Left_hand", &S::Left_hand).field("Right_hand", &S::Right_hand).field("VideoAd_popup", &S::VideoAd_popup)
        .field("Nailpaint_panel", &S::Nailpaint_panel).field("Nailpattern_panel", &S::Nailpattern_panel)
        .field("Nailbeads_panel", &S::Nailbeads_panel).field("coins", &S::coins)
        .handler("Hand1", &S::Hand1).handler("Hand2", &S::Hand2).handler("Nailshape_btn", &S::Nailshape_btn)
        .handler("Back_btn", &S::Back_btn).handler("RewardedVideo_popup", &S::RewardedVideo_popup)
        .handler("ShowRewardedVideo", &S::ShowRewardedVideo).handler("No_popup", &S::No_popup)
        .handler("popupC_closebtn", &S::popupC_closebtn).handler("Next_btn", &S::Next_btn).handler("wait", &S::wait_)
        .looksUp({"Hand1", "Hand2", "Nailshape_btn", "Nail"});
}

const NailStudio::Studio& NailArt_script::studio() const { return kHandArt; }

// Builds a new list in the order paint, beads, patterns; the three panel lists themselves stay as
// they are.
std::vector<ObjectRef> NailArt_script::entries() const {
    std::vector<ObjectRef> all = Nailpaint_panel;
    all.insert(all.end(), Nailbeads_panel.begin(), Nailbeads_panel.end());
    all.insert(all.end(), Nailpattern_panel.begin(), Nailpattern_panel.end());
    return all;
}

void NailArt_script::chooseHand(int hand) {
    show(Hand1_obj, false);
    show(Hand2_obj);
    SceneObject* chosen = live(hand == 1 ? Left_hand : Right_hand);
    show(chosen);
    show(hand == 1 ? Right_hand : Left_hand, false);
    playSound(chosen);
    if (hand == 2)
        for (const char* name : kFingers)
            if (SceneObject* finger = find(name)) {
                // The flip works on the current value, so it is its own inverse: x = 120 becomes
                // -120, and a second pass would bring it back to 120.
                finger->localPosition.x = -finger->localPosition.x;
                finger->localRotation = -finger->localRotation;
            }
    // 1 is the left hand and 2 the right; NailArt_selection::change() picks its list of layers by
    // this value.
    engine().prefs().setInt("Hand", hand);
    offer("Cuticle_btn");
}

void NailArt_script::Nailshape_btn() {
    show(Nailshape_panel);
    show(Mainpanel, false);
    show(Back_button);
    // A panel that is gone, or one without "Shapes", gives null here, and the panel still opens.
    SceneObject* shapes = live(Nailshape_panel) ? live(Nailshape_panel)->findPath("Shapes") : nullptr;
    guide::lightNext(shapes ? shapes->child(0) : nullptr);
}

void NailArt_script::baseCoatDone() { moveLocal(find("Container"), kStripReady, 0.4); }

void NailArt_script::Back_btn() {
    show(Mainpanel);
    show(Nailshape_panel, false);
    show(Back_button, false);
    // The cast turns a negative index into a huge one, so this single test turns down -1 as well
    // as an index past the end.
    if (static_cast<std::size_t>(first) < panel_Array.size()) show(panel_Array[static_cast<std::size_t>(first)], false);
    SceneObject* shape = find("Nailshape_btn");
    guide::markDone(shape);
    offerButton(shape, false);
    // Once the shape is chosen the base coat is next, and after it the panels not yet opened.
    offerButton(find("Basecoat_btn"));
    if (baseCoated()) lightNextPanel();
    else guide::lightNext(find("Basecoat_btn"));
    // Goes up on every call, so closing the shape panel counts like closing an item panel.
    ++count;
}

Routine NailArt_script::scrollPanel(ObjectRef scroll) {
    co_await wait(0.5);
    // Runs for about a second by frame time: with frames of 0.4 s, t is 0, 0.4 and 0.8, and the
    // position 1, 0.6 and 0.2.
    for (double t = 0; t < 1; t += engine().time().deltaTime()) {
        // Looked up again on each pass, because the view may be destroyed while the routine is
        // waiting.
        if (auto* view = live(scroll) ? live(scroll)->get<ScrollView>() : nullptr)
            view->normalizedPosition.x = static_cast<float>(1 - t);
        co_await wait(0);
    }
    // The loop ends before it writes 0 (0.2 is the last value in the example above), so the end
    // position is set here.
    if (auto* view = live(scroll) ? live(scroll)->get<ScrollView>() : nullptr) view->normalizedPosition.x = 0;
}

void NailArt_script::RewardedVideo_popup(SceneObject* pressed) { showVideoCard(pressed, {1, 1}, 0.5, "Linear"); }

void NailArt_script::No_popup() { tweenTo(live(VideoAd_popup), TweenKind::Scale, {0, 0, 1}, 0.1, "Linear"); }

void NailArt_script::popupC_closebtn() { tweenTo(live(coins_popup), TweenKind::Scale, {0, 0, 1}, 0.1, "Linear"); }

// Counted from the start, the bar moves at 0.9 s, the side button moves and the hand buttons open
// at 1.8 s, and the hints come at 2.8 s. Each 0.8 s move fits into the wait that follows it.
Routine NailArt_script::handOver() {
    co_await wait(0.9);
    if (SceneObject* mark = find("Barobject_ref")) moveWorld(find("Bar_obj"), mark->position(), 0.8, "OutBounce");
    co_await wait(0.9);
    if (SceneObject* mark = find("Side_bar_ref")) moveWorld(find("Sidebar_btn"), mark->position(), 0.8, "OutBounce");
    for (const char* name : {"Hand1", "Hand2"})
        if (auto* button = find(name) ? find(name)->get<Button>() : nullptr) button->interactable = true;
    co_await wait(1);
    for (ManageClick* shapes : engine().all<ManageClick>()) shapes->showHint();
}

}  // namespace velmora
