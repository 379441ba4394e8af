#pragma once
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The Loading scene: fills its bar, shows an interstitial and opens the scene that the
// routing name in the run record leads to.
class Loading_Manager : public Behaviour {
public:
    ObjectRef Loading;            // the bar (a UI image filled 0..1)
    std::vector<ObjectRef> Array; // the indicator dots

    static void describe(Description<Loading_Manager>& d) {
        d.field("Loading", &Loading_Manager::Loading).field("Array", &Loading_Manager::Array);
    }
    void start() override;
    std::string checkSetup() const override;

private:
    Routine barThenRoute();
};

}  // namespace velmora
