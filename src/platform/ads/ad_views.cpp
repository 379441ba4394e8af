#include "platform/ads/ad_views.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/fonts.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {

// Above every scene canvas; the card above the banner.
constexpr int kBannerCanvasOrder = 900;
constexpr int kCardCanvasOrder = 1000;

const Color kPlum = Color::fromHex("#4A148C");

SceneObject* persistentCanvas(Engine& engine, const std::string& name, int order) {
    SceneObject* canvas = engine.create(name, engine.persistentRoot());
    canvas->ui = true;
    canvas->size = {Camera::kWidth, Camera::kHeight};
    canvas->add<Canvas>()->order = order;
    return canvas;
}

SceneObject* image(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, Color colour) {
    SceneObject* o = parent.addChild(name);
    o->localPosition = {at.x, at.y, 0};
    o->size = size;
    o->add<UIImage>()->color = colour;
    return o;
}

SceneObject* text(SceneObject& parent, const std::string& name, const std::string& words, Vec2 at, Vec2 size,
                  int fontSize, Color colour, bool title = false) {
    SceneObject* o = parent.addChild(name);
    o->localPosition = {at.x, at.y, 0};
    o->size = size;
    auto* t = o->add<UIText>();
    t->text = words;
    t->fontSize = fontSize;
    t->color = colour;
    t->title = title;
    return o;
}

}  // namespace

ObjectRef buildAdCard(Engine& engine, std::function<void()> onClose) {
    SceneObject* canvas = persistentCanvas(engine, "AdCard", kCardCanvasOrder);
    // The backdrop takes every press that misses the card, so nothing underneath hears it.
    image(*canvas, "AdBackdrop", {0, 0}, {Camera::kWidth, Camera::kHeight}, Color(0, 0, 0, 0.6f));
    SceneObject* card = image(*canvas, "AdPanel", {0, 0}, {1100, 660}, Color::fromHex("#FCE4EC"));
    text(*card, "Title", "Advertisement", {0, 200}, {1000, 150}, 96, kPlum, true);
    text(*card, "Message", "The game is paused while the ad plays.", {0, 40}, {1000, 80}, 44, kPlum);
    SceneObject* close = image(*card, "AdClose_btn", {0, -200}, {380, 120}, Color::fromHex("#EC407A"));
    close->add<Button>()->onClick.push_back(std::move(onClose));
    text(*close, "Text", "Close", {0, 0}, {380, 120}, 56, Color::white());
    return canvas->ref();
}

ObjectRef buildBannerStrip(Engine& engine, const AdFrame& frame) {
    SceneObject* canvas = persistentCanvas(engine, "AdBanner", kBannerCanvasOrder);
    // Ad frames are measured from the top left, y down; UI positions from the centre, y up.
    const Vec2 centre{frame.x + frame.width / 2 - Camera::kWidth / 2, Camera::kHeight / 2 - (frame.y + frame.height / 2)};
    SceneObject* strip = image(*canvas, "AdStrip", centre, {frame.width, frame.height}, Color::white());
    // Half the strip's height, but never under the smallest text the game draws.
    text(*strip, "Text", "Advertisement", {0, 0}, {frame.width, frame.height},
         static_cast<int>(std::max(kSmallestTextPx, frame.height * 0.5f)), kPlum);
    return canvas->ref();
}

}  // namespace velmora
