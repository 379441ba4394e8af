#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The store card: three panels of offer cards (coins, gems, special offers) that pop in one
// card after another. It holds no prices and moves no currency; the cards are scene setup.
class store_script : public Behaviour {
public:
    ObjectRef Store_popup;    // the card; it carries the opening sound
    ObjectRef Coins_popup;    // each panel's children are its offer cards
    ObjectRef Gems_popup;
    ObjectRef Special_popup;
    ObjectRef storepanel;     // the frame the coin and gem panels share

    static void describe(Description<store_script>& d) {
        d.field("Store_popup", &store_script::Store_popup)
            .field("Coins_popup", &store_script::Coins_popup)
            .field("Gems_popup", &store_script::Gems_popup)
            .field("Special_popup", &store_script::Special_popup)
            .field("storepanel", &store_script::storepanel)
            .handler("store_btn", &store_script::store_btn)
            .handler("coins_btn", &store_script::coins_btn)
            .handler("Gems_btn", &store_script::Gems_btn)
            .handler("Special_btn", &store_script::Special_btn)
            .handler("Close_btn", &store_script::Close_btn)
            .handler("Coins_bar", &store_script::Coins_bar)
            .handler("Gems_bar", &store_script::Gems_bar);
    }
    std::string checkSetup() const override;

    void store_btn();
    void coins_btn();
    void Gems_btn();
    void Special_btn();
    void Close_btn();
    void Coins_bar();
    void Gems_bar();

private:
    Routine openStore();
    Routine panelIntro(ObjectRef panel);
    Routine specialIntro();
    // Activates and pops the panel's cards in child order, `gap` seconds apart.
    Routine popCards(ObjectRef panel, double gap);
    // Opens the card on one panel from a scene's balance bar.
    void openFromBar(const ObjectRef& shown, const ObjectRef& hidden);
    void PopUpAnimation(const ObjectRef& card);   // settles at 0.9
    void PopUpAnimation1(const ObjectRef& card);  // settles at 0.7
    void selectTab(const char* tab);
};

}  // namespace velmora
