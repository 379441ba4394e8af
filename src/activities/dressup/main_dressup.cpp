/*
 * Runs the dressing room with its wardrobe and makeup modes. Opening a category stores its panel
 * name in `obj`, and painting later finds its layer through that name. Taps, and the random item
 * put on when a category opens, both end in wear, which applies the layer's rule and sets the
 * flags Preview_btn needs. Bpanel_working switches between the modes, with count1 holding the
 * current one. Locked items go through a coin purchase or through the video card, which remembers
 * its button in obj1.
 */
#include "activities/dressup/main_dressup.h"

#include "activities/dressup/dressup_categories.h"
#include "activities/dressup/dressup_stage.h"
#include "character/girl_art.h"
#include "character/wardrobe.h"
#include "painting/render_texture_painter.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/kit/hint.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;
using dressup::Category;

namespace {

// With no duration the card changes size at once and the ease is not read, so callers may pass
// null for it. Depth scale is kept either way.
void scaleCard(SceneObject* card, float to, double seconds, const char* ease) {
    if (!card) return;
    if (seconds <= 0) {
        card->localScale = {to, to, card->localScale.z};
        return;
    }
    tweenTo(card, TweenKind::Scale, {to, to, card->localScale.z}, seconds, ease);
}

// Every painter of a paint layer: the layer's own, or its children's (the eye-shadow has one an eye).
std::vector<RenderTexturePainter*> paintersOf(SceneObject* layer) {
    std::vector<RenderTexturePainter*> out;
    if (!layer) return out;
    if (auto* p = layer->get<RenderTexturePainter>()) out.push_back(p);
    // Only direct children are searched, so a painter nested deeper would get neither colour nor
    // strokes.
    for (std::size_t i = 0; i < layer->childCount(); ++i)
        if (auto* p = layer->child(i)->get<RenderTexturePainter>()) out.push_back(p);
    return out;
}

// The item is told by the sprite on the control the pointer has selected; with no control or no
// image the name is empty, and wear then refuses it.
std::string pressedSpriteName(Engine& engine) {
    SceneObject* pressed = engine.pointer().selected();
    auto* image = pressed ? pressed->get<UIImage>() : nullptr;
    return image ? spriteName(image->sprite) : std::string();
}

}  // namespace

void Main_Dressup::describe(Description<Main_Dressup>& d) {
    using S = Main_Dressup;
    d.field("Dressup_obj", &S::Dressup_obj).field("Panel_Array", &S::Panel_Array).field("Button_", &S::Button_)
        .field("Button_panel", &S::Button_panel).field("Panel_Name", &S::Panel_Name).field("Character", &S::Character)
        .field("Item_Name1", &S::Item_Name1).field("Item_Name2", &S::Item_Name2).field("Item_Name3", &S::Item_Name3)
        .field("Item_Name4", &S::Item_Name4).field("Item_Name5", &S::Item_Name5).field("Item_Name6", &S::Item_Name6)
        .field("Item_Name7", &S::Item_Name7).field("Item_Name8", &S::Item_Name8).field("Item_Name9", &S::Item_Name9)
        .field("Item_Name10", &S::Item_Name10).field("Item_Name11", &S::Item_Name11).field("Item_Name12", &S::Item_Name12)
        .field("Item_Name13", &S::Item_Name13).field("Item_Name14", &S::Item_Name14).field("count", &S::count)
        .field("count1", &S::count1).field("obj", &S::obj).field("dress_scroll", &S::dress_scroll)
        .field("CDress_panel", &S::CDress_panel).field("jumpsuit_panel", &S::jumpsuit_panel).field("maxi_panel", &S::maxi_panel)
        .field("shoes_panel", &S::shoes_panel).field("FDress_panel", &S::FDress_panel).field("Bags_panel", &S::Bags_panel)
        .field("Eyebrow_panel", &S::Eyebrow_panel).field("lips_panel", &S::lips_panel).field("lens_panel", &S::lens_panel)
        .field("Eyeshade_panel", &S::Eyeshade_panel).field("Necklace_panel", &S::Necklace_panel)
        .field("Earings_panel", &S::Earings_panel).field("Blushon_panel", &S::Blushon_panel).field("Hairs_panel", &S::Hairs_panel)
        .field("Blushon_obj", &S::Blushon_obj).field("Eyeshade_obj", &S::Eyeshade_obj).field("Lipstick_obj", &S::Lipstick_obj)
        .field("Anim", &S::Anim).field("h_helper", &S::h_helper).field("d_helper", &S::d_helper).field("s_helper", &S::s_helper)
        .field("obj1", &S::obj1)
        .handler("Panel_working", &S::Panel_working).handler("Bpanel_working", &S::Bpanel_working)
        .handler("Dressup_fun", &S::Dressup_fun).handler("Hair_fun", &S::Hair_fun).handler("Paint_colour", &S::Paint_colour)
        .handler("Buy_itemCoins", &S::Buy_itemCoins).handler("Close_btn", &S::Close_btn).handler("VideoAd_fun", &S::VideoAd_fun)
        .handler("ShowRewardedVideo", &S::ShowRewardedVideo).handler("No_Btn", &S::No_Btn)
        .handler("CompleteMethod", &S::CompleteMethod).handler("Preview_btn", &S::Preview_btn).handler("SClose_btn", &S::SClose_btn);
    d.looksUp({"Itemsound", "popup_sound", "popup_close", "scroll_sound", "Zoomin_sound",
               "Zoomout_sound", "Model_appear", "Sparkle", "Blinker", "Particles", "DressUp Particle", "CloseEye", "Hair",
               "Hair1", "Makeup_btn", "Text", "Coin_bar", "Coins_popup", "VideoAd_POPUP", "Submit_popup", "Side_baricon",
               "Sidebar_ref", "hand"});
    d.tweens({"l_ind", "e_ind", "b_ind"});
    describeContest(d);
}

// The first one the engine lists, or null when the scene has none.
Main_Dressup* Main_Dressup::instance(Engine& engine) {
    for (Main_Dressup* m : engine.all<Main_Dressup>()) return m;
    return nullptr;
}

// "Coin_bar" (the shared bar piece) writes itself from the store as the scene starts, before any
// purchase reads the balance from it.
void Main_Dressup::start() {
    // Done before the routine's first wait, so she is not seen ahead of her entrance.
    hideCharacter();
    startRoutine(sceneStart());
}

Routine Main_Dressup::sceneStart() {
    applyMusicRule(*this, MusicRule::Activity);
    co_await wait(0.5);
    startIntro(live(Anim), true);
    // The first category counts as open from the start, so openCategory has an answer before any
    // button is pressed.
    obj = dressup::categories().front().panel;
    dressAsChosen();
    co_await wait(1);
    show(live(Anim), false);
    // She begins to fade in 3.2 seconds after the start: 0.5, then 1 for the intro, then this 1.7.
    co_await wait(1.7);
    playParticle(find("Model_appear"));
    fadeInCharacter();
    locked::openUnlocked(engine(), entries());
    co_await wait(0.5);
    show(find("hand"));
}

// The chosen princess, where the profile named one; otherwise the girl the scene was built with.
void Main_Dressup::dressAsChosen() {
    const RecordText& girl = GameManager::Instance().Charcter_Name;
    if (SceneObject* c = live(Character); c && girl && !girl->empty()) doll::dressAsGirl(*c, *girl, engine().resources());
}

// She is not there until the intro brings her in: the body and the layers she shows are
// transparent. A layer put away stays as it is, so whatever she wears later shows at once.
void Main_Dressup::hideCharacter() {
    SceneObject* c = live(Character);
    if (!c) return;
    for (SceneObject* o : shownParts(*c))
        if (auto* sprite = o->get<SpriteRenderer>()) sprite->color.setA(0);
}

void Main_Dressup::fadeInCharacter() {
    SceneObject* c = live(Character);
    if (!c) return;
    playSound(c);
    // The shown parts are gathered afresh, so a layer switched on since hideCharacter is faded as
    // well. The body and its layers share one duration and appear together.
    for (SceneObject* o : shownParts(*c)) fadeSprite(o, 1, 1.5);
}

// The character comes first, then her direct children that are switched on themselves, whatever
// the state of their parents.
std::vector<SceneObject*> Main_Dressup::shownParts(SceneObject& character) {
    std::vector<SceneObject*> parts{&character};
    for (std::size_t i = 0; i < character.childCount(); ++i)
        if (SceneObject* child = character.child(i); child->activeSelf()) parts.push_back(child);
    return parts;
}

// The item lists of all the categories in one, so sceneStart can open what is already owned in one
// go.
std::vector<ObjectRef> Main_Dressup::entries() const {
    std::vector<ObjectRef> all;
    for (const auto* list : {&CDress_panel, &jumpsuit_panel, &maxi_panel, &shoes_panel, &FDress_panel, &Bags_panel,
                             &Eyebrow_panel, &lips_panel, &lens_panel, &Eyeshade_panel, &Necklace_panel, &Earings_panel,
                             &Blushon_panel, &Hairs_panel})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

// While her eyes are closed the eye-shadow shows over the eyelids.
void Main_Dressup::update() {
    SceneObject* eyes = findQuiet("CloseEye");
    // The shadow is raised to 10 only while the closed eyes are really visible in the scene. This
    // runs each frame, so a painter is touched only when its order changes.
    const int order = eyes && eyes->activeInHierarchy() ? 10 : 3;
    for (RenderTexturePainter* p : paintersOf(live(Eyeshade_obj)))
        if (p->m_SortingOrder != order) p->setSortingOrder(order);
}

// Looks `obj` up anew on each call; null when no category has that panel name.
const Category* Main_Dressup::openCategory() const { return dressup::category(obj); }

void Main_Dressup::Panel_working() {
    SceneObject* pressed = engine().pointer().selected();
    // A button bears the name of its panel, so its own name is the key. An unknown name is logged
    // and leaves the open panel as it was.
    const Category* c = pressed ? dressup::category(pressed->name) : nullptr;
    if (!c) {
        engine().log().warn("dress-up: no category is named \"" + (pressed ? pressed->name : std::string()) + "\"");
        return;
    }
    // Only a press on a category dresses her at random; the mode switch opens its panel without
    // changing what she wears.
    open(*c, true);
}

void Main_Dressup::open(const Category& c, bool dressAtRandom) {
    obj = c.panel;
    // One pass opens the named panel and closes the rest. dress_scroll runs parallel to
    // Panel_Array, and a panel without an entry there simply does not scroll.
    for (std::size_t i = 0; i < Panel_Array.size(); ++i) {
        SceneObject* panel = live(Panel_Array[i]);
        show(panel, panel && panel->name == obj);
        if (panel && panel->name == obj && i < dress_scroll.size()) startRoutine(autoScroll(dress_scroll[i], 1, 0, 1));
    }
    // A title below 0 or past the end of Panel_Name leaves the old heading in place.
    if (c.title >= 0 && static_cast<std::size_t>(c.title) < Panel_Name.size()) writeText(find("Text"), Panel_Name[c.title]);
    // A category without a picture leaves the lit one alone. Otherwise the others go out, except
    // "hairs" when the category says to leave it.
    if (c.shown)
        for (const char* picture : dressup::toolPictures())
            if (picture != std::string_view(c.shown) && !(c.leavesHairs && picture == std::string_view("hairs")))
                showImage(find(picture), false);
    if (c.shown) showImage(find(c.shown), true);
    if (dressup::isMakeup(c)) {
        ++count;
        glideTo(find("Side_baricon"), find("Sidebar_ref"), 0.5);
        // The particle is taken from the tool picture's second child, so the order of its children
        // matters.
        if (SceneObject* tool = find(c.shown)) playParticle(tool->child(1));
        // The paint layer has to be showing before strokes can be seen on it.
        show(find(c.part));
        startHint(*this, c.hint);
        return;
    }
    // Makeup has already returned above, so this concerns wardrobe panels only.
    if (!dressAtRandom) return;
    SceneObject* part = find(c.part);
    // The wardrobe list is matched by panel name, and its count gives the upper bound for the
    // random item number. Because this goes through wear, opening the hair or a dress panel
    // already counts towards what Preview_btn asks for.
    for (const doll::Category& w : doll::wardrobe())
        if (w.panel == obj) wear(part, doll::itemName(w, engine().random().range(1, w.count)));
    if (std::string_view(c.part) == "HairD") show(find("Hair1"), false);
    // Shoes and bags sit away from the body's middle, so the burst is moved to the layer itself.
    if (std::string_view(c.part) == "ShoesD" || std::string_view(c.part) == "BagD")
        if (SceneObject* burst = find("DressUp Particle"); burst && part) burst->setPosition(part->position());
}

// The step is added before the position is written and capped at 1, so the last frame lands
// exactly on `to`: 0.98 plus 0.03 is taken as 1. A view that is gone is skipped while the time
// runs out.
Routine Main_Dressup::autoScroll(ObjectRef scroll, float from, float to, double seconds) {
    co_await wait(0.5);
    for (double t = 0; t < 1;) {
        t += engine().time().deltaTime() / seconds;
        playSound(findQuiet("scroll_sound"));
        if (auto* view = live(scroll) ? live(scroll)->get<ScrollView>() : nullptr)
            view->normalizedPosition.x = from + (to - from) * static_cast<float>(std::min(t, 1.0));
        co_await wait(0);
    }
}

// Size and position share one duration, so the girl arrives as she reaches her size.
void Main_Dressup::zoom(float scale, Vec3 at) {
    SceneObject* c = live(Character);
    scaleTo(c, {scale, scale}, dressup::kZoomSeconds);
    moveLocal(c, at, dressup::kZoomSeconds, "Linear");
}

void Main_Dressup::Bpanel_working() {
    // count1 is 0 in the wardrobe and 1 in the makeup; it is turned over at the end, so the whole
    // method works from the mode being entered.
    const bool toMakeup = count1 == 0;
    show(Button_panel.size() > 1 ? Button_panel[1] : ObjectRef{}, toMakeup);
    show(Button_panel.empty() ? ObjectRef{} : Button_panel[0], !toMakeup);
    // The button shows picture 1 in the makeup and picture 0 in the wardrobe. With fewer than two
    // pictures it keeps its own.
    if (Button_.size() > 1) setSprite(find("Makeup_btn"), Button_[toMakeup ? 1 : 0]);
    if (toMakeup) {
        zoom(dressup::kFaceScale, dressup::kFace);
        playSound(find("Zoomin_sound"));
        show(find("hand"), false);
        // The space at the end belongs to the lookup key; without it the name would be a different
        // one.
        if (const Category* lips = dressup::category("Lips_panel ")) open(*lips, false);
    } else {
        zoom(dressup::kRestScale, dressup::kRest);
        playSound(find("Zoomout_sound"));
        show(find("Side_baricon"), true);
        // Going back opens whichever category the first panel is named after, not the one last
        // used.
        if (SceneObject* first = Panel_Array.empty() ? nullptr : live(Panel_Array[0]))
            if (const Category* c = dressup::category(first->name)) open(*c, false);
    }
    count1 = toMakeup ? 1 : 0;
}

// A tap on an item wears it, whichever control the category gives it.
void Main_Dressup::Dressup_fun(SceneObject* Item) {
    // `Item` is the doll layer, not the icon; which item goes on it comes from the pressed
    // control's sprite.
    playSound(find("Itemsound"));
    wear(Item, pressedSpriteName(engine()));
}

// True only when something new was put on. A layer without a rule, a missing girl or an empty item
// name changes nothing.
bool Main_Dressup::wear(SceneObject* part, const std::string& item) {
    const dressup::WearRule* rule = part ? dressup::wearRule(part->name) : nullptr;
    SceneObject* girl = live(Character);
    if (!rule || !girl || item.empty()) return false;
    auto* sprite = part->get<SpriteRenderer>();
    // The same item on a visible layer is not put on again, so repeated taps do not replay the pop
    // and the sound. A hidden layer with that sprite does go on.
    if (part->activeSelf() && sprite && spriteName(sprite->sprite) == item) return false;
    // The layers this one excludes go first; unused places in the rule's fixed array are null.
    for (const char* other : rule->hides)
        if (other) show(findQuiet(other), false);
    show(part);
    // Art is found by layer and item, so the hair layer reads from "Velmora/HairD/" plus the item
    // name.
    doll::wear(*girl, part->name.c_str(), "Velmora/" + part->name + "/" + item, engine().resources());
    if (rule->pop > 0) startRoutine(popIn(part->ref(), rule->pop));
    playSound(part);
    if (SceneObject* effect = find(rule->effect)) {
        effect->setPosition(part->position());
        playEffect(effect);
    }
    stopParticle(find("Blinker"));
    react(girl, Mood::Happy);
    // These flags are not cleared here when a layer is hidden again; they record that she has worn
    // one.
    if (dressup::isDress(part->name)) d_helper = true;
    if (part->name == "HairD") h_helper = true;
    return true;
}

// Comes in from nothing, a little past its size, and settles where it is worn.
Routine Main_Dressup::popIn(ObjectRef part, float peak) {
    SceneObject* p = live(part);
    if (!p) co_return;
    p->localScale = {0, 0, 1};
    scaleTo(p, {peak, peak}, 0.05);
    // The pop takes 0.05 seconds up and 0.1 back, and the layer is looked up again because it may
    // go away in between. It ends at scale 1, which is therefore the worn size.
    co_await wait(0.05);
    scaleTo(live(part), {1, 1}, 0.1);
}

// A colour of the open makeup panel: the layer paints in it from the next stroke.
void Main_Dressup::Paint_colour(SceneObject* layer) {
    playSound(find("Itemsound"));
    SceneObject* pressed = engine().pointer().selected();
    auto* image = pressed ? pressed->get<UIImage>() : nullptr;
    if (!image) return;
    // The pen takes the swatch's colour at full opacity, so a see-through swatch still paints
    // solid.
    for (RenderTexturePainter* p : paintersOf(layer)) p->setPenColor(image->color.withAlpha(1));
    playEffect(find("Sparkle"));
}

// A stroke reaches the layer of the open makeup category. In the wardrobe it does nothing, so
// dragging there leaves no paint. With two painters both get the point.
void Main_Dressup::paintAt(Vec2 screen) {
    const Category* c = openCategory();
    if (!c || !dressup::isMakeup(*c)) return;
    for (RenderTexturePainter* p : paintersOf(find(c->part))) p->Drawing(screen);
}

// Closes the stroke on the same painters paintAt fed, then she reacts, so the cheer comes once a
// stroke rather than at each point.
void Main_Dressup::endPaint() {
    const Category* c = openCategory();
    if (!c || !dressup::isMakeup(*c)) return;
    for (RenderTexturePainter* p : paintersOf(find(c->part))) p->EndDraw();
    react(live(Character), Mood::Happy);
}

void Main_Dressup::Buy_itemCoins(SceneObject* pressed) {
    SceneObject* entry = locked::entryOf(pressed);
    if (!entry) return;
    // The callback covers too few coins and raises the card; the item sound is played only when
    // the purchase went through.
    if (locked::buy(engine(), *entry, find("Coin_bar"), [this] {
            scaleCard(find("Coins_popup"), 1.2f, 0.5, "OutBounce");
            playSound(find("popup_sound"));
        }))
        playSound(find("Itemsound"));
}

void Main_Dressup::Close_btn() { scaleCard(find("Coins_popup"), 0, 0, nullptr); }

void Main_Dressup::VideoAd_fun(SceneObject* pressed) {
    if (!pressed) return;
    // Kept for ShowRewardedVideo, which finds the entry from it, and for CompleteMethod, which
    // hides it.
    obj1 = pressed->ref();
    scaleCard(find("VideoAd_POPUP"), 1.2f, 0.4, "OutBounce");
    playSound(find("popup_sound"));
}

void Main_Dressup::ShowRewardedVideo() {
    SceneObject* entry = locked::entryOf(live(obj1));
    if (!entry) return;
    ObjectRef self = object().ref();
    // The video can end after this scene is gone, so the ref is tested before `this` is used.
    locked::watchVideoFor(engine(), *entry, [this, self] {
        if (live(self)) CompleteMethod();
    });
}

void Main_Dressup::No_Btn() {
    scaleCard(find("VideoAd_POPUP"), 0, 0, nullptr);
    playSound(find("popup_close"));
}

// The entry has opened itself (its key and its control, whatever its category); the card goes.
void Main_Dressup::CompleteMethod() {
    show(obj1, false);
    scaleCard(find("VideoAd_POPUP"), 0, 0, nullptr);
    playSound(find("popup_close"));
}

// One contest at a time: a second press while it runs does nothing.
void Main_Dressup::Preview_btn() {
    if (contestStarted_) return;
    // Hair is required, together with a dress or s_helper. Hair alone raises the card and leaves
    // contestStarted_ false, so she can be finished and the button pressed again.
    if (!(h_helper && (d_helper || s_helper))) {
        scaleCard(find("Submit_popup"), 1.5f, 0.5, "OutBounce");
        playSound(find("popup_sound"));
        return;
    }
    contestStarted_ = true;
    // The press may come in the makeup close-up, so she is brought back to her resting size and
    // place before the intro.
    zoom(dressup::kRestScale, dressup::kRest);
    startRoutine(versusIntro());
}

void Main_Dressup::SClose_btn() { scaleCard(find("Submit_popup"), 0, 0, nullptr); }

}  // namespace velmora
