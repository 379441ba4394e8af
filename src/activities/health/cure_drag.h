#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

class Medical_script;

// The medicated pad of the treatment: it follows the pointer and snaps back to where it was
// pressed on every release (FollowPointer). Over a wound it dabs the wound fainter frame by frame;
// a wound already faded out counts as clean the next time the pad passes over it. A faded wound
// keeps a plaster (its child 0), and the hand that shows the rub moves on to the next wound.
class Cure_drag : public FollowPointerOf<Cure_drag> {
public:
    static constexpr float kFadeStep = 0.05f;

    static void describe(Description<Cure_drag>&) {}

protected:
    void pressed(const PointerEvent& ev) override;
    void moved(const PointerEvent& ev) override;
    void released(const PointerEvent& ev) override;

private:
    bool isPad() const;
    void rubWounds();
    void pulseWounds();
    static bool healed(SceneObject& wound);
    void coverWithPlaster(SceneObject& wound, const char* pulseId);
    void pointAtNextWound();
    Medical_script* controller() const;
};

}  // namespace velmora
