#include "activities/health/xray_anim.h"

#include "activities/health/medical_script.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/prefs_store.h"
#include "shell/scene_ops.h"

namespace velmora {

using namespace ops;

void Xray_anim::complete() {
    const bool intact = engine().random().range(0, 1) == 1;
    if (SceneObject* picture = find(intact ? "skelton-intact" : "skelton-broken")) picture->setActive(true);
    if (auto* animation = object().get<Animator>()) animation->enabled = false;
    if (!intact) {
        stopSound(&object());
        engine().prefs().setInt("xray", 1);
    }
    tickOff(find("Step3"), intact ? "bones fine" : "broken bone", intact);
    startRoutine(leave());
}

Routine Xray_anim::leave() {
    co_await wait(0.5);
    playEffect(find("spark"));
    tweenTo(&object(), TweenKind::LocalPosition, {-11.68f, -1.694335f, object().localPosition.z}, 0.5);
    for (Medical_script* medical : engine().all<Medical_script>()) medical->Xray_helper = true;
}

}  // namespace velmora
