#pragma once
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"
#include "platform/scene/registry.h"

namespace velmora {

// Frame-by-frame blinking: shows each sprite of `animArray` in turn, `time` seconds apart,
// from when the scene starts, again from the top while `loop` is set. `Shows` is the component
// it draws on: a UI image (`BlinkAnimation`) or a sprite (`BlinkAnimation1`).
template <class Shows>
class FrameBlink : public Behaviour {
public:
    std::vector<Sprite> animArray;
    float time = 0.5f;
    bool loop = false;

    static void describe(Description<FrameBlink>& d) {
        d.field("animArray", &FrameBlink::animArray)
            .field("time", &FrameBlink::time)
            .field("loop", &FrameBlink::loop)
            .handler("statCardAnimation", &FrameBlink::statCardAnimation)
            .handler("repeatAnimation", &FrameBlink::repeatAnimation);
    }
    void start() override { statCardAnimation(); }
    // Plays the frames from the first, on this object.
    void statCardAnimation();
    // Plays the frames from the last down to the first on the object called `name`.
    void repeatAnimation(const std::string& name);

private:
    Routine forward();
    Routine backward(ObjectRef target);
    bool show(SceneObject& on, const Sprite& sprite);

    bool warnedEmptyLoop_ = false;
};

using BlinkAnimation = FrameBlink<UIImage>;
using BlinkAnimation1 = FrameBlink<SpriteRenderer>;

}  // namespace velmora
