/*
 * Steps a loading bar to full in a routine, with the lights and dots following along. The bar
 * alone decides when the loop ends, and it is looked up again after the waits because it may go
 * away meanwhile.
 */
#include "shell/screens/loading_bar.h"

#include "platform/scene/components.h"

namespace velmora {

namespace {
UIImage* imageOf(const ObjectRef& ref) {
    auto o = ref.lock();
    return o && !o->destroyed() ? o->get<UIImage>() : nullptr;
}
void showAll(const std::vector<ObjectRef>& dots, bool on) {
    for (auto& d : dots)
        if (auto o = d.lock()) o->setActive(on);
}
}  // namespace

Routine fillLoadingBar(ObjectRef bar, ObjectRef lights, std::vector<ObjectRef> dots) {
    constexpr float kStep = 0.1f;
    constexpr double kDotWait = 0.2;
    // A missing bar counts as full, so the scene still moves on.
    while (UIImage* image = imageOf(bar)) {
        if (isFull(image->fillAmount())) break;
        image->setFillAmount(image->fillAmount() + kStep);
        if (UIImage* l = imageOf(lights)) l->setFillAmount(l->fillAmount() + kStep);
        // The dots set the pace: five dots make a pass last 5 x 0.2 = 1 s. With no dots nothing
        // here waits.
        for (auto& d : dots) {
            if (auto o = d.lock()) o->setActive(true);
            co_await wait(kDotWait);
        }
        if (!dots.empty()) showAll(dots, false);
        if (UIImage* again = imageOf(bar); again && isFull(again->fillAmount())) showAll(dots, true);
    }
}

}  // namespace velmora
