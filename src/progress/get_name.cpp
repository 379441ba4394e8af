/*
 * On a press, stores the sprite name of the card's image in one string held by the engine, where
 * other code can read the latest choice.
 */
#include "progress/get_name.h"

#include "platform/components.h"
#include "platform/engine.h"

namespace velmora {

namespace {
struct ClickedCard {
    std::string name;
};
}  // namespace

std::string& GetName::clickedCardName() { return Engine::current().single<ClickedCard>().name; }

void GetName::onUiPress(const PointerEvent&) {
    const auto* image = object().get<UIImage>();
    // Without an image the earlier name stays.
    if (!image) {
        engine().log().warn("GetName: \"" + object().name + "\" has no UI image");
        return;
    }
    clickedCardName() = spriteName(image->sprite);
}

}  // namespace velmora
