#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// On the X-ray machine: when its scan animation ends, the picture decides the bone result. Only a
// broken bone is written down; the machine then leaves and the check-up counts the X-ray done.
// The film stays behind, pinned on the wall, so the result is there to see after the machine goes.
class Xray_anim : public Behaviour {
public:
    static void describe(Description<Xray_anim>& d) { d.handler("complete", &Xray_anim::complete); }
    void complete();

private:
    Routine leave();
    void pinFilm();
    bool intact_ = true;
};

}  // namespace velmora
