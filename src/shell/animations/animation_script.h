#pragma once
#include <cstddef>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Slides the three panels of a container: `anim` opens them (children 0 and 1 out to the sides,
// then child 2 to the centre), `anim1` moves them the other way. Buttons pass the container.
class Animation_script : public Behaviour {
public:
    static void describe(Description<Animation_script>& d) {
        d.handler("anim", &Animation_script::anim).handler("anim1", &Animation_script::anim1);
    }
    void anim(SceneObject* container);
    void anim1(SceneObject* container);

private:
    struct Slide {
        std::size_t child;
        Vec3 to;
    };
    Routine slides(ObjectRef container, std::vector<Slide> first, double firstTime, std::vector<Slide> then,
                   double thenTime);
    void slide(SceneObject& container, const std::vector<Slide>& moves, double seconds);
};

}  // namespace velmora
