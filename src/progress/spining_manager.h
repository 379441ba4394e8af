#pragma once
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// A wheel of `section` named sectors that turns while the pointer is held, in half-sector steps
// that slow down towards the end, and names the sector it stops on.
class SpiningManager : public Behaviour {
public:
    int randVal = 0;          // steps of this spin
    float timeInterval = 0;   // wait between steps
    bool isSpinReady = false;
    int finalAngle = 0;
    ObjectRef winText;        // carries the UI text for the prize name
    int section = 0;
    float totalAngle = 0;     // degrees per sector
    std::vector<std::string> PrizeName;

    static void describe(Description<SpiningManager>& d) {
        d.field("randVal", &SpiningManager::randVal)
            .field("timeInterval", &SpiningManager::timeInterval)
            .field("isSpinReady", &SpiningManager::isSpinReady)
            .field("finalAngle", &SpiningManager::finalAngle)
            .field("winText", &SpiningManager::winText)
            .field("section", &SpiningManager::section)
            .field("totalAngle", &SpiningManager::totalAngle)
            .field("PrizeName", &SpiningManager::PrizeName);
    }

    void start() override;
    void update() override;
    std::string checkSetup() const override;

private:
    Routine spin();
    void settle();
};

}  // namespace velmora
