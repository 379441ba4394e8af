/*
 * Fills a loading bar in random steps from a routine begun in start(), then loads the main menu.
 * If the bar's object or image goes away first, the routine ends without loading anything.
 */
#include "shell/screens/splash_script.h"

#include "platform/core/engine.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {
constexpr int kMainMenu = 1;

// The pointer does not keep the object alive, so fetch it again after every wait.
UIImage* imageOf(const ObjectRef& ref) {
    auto o = ref.lock();
    return o && !o->destroyed() ? o->get<UIImage>() : nullptr;
}
}  // namespace

void Splash_script::start() { startRoutine(fill()); }

std::string Splash_script::checkSetup() const {
    if (!imageOf(Loading)) return "Splash_script.Loading must be an object with a UI image";
    return {};
}

Routine Splash_script::fill() {
    const ObjectRef lights = refOf(find("Lights"));
    Random& random = engine().random();
    // Only the bar decides when the menu opens; "Lights" may fill up before or after it.
    while (UIImage* bar = imageOf(Loading)) {
        if (isFull(bar->fillAmount())) {
            engine().loadScene(kMainMenu, true);
            co_return;
        }
        co_await wait(random.range(0.01f, 0.2f));
        // From empty, steps of 0.03 to 0.04 fill the bar in roughly 25 to 34 rounds.
        const float barStep = random.range(0.03f, 0.04f);
        const float lightsStep = random.range(0.03f, 0.04f);
        if (UIImage* again = imageOf(Loading)) again->setFillAmount(again->fillAmount() + barStep);
        if (UIImage* l = imageOf(lights)) l->setFillAmount(l->fillAmount() + lightsStep);
    }
}

}  // namespace velmora
