/*
 * Supplies the foot-art side of the nail activity: NailStudio runs the shared steps and calls back
 * here for the numbers, the item entries, the panel scroll and the end of the base coat. The panel
 * buttons come in through Panel_selection and leave through Back_btn. Back_btn raises the count
 * that NailStudio::update watches, so the third close starts the finish.
 */
#include "activities/nailart/footart_script.h"

#include "platform/core/engine.h"
#include "platform/motion/time.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

// No wait before the intro, a silent base-coat sparkle, and the base coat offered straight after
// the cuticles. The two null curves leave the coin card and the Next button on the default ease.
constexpr NailStudio::Studio kFootArt{"Foot", 0, {-0.18f, 6.82f, 0}, "Basecoat_btn", false, 3, {1.5f, 1.5f}, nullptr,
                                      nullptr, "popup8", "Footart_scene"};
constexpr Vec3 kStripReady{-825, -39, 0};

}  // namespace

FootArt_script* FootArt_script::instance(Engine& engine) {
    // None or several controllers both give null, so callers must check the result.
    auto found = engine.all<FootArt_script>();
    return found.size() == 1 ? found.front() : nullptr;
}

void FootArt_script::describe(Description<FootArt_script>& d) {
    using S = FootArt_script;
    describeStudio(d);
    d.field("panel_Name", &S::panel_Name).field("Nailpaintpanel", &S::Nailpaintpanel)
        .field("Nailpattern_Panel", &S::Nailpattern_Panel).field("NailbeadsPanel", &S::NailbeadsPanel)
        .handler("Back_btn", &S::Back_btn).handler("ShowRewardedVideo", &S::ShowRewardedVideo)
        .handler("yes_btn", &S::yes_btn).handler("No_btn", &S::No_btn).handler("Close_btn", &S::Close_btn)
        .handler("popupC_closebtn", &S::popupC_closebtn).handler("Next_btn", &S::Next_btn)
        .handler("Panel_selection", &S::Panel_selection)
        .looksUp({"Entry_Sound", "Name", "Panel_sound"});
}

const NailStudio::Studio& FootArt_script::studio() const { return kFootArt; }

std::vector<ObjectRef> FootArt_script::entries() const {
    // The three lists become one because the unlock check in NailStudio::intro takes a single
    // list.
    std::vector<ObjectRef> all = Nailpaintpanel;
    all.insert(all.end(), NailbeadsPanel.begin(), NailbeadsPanel.end());
    all.insert(all.end(), Nailpattern_Panel.begin(), Nailpattern_Panel.end());
    return all;
}

// No hand to choose: the remover is the first thing on offer.
void FootArt_script::start() {
    NailStudio::start();
    offer("Cuticle_btn");
}

void FootArt_script::baseCoatDone() { greyButton(find("Basecoat_btn")); }

void FootArt_script::Panel_selection(SceneObject* pressed) {
    const int index = openPanel(pressed);
    // A null press or a name that matches no panel ends here, with neither title nor sound.
    if (index < 0) return;
    // panel_Name may be shorter than panel_Array; a panel beyond its end opens without a title
    // change.
    if (static_cast<std::size_t>(index) < panel_Name.size()) {
        SceneObject* title = find("Name");
        show(title);
        setSprite(title, panel_Name[static_cast<std::size_t>(index)]);
    }
    playSound(find("Panel_sound"));
}

void FootArt_script::Back_btn() {
    show(Mainpanel);
    show(Back_button, false);
    show(find("Name"), false);
    // The cast turns a negative index into a huge one, so this single test covers both ends of the
    // range.
    if (static_cast<std::size_t>(first) < panel_Array.size()) show(panel_Array[static_cast<std::size_t>(first)], false);
    // The strip slides into place on the first close only, which is why this test comes before
    // count goes up.
    if (count == 0) moveLocal(find("Container"), kStripReady, 0.4);
    ++count;
    lightNextPanel();
}

Routine FootArt_script::scrollPanel(ObjectRef scroll) {
    co_await wait(0.5);
    // After the half-second pause the view runs from 0 to 1 in two seconds: at t = 0.5 it stands
    // at 0.25. The reference is looked up again each frame, since the object may go away between
    // waits.
    for (double t = 0; t < 2; t += engine().time().deltaTime()) {
        if (auto* view = live(scroll) ? live(scroll)->get<ScrollView>() : nullptr)
            view->normalizedPosition.y = static_cast<float>(t / 2);
        co_await wait(0);
    }
    // The loop's last value falls just short of 1, so the end position is set outright.
    if (auto* view = live(scroll) ? live(scroll)->get<ScrollView>() : nullptr) view->normalizedPosition.y = 1;
}

void FootArt_script::ShowRewardedVideo(SceneObject* pressed) { showVideoCard(pressed, {1.5f, 1.5f}, 0.5, "OutBounce"); }

void FootArt_script::No_btn() {
    // Zero scale hides the card without deactivating it, so showVideoCard can bring it back by
    // scaling alone.
    if (SceneObject* card = find("VideoAd_popup")) card->localScale = {0, 0, card->localScale.z};
}

void FootArt_script::Close_btn() {
    if (SceneObject* card = live(coins_popup)) card->localScale = {0, 0, card->localScale.z};
}

void FootArt_script::popupC_closebtn() { show(coins_popup, false); }

}  // namespace velmora
