#pragma once
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The kitchen: a fruit smoothie made in two views of one scene. On the cutting board
// (`kitchen2`) a banana and a strawberry are cut with knife hands and put on a plate; at the
// counter (`Kitchen1`) the plates, a bowl of curd and a bowl of honey are tipped into the juicer,
// it blends, and the smoothie is poured into a glass. Every tool becomes draggable only when its
// step brings it in, so the steps can only go forward, one at a time. Drops come from `Drag`
// with the rules this controller adds; the end pays 20 to 49 coins through the reward card.
class KitchenScene_script : public Behaviour {
public:
    ObjectRef step1, step2, step3, step4;  // the banana after each of the four cuts
    ObjectRef Stawbery;                    // the cut strawberry
    SpriteList cutting;            // the fruit buttons' pictures: banana, strawberry
    bool scene_finish = false;             // the smoothie is in the glass
    bool Main_helper = false;              // the finish has started (once)
    bool helper = false;                   // the board's next button has come in (once)
    bool b_helper = false, s_helper = false;    // banana / strawberry on the plate
    bool b1_helper = false, s1_helper = false;  // banana / strawberry in the juicer
    ObjectRef Kitchen1, kitchen2;          // the counter and the cutting board
    ObjectRef Banana_cut;                  // the banana slices in the juicer (children 0-4)
    ObjectRef stawbery_cut;                // the strawberry pieces in the juicer
    ObjectRef Timer;                       // the clock shown while blending; child 0 animates
    ObjectRef reward_popup, diamond_pos, Text;
    ObjectRef Anim;                        // the intro; child 0 animates and sounds
    int daimond = 0;                       // the coins drawn at the counter's next
    ObjectRef Special_offer;
    // Part of the scene set-up; the game never reads them.
    int count = 0;
    bool helper1 = false;
    ObjectRef Panel, panel;

    static void describe(Description<KitchenScene_script>& d);
    void awake() override;
    void start() override;
    void update() override;
    std::string checkSetup() const override;

    void close_btn();
    void try_btn();
    void Cutting_selection(SceneObject* pressed);
    void Banana_cutting();
    void Stawberry();
    void BananaCutting_btn();
    void StawberyCutting_btn();
    void Next_btn();
    void Banana_drag();
    void Stawbery_drag();
    void Curd_drag();
    void hony_drag();
    void cap_darg();
    void Juicer();
    void cap_btn();
    void Juicer_drag();
    void Next_btn1();
    void claim_btn();
    void win_sound_play();
    void Charcters_fun();

private:
    void addDragRules();
    Routine sceneStart();
    Routine barsIn();
    Routine bananaCuts();
    Routine strawberryCut();
    Routine toCounter();
    Routine bananaIntoJuicer();
    void tipPlate(const std::string& plateName);
    Routine strawberryIntoJuicer();
    Routine bowlIntoJuicer(const char* bowl, const char* layer, const char* particle);
    Routine afterCurd();
    Routine afterHoney();
    Routine blend();
    Routine pour();
    Routine finish();
    // The next drag: `tool` alone lit and a hand tracing it to `target`; and that drag done.
    void showDrag(SceneObject* tool, SceneObject* target);
    void dragDone(SceneObject* tool);
    // Ticks row `step` of the recipe list off.
    void recipeDone(int step);
    // The recipe's first step is done once both fruits are cut.
    void fruitCut();
    // Once-guards of the two sprite buttons that start a step (a double tap acts once).
    bool juicerPressed_ = false, capPressed_ = false;
};

}  // namespace velmora
