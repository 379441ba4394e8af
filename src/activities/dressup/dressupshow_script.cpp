/*
 * Finds the scene's first keeper, or null when there is none, and opens the panel belonging to the
 * shared clicked button. That button is held once per engine, not per keeper.
 */
#include "activities/dressup/dressupshow_script.h"

#include "activities/dressup/dressup_panel_election.h"
#include "platform/core/engine.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {
struct Shared {
    ObjectRef clickObject;
};
}  // namespace

Dressupshow_script* Dressupshow_script::instance(Engine& engine) {
    auto found = engine.all<Dressupshow_script>();
    return found.empty() ? nullptr : found.front();
}

ObjectRef& Dressupshow_script::click_object() { return Engine::current().single<Shared>().clickObject; }

void Dressupshow_script::Dressup_show() {
    SceneObject* clicked = ops::live(click_object());
    auto* election = clicked ? clicked->get<DressupPanel_election>() : nullptr;
    SceneObject* panel = election ? ops::live(election->Panel_active) : nullptr;
    // A button whose panel bears another name opens nothing.
    if (panel && clicked->name == panel->name + "_btn") ops::show(panel);
}

}  // namespace velmora
