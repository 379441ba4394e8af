#pragma once
#include <vector>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/sprite.h"

namespace velmora {

// The story popup: shows the story card for the routing name, then opens its activity.
class popup_script : public Behaviour {
public:
    std::vector<Sprite> Text;  // the card sprites
    ObjectRef popup;           // the card: child 0 shows the sprite; it has its own sound

    static constexpr std::size_t kCards = 13;

    static void describe(Description<popup_script>& d) {
        d.field("Text", &popup_script::Text).field("popup", &popup_script::popup);
    }
    void start() override;
    std::string checkSetup() const override;

private:
    Routine showCard(int card, int opens);
};

}  // namespace velmora
