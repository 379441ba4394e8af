#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// The cuticle remover's drag in nail art and foot art: it follows the finger (FollowPointer) and,
// over a finger or a toe, pushes its cuticle back by the rule of the scene (cuticle_rules.h);
// a cuticle pushed back far enough sets its flag in the scene's controller. Any other object it
// drags only moves.
class Nailart_Drag : public FollowPointerOf<Nailart_Drag> {
public:
    bool flag = false;
    static void describe(Description<Nailart_Drag>& d) { d.field("flag", &Nailart_Drag::flag); }

protected:
    void pressed(const PointerEvent& ev) override;
    void moved(const PointerEvent& ev) override;
    void released(const PointerEvent& ev) override;

private:
    bool isRemover() const;
};

}  // namespace velmora
