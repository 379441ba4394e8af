#pragma once
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The city map: shows the balances, opens the second city once the story is done, and leads to
// the profile, the fortune wheel and the activity hub.
class Map_script : public Behaviour {
public:
    ObjectRef Luckywheel;             // the fortune-wheel panel, hidden until the wheel button
    SpriteList cities_Array; // entry 0: the open look of city 2

    static void describe(Description<Map_script>& d) {
        d.field("Luckywheel", &Map_script::Luckywheel)
            .field("cities_Array", &Map_script::cities_Array)
            .handler("Wheel_btn", &Map_script::Wheel_btn)
            .handler("City1_fun", &Map_script::City1_fun)
            .handler("City2_fun", &Map_script::City2_fun)
            .handler("Activities_btn", &Map_script::Activities_btn);
    }
    void start() override;
    std::string checkSetup() const override;

    void Wheel_btn();
    void City1_fun();
    void City2_fun();
    void Activities_btn();  // the activity hub, through the Loading scene

private:
    void writeBars();
    void openCity2();
    void chooseCity(int city);
};

}  // namespace velmora
