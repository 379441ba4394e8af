#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The story popup: shows the story card for the routing name, then opens its activity.
class popup_script : public Behaviour {
public:
    SpriteList Text;  // the card sprites: only the one shown is decoded
    ObjectRef popup;           // the card: child 0 shows the sprite; it has its own sound
    // Laid on each card: its story (told of "Velmora" until the player names her), and a picture
    // of its activity. The card's children show the girl (0), that picture (1) and the story (2).
    std::vector<std::string> Story;
    std::vector<Sprite> Activity;

    static constexpr std::size_t kCards = 13;
    static constexpr std::string_view kHeroine = "Velmora";

    static void describe(Description<popup_script>& d) {
        d.field("Text", &popup_script::Text)
            .field("popup", &popup_script::popup)
            .field("Story", &popup_script::Story)
            .field("Activity", &popup_script::Activity);
    }
    void start() override;
    std::string checkSetup() const override;

private:
    Routine showCard(int card, int opens);
    void dressCard(SceneObject& face, std::size_t card);
};

}  // namespace velmora
