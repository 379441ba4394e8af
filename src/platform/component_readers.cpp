// Scene-file readers of the engine's own components: the key in an object's "components".
#include <nlohmann/json.hpp>

#include "platform/components.h"
#include "platform/component_readers.h"
#include "platform/registry.h"

namespace velmora {

namespace {

// Reads one optional field. When the key is absent, out keeps its value, so callers pass something
// that already holds the default. An error gets the key in front: "bad value" for the key "order"
// becomes "order: bad value".
template <class T>
std::string opt(const nlohmann::json& j, const char* key, T& out, LoadContext& ctx) {
    if (!j.contains(key)) return {};
    auto err = readValue(j[key], out, ctx);
    return err.empty() ? err : std::string(key) + ": " + err;
}

// Returns from the enclosing reader with the first non-empty error and evaluates expr once. It
// ends in a bare if, so an else written right after it would pair with that if.
#define VELMORA_TRY(expr)                    \
    if (auto e_ = (expr); !e_.empty()) return e_

// An error from checkKeys returns before add, so the object gets no component. A later error
// leaves the component on the object with the fields read so far. The component readers below keep
// the same order.
std::string readSprite(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"sprite", "color", "layer", "order", "flipX", "flipY", "size", "alpha"}));
    auto* c = o.add<SpriteRenderer>();
    VELMORA_TRY(opt(j, "sprite", c->sprite, ctx));
    VELMORA_TRY(opt(j, "color", c->color, ctx));
    VELMORA_TRY(opt(j, "layer", c->sortingLayer, ctx));
    VELMORA_TRY(opt(j, "order", c->order, ctx));
    VELMORA_TRY(opt(j, "flipX", c->flipX, ctx));
    VELMORA_TRY(opt(j, "flipY", c->flipY, ctx));
    VELMORA_TRY(opt(j, "size", c->size, ctx));
    // Starts from the colour just read, so "alpha" overrides the colour's own: a colour with alpha
    // 0.5 and "alpha": 0.2 passes 0.2 to setAlpha, and without the key it passes 0.5.
    float a = c->color.a();
    VELMORA_TRY(opt(j, "alpha", a, ctx));
    c->setAlpha(a);
    return {};
}

std::string readCanvas(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"order", "behindWorld"}));
    auto* c = o.add<Canvas>();
    // Replaces any size set earlier. A collider read afterwards on the same object takes this size
    // as its default, unless the object has a sprite.
    o.ui = true;
    o.size = {1920, 1080};
    VELMORA_TRY(opt(j, "order", c->order, ctx));
    VELMORA_TRY(opt(j, "behindWorld", c->behindWorld, ctx));
    return {};
}

std::string readImage(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"sprite", "color", "alpha", "fill", "fillMethod", "raycast", "nativeSize"}));
    auto* c = o.add<UIImage>();
    VELMORA_TRY(opt(j, "sprite", c->sprite, ctx));
    VELMORA_TRY(opt(j, "color", c->color, ctx));
    VELMORA_TRY(opt(j, "raycast", c->raycastTarget, ctx));
    float a = c->color.a(), fill = 1;
    VELMORA_TRY(opt(j, "alpha", a, ctx));
    VELMORA_TRY(opt(j, "fill", fill, ctx));
    c->setAlpha(a);
    c->setFillAmount(fill);
    // A missing key counts as "none", so fillMethod is written on every successful read rather
    // than left at the component's own default.
    std::string method = "none";
    VELMORA_TRY(opt(j, "fillMethod", method, ctx));
    if (method == "none") c->fillMethod = UIImage::Fill::None;
    else if (method == "horizontal") c->fillMethod = UIImage::Fill::Horizontal;
    else if (method == "vertical") c->fillMethod = UIImage::Fill::Vertical;
    else if (method == "radial") c->fillMethod = UIImage::Fill::Radial;
    else return "fillMethod: expected none, horizontal, vertical or radial";
    bool native = false;
    VELMORA_TRY(opt(j, "nativeSize", native, ctx));
    if (native) c->setNativeSize();
    return {};
}

// Here "size" is the font size; the object's own size is left alone.
std::string readText(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"text", "size", "title", "color", "align", "raycast"}));
    auto* c = o.add<UIText>();
    VELMORA_TRY(opt(j, "text", c->text, ctx));
    VELMORA_TRY(opt(j, "size", c->fontSize, ctx));
    VELMORA_TRY(opt(j, "title", c->title, ctx));
    VELMORA_TRY(opt(j, "color", c->color, ctx));
    VELMORA_TRY(opt(j, "align", c->align, ctx));
    VELMORA_TRY(opt(j, "raycast", c->raycastTarget, ctx));
    return {};
}

// Takes one binding object or an array of them; a missing key or an empty array binds nothing.
// Reading stops at the first error, and bindings already made stay.
std::string readBindings(const nlohmann::json& j, const char* key, SceneObject& o, LoadContext& ctx,
                         const std::function<void(std::function<void()>, std::string)>& bind) {
    if (!j.contains(key)) return {};
    const auto& list = j[key];
    if (list.is_object()) return readBinding(list, o, ctx, bind);
    if (!list.is_array()) return std::string(key) + ": expected a binding or a list of them";
    for (auto& b : list) VELMORA_TRY(readBinding(b, o, ctx, bind));
    return {};
}

std::string readButton(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"onClick", "interactable"}));
    auto* c = o.add<Button>();
    VELMORA_TRY(opt(j, "interactable", c->interactable, ctx));
    // The component pointer is captured by value, so a copy of this function does not depend on
    // the reader's stack frame. Call and name are added together, which keeps the two lists in
    // step.
    return readBindings(j, "onClick", o, ctx, [c](std::function<void()> call, std::string name) {
        c->onClick.push_back(std::move(call));
        c->handlers.push_back(std::move(name));
    });
}

std::string readToggle(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"isOn", "interactable", "onValueChanged"}));
    auto* c = o.add<Toggle>();
    VELMORA_TRY(opt(j, "isOn", c->isOn, ctx));
    VELMORA_TRY(opt(j, "interactable", c->interactable, ctx));
    return readBindings(j, "onValueChanged", o, ctx, [c](std::function<void()> call, std::string name) {
        // A scene-file binding takes no argument, so the wrapper drops the new value; a handler
        // that needs it must read the toggle.
        c->onValueChanged.push_back([call](bool) { call(); });
        c->handlers.push_back(std::move(name));
    });
}

std::string readInput(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"text", "limit", "numbers", "onEndEdit"}));
    auto* c = o.add<InputField>();
    VELMORA_TRY(opt(j, "text", c->text, ctx));
    VELMORA_TRY(opt(j, "limit", c->characterLimit, ctx));
    VELMORA_TRY(opt(j, "numbers", c->numbersOnly, ctx));
    // The entered text is dropped in the same way, and the binding's name is not kept here.
    return readBindings(j, "onEndEdit", o, ctx, [c](std::function<void()> call, std::string) {
        c->onEndEdit.push_back([call](const std::string&) { call(); });
    });
}

std::string readScroll(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"horizontal", "vertical"}));
    auto* c = o.add<ScrollView>();
    VELMORA_TRY(opt(j, "horizontal", c->horizontal, ctx));
    VELMORA_TRY(opt(j, "vertical", c->vertical, ctx));
    return {};
}

std::string readCollider(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"size", "offset"}));
    auto* c = o.add<BoxCollider>();
    // Without a size the collider covers the drawn sprite (or the UI rect).
    if (auto* s = o.get<SpriteRenderer>()) {
        // The sprite component must already be on the object to be found here; it wins over the UI
        // rect. The size is taken once, at load, and an explicit "size" read below replaces it.
        Vec2 d = s->drawnSize();
        c->size = d;
    } else if (o.ui) {
        c->size = o.size;
    }
    VELMORA_TRY(opt(j, "size", c->size, ctx));
    VELMORA_TRY(opt(j, "offset", c->offset, ctx));
    return {};
}

std::string readGrayscale(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    VELMORA_TRY(checkKeys(j, {"enabled"}));
    auto* c = o.add<Grayscale>();
    VELMORA_TRY(opt(j, "enabled", c->enabled, ctx));
    return {};
}

#undef VELMORA_TRY

}  // namespace

// Engine's constructor calls this for its own registry, before any scene is loaded.
void registerBuiltInComponents(Registry& r) {
    r.addComponent("sprite", readSprite);
    r.addComponent("canvas", readCanvas);
    r.addComponent("image", readImage);
    r.addComponent("text", readText);
    r.addComponent("button", readButton);
    r.addComponent("toggle", readToggle);
    r.addComponent("input", readInput);
    r.addComponent("scroll", readScroll);
    r.addComponent("collider", readCollider);
    r.addComponent("grayscale", readGrayscale);
}

}  // namespace velmora
