/*
 * Runs the ways out of a scene as routines, so that each can wait before the scene changes. next
 * either opens the comparison or makes the offer whose amount it keeps in diamond. claim_btn
 * passes that field on as it stands, so the offer has to come first.
 */
#include "progress/load_scene_script.h"

#include "platform/core/engine.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "shell/animations/animation_script.h"
#include "shell/game_manager.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

Routine LoadScene_script::next() {
    if (GameManager::Instance().Scene_name == "Vs") {
        // The panel slide-out belongs to the animation behaviour on "Container", which slides
        // the container it is given.
        if (SceneObject* container = find("Container")) {
            if (auto* slides = container->get<Animation_script>()) slides->anim(container);
            else engine().log().warn("\"Container\" has no Animation_script to slide the panel out");
        }
        // The wait runs whether or not a slide was started, so a missing container only costs a
        // warning or nothing, and the comparison still opens.
        co_await wait(2);
        engine().loadScene("Comparison");
        co_return;
    }
    diamond = offerReward(*this, payments::makeup, {Rewardpopup, {Text}, find("Next_btn")});
}

void LoadScene_script::claim_btn() { startRoutine(runClaim(*this, payments::makeup, diamond, diamond_pos)); }

Routine LoadScene_script::toComparison() {
    if (auto panel = MainPanel.lock()) panel->setActive(false);
    co_await wait(1);
    engine().loadScene("Comparison");
}

}  // namespace velmora
