#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Keeps its object level on screen whatever turns under it: the wheel's amounts stay readable
// while it spins and where it stops.
class Upright : public Behaviour {
public:
    static void describe(Description<Upright>&) {}
    void start() override { level(); }
    void update() override { level(); }

private:
    void level();
};

}  // namespace velmora
