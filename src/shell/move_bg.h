#pragma once
#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/registry.h"

namespace velmora {

// A scrolling background: the texture rectangle of `_img` moves by (`_x`, `_y`) texture units a
// second; its size stays. UI images draw their whole texture today, so `uvOffset` is kept here
// for the renderer to use once images take a texture rectangle.
class moveBg : public Behaviour {
public:
    ObjectRef _img;  // an object with a UI image
    float _x = 0, _y = 0;
    Vec2 uvOffset;   // where the texture rectangle starts, wrapped into 0..1 (the texture repeats)

    static void describe(Description<moveBg>& d) {
        d.field("_img", &moveBg::_img).field("_x", &moveBg::_x).field("_y", &moveBg::_y);
    }
    void update() override;
};

}  // namespace velmora
