#include "activities/jewelry/jewelry_manageclick_script.h"

#include <string>

#include "activities/jewelry/beads_drag.h"
#include "activities/jewelry/gluedrag.h"
#include "activities/jewelry/jewelry_selection.h"
#include "activities/jewelry/jewelryshow_script.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/kit/celebration.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"
#include "shell/kit/sole_instance.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;
using jewelry::kBeadRows;

namespace {

constexpr const char* kBeadTools[] = {"Beads1", "Beads2"};
constexpr double kFinishCardSeconds = 2.6;  // how long the finished piece's card stays up

// The slot on child 0 of every child of the holder.
template <class F>
void eachSlot(SceneObject* holder, F f) {
    if (!holder) return;
    for (auto& entry : holder->children())
        if (SceneObject* button = entry->child(0))
            if (auto* slot = button->get<Jewelry_selection>()) f(*slot);
}

// A bead copied from its template, under `container`, named as the template with "(Clone)".
SceneObject* copyOf(SceneObject& bead, SceneObject& container) {
    SceneObject* copy = bead.engine().create(bead.name + "(Clone)", &container);
    copy->localPosition = bead.localPosition;
    copy->localScale = bead.localScale;
    if (auto* from = bead.get<SpriteRenderer>()) {
        auto* to = copy->add<SpriteRenderer>();
        to->sprite = from->sprite;
        to->color = from->color;
        to->sortingLayer = from->sortingLayer;
        to->order = from->order;
        to->size = from->size;
    }
    return copy;
}

const jewelry::Landing* landingOf(const jewelry::Spot& spot, const std::string& copyName) {
    if (!spot.byShape) return &spot.round;
    if (copyName == "Beads1(Clone)") return &spot.round;
    if (copyName == "Beads2(Clone)") return &spot.faceted;
    return nullptr;  // another bead keeps its template's place and scale
}

// The rows that fill the chosen piece, for `tool` (any tool when null).
template <class F>
void eachRowOfChosen(const char* tool, F f) {
    const Jewelry_selection* slot = Jewelryshow_script::chosen();
    if (!slot) return;
    for (const jewelry::BeadRow& row : kBeadRows)
        if ((!tool || std::string_view(row.tool) == tool) && jewelry::serves(row, slot->id, slot->jewelry_Namwget))
            f(row);
}

}  // namespace

JewelryManageclick_script* JewelryManageclick_script::instance(Engine& engine) {
    return soleInstance<JewelryManageclick_script>(engine, "jewelry table controllers");
}

void JewelryManageclick_script::start() {
    applyMusicRule(*this, MusicRule::Activity);
    const RecordText& girl = GameManager::Instance().Charcter_Name;
    if (girl && !girl->empty())
        if (SceneObject* bust = find("Character"))
            if (engine().resources().hasShippedOrEmoji("Velmora/Medical_character/BODY/" + *girl))
                setSprite(bust, engine().resources().sprite("Velmora/Medical_character/BODY/" + *girl));
    prepareReaction(engine(), Mood::Happy);  // she cheers mid-stroke: the glue full, the last bead set
    dressKinds();
    show(panel1);
    show(panel2, false);
    if (SceneObject* row = live(Kinds)) guide::lightNext(row->child(0));
}

// Each kind button shows its kind's picture, kind 1 first; the kinds with no work area are
// greyed under a small lock and say so when pressed.
void JewelryManageclick_script::dressKinds() {
    SceneObject* row = live(Kinds);
    if (!row) return;
    for (std::size_t i = 0; i < row->childCount(); ++i) {
        SceneObject* button = row->child(i);
        if (i < Jewelrytype.size()) setSprite(button, Jewelrytype[i]);
        if (static_cast<int>(i) < Jewelry_selection::kWorkedKinds) continue;
        greyButton(button);
        guide::lockPlace(*button, *button, "Coming soon: try another kind");
        if (SceneObject* lock = button->findPath("Lock")) lock->size = {60, 60};
    }
}

void JewelryManageclick_script::Change2(SceneObject* button) {
    playSound(find("Item_sound"));
    auto* image = button ? button->get<UIImage>() : nullptr;
    if (!image) return;
    // A later equal picture wins; a picture of no kind leaves the kind as it was.
    for (std::size_t i = 0; i < Jewelrytype.size(); ++i)
        if (Jewelrytype.name(i) == spriteName(image->sprite)) Jewelry_selection::JewelryType() = static_cast<int>(i) + 1;
    eachSlot(live(Jewelry), [](Jewelry_selection& slot) { slot.Jewllery_change(); });
    show(panel1, false);
    show(panel2);
    offerSlots();
}

// Only a slot that opens a work area is offered; the first of them is lit.
void JewelryManageclick_script::offerSlots() {
    SceneObject* first = nullptr;
    eachSlot(live(Jewelry), [&](Jewelry_selection& slot) {
        offerButton(&slot.object(), slot.opens());
        if (slot.opens() && !first) first = &slot.object();
    });
    guide::lightNext(first);
}

void JewelryManageclick_script::useTemplateOf(int kind) {
    const auto index = static_cast<std::size_t>(kind - 1);
    if (index < BeadsTemplates.size()) {
        Beads_accssTemplate = BeadsTemplates[index];
        return;
    }
    engine().log().warn("jewelry: no bead template for kind " + std::to_string(kind));
}

void JewelryManageclick_script::pieceChosen(Jewelry_selection&) {
    show(panel2, false);
    startRoutine(GlueDrag());
}

// The glue comes to the table with a drop at its tip, and its spot spreads out on the piece.
Routine JewelryManageclick_script::GlueDrag() {
    SceneObject* tool = find(glue::kTool);
    if (!tool) co_return;
    if (SceneObject* rest = find("Glue_ref")) glideTo(tool, rest, 0.5, "OutBack");
    show(tool->child(0));
    co_await wait(0.7);
    SceneObject* spot = find(glue::kSpot);
    scaleTo(spot, {1, 1}, 1);
    co_await wait(1);
    if ((tool = find(glue::kTool)) && (spot = find(glue::kSpot)) && !NG_bool1) {
        guide::lightNext(tool);
        guide::traceRub(*tool, *spot);
    }
}

// The glue is done once its spot is full; it leaves and the bead tools come in.
void JewelryManageclick_script::update() {
    if (NG_bool1 && !MainG_helper) {
        MainG_helper = true;
        SceneObject* tool = find(glue::kTool);
        if (tool) {
            Gluedrag::removeFrom(*tool);
            guide::endTrace(*tool);
            show(tool->child(0), false);
            moveLocal(tool, {-9.28f, 0.76f, tool->localPosition.z}, 0.5);
        }
        if (SceneObject* spark = find("Glue_sparkle"); spark && find(glue::kSpot)) {
            spark->setPosition(find(glue::kSpot)->position());
            playEffect(spark);
        }
        playSound(find("Glue_sound"));
        react(find("Character"), Mood::Happy);
        startRoutine(beadPanelIn());
    }
    if (!done_ && MainG_helper && allBeadsSet()) finish();
}

Routine JewelryManageclick_script::beadPanelIn() {
    co_await wait(0.6);
    SceneObject* panel = find("BeadsPanel");
    if (!panel) co_return;
    // A tool that fills nothing on this piece stays off the table, and its dish with it.
    for (const char* name : kBeadTools) {
        bool used = false;
        eachRowOfChosen(name, [&](const jewelry::BeadRow&) { used = true; });
        if (SceneObject* tool = find(name)) show(tool->parent(), used);
    }
    moveLocal(panel, {0, 0, panel->localPosition.z}, 0.5);
    co_await wait(0.5);
    guideBeads();
}

// The next empty spot is shown from the tool that fills it; a tool with none left is done.
void JewelryManageclick_script::guideBeads() {
    for (const char* name : kBeadTools) {
        SceneObject* tool = findQuiet(name);
        if (!tool || !tool->activeInHierarchy()) continue;
        const jewelry::BeadRow* next = nullptr;
        eachRowOfChosen(name, [&](const jewelry::BeadRow& row) {
            if (!next && !guard(jewelry::spotNamed(row.op)->guard)) next = &row;
        });
        SceneObject* slot = next ? find(next->slot) : nullptr;
        if (!slot) {
            guide::endTrace(*tool);
            // Its last stroke let go for good: it goes back to its dish, done.
            if (auto* drag = tool->get<BeadsDrag>()) moveWorld(tool, drag->pos, 0.3);
            BeadsDrag::removeFrom(*tool);
            guide::markDone(tool);
            continue;
        }
        if (!guide::isLit(*tool)) guide::lightNext(tool);
        guide::traceDrag(*tool, *slot);
        return;  // one tool lit at a time
    }
}

bool JewelryManageclick_script::allBeadsSet() const {
    bool any = false, all = true;
    eachRowOfChosen(nullptr, [&](const jewelry::BeadRow& row) {
        any = true;
        all = all && helpers_[static_cast<std::size_t>(jewelry::spotNamed(row.op)->guard)];
    });
    return any && all;
}

SceneObject* JewelryManageclick_script::templateFor(jewelry::From from) {
    switch (from) {
        case jewelry::From::Round: return live(Beads1_accessTemplate);
        case jewelry::From::Faceted: return live(Beads2_accessTemplate);
        case jewelry::From::Current: break;
    }
    return live(Beads_accssTemplate);
}

void JewelryManageclick_script::spot(std::string_view op) {
    const jewelry::Spot* s = jewelry::spotNamed(op);
    if (!s || guard(s->guard)) return;
    SceneObject* bead = templateFor(s->from);
    SceneObject* container = find("Beads_container");
    if (!bead || !container) return;
    SceneObject* copy = copyOf(*bead, *container);
    if (const jewelry::Landing* at = landingOf(*s, copy->name)) {
        copy->localPosition = {at->x, at->y, copy->localPosition.z};
        scaleTo(copy, {at->scale, at->scale}, 1);
    }
    guard(s->guard) = true;
    if (SceneObject* spark = find("Bead_sparkle")) {
        spark->setPosition(copy->position());
        playEffect(spark);
    }
    playSound(find("Bead_sound"));
    guideBeads();
}

// The piece is finished: a sparkle and a card over it, and the girl delighted; home is what is
// left to press.
void JewelryManageclick_script::finish() {
    done_ = true;
    playEffect(find("Sparkles"));
    playSound(find("Done_sound"));
    react(find("Character"), Mood::Happy);
    celebrateMoment(find("Finish_card"), kFinishCardSeconds);
    guide::lightNext(find("Home_btn"));
}

}  // namespace velmora
