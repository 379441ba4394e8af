#include "activities/dressup/makeupshow_script.h"

#include <string>

#include "activities/dressup/makeup_script.h"
#include "activities/dressup/makeupselection_script.h"
#include "character/girl_art.h"
#include "painting/render_texture_painter.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
struct Shared {
    ObjectRef clicked;
};
constexpr int kHair = 6;
}  // namespace

ObjectRef& Makeupshow_script::click_object() { return Engine::current().single<Shared>().clicked; }

Makeupshow_script* Makeupshow_script::instance(Engine& engine) {
    auto found = engine.all<Makeupshow_script>();
    if (found.size() == 1) return found.front();
    engine.log().warn("makeup: " + std::to_string(found.size()) + " item dispatchers; the item does nothing");
    return nullptr;
}

Makeupselection_script* Makeupshow_script::pressed() const {
    SceneObject* button = live(click_object());
    return button ? button->get<Makeupselection_script>() : nullptr;
}

void Makeupshow_script::Itemsound() { playSound(find("Itemsound")); }

void Makeupshow_script::Makeup_show() {
    Makeupselection_script* item = pressed();
    if (!item) return;
    SceneObject* entry = item->object().parent();
    // The highlight leaves every entry of the panel, whether or not this item goes on.
    if (SceneObject* panel = entry ? entry->parent() : nullptr)
        for (std::size_t i = 0; i < panel->childCount(); ++i) showImage(panel->child(i), false);
    // A hairstyle replaces her own hair, the long back hair with it.
    if (item->Makeup_id == kHair) {
        show(find("Hair"), false);
        show(find("Hair1"), false);
    }
    auto* image = item->object().get<UIImage>();
    if (!image || !item->Makeup || spriteName(image->sprite) != spriteName(item->Makeup)) return;
    Itemsound();
    showImage(entry);
    wear(*item);
    playEffect(find("SparkleWhite"));
    playSound(find("Win_sound" + std::to_string(engine().random().range(1, 4))));
    react(findQuiet("Character"), Mood::Happy);
    engine().prefs().setText("Makeup" + std::to_string(item->Makeup_id), spriteName(item->Makeup));
}

// A painting layer takes the item as its colour, and its brush is offered; any other part wears it.
void Makeupshow_script::wear(Makeupselection_script& item) {
    SceneObject* part = live(item.Makeup_obj);
    if (!part) return;
    show(part);
    if (auto* painter = part->get<RenderTexturePainter>()) {
        painter->setSourceTexture(item.Makeup);
        if (Makeup_script* makeup = Makeup_script::instance(engine())) makeup->offerBrush(*part);
        return;
    }
    // A layer of the doll wears it drawn at the layer's own size.
    SceneObject* doll = part->parent();
    if (doll && doll::wear(*doll, part->name.c_str(), item.Makeup->resourcePath, engine().resources())) return;
    setSprite(part, item.Makeup);
}

}  // namespace velmora
