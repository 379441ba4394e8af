#include "activities/health/xray_anim.h"

#include "activities/health/medical_script.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
constexpr double kLeaveSeconds = 0.5;
constexpr float kFilmFromScale = 1.3f;  // about the machine's screen, where the film comes from
}  // namespace

void Xray_anim::complete() {
    intact_ = engine().random().range(0, 1) == 1;
    if (SceneObject* picture = find(intact_ ? "skelton-intact" : "skelton-broken")) picture->setActive(true);
    if (auto* animation = object().get<Animator>()) animation->enabled = false;
    if (!intact_) {
        stopSound(&object());
        engine().prefs().setInt("xray", 1);
    }
    tickOff(find("Step3"), intact_ ? "bones fine" : "broken bone", intact_);
    react(find("Character"), intact_ ? Mood::Happy : Mood::Worried);
    startRoutine(leave());
}

Routine Xray_anim::leave() {
    co_await wait(0.5);
    playEffect(find("spark"));
    tweenTo(&object(), TweenKind::LocalPosition, {-11.68f, -1.694335f, object().localPosition.z}, kLeaveSeconds);
    pinFilm();
    for (Medical_script* medical : engine().all<Medical_script>()) medical->Xray_helper = true;
}

// The film flies from the machine to its pin on the wall as the machine goes, and shows the same
// result: the break circled, or a tick.
void Xray_anim::pinFilm() {
    SceneObject* film = find("Xray_film");
    if (!film || film->activeSelf()) return;
    show(find(intact_ ? "Film_intact" : "Film_broken"));
    const Vec3 pin = film->localPosition;
    const Vec2 parent = film->parent() ? film->parent()->position().xy() : Vec2{};
    const Vec2 from = Camera::screenToUi(engine().camera().worldToScreen(object().position().xy())) - parent;
    film->localPosition = {from.x, from.y, pin.z};
    film->localScale = {kFilmFromScale, kFilmFromScale, 1};
    show(film);
    moveLocal(film, pin, kLeaveSeconds);
    scaleTo(film, {1, 1}, kLeaveSeconds);
}

}  // namespace velmora
