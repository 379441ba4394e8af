#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// A lighter splash: the bar and "Lights" grow by small random steps at random short intervals,
// and the main menu opens once the bar is full.
class Splash_script : public Behaviour {
public:
    ObjectRef Loading;  // the bar (a UI image filled 0..1)

    static void describe(Description<Splash_script>& d) { d.field("Loading", &Splash_script::Loading); }
    void start() override;
    std::string checkSetup() const override;

private:
    Routine fill();
};

}  // namespace velmora
