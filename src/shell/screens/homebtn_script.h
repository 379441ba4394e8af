#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// The home button every activity carries: back to the main menu through the Loading scene.
class Homebtn_script : public Behaviour {
public:
    static void describe(Description<Homebtn_script>& d) { d.handler("Home_btn", &Homebtn_script::Home_btn); }
    void Home_btn();
};

}  // namespace velmora
