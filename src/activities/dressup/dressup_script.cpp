/*
 * Runs the wardrobe screen from its slide-in to the reward. Category buttons go through
 * Panel_button, which first strips an unowned premium look. Item buttons start putOnDress, which
 * reveals one of four fixed images, or putOnCopy, which flies a new sprite from the pointer into a
 * holder. Both leave the pressed button in `contain`, as do the buy and video handlers, and
 * lastPressedOwned later judges ownership by it. Preview either goes on to the makeup or starts
 * finish, whose offer sets the Diamond amount that claim_btn pays out.
 */
#include "activities/dressup/dressup_script.h"

#include <cmath>

#include "activities/dressup/trendy_outfit.h"
#include "activities/dressup/trendy_steps.h"
#include "character/doll_layers.h"
#include "character/girl_art.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "progress/balance.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "progress/sound_cue.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {

// The accessory categories show on the accessory panel and scroll down; the clothes scroll across.
bool isAccessory(const std::string& button) {
    for (const char* name : {"ShoesPanel_btn", "CrownPanel_btn", "HeadphonesPanel_btn", "LegbandPanel_btn", "HandbandPanel_btn",
                             "BraceletPanel_btn"})
        if (button == name) return true;
    return false;
}

// The scene name decides the mode on each call: it shows the preview button, picks which button is
// lit after an item, and sends Preview to the makeup instead of the reward.
bool contestMode() { return GameManager::Instance().Scene_name == "Vs"; }

// An item is known by the sprite name of its button, so that name must match the art file and the
// name the outfit records. Without a button or an image the result is empty.
std::string itemOf(SceneObject* button) {
    auto* image = button ? button->get<UIImage>() : nullptr;
    return image ? spriteName(image->sprite) : std::string();
}

// Destroyed children can still be in the list, so they are skipped; a plain size would count a
// garment already taken off.
std::size_t liveChildren(const SceneObject& holder) {
    std::size_t n = 0;
    for (const auto& child : holder.children()) n += child->destroyed() ? 0 : 1;
    return n;
}

// The earliest live child in the list. putOnCopy relies on this being the older garment when a new
// one has just been added.
SceneObject* firstLiveChild(const SceneObject& holder) {
    for (const auto& child : holder.children())
        if (!child->destroyed()) return child.get();
    return nullptr;
}

}  // namespace

void Dressup_script::describe(Description<Dressup_script>& d) {
    using S = Dressup_script;
    // Fields and handlers are bound by name strings equal to their members' names. The list at the
    // end names objects reached by find rather than through a field, including the four win
    // sounds, whose names playWinSound builds at run time.
    d.field("short_int", &S::short_int).field("upper_int", &S::upper_int).field("pant_inst", &S::pant_inst)
        .field("shoes_inst", &S::shoes_inst).field("crown_int", &S::crown_int).field("frock_int", &S::frock_int)
        .field("jumpsuit_int", &S::jumpsuit_int).field("maxi_int", &S::maxi_int).field("shirt_int", &S::shirt_int)
        .field("MainPanel", &S::MainPanel).field("screenPoint_x", &S::screenPoint_x).field("screenPoint_y", &S::screenPoint_y)
        .field("screenPoint_z", &S::screenPoint_z).field("offset_x", &S::offset_x).field("offset_y", &S::offset_y)
        .field("offset_z", &S::offset_z).field("Obj_1", &S::Obj_1).field("PanelArray", &S::PanelArray)
        .field("ButtonArray", &S::ButtonArray).field("dress_scroll", &S::dress_scroll).field("contain", &S::contain)
        .field("diamond_pos", &S::diamond_pos).field("Reward_popup", &S::Reward_popup).field("Diamond_text", &S::Diamond_text)
        .field("Special_offer", &S::Special_offer).field("frock_panel", &S::frock_panel)
        .field("jumpsuit_panel", &S::jumpsuit_panel).field("shirt_panel", &S::shirt_panel)
        .field("shorts_panel", &S::shorts_panel).field("pant_panel", &S::pant_panel).field("maxi_panel", &S::maxi_panel)
        .field("shoes_panel", &S::shoes_panel).field("upper_panel", &S::upper_panel).field("Crown_panel", &S::Crown_panel)
        .field("Diamond", &S::Diamond).field("dress1", &S::dress1).field("dress2", &S::dress2).field("dress3", &S::dress3)
        .field("dress4", &S::dress4)
        .handler("Panel_button", &S::Panel_button).handler("Frock_panel_work", &S::Frock_panel_work)
        .handler("Jumpsuit_panel_work", &S::Jumpsuit_panel_work).handler("Maxi_panel_work", &S::Maxi_panel_work)
        .handler("Shirt_panel_work", &S::Shirt_panel_work).handler("Shorts_panel_work", &S::Shorts_panel_work)
        .handler("Pants_panel_work", &S::Pants_panel_work).handler("Uppers_panel_work", &S::Uppers_panel_work)
        .handler("Shoes_panel_work", &S::Shoes_panel_work).handler("Crown_panel_work", &S::Crown_panel_work)
        .handler("Buy_itemCoins", &S::Buy_itemCoins).handler("Buy_itemGems", &S::Buy_itemGems)
        .handler("Close_popup", &S::Close_popup).handler("GClose_popup", &S::GClose_popup)
        .handler("ShowRewardedVideo", &S::ShowRewardedVideo).handler("close_offerbtn", &S::close_offerbtn)
        .handler("Preview_btn", &S::Preview_btn).handler("Preview", &S::Preview).handler("claim_btn", &S::claim_btn)
        .looksUp({"character", "Eye_close", "Hair", "frock", "shoes", "Shorts_container", "Upper_container", "Shoes_container",
                  "Crown_container", "MainCoinBar", "MainGemBar", "Coins_popup", "Gems_popup", "Coins_popup_ref",
                  "Coins_popup_ref (1)", "special_offer", "OFFER_REF", "MainPanel_ref", "Bar_obj", "Barobject_ref",
                  "Sidebar_btn", "Side_bar_ref", "Next_btn", "Preview_btn", "Itemsound", "Panelsound", "Win_sound1",
                  "Win_sound2", "Win_sound3", "Win_sound4", "Winsound", "popup_open", "Coin_sound", "Spiral_partcles",
                  "Completeparticles", "FrockPanel_btn"});
}

void Dressup_script::start() {
    applyMusicRule(*this, MusicRule::Activity);
    dressAsGirl();
    show(find("Preview_btn"), contestMode());
    startRoutine(begin());
}

// She is the girl the player chose, when one was.
void Dressup_script::dressAsGirl() {
    const RecordText& girl = GameManager::Instance().Charcter_Name;
    SceneObject* character = find("character");
    if (!girl || girl->empty() || !character) return;
    Resources& art = engine().resources();
    doll::dressAsGirl(*character, *girl, art);
    const doll::Layer* lids = doll::layer("CloseEye");
    // The eyelids are a separate sprite outside the doll call above, so they get the girl's own
    // art here, sized to the CloseEye layer's area rounded to whole pixels.
    if (SceneObject* eyes = find("Eye_close"); eyes && lids)
        if (auto* sprite = eyes->get<SpriteRenderer>())
            sprite->sprite = art.sprite(doll::kEyelidArt + *girl, int(std::lround(lids->area.w)), int(std::lround(lids->area.h)));
}

// Gathers the nine item lists into one, so that begin can open what the player already owns in a
// single call.
std::vector<ObjectRef> Dressup_script::entries() const {
    std::vector<ObjectRef> all;
    for (const auto* list : {&frock_panel, &jumpsuit_panel, &shirt_panel, &shorts_panel, &pant_panel, &maxi_panel, &shoes_panel,
                             &upper_panel, &Crown_panel})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

Routine Dressup_script::begin() {
    co_await wait(1);
    // The card jumps to its place after the first second. Nothing more slides in until
    // close_offerbtn starts the intro.
    if (SceneObject* offer = find("special_offer"))
        if (SceneObject* shown = find("OFFER_REF")) offer->setPosition(shown->position());
    writeBarFromStore(engine(), &object(), "MainGemBar", Currency::Gems);
    writeBarFromStore(engine(), &object(), "MainCoinBar", Currency::Coins);
    locked::openUnlocked(engine(), entries());
}

void Dressup_script::close_offerbtn() { startRoutine(intro()); }

// The glides do not hold the routine up; the waits between them stagger the main panel, the bar
// and the side buttons.
Routine Dressup_script::intro() {
    show(Special_offer, false);
    co_await wait(1);
    glideTo(find("MainPanel"), find("MainPanel_ref"), trendy::kSlideSeconds, "InOutBack");
    co_await wait(trendy::kSlideGap);
    glideTo(find("Bar_obj"), find("Barobject_ref"), trendy::kSlideSeconds, "OutBounce");
    co_await wait(trendy::kSlideGap);
    glideTo(find("Sidebar_btn"), find("Side_bar_ref"), trendy::kSlideSeconds, "OutBounce");
    co_await wait(trendy::kSlideGap);
    scaleTo(find("Next_btn"), {0.9f, 0.9f}, 0.5);
    if (contestMode()) scaleTo(find("Preview_btn"), {0.9f, 0.9f}, 0.5);
    guide::lightNext(find("FrockPanel_btn"));
}

void Dressup_script::Panel_button(SceneObject* pressed) {
    if (!pressed) return;
    // Everything is put out first, so a press that matches no panel leaves them all closed.
    for (const ObjectRef& button : ButtonArray) showImage(live(button), false);
    for (const ObjectRef& panel : PanelArray) show(live(panel), false);
    for (std::size_t i = 0; i < PanelArray.size(); ++i) {
        SceneObject* panel = live(PanelArray[i]);
        // A button belongs to the panel whose name it bears plus "_btn": a panel named
        // "ShoesPanel" answers to "ShoesPanel_btn".
        if (!panel || panel->name + "_btn" != pressed->name) continue;
        // Changing category is where unowned premium things come off. Both checks are run for
        // their effect here, so their results are not used.
        premiumCheck();
        shoesCheck();
        const bool accessory = isAccessory(pressed->name);
        setSprite(live(MainPanel), engine().resources().sprite(accessory ? "Velmora/Boutique/shoes" : "Velmora/Boutique/panel-dresses"));
        show(panel);
        playSound(find("Panelsound"));
        if (accessory) {
            showImage(pressed);
        } else {
            // A clothes button is lit through ButtonArray, by name, whereas an accessory button
            // lights its own image directly.
            for (const ObjectRef& button : ButtonArray)
                if (SceneObject* b = live(button); b && b->name == pressed->name) showImage(b);
        }
        // dress_scroll runs parallel to PanelArray: the entry at the same index is that panel's
        // view. A shorter list costs only the scroll, as the panel is already open.
        if (i < dress_scroll.size()) startRoutine(scroll(dress_scroll[i], accessory));
        else engine().log().warn("trendy dress-up: panel " + std::to_string(i) + " has no scroll view");
        guide::lightNext(nullptr);
        return;
    }
}

// The panel's scroll view runs its whole length once, so the player sees all it holds.
Routine Dressup_script::scroll(ObjectRef view, bool vertical) {
    co_await wait(0.5);
    // Clothes run from 1 to 0 and accessories from 0 to 1. Half a second in, t is 0.25, so a
    // clothes view stands at 0.75 and an accessory view at 0.25.
    const float from = vertical ? 0.f : 1.f, to = vertical ? 1.f : 0.f;
    constexpr double kSeconds = 2;
    for (double t = 0; t < 1; t += engine().time().deltaTime() / kSeconds) {
        // The view is looked up again each frame because it may go away during a wait; the routine
        // then ends.
        SceneObject* o = live(view);
        auto* scroll = o ? o->get<ScrollView>() : nullptr;
        if (!scroll) co_return;
        const float at = static_cast<float>(from + (to - from) * t);
        (vertical ? scroll->normalizedPosition.y : scroll->normalizedPosition.x) = at;
        co_await wait(0);
    }
}

// The first four handlers reveal a dress image, the other five fly a copy. The routines go on
// after the press, so they are given a ref to look up again rather than the raw pointer.
void Dressup_script::Frock_panel_work(SceneObject* b) { if (b) startRoutine(putOnDress(trendy::kFrock, b->ref())); }
void Dressup_script::Jumpsuit_panel_work(SceneObject* b) { if (b) startRoutine(putOnDress(trendy::kJumpsuit, b->ref())); }
void Dressup_script::Maxi_panel_work(SceneObject* b) { if (b) startRoutine(putOnDress(trendy::kMaxi, b->ref())); }
void Dressup_script::Shirt_panel_work(SceneObject* b) { if (b) startRoutine(putOnDress(trendy::kShirt, b->ref())); }
void Dressup_script::Shorts_panel_work(SceneObject* b) { if (b) startRoutine(putOnCopy(trendy::kShorts, b->ref())); }
void Dressup_script::Pants_panel_work(SceneObject* b) { if (b) startRoutine(putOnCopy(trendy::kPants, b->ref())); }
void Dressup_script::Uppers_panel_work(SceneObject* b) { if (b) startRoutine(putOnCopy(trendy::kUpper, b->ref())); }
void Dressup_script::Shoes_panel_work(SceneObject* b) { if (b) startRoutine(putOnCopy(trendy::kShoes, b->ref())); }
void Dressup_script::Crown_panel_work(SceneObject* b) { if (b) startRoutine(putOnCopy(trendy::kCrown, b->ref())); }

// A fill of 0 makes a dress image invisible while its object stays active. The count takes the
// images in order from dress1 and stops at four, so 2 clears dress1 and dress2.
void Dressup_script::clearDressFills(int count) {
    const ObjectRef* images[] = {&dress1, &dress2, &dress3, &dress4};
    for (int i = 0; i < count && i < 4; ++i)
        if (auto* image = live(*images[i]) ? live(*images[i])->get<UIImage>() : nullptr) image->setFillAmount(0);
}

// Acts only when exactly one live garment is in the holder. An empty holder, or one with an old
// and a new garment during a change, is left alone.
void Dressup_script::takeOffSingle(const char* holder) {
    if (SceneObject* h = find(holder); h && liveChildren(*h) == 1) firstLiveChild(*h)->destroy();
}

void Dressup_script::playWinSound() {
    playSoundObject(engine(), &object(), "Win_sound" + std::to_string(engine().random().range(1, 4)));
}

// The step is held by reference across the waits, so it must outlive the routine, as the trendy
// constants passed by the handlers do.
Routine Dressup_script::putOnDress(const trendy::DressStep& step, ObjectRef button) {
    playSound(find("Itemsound"));
    const std::string item = itemOf(live(button));
    // From here on ownership is judged by this button, so it is set before the first wait, when
    // another press could already come in.
    contain = button;
    show(find("frock"), false);
    // All four images are emptied, not just the one about to be used, because only one dress may
    // show at a time.
    clearDressFills(4);
    co_await wait(0.1);
    const ObjectRef* images[] = {&dress1, &dress2, &dress3, &dress4};
    // step.image indexes the four images directly, without a check, so a step must keep it between
    // 0 and 3.
    if (SceneObject* dress = live(*images[step.image])) {
        setSprite(dress, engine().resources().sprite("Velmora/" + std::string(step.folder) + "/" + item, int(dress->size.x), int(dress->size.y)));
        if (step.scaleSeconds > 0) scaleTo(dress, {step.scale, step.scale}, step.scaleSeconds);
        else dress->localScale = {step.scale, step.scale, 1};
        // The reveal has to start from an empty image; the tween then fills it to 1 over 0.7
        // seconds.
        if (auto* image = dress->get<UIImage>()) image->setFillAmount(0);
        tweenTo(dress, TweenKind::Fill, {1, 0, 0}, 0.7, "OutQuad");
    }
    // Tells the outfit record what she wears now; the premium checks read that record, not the
    // sprites.
    if (const trendy::Garment* g = trendy::garment(step.garment)) trendy::wear(engine(), *g, item);
    co_await wait(0.6);
    playWinSound();
    playParticle(find("Spiral_partcles"));
    react(find("character"), Mood::Happy);
    guide::lightNext(find(contestMode() ? "Preview_btn" : "Next_btn"));
    // The separate pieces come off only after the reveal and the settling time, so she is not seen
    // without them while the dress is still filling in.
    if (step.settle > 0) co_await wait(step.settle);
    if (step.removesBottom) takeOffSingle("Shorts_container");
    takeOffSingle("Upper_container");
}

// Like putOnDress, this keeps a reference to its step through a wait. The old garment stays on
// until the new one has arrived, so for a moment the holder has both.
Routine Dressup_script::putOnCopy(const trendy::CopyStep& step, ObjectRef button) {
    playSound(find("Itemsound"));
    SceneObject* pressed = live(button);
    const std::string item = itemOf(pressed);
    contain = button;
    const bool shoes = std::string(step.garment) == "shoes";
    // The button's parent is its entry, and the entry's parent is the shoe panel. The images of
    // all entries go out, then the chosen one is lit.
    if (shoes && pressed && pressed->parent()) {
        if (SceneObject* panel = pressed->parent()->parent())
            for (const auto& entry : panel->children()) showImage(entry.get(), false);
        showImage(pressed->parent());
    }
    // Shoes put the built-in pair away at once; for other garments the base stays until the flight
    // below is over.
    if (shoes) show(find(step.base), false);
    SceneObject* pattern = live(templateFor(step.garment));
    SceneObject* holder = find(step.holder);
    auto* look = pattern ? pattern->get<SpriteRenderer>() : nullptr;
    if (!look || !holder) co_return;
    // The template's own order goes up with each use, so a new copy draws over the last one in
    // flight. From 5, the first copy gets 6 and the next 7, until the step's fixed order replaces
    // it.
    look->order += 1;
    SceneObject* copy = holder->addChild(pattern->name);
    auto* sprite = copy->add<SpriteRenderer>();
    sprite->color = look->color;
    sprite->sortingLayer = look->sortingLayer;
    sprite->order = look->order;
    sprite->size = look->size;
    // World size becomes pixels at 100 to the unit: a 2.5 by 3 template asks for art of 250 by
    // 300.
    const Vec2 px = sprite->size * 100.f;
    sprite->sprite = engine().resources().sprite("Velmora/" + std::string(step.folder) + "/" + item, int(px.x), int(px.y));
    // The copy starts under the pointer, which is given in screen coordinates and so goes through
    // the camera first.
    const Vec2 at = engine().camera().screenToWorld(engine().pointer().position());
    copy->setPosition({at.x, at.y, 0});
    copy->localScale = pattern->localScale;
    Obj_1 = copy->ref();
    // The target is local to the holder, while the start above was set in world space.
    moveLocal(copy, step.target, step.moveSeconds);
    tweenTo(copy, TweenKind::Scale, {step.scale, step.scale, 1}, 0.3, "OutBack");
    if (const trendy::Garment* g = trendy::garment(step.garment)) trendy::wear(engine(), *g, item);
    const ObjectRef worn = copy->ref();
    co_await wait(0.3);
    // An empty base name means the garment replaces nothing built in.
    if (*step.base) show(find(step.base), false);
    // The holder is found again after the wait. With two live garments the first, older one goes;
    // with one there was nothing to replace.
    if (SceneObject* h = find(step.holder); h && liveChildren(*h) > 1) firstLiveChild(*h)->destroy();
    setOrder(live(worn), step.order);
    // The step says how many dress images this garment rules out; 0 leaves the dress on under it.
    clearDressFills(step.dressFills);
    playWinSound();
    if (step.spiral) playParticle(find("Spiral_partcles"));
    react(find("character"), Mood::Happy);
    guide::lightNext(find(contestMode() ? "Preview_btn" : "Next_btn"));
}

// Any garment not named here falls through to the crown template, so a new kind of copy needs its
// own line. The result refers to a member and is valid as long as this object is.
const ObjectRef& Dressup_script::templateFor(const std::string& garment) const {
    if (garment == "shorts") return short_int;
    if (garment == "pant") return pant_inst;
    if (garment == "upper") return upper_int;
    if (garment == "shoes") return shoes_inst;
    return crown_int;
}

bool Dressup_script::lastPressedOwned() const {
    SceneObject* entry = locked::entryOf(live(contain));
    if (!entry) return true;  // nothing pressed yet this visit: what she wears came with her
    const auto* lock = entry->get<LockedItem>();
    // An item with price 0 that asks for a video is not free; like a priced one, it has to have
    // been opened.
    const bool free = !lock || (lock->price == 0 && !lock->video);
    return free || locked::isOpen(engine(), *entry);
}

bool Dressup_script::premiumCheck() {
    // Nothing comes off when the record holds no premium item or the last entry is owned.
    // Otherwise the dresses, the top and the bottom go, and the built-in frock returns so she is
    // never left bare.
    if (!trendy::wearsPremium(false) || lastPressedOwned()) return true;
    clearDressFills(4);
    takeOffSingle("Upper_container");
    takeOffSingle("Shorts_container");
    show(find("frock"));
    return false;
}

bool Dressup_script::shoesCheck() {
    // The same rule for shoes alone: the flown pair is destroyed and the built-in one, hidden by
    // putOnCopy, is shown again.
    if (!trendy::wearsPremiumShoes() || lastPressedOwned()) return true;
    takeOffSingle("Shoes_container");
    show(find("shoes"));
    return false;
}

// The entry's lock chooses the currency. With no lock the coin handler gets the press, and it does
// nothing if there is no entry either.
void Dressup_script::buyPressed(SceneObject& buyButton) {
    SceneObject* entry = locked::entryOf(&buyButton);
    const auto* lock = entry ? entry->get<LockedItem>() : nullptr;
    if (lock && lock->gems) Buy_itemGems(&buyButton);
    else Buy_itemCoins(&buyButton);
}

// Both the coin and the gem card glide to the same spot, Coins_popup_ref.
void Dressup_script::notEnough(const char* popup) {
    glideTo(find(popup), find("Coins_popup_ref"), 0.5, "InOutBack");
}

void Dressup_script::Buy_itemCoins(SceneObject* pressed) {
    SceneObject* entry = locked::entryOf(pressed);
    if (!entry) return;
    // Set even if the purchase then fails, so the ownership checks ask about this entry next.
    // Reading `pressed` relies on an entry having been found for it.
    contain = pressed->ref();
    locked::buy(engine(), *entry, find("MainCoinBar"), [this] { notEnough("Coins_popup"); });
}

void Dressup_script::Buy_itemGems(SceneObject* pressed) {
    SceneObject* entry = locked::entryOf(pressed);
    if (!entry) return;
    contain = pressed->ref();
    locked::buy(engine(), *entry, find("MainGemBar"), [this] { notEnough("Gems_popup"); });
}

// The card is placed at its resting spot at once, without a glide.
void Dressup_script::putAway(const char* popup) {
    if (SceneObject* card = find(popup))
        if (SceneObject* away = find("Coins_popup_ref (1)")) card->setPosition(away->position());
}

void Dressup_script::ShowRewardedVideo(SceneObject* pressed) {
    SceneObject* entry = locked::entryOf(pressed);
    if (!entry) return;
    contain = pressed->ref();
    locked::watchVideoFor(engine(), *entry, {});
}

// In the contest she goes on to the makeup, whose painting steps read that she came for it.
void Dressup_script::toMakeup() {
    GameManager::Instance().Makeup_scene = "Makeup";
    engine().loadScene("Makeupscene");
}

// Outside the contest this button does nothing; start shows it only in the contest.
void Dressup_script::Preview_btn() {
    if (contestMode()) toMakeup();
}

void Dressup_script::Preview() {
    if (contestMode()) return toMakeup();
    if (finishing_) return;
    // With no premium item the reward follows after the longer pause. With one that is owned the
    // pause is shorter. With one that is not, nothing happens and finishing_ stays false, so the
    // player can buy it and press again.
    if (!trendy::wearsPremium(true)) {
        finishing_ = true;
        startRoutine(finish(3.5));
    } else if (lastPressedOwned()) {
        finishing_ = true;
        startRoutine(finish(0.7));
    }
}

// A look with a premium item she owns is cheered sooner, with the win sound.
Routine Dressup_script::finish(double before) {
    const bool premium = trendy::wearsPremium(true);
    show(live(MainPanel), false);
    co_await wait(0.5);
    playParticle(find("Completeparticles"));
    if (premium) playSound(find("Winsound"));
    // Counting the half second above, the reward comes 4 seconds after the press for a plain look
    // and 1.2 for an owned premium one.
    co_await wait(before);
    // The amount offered is kept because claim_btn pays from it, so the claim has to follow this
    // line.
    Diamond = offerReward(*this, payments::trendyDressup, {Reward_popup, {Diamond_text}, find("Next_btn"), 0, "popup_open"});
}

void Dressup_script::claim_btn() { startRoutine(runClaim(*this, payments::trendyDressup, Diamond, diamond_pos)); }

}  // namespace velmora
