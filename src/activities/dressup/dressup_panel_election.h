#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on a category button: opens its panel and tells the panel keeper it was pressed last.
class DressupPanel_election : public Behaviour {
public:
    ObjectRef Panel_active;

    static void describe(Description<DressupPanel_election>& d) {
        d.field("Panel_active", &DressupPanel_election::Panel_active)
            .handler("Panel_selection", &DressupPanel_election::Panel_selection);
    }
    void Panel_selection();
};

}  // namespace velmora
