/*
 * Lights the hand button first, then acts on the choice: hand art swaps panels within this scene,
 * foot art loads another, and both record the choice in the GameManager's Scene_name.
 */
#include "activities/nailart/art_selection_script.h"

#include "platform/core/engine.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

void ArtSelection_script::start() { guide::lightNext(findQuiet("Hand_art")); }

void ArtSelection_script::Hand_fun() {
    show(HandArt_obj);
    show(SelectionArt, false);
    GameManager::Instance().Scene_name = "Hand";
    guide::lightNext(findQuiet("Hand1"));
}

void ArtSelection_script::Foot_fun() {
    engine().loadScene("FootArt");
    GameManager::Instance().Scene_name = "Foot";
}

}  // namespace velmora
