#include "shell/kit/guidance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "platform/scene/screen_box.h"
#include "shell/kit/scene_ops.h"
#include "shell/kit/tool_glow.h"
#include "shell/palette.h"

namespace velmora {

namespace {

constexpr double kNoteSeconds = 2;
constexpr double kBounceSeconds = 0.8;  // one hop
constexpr float kBounceLift = 0.08f;    // of the tool's own size
// One pass of a traced drag: a rest at the start, the slide, a rest at the end.
constexpr double kTraceRest = 0.25, kTraceSlide = 1.0;
// A rub's scrub over its mark: three strokes to and fro.
constexpr double kScrubSeconds = 0.9;
constexpr float kScrubReach = 45;  // reference pixels each side of the mark
constexpr int kScrubStrokes = 3;
const Vec2 kFingertip{30, -55};  // from the hand picture's centre to its fingertip

// Where an object stands on the UI canvas, in reference pixels from the centre.
Vec2 uiPointOf(const SceneObject& o) {
    return o.ui ? o.position().xy() : Camera::screenToUi(o.engine().camera().worldToScreen(o.position().xy()));
}

SceneObject* uiChild(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject* o = parent.addChild(name);
    o->ui = true;
    o->localPosition = {at.x, at.y, 0};
    o->size = size;
    return o;
}

UIImage* image(SceneObject& o, const char* sprite, Color colour) {
    auto* i = o.add<UIImage>();
    i->sprite = o.engine().resources().sprite(sprite);
    i->color = colour;
    return i;
}

// A pill with one line of text that takes no presses.
SceneObject* pill(SceneObject& parent, const std::string& name, const std::string& words, Vec2 at, Vec2 size,
                  Color fill) {
    SceneObject* p = uiChild(parent, name, at, size);
    image(*p, "UI/pill", fill)->raycastTarget = false;
    auto* text = uiChild(*p, "Text", {0, 0}, size)->add<UIText>();
    text->text = words;
    text->fontSize = 40;
    text->color = palette::kPlum;
    return p;
}

// Where a note about `place` goes on the canvas: just above the card, or below it when there is no
// room above, so that the card and its lock stay in view beside what the note says; the whole
// note stays on screen.
Vec2 notePlace(SceneObject& place, Vec2 size) {
    constexpr float kGap = 12, kEdge = 12;
    ScreenBox card = screenBoxOf(place.engine(), place);
    if (SceneObject* lock = place.findPath("Lock")) card = card.joined(screenBoxOf(place.engine(), *lock));
    float y = card.max.y + kGap + size.y / 2;
    if (y + size.y / 2 > Camera::kHeight - kEdge) y = card.min.y - kGap - size.y / 2;
    const Vec2 at = Camera::screenToUi({(card.min.x + card.max.x) / 2, y});
    const Vec2 reach = (Vec2{Camera::kWidth, Camera::kHeight} - size) * 0.5f - Vec2{kEdge, kEdge};
    return {std::clamp(at.x, -reach.x, reach.x), std::clamp(at.y, -reach.y, reach.y)};
}

// A press on `pressable` wiggles `place` and shows `words` beside it for a while.
void noteOnPress(SceneObject& place, SceneObject& pressable, const std::string& words) {
    SceneObject* canvas = place.engine().find("Canvas", nullptr, false);
    if (!canvas) return;
    const Vec2 size{600, 84};
    SceneObject* note = pill(*canvas, place.name + " note", words, notePlace(place, size), size, Color::white());
    note->setActive(false);
    auto* b = pressable.add<PressNote>();
    b->card = place.ref();
    b->note = note->ref();
    note->add<NoteWithCard>()->card = place.ref();
}

// A card over the scene (an offer, a reward) takes the presses where the tool is: the tool's hint
// waits under it rather than pointing through it.
bool coveredByCard(SceneObject& tool) {
    Pointer& pointer = tool.engine().pointer();
    SceneObject* top = pointer.uiAt(pointer.screenPositionOf(tool));
    return top && top != &tool && !top->isDescendantOf(&tool);
}

bool isWorldTool(const SceneObject& tool) { return !tool.ui && tool.get<SpriteRenderer>(); }
bool isOwnButton(const SceneObject& tool) { return tool.ui && tool.get<Button>(); }

// The button a tool is pressed by: a world tool and a canvas button are their own.
SceneObject* buttonOf(SceneObject* tool) {
    if (!tool) return nullptr;
    return isWorldTool(*tool) || isOwnButton(*tool) ? tool : tool->child(0);
}

// Every tool in the scene but `keep` goes dark and still. A canvas tool that has been lit holds
// a bounce: its glow (its image) goes with it.
void darkenAllBut(Engine& engine, const SceneObject* keep) {
    for (NextBounce* bounce : engine.all<NextBounce>()) {
        SceneObject& tool = bounce->object();
        if (&tool == keep) continue;
        bounce->light(false);
        if (tool.ui && !isOwnButton(tool)) ops::showImage(&tool, false);
    }
    for (ToolGlow* glow : engine.all<ToolGlow>())
        if (glow->object().parent() != keep) glow->light(false);
}

}  // namespace

namespace guide {

void lockPlace(SceneObject& place, SceneObject& pressable, const std::string& why) {
    if (place.ui) {  // a card on the canvas: the lock in its top right corner
        const Vec2 corner{place.size.x * 0.38f, place.size.y * 0.38f};
        image(*uiChild(place, "Lock", corner, {96, 96}), "Lock", Color::white())->raycastTarget = false;
        noteOnPress(place, pressable, why);
        return;
    }
    SceneObject* lock = place.addChild("Lock");
    lock->localPosition = {1.25f, 0.85f, 0};
    auto* sprite = lock->add<SpriteRenderer>();
    sprite->sprite = place.engine().resources().sprite("Lock");
    sprite->size = {0.6f, 0.6f};
    if (auto* own = place.get<SpriteRenderer>()) {
        sprite->sortingLayer = own->sortingLayer;
        sprite->order = own->order + 3;  // over the card's art, which sits one or two above it
    }
    noteOnPress(place, pressable, why);
}

void comingSoon(SceneObject& place) {
    // A veil over the card takes its presses; the card's own button stays as the scene set it.
    SceneObject* canvas = place.engine().find("Canvas", nullptr, false);
    auto* art = place.get<SpriteRenderer>();
    if (!canvas || !art) return;
    const float perUnit = place.engine().camera().pixelsPerUnit();
    SceneObject* veil = uiChild(*canvas, place.name + " soon", uiPointOf(place), art->drawnSize() * perUnit);
    image(*veil, "UI/panel", Color(1, 1, 1, 0.45f));
    pill(*veil, "Badge", "Coming soon", {0, 0}, {320, 76}, palette::kGold);
    noteOnPress(place, *veil, "This one is still being made");
}

void markDone(SceneObject* tool) {
    if (!tool) return;
    if (auto* bounce = tool->get<NextBounce>()) bounce->light(false);
    if (isOwnButton(*tool)) return;
    ops::greyButton(buttonOf(tool));
    if (isWorldTool(*tool)) {
        if (ToolGlow* glow = ToolGlow::find(*tool)) glow->light(false);
        tickWorldTool(*tool);
        return;
    }
    ops::showImage(tool, false);
    tickCanvasTool(*tool);
}

void tickCanvasTool(SceneObject& tool) {
    if (tool.findPath("Done_tick")) return;
    const float side = std::min(tool.size.x, tool.size.y);
    SceneObject* tick = uiChild(tool, "Done_tick", Vec2{side, side} * 0.36f, Vec2{side, side} * 0.42f);
    image(*tick, "Check", Color::white())->raycastTarget = false;
}

void lightInUse(SceneObject* tool) {
    if (!tool) return;
    darkenAllBut(tool->engine(), tool);
    if (auto* bounce = tool->get<NextBounce>()) bounce->light(false);
    if (isWorldTool(*tool)) {
        if (ToolGlow* glow = ToolGlow::of(*tool)) glow->light(true);
        return;
    }
    if (isOwnButton(*tool)) return;  // its picture is the button itself: nothing to light
    SceneObject* row = tool->parent();
    if (row)
        for (const auto& other : row->children())
            if (auto* bounce = other->get<NextBounce>()) bounce->light(false);
    ops::lightOnly(row, tool);
}

void lightNext(SceneObject* tool) {
    if (!tool) return;
    lightInUse(tool);
    auto* bounce = tool->get<NextBounce>();
    (bounce ? bounce : tool->add<NextBounce>())->light(true);
}

void passOn(SceneObject* done, SceneObject* next) {
    ops::offerButton(buttonOf(next));
    markDone(done);
    lightNext(next);
}

bool isLit(SceneObject& tool) {
    if (auto* bounce = tool.get<NextBounce>(); bounce && bounce->lit()) return true;
    if (isWorldTool(tool)) {
        ToolGlow* glow = ToolGlow::find(tool);
        return glow && glow->lit();
    }
    if (isOwnButton(tool)) return false;
    auto* glow = tool.get<UIImage>();
    return glow && glow->enabled;
}

SceneObject* traceDrag(SceneObject& from, SceneObject& to) {
    for (DragTrace* trace : from.engine().all<DragTrace>())
        if (trace->from.lock().get() == &from) {
            trace->to = to.ref();
            trace->scrub = false;
            trace->object().setActive(true);
            trace->putUp();
            return &trace->object();
        }
    SceneObject* canvas = from.engine().find("Canvas", nullptr, false);
    if (!canvas) return nullptr;
    SceneObject* trace = uiChild(*canvas, from.name + " trace", uiPointOf(from), {150, 150});
    SceneObject* hand = uiChild(*trace, "Hand", {0, 0}, {150, 150});
    image(*hand, "hint_hand", Color::white())->raycastTarget = false;
    hand->setActive(false);  // its clock brings it in from the trace's first update
    auto* behaviour = trace->add<DragTrace>();
    behaviour->from = from.ref();
    behaviour->to = to.ref();
    behaviour->putUp();
    return trace;
}

SceneObject* traceRub(SceneObject& tool, SceneObject& mark) {
    SceneObject* trace = traceDrag(tool, mark);
    if (auto* behaviour = trace ? trace->get<DragTrace>() : nullptr) behaviour->scrub = true;
    return trace;
}

void leadToNextMark(SceneObject& tool, std::span<const MarkToClean> marks, bool scrub) {
    auto shows = [](const MarkToClean& m) {
        auto* sprite = m.mark->get<SpriteRenderer>();
        return sprite && sprite->color.a() > m.threshold + kUnitEpsilon;
    };
    const MarkToClean* next = nullptr;
    for (bool showing : {true, false})
        for (const MarkToClean& m : marks)
            if (!next && m.mark && !m.done && (!showing || shows(m))) next = &m;
    if (!next) return;
    for (DragTrace* trace : tool.engine().all<DragTrace>())
        if (trace->from.lock().get() == &tool && trace->object().activeSelf() && trace->to.lock().get() == next->mark)
            return;
    if (scrub) traceRub(tool, *next->mark);
    else traceDrag(tool, *next->mark);
}

void endTrace(SceneObject& from) {
    for (DragTrace* trace : from.engine().all<DragTrace>())
        if (trace->from.lock().get() == &from) trace->object().setActive(false);
}

}  // namespace guide

void HintClock::putUp(Engine& engine) { putUp_ = engine.time().now(); }

double HintClock::showingFor(Engine& engine) const {
    const Pointer& pointer = engine.pointer();
    if (pointer.isDown()) return -1;
    const double now = engine.time().now();
    // Input up to the moment it was put up is what called it up: it shows at once.
    if (pointer.lastInputAt() <= putUp_) return now - putUp_;
    return now - pointer.lastInputAt() - guide::kIdleSeconds;
}

// The hand slides from one end to the other while the hint clock shows it.
void DragTrace::update() {
    auto a = from.lock();
    auto b = to.lock();
    SceneObject* hand = object().child(0);
    if (!a || !b || !hand) {
        object().setActive(false);
        return;
    }
    const double since = showingFor();
    if (hand->activeSelf() != (since >= 0)) hand->setActive(since >= 0);
    if (since < 0) return;
    // A rest at the tool, the slide, (a scrub over the mark,) a rest at the end.
    const double scrubbing = scrub ? kScrubSeconds : 0;
    const double t = std::fmod(since, 2 * kTraceRest + kTraceSlide + scrubbing);
    const float share = static_cast<float>(std::clamp((t - kTraceRest) / kTraceSlide, 0.0, 1.0));
    const double intoScrub = t - kTraceRest - kTraceSlide;
    const float stroke = intoScrub > 0 && intoScrub < scrubbing
                             ? kScrubReach * static_cast<float>(std::sin(intoScrub / scrubbing * kScrubStrokes * 2 * std::numbers::pi))
                             : 0.f;
    const Vec2 start = uiPointOf(*a), end = uiPointOf(*b);
    const Vec2 at = start + (end - start) * share + Vec2{stroke, 0} + kFingertip;
    object().localPosition = {at.x, at.y, 0};
}

double DragTrace::showingFor() const {
    SceneObject* a = ops::live(from);
    return !a || coveredByCard(*a) ? -1 : clock_.showingFor(engine());
}

namespace {

bool isNext(SceneObject& tool) {
    auto* bounce = tool.get<NextBounce>();
    return bounce && bounce->lit();
}

// Asked of the trace's own clock, not of its hand's state: a trace updated later this frame then
// counts already, so a pointing hand never shows for one frame beside it.
bool aTracedHandShows(Engine& engine) {
    for (DragTrace* trace : engine.all<DragTrace>())
        if (trace->object().activeInHierarchy() && trace->object().child(0) && trace->showingFor() >= 0) return true;
    return false;
}

}  // namespace

void PointingHand::update() {
    SceneObject& hand = object();
    SceneObject* target = tool.expired() ? &hand : ops::live(tool);
    // A hand bobbed by a tween of its own name is called up by that tween; one without (a hand
    // that slides, or one the player taps) by being shown.
    const bool calledUp = engine().tweens().exists(hand.name) ? engine().tweens().isPlaying(hand.name) : hand.activeInHierarchy();
    const bool wanted = target && target->activeInHierarchy() && calledUp && (target == &hand || isNext(*target));
    // A hand the player taps is the step's own button: it stays in view while the step waits for it.
    const bool tapped = hand.get<Button>() != nullptr;
    if (wanted && !wanted_) awaitingRelease_ = !tapped;
    wanted_ = wanted;
    if (awaitingRelease_ && !engine().pointer().isDown()) {
        clock_.putUp(engine());
        awaitingRelease_ = false;
    }
    const bool timely = tapped || (!awaitingRelease_ && clock_.showingFor(engine()) >= 0);
    draw(wanted && timely && !coveredByCard(*target) && !aTracedHandShows(engine()));
}

void PointingHand::draw(bool on) {
    if (auto* picture = object().get<UIImage>()) picture->enabled = on;
    if (auto* sprite = object().get<SpriteRenderer>()) sprite->enabled = on;
}

void NextBounce::light(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) {
        rest_ = written_ = object().localScale;
        from_ = engine().time().now();
    } else {
        rest();
    }
}

// Back to the resting scale, unless the scene has set one of its own since.
void NextBounce::rest() {
    if (object().localScale == written_) object().localScale = rest_;
}

// A hop up and a settle, over and over: the scale swells by the lift and comes back.
void NextBounce::update() {
    if (!on_) return;
    if (object().localScale != written_) rest_ = object().localScale;  // the scene moved it
    double beat = 0;
    if (engine().pointer().pressed() != &object())
        beat = std::fmod(engine().time().now() - from_, kBounceSeconds) / kBounceSeconds;
    const float grow = 1 + kBounceLift * static_cast<float>(std::sin(beat * std::numbers::pi));
    written_ = {rest_.x * grow, rest_.y * grow, rest_.z};
    object().localScale = written_;
}

void ButtonFace::update() {
    auto b = button.lock();
    auto* control = b ? b->get<Button>() : nullptr;
    const bool off = control && !control->interactable;
    std::vector<SceneObject*> parts{&object()};
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (const auto& c : parts[i]->children()) parts.push_back(c.get());
    for (SceneObject* part : parts) {
        auto* grey = part->get<Grayscale>();
        if (!grey && off) grey = part->add<Grayscale>();
        if (grey) grey->enabled = off;
    }
}

void PressNote::tell() {
    for (PressNote* other : engine().all<PressNote>())  // one note at a time
        if (other != this) ops::show(other->note, false);
    startRoutine(wiggle());
    startRoutine(noteFor(++presses_));
}

Routine PressNote::wiggle() {
    for (float degrees : {7.f, -7.f, 4.f, 0.f}) {
        ops::rotateLocal(card.lock().get(), degrees, 0.07);
        co_await wait(0.07);
    }
}

void NoteWithCard::update() {
    SceneObject* owner = card.lock().get();
    if (!owner || !owner->activeInHierarchy()) object().setActive(false);
}

// The note stays up for a while after the latest press.
Routine PressNote::noteFor(int press) {
    ops::show(note);
    co_await wait(kNoteSeconds);
    if (press == presses_) ops::show(note, false);
}

}  // namespace velmora
