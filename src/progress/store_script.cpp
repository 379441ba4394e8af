/*
 * Opens, switches and closes the panels of the store card. The button handlers set which objects
 * are active, recolour the tabs and start an intro routine. panelIntro() and specialIntro() show
 * and pop one panel, then hand it to popCards(), which reveals its children in turn. References
 * are locked again at each use, so an object that goes away during a wait is skipped.
 */
#include "progress/store_script.h"

#include <string_view>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/animations/pop_animation.h"
#include "shell/palette.h"

namespace velmora {

namespace {

void setActive(const ObjectRef& ref, bool on) {
    if (auto o = ref.lock()) o->setActive(on);
}

const Color kPale = Color::fromHex("#F8BBD0");
constexpr const char* kTabs[] = {"Coins_tab", "Gems_tab", "Special_tab"};

// Changes the cards but not the panel itself. Hiding them beforehand lets popCards() reveal them
// one by one at the next intro.
void setCardsActive(const ObjectRef& panel, bool on) {
    if (auto p = panel.lock())
        for (auto& card : p->children()) card->setActive(on);
}

}  // namespace

std::string store_script::checkSetup() const {
    // Reports the first reference that is not set, in this order; an empty string means the setup
    // is complete.
    for (auto [name, ref] : {std::pair{"Store_popup", &Store_popup}, std::pair{"Coins_popup", &Coins_popup},
                             std::pair{"Gems_popup", &Gems_popup}, std::pair{"Special_popup", &Special_popup},
                             std::pair{"storepanel", &storepanel}})
        if (!ref->lock()) return std::string("store_script.") + name + " is not set";
    return {};
}

// The pop runs as its own routine and the caller does not wait for it. A card at scale 1 jumps to
// 0.5, grows to 1.4 and settles at 0.9.
void store_script::PopUpAnimation(const ObjectRef& card) { startRoutine(popAnimation(card, 0.9f, 0.9f)); }
void store_script::PopUpAnimation1(const ObjectRef& card) { startRoutine(popAnimation(card, 0.9f, 0.7f)); }

void store_script::store_btn() { startRoutine(openStore()); }

Routine store_script::openStore() {
    setActive(Store_popup, true);
    if (auto card = Store_popup.lock())
        if (auto* s = card->get<Sound>()) s->play();
    PopUpAnimation(Store_popup);
    selectTab("Coins_tab");
    // The first coin card appears about 1.25 seconds after the press: this second, 0.1 in
    // panelIntro() and the first gap of 0.15 in popCards().
    co_await wait(1);
    co_await panelIntro(Coins_popup);
}

void store_script::coins_btn() {
    setActive(Gems_popup, false);
    setCardsActive(Gems_popup, false);
    selectTab("Coins_tab");
    startRoutine(panelIntro(Coins_popup));
}

void store_script::Gems_btn() {
    // Special_btn() switches the shared frame off, so it has to come back on here before the gem
    // panel shows.
    setActive(storepanel, true);
    setActive(Special_popup, false);
    setActive(Coins_popup, false);
    setCardsActive(Coins_popup, false);
    setCardsActive(Special_popup, false);
    selectTab("Gems_tab");
    startRoutine(panelIntro(Gems_popup));
}

void store_script::Special_btn() {
    setActive(Coins_popup, false);
    setActive(Gems_popup, false);
    setActive(storepanel, false);
    setActive(Special_popup, true);
    selectTab("Special_tab");
    startRoutine(specialIntro());
}

void store_script::Close_btn() { setActive(Store_popup, false); }

void store_script::Coins_bar() {
    openFromBar(Coins_popup, Gems_popup);
    selectTab("Coins_tab");
}
void store_script::Gems_bar() {
    openFromBar(Gems_popup, Coins_popup);
    selectTab("Gems_tab");
}

// The tab of the panel on show is filled in the accent colour; the others are pale.
void store_script::selectTab(const char* selected) {
    for (const char* name : kTabs) {
        SceneObject* tab = find(name);
        if (!tab) continue;
        // The string_view makes this compare the characters; two plain char pointers would compare
        // addresses.
        const bool on = std::string_view(name) == selected;
        if (auto* pill = tab->get<UIImage>()) pill->color = on ? palette::kRose : kPale;
        if (auto* label = tab->getInChildren<UIText>()) label->color = on ? Color::white() : palette::kPlum;
    }
}

void store_script::openFromBar(const ObjectRef& shown, const ObjectRef& hidden) {
    setActive(Store_popup, true);
    setActive(storepanel, true);
    setActive(shown, true);
    setActive(hidden, false);
    setActive(Special_popup, false);
    // The intro runs up to its first wait, then the cards go at once; it brings them back one by one.
    startRoutine(panelIntro(shown));
    setCardsActive(shown, false);
}

// The reference is taken by value so that the routine keeps its own copy across its waits.
Routine store_script::panelIntro(ObjectRef panel) {
    setActive(panel, true);
    PopUpAnimation(panel);
    co_await wait(0.1);
    co_await popCards(panel, 0.15);
}

// The first special card comes 0.9 seconds in: waits of 0.2 and 0.3, then the first gap of 0.4.
Routine store_script::specialIntro() {
    setActive(Special_popup, true);
    co_await wait(0.2);
    PopUpAnimation1(Special_popup);
    co_await wait(0.3);
    co_await popCards(Special_popup, 0.4);
}

Routine store_script::popCards(ObjectRef panel, double gap) {
    // The children are copied before the first wait, so a change to the panel's child list during
    // the waits cannot upset the loop.
    std::vector<ObjectRef> cards;
    if (auto p = panel.lock())
        for (auto& card : p->children()) cards.push_back(card);
    for (const ObjectRef& ref : cards) {
        // The gap also precedes the first card: at 0.15 the third appears after 0.45 seconds. A
        // pop lasts about 0.57 seconds, so neighbouring pops overlap.
        co_await wait(gap);
        if (auto card = ref.lock()) {
            card->setActive(true);
            PopUpAnimation(ref);
        }
    }
}

}  // namespace velmora
