#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Tilts its object by 5 degrees once, when the scene starts.
class Rotation : public Behaviour {
public:
    static void describe(Description<Rotation>&) {}
    void start() override { object().localRotation += 5; }
};

// Tilts its object back by `rotationvalue` degrees once, when the scene starts.
class Rotstion : public Behaviour {
public:
    float rotationvalue = 0;
    float time = 0.5f;  // kept for the scenes that set it; the tilt is instant

    static void describe(Description<Rotstion>& d) {
        d.field("rotationvalue", &Rotstion::rotationvalue).field("time", &Rotstion::time);
    }
    void start() override { object().localRotation -= rotationvalue; }
};

}  // namespace velmora
