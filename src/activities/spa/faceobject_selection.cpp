#include "activities/spa/faceobject_selection.h"

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/drag.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

// Where a chosen tool waits beside the face for the player to take it.
constexpr Vec2 kToolInView{2.96f, -2.51f};

// The hints of the rubbing tools stop once one of them is in hand.
constexpr const char* kRubbingHints[] = {"s_ind", "t_ind", "f_ind", "t1_ind"};

// What each rubbing step cleans: soap and towel the dirt, mask and second towel the pimples.
const char* markOf(int toolId) { return toolId <= 2 ? "dirt" : "pimples"; }

// A tool whose step took its collider gets a new one the size of its picture.
void giveCollider(SceneObject& tool) {
    if (tool.get<BoxCollider>()) return;
    auto* collider = tool.add<BoxCollider>();
    if (auto* sprite = tool.get<SpriteRenderer>()) collider->size = sprite->drawnSize();
}

}  // namespace

void Faceobject_selection::describe(Description<Faceobject_selection>& d) {
    d.field("tool", &Faceobject_selection::tool)
        .field("Tool_used", &Faceobject_selection::Tool_used)
        .field("tool_id", &Faceobject_selection::tool_id)
        .field("Tool_name", &Faceobject_selection::Tool_name)
        .field("texture", &Faceobject_selection::texture)
        .field("SCALE_size", &Faceobject_selection::SCALE_size)
        .handler("objcect_selection", &Faceobject_selection::objcect_selection);
}

std::string Faceobject_selection::checkSetup() const {
    if (tool.expired()) return "tool: the draggable tool is not set";
    if (!Tool_used) return "Tool_used: the tool's picture is not set";
    if (SCALE_size.empty()) return "SCALE_size: entry 0, the tool's scale in use, is missing";
    return {};
}

void Faceobject_selection::objcect_selection() {
    auto shows = engine().all<Facespa_show>();
    if (shows.size() != 1) {
        engine().log().warn("Faceobject_selection: " + std::to_string(shows.size()) +
                            " Facespa_show in the scene; the tool stays where it is");
        return;
    }
    shows.front()->Show(*this);
}

Faceobject_selection* Facespa_show::clicked_object() const {
    SceneObject* o = live(clicked_);
    return o ? o->get<Faceobject_selection>() : nullptr;
}

SceneObject* Facespa_show::chosenTool(Engine& engine) {
    for (Facespa_show* show : engine.all<Facespa_show>())
        if (Faceobject_selection* chosen = show->clicked_object()) return live(chosen->tool);
    return nullptr;
}

void Facespa_show::Show(Faceobject_selection& pressed) {
    clicked_ = pressed.object().ref();
    lightOnly(find("Container"), nullptr);
    // A button that does not show its tool's picture (another tool's look) picks nothing.
    auto* image = pressed.object().get<UIImage>();
    if (!image || !pressed.Tool_used || spriteName(image->sprite) != spriteName(pressed.Tool_used)) return;
    SceneObject* tool = live(pressed.tool);
    if (!tool) return;
    tool->name = pressed.Tool_name;
    setSprite(tool, pressed.Tool_used);
    moveLocal(tool, {kToolInView.x, kToolInView.y, tool->localPosition.z}, 0.5);
    scaleTo(tool, pressed.SCALE_size.front(), 0.5);
    playSound(tool);
    engine().prefs().setInt("Tool", pressed.tool_id);
    guide::lightInUse(pressed.object().parent());
    Drag::addTo(*tool);
    giveCollider(*tool);
    if (SceneObject* slider = find("Slider")) slider->localScale = {1, 1, slider->localScale.z};
    for (const char* hint : kRubbingHints) stopHint(*this, hint);
    // A hand shows the rub: from the tool over the marks it cleans.
    if (SceneObject* mark = find(markOf(pressed.tool_id))) guide::traceRub(*tool, *mark);
}

}  // namespace velmora
