#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Markers that scenes attach to buttons and arrows; their pulses were never part of the game,
// so they only mark the object.
class ScaleBtnEffect : public Behaviour {
public:
    static void describe(Description<ScaleBtnEffect>&) {}
};
class DownArrowEffect1 : public Behaviour {
public:
    static void describe(Description<DownArrowEffect1>&) {}
};
class RightArrow : public Behaviour {
public:
    static void describe(Description<RightArrow>&) {}
};

}  // namespace velmora
