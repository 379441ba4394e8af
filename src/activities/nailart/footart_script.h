#pragma once
#include <vector>

#include "activities/nailart/nail_studio.h"
#include "platform/art/sprite_list.h"

namespace velmora {

// Foot art: push back the five toes' cuticles, put on the base coat, then decorate the toenails
// from the three item panels; the third panel closed with back brings in Next, which leads on to
// the dress-up's story card. It has no shape step and no hand choice.
class FootArt_script : public NailStudio {
public:
    SpriteList panel_Name;  // each panel's title picture
    std::vector<ObjectRef> Nailpaintpanel, Nailpattern_Panel, NailbeadsPanel;

    static FootArt_script* instance(Engine& engine);
    static void describe(Description<FootArt_script>& d);

    void start() override;
    void Back_btn();
    void ShowRewardedVideo(SceneObject* pressed);
    void yes_btn() { askVideo(); }
    void No_btn();
    void Close_btn();
    void popupC_closebtn();
    void Next_btn() { next(); }
    void Panel_selection(SceneObject* pressed);

    void videoPressed(SceneObject& videoButton) override { ShowRewardedVideo(&videoButton); }

protected:
    const Studio& studio() const override;
    std::vector<ObjectRef> entries() const override;
    void baseCoatDone() override;
    Routine scrollPanel(ObjectRef scroll) override;
};

}  // namespace velmora
