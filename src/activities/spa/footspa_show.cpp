#include "activities/spa/footspa_show.h"

#include <array>
#include <string_view>

#include "activities/spa/foot_marks.h"
#include "activities/spa/footspa_drag.h"
#include "activities/spa/footspa_selectionobject.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

constexpr Vec3 kToolAtFoot{-0.474f, -3.003f, 0};

// The hint that points at each tool's button while it waits to be chosen.
struct ToolHint {
    const char* tool;
    const char* id;
};
constexpr std::array<ToolHint, 3> kHints = {{{foot::kNailFile, "n_ind"}, {foot::kRemover, "r_ind"}, {foot::kBrush, "r1_ind"}}};

// A tool takes presses from the moment it is chosen: choosing gives it a collider the size of its
// picture, or gives it back the one its step took away.
void pickable(SceneObject& tool) {
    if (tool.get<BoxCollider>()) return;
    auto* collider = tool.add<BoxCollider>();
    if (auto* sprite = tool.get<SpriteRenderer>()) collider->size = sprite->drawnSize();
}

}  // namespace

Footspa_Selectionobject* Footspa_show::chosen() const {
    SceneObject* button = live(clicked_object);
    return button ? button->get<Footspa_Selectionobject>() : nullptr;
}

void Footspa_show::Tool_movement() {
    Footspa_Selectionobject* pressed = chosen();
    if (!pressed) return;
    SceneObject& button = pressed->object();
    lightOnly(find("container"), nullptr);
    auto* image = button.get<UIImage>();
    if (!image || !pressed->tool || spriteName(image->sprite) != spriteName(pressed->tool)) return;
    SceneObject* tool = live(pressed->tool_used);
    if (!tool) {
        engine().log().warn("foot spa: the button \"" + button.path() + "\" has no tool to bring");
        return;
    }
    tool->name = pressed->Tool_name;
    setSprite(tool, pressed->tool);
    moveLocal(tool, kToolAtFoot, 0.5);
    playParticle(find("Blink_particles"));
    pickable(*tool);
    Footspa_Drag::addTo(*tool);
    guide::lightInUse(button.parent() ? button.parent()->parent() : nullptr);
    playSound(find("Entry_Sound"));
    for (const ToolHint& hint : kHints)
        if (std::string_view(pressed->Tool_name) == hint.tool) stopHint(*this, hint.id);
}

}  // namespace velmora
