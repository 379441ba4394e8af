#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/motion/routine.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "progress/locked_item.h"

namespace velmora {

namespace dressup {
struct Category;
}

// The main dress-up: the girl stands in the dressing room; the side bar opens one category at a
// time, whose items she wears at a tap or when their icon is dragged onto her (Draggable2); the
// mode button zooms to her face for the three makeup tools, which paint her lips, eyelids and
// cheeks; locked items open with coins or a video. The preview, once she wears a dress and a
// hairstyle, turns the room into the contest's stage.
class Main_Dressup : public Behaviour, public ItemShop {
public:
    ObjectRef Dressup_obj;
    std::vector<ObjectRef> Panel_Array;  // 0: the panel of dress mode, 1: the panel of makeup mode
    std::vector<Sprite> Button_;         // the mode button's faces, dress mode then makeup mode
    std::vector<ObjectRef> Button_panel; // the category rows, dress then makeup
    std::vector<std::string> Panel_Name;
    ObjectRef Character;
    ObjectRef Item_Name1, Item_Name2, Item_Name3, Item_Name4, Item_Name5, Item_Name6, Item_Name7, Item_Name8,
        Item_Name9, Item_Name10, Item_Name11, Item_Name12, Item_Name13, Item_Name14;
    int count = 0;   // makeup panels opened
    int count1 = 0;  // 0: dress mode, 1: makeup mode
    std::string obj; // the category open now
    std::vector<ObjectRef> dress_scroll;
    std::vector<ObjectRef> CDress_panel, jumpsuit_panel, maxi_panel, shoes_panel, FDress_panel, Bags_panel,
        Eyebrow_panel, lips_panel, lens_panel, Eyeshade_panel, Necklace_panel, Earings_panel, Blushon_panel,
        Hairs_panel;
    ObjectRef Blushon_obj, Eyeshade_obj, Lipstick_obj;
    ObjectRef Anim;
    bool h_helper = false, d_helper = false, s_helper = false;  // hair chosen, a dress chosen, never set
    ObjectRef obj1;  // the video button pressed last

    // The versus half.
    ObjectRef screen1, screen2;  // the two versus intro pictures
    ObjectRef ch1_star1, ch1_star2, ch1_star3, ch2_star1, ch2_star2, ch2_star3;
    ObjectRef Card1, Card2;  // child 0 the back, 1 the front, 2 the number
    ObjectRef Stars;
    std::vector<Sprite> numbers_array;  // by score, 0 to 4
    int Count1 = 0, count2 = 0;         // rounds taken by the player and by the rival

    static void describe(Description<Main_Dressup>& d);
    // The scene's one controller, which the drags ask what is open.
    static Main_Dressup* instance(Engine& engine);

    void start() override;
    void update() override;

    void Panel_working();
    void Bpanel_working();
    void Dressup_fun(SceneObject* Item);
    void Hair_fun(SceneObject* Item) { Dressup_fun(Item); }
    void Paint_colour(SceneObject* layer);
    void Buy_itemCoins(SceneObject* pressed);
    void Close_btn();
    void VideoAd_fun(SceneObject* pressed);
    void ShowRewardedVideo();
    void No_Btn();
    void CompleteMethod();
    void Preview_btn();
    void SClose_btn();
    void character_comparison();
    void Next_btn();

    void buyPressed(SceneObject& buyButton) override { Buy_itemCoins(&buyButton); }
    void videoPressed(SceneObject& videoButton) override { VideoAd_fun(&videoButton); }

    // The open category's row, or null.
    const dressup::Category* openCategory() const;
    // Wears `item` (an icon's sprite name) on the doll layer `part` as the layer's rule says; false
    // when she already wears it there, so a drag held over her wears it once.
    bool wear(SceneObject* part, const std::string& item);
    // A makeup tool moved to a screen point: the open category's paint layer paints under it.
    void paintAt(Vec2 screen);
    void endPaint();

private:
    Routine sceneStart();
    Routine autoScroll(ObjectRef scroll, float from, float to, double seconds);
    Routine popIn(ObjectRef part, float peak);
    void hideCharacter();
    void fadeInCharacter();
    static std::vector<SceneObject*> shownParts(SceneObject& character);
    void dressAsChosen();
    std::vector<ObjectRef> entries() const;
    void open(const dressup::Category& c, bool dressAtRandom);
    void zoom(float scale, Vec3 at);

    // The versus half, in its own file.
    static void describeContest(Description<Main_Dressup>& d);
    Routine versusIntro();
    Routine rounds();
    Routine finish();
    void dressRival();
    ObjectRef refOf(const char* name) const;

    bool contestStarted_ = false;
};

}  // namespace velmora
