#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"
#include "platform/scene/registry.h"

namespace velmora {

// Remembers which card was pressed: the sprite name of the last pressed object that carries the
// component, kept per running game (it starts empty with each engine). `Drawn` is what shows
// the card: a world sprite (pressed on its collider) or a UI image.
template <class Drawn>
class PressedSprite : public Behaviour {
protected:
    static std::string& remembered() { return Engine::current().single<Memory>().name; }
    void remember() {
        if (const auto* drawn = object().template get<Drawn>()) remembered() = spriteName(drawn->sprite);
        else engine().log().warn(className() + ": \"" + object().name + "\" shows no sprite");
    }

private:
    struct Memory {
        std::string name;
    };
};

class GetSceneObject : public PressedSprite<SpriteRenderer> {
public:
    static std::string& ClickedSceneObject() { return remembered(); }
    static void describe(Description<GetSceneObject>&) {}
    void onPress(const PointerEvent&) override { remember(); }
};

// The profile's cards (UI images) do the same.
class GetName : public PressedSprite<UIImage> {
public:
    static std::string& clickedCardName() { return remembered(); }
    static void describe(Description<GetName>&) {}
    void onUiPress(const PointerEvent&) override { remember(); }
};

}  // namespace velmora
