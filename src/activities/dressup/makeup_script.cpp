/*
 * Runs the makeup scene from the closing of the offer card to the finish button. A category button
 * opens its panel, and Back closes it, raises the count of closed panels and offers the next
 * category; update() watches that count to raise a container and then end the scene. The painting
 * steps run beside this: the rub row gives their thresholds, and a reached step freezes its paint
 * layer and puts its tool down. Currentpanel_save ties the two button handlers to the coin popup,
 * which hides and restores the same panel.
 */
#include "activities/dressup/makeup_script.h"

#include <string>

#include "activities/dressup/draggable.h"
#include "character/girl_art.h"
#include "painting/earse_controller.h"
#include "painting/render_texture_painter.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

// The painting panels' buttons, and what each opening shows; the other panels hold items.
struct PaintPanel {
    const char* button;
    // A pointer to member, so one constant table serves whichever instance opens the panel.
    ObjectRef Makeup_script::*canvas;  // null: the layer is part of the face already shown
};
constexpr PaintPanel kPaintPanels[] = {
    {"Blushon_Panelbtn", nullptr},
    {"Eyeshade_Panelbtn", &Makeup_script::Eyeshade_canvas},
    {"Mascara_panelbtn", &Makeup_script::Mascara_canvas},
    {"Lipstick_panelbtn", &Makeup_script::lipstick_canvas},
};

// With no scene name recorded this is false, and the contest's extra jewellery entries are not
// shown by start().
bool contestMode() {
    const RecordText& scene = GameManager::Instance().Scene_name;
    return scene && *scene == "Vs";
}

}  // namespace

void Makeup_script::describe(Description<Makeup_script>& d) {
    using M = Makeup_script;
    d.field("PanelArray", &M::PanelArray)
        .field("ButtonArray", &M::ButtonArray)
        .field("Buttonpanel", &M::Buttonpanel)
        .field("Next_btn", &M::Next_btn)
        .field("Currentpanel_save", &M::Currentpanel_save)
        .field("count", &M::count)
        .field("count1", &M::count1)
        .field("helper", &M::helper)
        .field("helper1", &M::helper1)
        .field("popup", &M::popup)
        .field("text", &M::text)
        .field("coinbar", &M::coinbar)
        .field("Mainpanel", &M::Mainpanel)
        .field("EArings", &M::EArings)
        .field("jewwlry", &M::jewwlry)
        .field("special_offer", &M::special_offer)
        .field("Eyeshade_canvas", &M::Eyeshade_canvas)
        .field("Mascara_canvas", &M::Mascara_canvas)
        .field("lipstick_canvas", &M::lipstick_canvas)
        .field("Entries", &M::Entries)
        .field("Finish", &M::Finish)
        .handler("Panel_button", &M::Panel_button)
        .handler("Back_btn", &M::Back_btn)
        .handler("CloseOffer_btn", &M::CloseOffer_btn)
        .handler("close_btn", &M::close_btn)
        .handler("ShowRewardedVideo", &M::ShowRewardedVideo)
        .looksUp({"special_offer", "OFFER_REF", "MainGemBar", "MainCoinBar", "MContainer", "Hair", "Brush",
                  "Eyeshade_brush", "Mascara_icon", "Lipstick_icon", "Side_baricon", "outside_ref", "CloseEye", "B1",
                  "Panel", "Panel_ref", "Bar_obj", "Barobject_ref", "Character", "Panelsound", "popup_close",
                  "Win_sound", "complete_particles", "SparkleWhite"})
        .tweens({"b_ind", "e_ind", "m_ind", "l_ind"});
}

Makeup_script* Makeup_script::instance(Engine& engine) {
    auto found = engine.all<Makeup_script>();
    // Null when the scene has no makeup script, so callers must check.
    return found.empty() ? nullptr : found.front();
}

void Makeup_script::start() {
    // What the store holds bought or unlocked opens again, as in every item scene.
    locked::openUnlocked(engine(), Entries);
    dressGirl();
    if (contestMode()) {
        show(EArings);
        show(jewwlry);
    }
    if (SceneObject* offer = live(special_offer))
        if (SceneObject* at = find("OFFER_REF")) offer->setPosition(at->position());
}

void Makeup_script::dressGirl() {
    const RecordText& girl = GameManager::Instance().Charcter_Name;
    // Without a chosen girl the character keeps the look the scene gave her.
    if (!girl || girl->empty()) return;
    if (SceneObject* character = find("Character")) doll::dressAsGirl(*character, *girl, engine().resources());
}

void Makeup_script::CloseOffer_btn() {
    show(special_offer, false);
    moveWorld(find("B1"), {0, -2.75f, 0}, 0.8, "Linear");
    startRoutine(offerClosed());
}

// The waits are cut to the moves: B1's 0.8 s ends within the first second, and the panel's 0.8 s
// glide within the next 0.9 s. The first category is offered as the bar starts to glide, not after
// it lands.
Routine Makeup_script::offerClosed() {
    co_await wait(1);
    glideTo(find("Panel"), find("Panel_ref"), 0.8, "InOutBack");
    co_await wait(0.9);
    glideTo(find("Bar_obj"), find("Barobject_ref"), 0.8, "OutBounce");
    offerNextCategory();
}

SceneObject* Makeup_script::panelAt(int index) const {
    // The negative test must come first, since a negative index cast to size_t would turn into a
    // huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= PanelArray.size()) return nullptr;
    return live(PanelArray[static_cast<std::size_t>(index)]);
}

// The category tool a button belongs to: the tool itself or its parent, as ButtonArray lists it.
SceneObject* Makeup_script::toolOf(SceneObject* pressed) const {
    for (const ObjectRef& ref : ButtonArray)
        if (SceneObject* tool = live(ref); tool && pressed && (tool == pressed || tool == pressed->parent())) return tool;
    return nullptr;
}

// The tool is picked by how many times Back was pressed, not by which panels were opened: after
// two presses count is 2 and ButtonArray[2] is offered. Past the end of the list nothing is
// offered.
void Makeup_script::offerNextCategory() {
    if (count < 0 || static_cast<std::size_t>(count) >= ButtonArray.size()) return;
    SceneObject* tool = live(ButtonArray[static_cast<std::size_t>(count)]);
    offerButton(tool ? tool->child(0) : nullptr);
    guide::lightNext(tool);
}

void Makeup_script::Panel_button(SceneObject* pressed) {
    if (!pressed) return;
    for (const ObjectRef& ref : ButtonArray) showImage(live(ref), false);
    for (const ObjectRef& ref : PanelArray) show(live(ref), false);
    int index = -1;
    // Panels and buttons are paired by name: a panel called "Blushon_Panel" answers to the button
    // "Blushon_Panelbtn". Renaming either one in the scene breaks the pair.
    for (std::size_t i = 0; i < PanelArray.size(); ++i)
        if (SceneObject* panel = live(PanelArray[i]); panel && panel->name + "btn" == pressed->name) index = static_cast<int>(i);
    // Reached with the panels and tool images already hidden, so an unmatched button leaves no
    // panel open and Currentpanel_save unchanged.
    if (index < 0) return;
    for (const PaintPanel& p : kPaintPanels)
        if (pressed->name == p.button) {
            if (p.canvas) show(live(this->*p.canvas));
            // Counts openings, so a painting panel opened twice adds two; item panels add nothing.
            ++count1;
        }
    playSound(find("Panelsound"));
    show(panelAt(index));
    // Back_btn, close_btn and buyPressed all find the open panel through this index, so it must be
    // set on each opening.
    Currentpanel_save = index;
    show(Buttonpanel, false);
    show(Next_btn);
    if (SceneObject* tool = toolOf(pressed)) guide::lightInUse(tool);
}

void Makeup_script::Back_btn() {
    show(Buttonpanel);
    show(panelAt(Currentpanel_save), false);
    show(Next_btn, false);
    // Each press counts, also for a panel opened before; update() compares this number with 3 and
    // 6.
    ++count;
    // The panel's index is used on ButtonArray here, so both arrays must list the categories in
    // the same order. A negative index wraps to a huge value in the cast and fails the test.
    if (static_cast<std::size_t>(Currentpanel_save) < ButtonArray.size())
        guide::markDone(live(ButtonArray[static_cast<std::size_t>(Currentpanel_save)]));
    offerNextCategory();
}

void Makeup_script::close_btn() {
    playSound(find("popup_close"));
    SceneObject* card = live(popup);
    show(card, false);
    show(text, false);
    show(coinbar, false);
    if (card) {
        // The card's first two children turn to 0 degrees and have their images shown; the next
        // two turn to -88. A card with fewer children is handled as far as it goes.
        for (std::size_t i = 0; i < 4 && i < card->childCount(); ++i) {
            SceneObject* part = card->child(i);
            rotateLocal(part, i < 2 ? 0.f : -88.f, i < 2 ? 0.74 : 0.77);
            if (i < 2) showImage(part);
        }
    }
    // Undoes what buyPressed hid when the coins ran short, so the player returns to the same item
    // panel.
    show(panelAt(Currentpanel_save));
    show(Next_btn);
}

void Makeup_script::buyPressed(SceneObject& buyButton) {
    SceneObject* entry = locked::entryOf(&buyButton);
    if (!entry) return;
    // The callback reads Currentpanel_save when it runs, and captures this, so the script must
    // still exist then.
    locked::buy(engine(), *entry, find("MainCoinBar"), [this] {
        // Too few coins: the card says so over the panel, which comes back when it closes.
        show(panelAt(Currentpanel_save), false);
        show(Next_btn, false);
        show(popup);
        show(text);
        show(coinbar);
    });
}

// The video lock opens at once: the makeup asks for no advertisement.
void Makeup_script::ShowRewardedVideo(SceneObject* pressed) {
    if (SceneObject* entry = locked::entryOf(pressed)) locked::unlockByVideo(engine(), *entry);
}

void Makeup_script::update() {
    // The flags raised_ and helper let each threshold fire once; without them the move and the
    // finish routine would start again on every frame after the count was reached.
    if (count >= 3 && !raised_) {
        raised_ = true;
        moveLocal(find("MContainer"), {1, 280, 0}, 0.3);
    }
    if (count >= 6 && !helper) {
        helper = true;
        startRoutine(finish());
    }
    // Checked each frame because the lids are shown and hidden elsewhere, for one when the eye
    // shadow step ends.
    lidsOverShadow();
}

Routine Makeup_script::finish() {
    co_await wait(0.5);
    show(Mainpanel, false);
    playEffect(find("complete_particles"));
    playSound(find("Win_sound"));
    react(findQuiet("Character"), Mood::Happy);
    co_await wait(0.3);
    SceneObject* next = live(Finish);
    show(next);
    guide::lightNext(next);
}

// While her eyes are shut the eye paint lies over the lids, else under them.
void Makeup_script::lidsOverShadow() {
    SceneObject* canvas = live(Eyeshade_canvas);
    if (!canvas) return;
    SceneObject* lids = findQuiet("CloseEye");
    // Lids that are missing, or hidden through a parent, count as open eyes, which gives the paint
    // sorting order 3 instead of 10.
    const bool shut = lids && lids->activeInHierarchy();
    for (std::size_t i = 0; i < 2 && i < canvas->childCount(); ++i)
        if (auto* painter = canvas->child(i)->get<RenderTexturePainter>()) painter->setSortingOrder(shut ? 10 : 3);
}

// ---- Painting ----

const RubRow* Makeup_script::rubRow() const {
    const RecordText& makeup = GameManager::Instance().Makeup_scene;
    // Null outside the "Makeup" scene, where this script has no rub thresholds to give. The row is
    // a constant, so the pointer stays valid.
    return makeup && *makeup == "Makeup" ? &kMakeupRub : nullptr;
}

void Makeup_script::offerBrush(SceneObject& layer) {
    auto* rub = layer.get<EarseController>();
    SceneObject* brush = rub ? live(rub->offsetObj) : nullptr;
    // putDownBrush takes the Draggable off a finished tool, so choosing another colour afterwards
    // does not offer that brush again.
    if (!brush || !brush->get<Draggable>()) return;
    guide::lightNext(brush);
    if (SceneObject* area = layer.childCount() ? layer.child(0) : nullptr) guide::traceRub(*brush, *area);
}

void Makeup_script::putDownBrush(const char* brushName, const char* hint) {
    SceneObject* brush = find(brushName);
    if (!brush) return;
    guide::endTrace(*brush);
    if (auto* drag = brush->get<Draggable>()) {
        // The resting place is read from the Draggable, so the move must be started before the
        // component is removed. A brush without one stays where it is but still gets the rest of
        // the finish.
        moveWorld(brush, drag->pos, 0.5);
        Draggable::removeFrom(*brush);
    }
    rotateLocal(brush, 0, 0.8);
    guide::markDone(brush);
    playEffect(find("SparkleWhite"));
    stopHint(*this, hint);
    react(findQuiet("Character"), Mood::Happy);
    guide::lightNext(live(Next_btn));
}

void Makeup_script::rubStepReached(int step, EarseController& layer) {
    // Each step is painted on its own layer: a layer left half done by Done (the blush at 90%) must
    // not finish a later step with a lower threshold the moment the finger is next down.
    constexpr const char* kStepLayers[] = {"Blush_paint", "Eyeshade_paint", "Mascara_paint", "Lips_paint"};
    // Steps run from 1 to 4 and index the names from 0: step 3 is accepted only from the layer
    // "Mascara_paint". The range test must precede the lookup.
    if (step < 1 || step > 4 || layer.object().name != kStepLayers[step - 1]) return;
    // The finished layer shows its whole colour and takes no more strokes (the reset leaves its
    // painter erasing, and the finger may still be down).
    layer.OnClickReset();
    layer.enabled = false;
    switch (step) {
        case 1: putDownBrush("Brush", "b_ind"); break;
        case 2:
            putDownBrush("Eyeshade_brush", "e_ind");
            // With the lids hidden, lidsOverShadow moves the eye paint back to the lower sorting
            // order.
            show(find("CloseEye"), false);
            break;
        case 3: putDownBrush("Mascara_icon", "m_ind"); break;
        case 4:
            putDownBrush("Lipstick_icon", "l_ind");
            glideTo(find("Side_baricon"), find("outside_ref"), 0.8, "Linear");
            break;
        default: break;
    }
}

}  // namespace velmora
