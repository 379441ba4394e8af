#pragma once
#include <vector>

#include "activities/dressup/makeup_rub_steps.h"
#include "platform/motion/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "progress/locked_item.h"

namespace velmora {

// The makeup: after the offer card the girl's face comes up and the category buttons slide in.
// Each category opens its panel: four are painted with a brush (blush, eye shadow, mascara,
// lipstick; the painting layers measure the coverage), two are picked from items (lenses, hair).
// Each done press closes a panel and offers the next category; after the sixth the scene
// celebrates and Next (LoadScene_script) comes in.
class Makeup_script : public Behaviour, public RubSteps, public ItemShop {
public:
    std::vector<ObjectRef> PanelArray;   // the category panels, in the order they are offered
    std::vector<ObjectRef> ButtonArray;  // their category tools: the UI image glows, child 0 is the button
    ObjectRef Buttonpanel, Next_btn;
    int Currentpanel_save = 0;
    int count = 0;   // categories closed with the done button
    int count1 = 0;  // painting panels opened: the painting step in use
    bool helper = false, helper1 = false;  // the finish ran; the category row moved up
    ObjectRef popup, text, coinbar, Mainpanel;
    ObjectRef EArings, jewwlry;  // worn in the contest
    ObjectRef special_offer;
    ObjectRef Eyeshade_canvas, Mascara_canvas, lipstick_canvas;
    std::vector<ObjectRef> Entries;  // the locked item entries the store may hold open
    ObjectRef Finish;                // LoadScene_script's Next, shown once six categories are done

    static void describe(Description<Makeup_script>& d);
    static Makeup_script* instance(Engine& engine);

    void start() override;
    void update() override;

    void Panel_button(SceneObject* pressed);
    void Back_btn();
    void CloseOffer_btn();
    void close_btn();
    void ShowRewardedVideo(SceneObject* pressed);

    void buyPressed(SceneObject& buyButton) override;
    void videoPressed(SceneObject& videoButton) override { ShowRewardedVideo(&videoButton); }

    const RubRow* rubRow() const override;
    int rubStep() const override { return count1; }
    void rubStepReached(int step, EarseController& layer) override;

    // A painting layer took its colour: its brush is offered over the area it paints.
    void offerBrush(SceneObject& layer);

private:
    Routine offerClosed();
    Routine finish();
    void dressGirl();
    void lidsOverShadow();
    SceneObject* panelAt(int index) const;
    SceneObject* toolOf(SceneObject* pressed) const;
    // The brush of a finished painting step goes back to its place and lies still, ticked.
    void putDownBrush(const char* brush, const char* hint);
    void offerNextCategory();

    bool raised_ = false;  // "MContainer" moved up once three categories are done
};

}  // namespace velmora
