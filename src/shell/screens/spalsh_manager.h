#pragma once
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The splash screen the game starts with: keeps the screen awake, warms up a rewarded video,
// fills the loading bar as the Loading scene does and opens the main menu once it is full.
class Spalsh_manager : public Behaviour {
public:
    ObjectRef Loading;            // the bar (a UI image filled 0..1)
    std::vector<ObjectRef> Array; // the indicator dots

    static void describe(Description<Spalsh_manager>& d) {
        d.field("Loading", &Spalsh_manager::Loading).field("Array", &Spalsh_manager::Array);
    }
    void start() override;
    std::string checkSetup() const override;

private:
    Routine warmUpThenFill();
};

}  // namespace velmora
