#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on a coverage bar whose width the rubbing layer sets: the bar keeps its left end where the
// scene put it, so it fills from the left as the player rubs rather than from the middle.
class CoverageBar : public Behaviour {
public:
    static void describe(Description<CoverageBar>&) {}
    void start() override;
    void update() override;

private:
    float left_ = 0;
};

}  // namespace velmora
