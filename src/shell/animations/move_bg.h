#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// A scrolling background: the texture rectangle of `_img` moves by (`_x`, `_y`) texture units a
// second; its size stays (the texture repeats).
class moveBg : public Behaviour {
public:
    ObjectRef _img;  // an object with a UI image
    float _x = 0, _y = 0;

    static void describe(Description<moveBg>& d) {
        d.field("_img", &moveBg::_img).field("_x", &moveBg::_x).field("_y", &moveBg::_y);
    }
    void update() override;
};

}  // namespace velmora
