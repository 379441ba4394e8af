#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/motion/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "progress/locked_item.h"

namespace velmora {

// Plays one of the scene's four cheers, "Win_sound1" to "Win_sound4", at random.
void playWinSound(Behaviour& scene);

// What the hand-art and foot-art controllers share: the five cuticle flags Nailart_Drag sets, the
// item panels opened from the main panel and closed with back, the locked items' purchases and
// video unlocks, and the finish once enough panels are closed. Each controller gives its own
// numbers (a Studio row) and its own steps around them.
class NailStudio : public Behaviour, public ItemShop {
public:
    bool cuticle_helper1 = false, cuticle_helper2 = false, cuticle_helper3 = false, cuticle_helper4 = false,
         cuticle_helper5 = false;
    bool Mainhelper = false;   // the cuticle step is done
    bool Mainhelper1 = false;  // the finish has started
    ObjectRef Mainpanel, Back_button, coins_popup, Anim, Nailshape_panel;
    std::vector<ObjectRef> panel_Array;
    std::vector<ObjectRef> Nail_scroll;
    int first = 0;  // the panel last opened
    ObjectRef contain, obj1;  // the buy and the video button last pressed
    int count = 0;  // panels closed with back

    // The one controller of the running scene, found by Nailart_Drag and the item buttons.
    static NailStudio* instance(Engine& engine);

    void start() override;
    void update() override;

    void Cuticle_Removerbtn();
    void Basecoat_btn();
    void Panel_selection(SceneObject* pressed);
    void Buy_itemCoins(SceneObject* pressed);
    void CompleteMethod();
    void win_sound_play();

    void buyPressed(SceneObject& buyButton) override { Buy_itemCoins(&buyButton); }

    // The numbers that set the two scenes apart.
    struct Studio {
        const char* sceneName;         // written to Scene_name: it picks the cuticle rules
        double introWait;              // before the intro animation
        Vec3 removerIn;                // where the cuticle remover comes to, in its parent's space
        const char* afterCuticles;     // the tool offered once the cuticles are done
        bool baseCoatSound;            // the base coat's sparkle plays its sound too
        int panelsToFinish;            // closes with back that end the activity
        Vec2 coinCard;                 // the not-enough card's scale coming in
        const char* coinCardEase;      // null: the default curve
        const char* finishEase;
        const char* nextRoute;         // the routing name Next writes
        const char* doneFlag;          // the progress flag Next sets
    };

protected:
    virtual const Studio& studio() const = 0;
    // The item entries the unlock check opens at start.
    virtual std::vector<ObjectRef> entries() const = 0;
    // After the base coat: the decoration panels open.
    virtual void baseCoatDone() = 0;
    // A panel opens: its scroll view runs.
    virtual Routine scrollPanel(ObjectRef scroll) = 0;

    template <class D>
    static void describeStudio(Description<D>& d);
    // Shows the panel named like `pressed`; its index, or -1.
    int openPanel(SceneObject* pressed);
    void showVideoCard(SceneObject* pressed, Vec2 scale, double seconds, const char* ease);
    void askVideo();
    // The one next tool: pressable and lit.
    void offer(const char* tool);
    // Lights the button of the first panel not opened yet.
    void lightNextPanel();
    bool baseCoated() const { return baseCoated_; }
    void next();

private:
    Routine intro();
    Routine baseCoat();
    Routine finish();
    void cuticlesDone();
    void leadToNextCuticle();
    void dressHand();

    std::vector<bool> opened_;  // per panel of panel_Array
    bool baseCoated_ = false;
    bool removerOut_ = false;  // the cuticle remover has come out to work
};

template <class D>
void NailStudio::describeStudio(Description<D>& d) {
    using S = NailStudio;
    auto f = [&d]<class V>(const char* name, V S::*member) { d.field(name, static_cast<V D::*>(member)); };
    f("cuticle_helper1", &S::cuticle_helper1);
    f("cuticle_helper2", &S::cuticle_helper2);
    f("cuticle_helper3", &S::cuticle_helper3);
    f("cuticle_helper4", &S::cuticle_helper4);
    f("cuticle_helper5", &S::cuticle_helper5);
    f("Mainhelper", &S::Mainhelper);
    f("Mainhelper1", &S::Mainhelper1);
    f("Mainpanel", &S::Mainpanel);
    f("Back_button", &S::Back_button);
    f("coins_popup", &S::coins_popup);
    f("Anim", &S::Anim);
    f("Nailshape_panel", &S::Nailshape_panel);
    f("panel_Array", &S::panel_Array);
    f("Nail_scroll", &S::Nail_scroll);
    f("first", &S::first);
    f("contain", &S::contain);
    f("obj1", &S::obj1);
    f("count", &S::count);
    auto h = [&d]<class F>(const char* name, F S::*fn) { d.handler(name, static_cast<F D::*>(fn)); };
    h("Cuticle_Removerbtn", &S::Cuticle_Removerbtn);
    h("Basecoat_btn", &S::Basecoat_btn);
    h("Panel_selection", &S::Panel_selection);
    h("Buy_itemCoins", &S::Buy_itemCoins);
    h("CompleteMethod", &S::CompleteMethod);
    h("win_sound_play", &S::win_sound_play);
    d.looksUp({"MainCoinBar", "cut_sound", "Cuticle_remover", "SparkleWhite", "Hand", "Basecoat",
               "Nailshades", "Basecoat_btn", "Cuticle_btn", "Nailpaint_Panel", "Container", "Finish_particles", "Finish_card", "Next_btn",
               "Finish_ref", "btn_appear", "VideoAd_popup", "thumb", "ring-finger", "middle-finger", "forefinger",
               "little finger", "Character", "Win_sound1", "Win_sound2", "Win_sound3", "Win_sound4"});
}

}  // namespace velmora
