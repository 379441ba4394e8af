#pragma once
#include "platform/motion/animator.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// A reward chest: it only carries its animation player for whoever opens it.
class ChestItem : public Behaviour {
public:
    ObjectRef mAni;  // the object whose animation player runs the chest

    static void describe(Description<ChestItem>& d) { d.field("mAni", &ChestItem::mAni); }
    Animator* animator() const {
        auto o = mAni.lock();
        return o ? o->get<Animator>() : nullptr;
    }
};

}  // namespace velmora
