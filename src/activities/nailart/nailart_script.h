#pragma once
#include <vector>

#include "activities/nailart/nail_studio.h"

namespace velmora {

// Hand art: pick a hand, push back the five cuticles, pick a nail shape, put on the base coat,
// then decorate from the three item panels; the fourth panel closed with back (the shape panel
// counts) brings in Next, which leads on to foot art.
class NailArt_script : public NailStudio {
public:
    ObjectRef Hand1_obj, Hand1_obj1, Hand2_obj, Left_hand, Right_hand, VideoAd_popup;
    std::vector<ObjectRef> Nailpaint_panel, Nailpattern_panel, Nailbeads_panel;
    int coins = 0;

    static void describe(Description<NailArt_script>& d);

    void Hand1() { chooseHand(1); }
    void Hand2() { chooseHand(2); }
    void Nailshape_btn();
    void Back_btn();
    void RewardedVideo_popup(SceneObject* pressed);
    void ShowRewardedVideo() { askVideo(); }
    void No_popup();
    void popupC_closebtn();
    void Next_btn() { next(); }
    // The opening hand-over, when a scene wires it.
    void wait_() { startRoutine(handOver()); }

    void videoPressed(SceneObject& videoButton) override { RewardedVideo_popup(&videoButton); }

protected:
    const Studio& studio() const override;
    std::vector<ObjectRef> entries() const override;
    void baseCoatDone() override;
    Routine scrollPanel(ObjectRef scroll) override;

private:
    void chooseHand(int hand);
    Routine handOver();
};

}  // namespace velmora
