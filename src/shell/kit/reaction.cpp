#include "shell/kit/reaction.h"

#include <algorithm>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "shell/kit/drawn_bounds.h"
#include "shell/kit/scene_ops.h"
#include "shell/palette.h"

namespace velmora {

namespace {

constexpr Vec2 kBubbleSize{330, 180}, kFaceSize{112, 112};  // canvas pixels
constexpr double kPopSeconds = 0.25, kShowSeconds = 1.4, kGoSeconds = 0.2;
constexpr int kCanvasOrder = 5;  // over the scene's own UI, under the coin flight

struct Look {
    const char* face;  // sprite path, drawn by the emoji set
    const char* word;
};

Look lookOf(Mood mood) {
    switch (mood) {
        case Mood::Happy: return {"Reaction/Happy", "Yay!"};
        case Mood::Wince: return {"Reaction/Wince", "Ouch!"};
        case Mood::Yum: return {"Reaction/Yum", "Yum!"};
        case Mood::Worried: return {"Reaction/Worried", "Oh no!"};
    }
    return {"Reaction/Happy", "Yay!"};
}

// The one bubble a scene shows at a time.
struct Showing {
    ObjectRef bubble;
};

SceneObject* addImage(Engine& engine, SceneObject* parent, const char* name, const char* sprite, Vec2 at, Vec2 size) {
    SceneObject* o = parent->addChild(name);
    o->localPosition = {at.x, at.y, 0};
    o->size = size;
    auto* image = o->add<UIImage>();
    image->sprite = engine.resources().sprite(sprite, static_cast<int>(size.x), static_cast<int>(size.y));
    image->raycastTarget = false;
    return o;
}

}  // namespace

void prepareReaction(Engine& engine, Mood mood) {
    engine.resources().preload("UI/Speech_bubble", static_cast<int>(kBubbleSize.x), static_cast<int>(kBubbleSize.y));
    engine.resources().preload(lookOf(mood).face, static_cast<int>(kFaceSize.x), static_cast<int>(kFaceSize.y));
}

void react(SceneObject* character, Mood mood) {
    if (!character || character->destroyed() || !character->activeInHierarchy()) return;
    Engine& engine = character->engine();
    Showing& showing = engine.single<Showing>();
    if (SceneObject* old = ops::live(showing.bubble)) old->destroy();

    const Look look = lookOf(mood);
    SceneObject* canvas = engine.create("Reaction_bubble");
    canvas->ui = true;
    canvas->size = {1920, 1080};
    canvas->add<Canvas>()->order = kCanvasOrder;
    SceneObject* bubble = canvas->addChild("Bubble");
    bubble->size = kBubbleSize;
    addImage(engine, bubble, "Back", "UI/Speech_bubble", {0, 0}, kBubbleSize);
    addImage(engine, bubble, "Face", look.face, {-82, 14}, kFaceSize);
    SceneObject* word = bubble->addChild("Word");
    word->localPosition = {68, 14, 0};
    word->size = {180, 100};
    auto* text = word->add<UIText>();
    text->text = look.word;
    text->fontSize = 56;
    text->title = true;
    text->color = palette::kRose;
    canvas->add<ReactionBubble>()->character = character->ref();
    showing.bubble = canvas->ref();
}

void ReactionBubble::start() {
    update();
    startRoutine(showThenGo());
}

// Beside her face, on her left as the player looks (the other side when that has no room), its tail
// towards her; kept on screen, clear of the bars along the top and of the banner along the bottom.
void ReactionBubble::update() {
    SceneObject* girl = ops::live(character);
    SceneObject* bubble = object().child(0);
    if (!bubble) return;
    // She may leave the view (the kitchen's two counters): her words go with her.
    bubble->setActive(girl && girl->activeInHierarchy());
    if (!girl) return;
    Camera& camera = engine().camera();
    Vec2 left, right;  // beside her face on either side, in canvas pixels
    if (auto bounds = drawnBounds(*girl)) {
        const float h = bounds->max.y - bounds->min.y, w = bounds->max.x - bounds->min.x;
        const float faceY = bounds->max.y - 0.4f * h;
        left = Camera::screenToUi(camera.worldToScreen({bounds->min.x + 0.2f * w, faceY}));
        right = Camera::screenToUi(camera.worldToScreen({bounds->max.x - 0.2f * w, faceY}));
    } else {
        const Vec2 at = Camera::screenToUi(engine().pointer().screenPositionOf(*girl));
        left = at + Vec2{-girl->size.x * 0.3f, girl->size.y * 0.1f};
        right = at + Vec2{girl->size.x * 0.3f, girl->size.y * 0.1f};
    }
    const float halfW = kBubbleSize.x / 2, halfH = kBubbleSize.y / 2;
    const bool onHerLeft = left.x - 2 * halfW >= -Camera::kWidth / 2;
    const float x = onHerLeft ? left.x - halfW : right.x + halfW;
    constexpr float kTopBars = 130;     // the home button and the coin bars
    constexpr float kBannerStrip = 60;  // the ad banner along the bottom, with a margin
    bubble->localPosition = {std::clamp(x, -Camera::kWidth / 2 + halfW, Camera::kWidth / 2 - halfW),
                             std::clamp(left.y, -Camera::kHeight / 2 + kBannerStrip + halfH, Camera::kHeight / 2 - kTopBars - halfH),
                             0};
    // The art's tail points down to the right: mirrored when she stands on the bubble's left.
    if (SceneObject* back = bubble->child(0)) back->localScale.x = onHerLeft ? 1.f : -1.f;
}

Routine ReactionBubble::showThenGo() {
    SceneObject* bubble = object().child(0);
    if (!bubble) co_return;
    bubble->localScale = {0.3f, 0.3f, 1};
    tweenTo(bubble, TweenKind::Scale, {1, 1, 1}, kPopSeconds, "OutBack");
    co_await wait(kPopSeconds + kShowSeconds);
    tweenTo(bubble, TweenKind::Scale, {0.01f, 0.01f, 1}, kGoSeconds, "InQuad");
    co_await wait(kGoSeconds);
    object().destroy();
}

}  // namespace velmora
