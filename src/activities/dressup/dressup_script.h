#pragma once
#include <string>
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "progress/locked_item.h"

namespace velmora {

namespace trendy {
struct DressStep;
struct CopyStep;
}  // namespace trendy

// The trendy dress-up: after the welcome card the wardrobe slides in; each category button opens
// its panel, and each item she wears in place, a dress revealed from its hem up, a top, skirt,
// trousers, shoes or crown flown from the finger onto her. Locked items open with coins, gems or
// a video. From the hub the done button pays gems; in the contest ("Vs") it hands her over to the
// makeup.
class Dressup_script : public Behaviour, public ItemShop {
public:
    ObjectRef short_int, upper_int, pant_inst, shoes_inst, crown_int;
    ObjectRef frock_int, jumpsuit_int, maxi_int, shirt_int;  // not used: the dresses are shown on dress1..4
    ObjectRef MainPanel;
    float screenPoint_x = 0, screenPoint_y = 0, screenPoint_z = 0, offset_x = 0, offset_y = 0, offset_z = 0;
    float curScreenPoint_x = 0, curScreenPoint_y = 0, curScreenPoint_z = 0;
    ObjectRef Obj_1;
    std::vector<ObjectRef> PanelArray, ButtonArray, dress_scroll;
    ObjectRef contain;
    ObjectRef diamond_pos, Reward_popup, Diamond_text, Special_offer;
    std::vector<ObjectRef> frock_panel, jumpsuit_panel, shirt_panel, shorts_panel, pant_panel, maxi_panel, shoes_panel,
        upper_panel, Crown_panel;
    int Diamond = 0;
    ObjectRef dress1, dress2, dress3, dress4;

    static void describe(Description<Dressup_script>& d);

    void start() override;

    void Panel_button(SceneObject* pressed);
    void Frock_panel_work(SceneObject* pressed);
    void Jumpsuit_panel_work(SceneObject* pressed);
    void Maxi_panel_work(SceneObject* pressed);
    void Shirt_panel_work(SceneObject* pressed);
    void Shorts_panel_work(SceneObject* pressed);
    void Pants_panel_work(SceneObject* pressed);
    void Uppers_panel_work(SceneObject* pressed);
    void Shoes_panel_work(SceneObject* pressed);
    void Crown_panel_work(SceneObject* pressed);
    void Buy_itemCoins(SceneObject* pressed);
    void Buy_itemGems(SceneObject* pressed);
    void Close_popup() { putAway("Coins_popup"); }
    void GClose_popup() { putAway("Gems_popup"); }
    void ShowRewardedVideo(SceneObject* pressed);
    void close_offerbtn();
    void Preview_btn();
    void Preview();
    void claim_btn();

    void buyPressed(SceneObject& buyButton) override;
    void videoPressed(SceneObject& videoButton) override { ShowRewardedVideo(&videoButton); }

    // The premium look comes off unless the entry pressed last is owned; false when it came off.
    bool premiumCheck();
    bool shoesCheck();

private:
    Routine begin();
    Routine intro();
    Routine putOnDress(const trendy::DressStep& step, ObjectRef button);
    Routine putOnCopy(const trendy::CopyStep& step, ObjectRef button);
    Routine scroll(ObjectRef view, bool vertical);
    Routine finish(double before);
    void dressAsGirl();
    void toMakeup();
    const ObjectRef& templateFor(const std::string& garment) const;
    // Whether the entry pressed last is owned; true when nothing was pressed yet this visit.
    bool lastPressedOwned() const;
    void clearDressFills(int count);
    void takeOffSingle(const char* holder);
    void playWinSound();
    void notEnough(const char* popup);
    void putAway(const char* popup);
    std::vector<ObjectRef> entries() const;

    bool finishing_ = false;  // the done button was taken: one reward per visit
};

}  // namespace velmora
