// Scene-file readers of the engine's own components: the key in an object's "components".
#include <nlohmann/json.hpp>

#include <map>
#include <optional>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/scene/component_readers.h"
#include "platform/scene/component_settings.h"
#include "platform/scene/components.h"
#include "platform/scene/registry.h"

namespace velmora {

namespace {

// A colour and an alpha key both touch the colour: the alpha applies after the colour, whatever
// order the file lists them in.
struct Tint {
    // Both stay empty until their key is read, so a setting the file leaves out keeps the
    // component's own default.
    std::optional<Color> color;
    std::optional<float> alpha;
    template <class C>
    void applyTo(C& component) const {
        // Assigning the colour replaces its alpha as well, so an alpha of 0.5 set before this line
        // would be lost.
        if (color) component.color = *color;
        if (alpha) component.setAlpha(*alpha);
    }
};

// The two readers hold `tint` and `ctx` by reference, so both must live until readKeys has run.
// Nothing reaches the component until the caller calls applyTo.
void addTint(KeyReaders& keys, Tint& tint, LoadContext& ctx) {
    // emplace() makes the value present before it is read, so a bad colour still counts as given
    // in applyTo; the fault itself goes back through readKeys.
    keys["color"] = [&](const nlohmann::json& v) { return readValue(v, tint.color.emplace(), ctx); };
    keys["alpha"] = [&](const nlohmann::json& v) { return readValue(v, tint.alpha.emplace(), ctx); };
}

// A binding or a list of them: each call is handed to `bind` with its "Class.handler" name.
KeyReader bindings(SceneObject& o, LoadContext& ctx, std::function<void(std::function<void()>, std::string)> bind) {
    // `bind` is moved into the reader, but the object and the context are held by reference: use
    // the reader while both are alive, as the callers here do inside readKeys.
    return [&o, &ctx, bind = std::move(bind)](const nlohmann::json& list) -> std::string {
        if (list.is_object()) return readBinding(list, o, ctx, bind);
        if (!list.is_array()) return "expected a binding or a list of them";
        // Stops at the first fault, with the bindings before it already handled. An empty list
        // binds nothing and is no fault.
        for (auto& b : list)
            if (auto err = readBinding(b, o, ctx, bind); !err.empty()) return err;
        return {};
    };
}

// The component is added first and the readers write straight into its fields, so after a fault
// the object keeps a partly filled component and the caller gets the fault.
std::string readSprite(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<SpriteRenderer>();
    Tint tint;
    KeyReaders keys{
        {"sprite", into(c->sprite, ctx)}, {"layer", into(c->sortingLayer, ctx)}, {"order", into(c->order, ctx)},
        {"flipX", into(c->flipX, ctx)},   {"flipY", into(c->flipY, ctx)},        {"size", size(c->size)},
    };
    addTint(keys, tint, ctx);
    auto err = readKeys(j, keys);
    // Must follow readKeys, which visits keys in the settings' order and only fills `tint`.
    tint.applyTo(*c);
    return err;
}

// Turns the object into a UI root: children made later with addChild copy its `ui` flag, so the
// flag has to be set before they are added.
std::string readCanvas(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<Canvas>();
    o.ui = true;
    // The rect is fixed in reference pixels; no key read here changes it.
    o.size = {1920, 1080};
    return readKeys(j, {{"order", into(c->order, ctx)}, {"behindWorld", into(c->behindWorld, ctx)}});
}

// A border: one number for every side, or [left, bottom, right, top]; pixels, each a size.
KeyReader edges(Edges& out) {
    return [&out](const nlohmann::json& v) -> std::string {
        // True when the value is a number within the size limit; the detailed fault is dropped in
        // favour of the one message below.
        auto side = [](const nlohmann::json& n, float& to) { return readNumber(n, to, limits::kSize).empty(); };
        const std::string want = "expected pixels of 0 or more, up to " + std::to_string(int(limits::kSize.hi));
        if (v.is_number()) {
            // Read into a local first, so a bad number leaves the border as it was.
            float all = 0;
            if (!side(v, all)) return want;
            out = {all, all, all, all};
            return {};
        }
        // Sides are written as they are read, left to right: if the third is bad, the first two
        // are already stored when the fault is returned.
        if (v.is_array() && v.size() == 4 && side(v[0], out.left) && side(v[1], out.bottom) && side(v[2], out.right) &&
            side(v[3], out.top))
            return {};
        return want + ", or [left, bottom, right, top] of them";
    };
}

// A sliced image cuts its sprite: there must be one, whole (no fill), with room for the corners.
std::string checkSliced(const UIImage& image, LoadContext& ctx) {
    const Edges& b = image.border;
    // Without a border the image is not sliced, so neither the sprite nor the fill method matters
    // here.
    if (!b.any()) return {};
    if (!image.sprite) return "a border needs a sprite";
    if (image.fillMethod != UIImage::Fill::None) return "a border and a fill method do not go together";
    Vec2 own = ctx.resources().ownSize(image.sprite->resourcePath);
    // When the resources give no positive size for the path, the border is measured against the
    // loaded picture's pixels instead.
    if (own.x <= 0 || own.y <= 0) own = {float(image.sprite->width()), float(image.sprite->height())};
    // Opposite borders may meet but not overlap: on a sprite 100 pixels wide, 60 and 40 pass,
    // while 60 and 41 are a fault.
    if (b.left + b.right > own.x || b.bottom + b.top > own.y)
        return "the border is larger than the sprite (" + std::to_string(int(own.x)) + "x" + std::to_string(int(own.y)) +
               ")";
    return {};
}

// Some settings depend on others, so they are gathered in locals and applied after all keys are
// read: the tint, then the fill, then the native size, then the slicing check.
std::string readImage(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<UIImage>();
    Tint tint;
    // The whole image is drawn unless the file says otherwise. It is held here because the
    // component's own value is private and set through setFillAmount.
    float fill = 1;
    bool native = false;
    KeyReaders keys{
        {"sprite", into(c->sprite, ctx)},
        {"raycast", into(c->raycastTarget, ctx)},
        {"fill", number(fill, limits::kNumber.within(0, 1))},
        {"nativeSize", into(native, ctx)},
        {"border", edges(c->border)},
        {"fillMethod",
         [c](const nlohmann::json& v) -> std::string {
             static const std::map<std::string, UIImage::Fill> methods{{"none", UIImage::Fill::None},
                                                                      {"horizontal", UIImage::Fill::Horizontal},
                                                                      {"vertical", UIImage::Fill::Vertical},
                                                                      {"radial", UIImage::Fill::Radial}};
             // The type is tested first because get<std::string>() throws on a value that is not a
             // string; a wrong type and an unknown name end in the same fault.
             auto it = v.is_string() ? methods.find(v.get<std::string>()) : methods.end();
             if (it == methods.end()) return "expected none, horizontal, vertical or radial";
             c->fillMethod = it->second;
             return {};
         }},
    };
    addTint(keys, tint, ctx);
    auto err = readKeys(j, keys);
    tint.applyTo(*c);
    c->setFillAmount(fill);
    // Has to wait for the sprite: setNativeSize does nothing while there is none, and "nativeSize"
    // may be read before "sprite".
    if (native) c->setNativeSize();
    // Compares sprite, border and fill method, so it runs only when every key was read without a
    // fault; an earlier fault is kept.
    if (err.empty()) err = checkSliced(*c, ctx);
    return err;
}

std::string readText(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<UIText>();
    // Set before the keys are read, so that a "color" in the file replaces the look's text colour.
    c->color = o.engine().options().look.text;
    return readKeys(j, {{"text", into(c->text, ctx)},
                        {"size", count(c->fontSize, limits::kFontSize)},
                        {"title", into(c->title, ctx)},
                        {"color", into(c->color, ctx)},
                        {"align", into(c->align, ctx)},
                        {"raycast", into(c->raycastTarget, ctx)}});
}

std::string readButton(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<Button>();
    return readKeys(j, {{"interactable", into(c->interactable, ctx)},
                        {"onClick", bindings(o, ctx, [c](std::function<void()> call, std::string name) {
                             // The call and its name are pushed together, so the same index in
                             // `onClick` and `handlers` means the same binding.
                             c->onClick.push_back(std::move(call));
                             c->handlers.push_back(std::move(name));
                         })}});
}

// "isOn" is written to the field directly and not through Toggle::set, so loading a toggle that
// starts on does not fire its handlers.
std::string readToggle(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<Toggle>();
    return readKeys(j, {{"isOn", into(c->isOn, ctx)},
                        {"interactable", into(c->interactable, ctx)},
                        {"onValueChanged", bindings(o, ctx, [c](std::function<void()> call, std::string name) {
                             // A bound call takes no argument, so the new state is dropped; the
                             // call runs when the toggle goes on and when it goes off.
                             c->onValueChanged.push_back([call](bool) { call(); });
                             c->handlers.push_back(std::move(name));
                         })}});
}

std::string readInput(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<InputField>();
    return readKeys(j, {{"text", into(c->text, ctx)},
                        {"limit", count(c->characterLimit, limits::kCount)},
                        {"numbers", into(c->numbersOnly, ctx)},
                        {"onEndEdit", bindings(o, ctx, [c](std::function<void()> call, std::string) {
                             // The edited text is not passed on, since a bound call takes no
                             // argument. The binding's name is dropped too: an input field has no
                             // list for it.
                             c->onEndEdit.push_back([call](const std::string&) { call(); });
                         })}});
}

// With no keys the view keeps the component's defaults and scrolls vertically only.
std::string readScroll(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    auto* c = o.add<ScrollView>();
    return readKeys(j, {{"horizontal", into(c->horizontal, ctx)}, {"vertical", into(c->vertical, ctx)}});
}

std::string readCollider(SceneObject& o, const nlohmann::json& j, LoadContext& ctx) {
    // The size is copied once, and a "size" key then replaces it. A 200x100 pixel sprite without a
    // set size gives 2x1 units; with neither a sprite renderer nor a UI rect the default 1x1
    // stays.
    auto* c = o.add<BoxCollider>();
    // Without a size the collider covers the drawn sprite (or the UI rect); the loader reads
    // colliders after the object's other components for this.
    if (auto* s = o.get<SpriteRenderer>()) c->size = s->drawnSize();
    else if (o.ui) c->size = o.size;
    return readKeys(j, {{"size", size(c->size)}, {"offset", into(c->offset, ctx)}});
}

std::string readMask(SceneObject& o, const nlohmann::json& j, LoadContext&) {
    o.add<RectMask>();
    // With no readers at all, any key is an unknown one and comes back as a fault; only an empty
    // object passes.
    return readKeys(j, {});
}

std::string readGrayscale(SceneObject& o, const nlohmann::json& j, LoadContext&) {
    o.add<Grayscale>();
    return readKeys(j, {});  // "enabled", like every component's, is read by the loader
}

}  // namespace

// The readers share one signature, taking the object, its settings and the load context and
// returning a fault or "", so the registry can take them all alike.
void registerBuiltInComponents(Registry& r) {
    r.addComponent("sprite", readSprite);
    r.addComponent("canvas", readCanvas);
    r.addComponent("mask", readMask);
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
