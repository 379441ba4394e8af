/*
 * Adds hints, particles, tilt and closed eyes to a dragged makeup brush on press, and settles them
 * again on release. Both handlers find their settings by the object's name in one table, and an
 * object without a row is dragged with none of these effects.
 */
#include "activities/dressup/draggable.h"

#include <string_view>

#include "platform/core/engine.h"
#include "shell/kit/hint.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

// Each brush's hint and the tilt it paints at, and whether it shuts her eyes while held.
struct Draggable::Brush {
    const char* name;
    const char* hint;
    float tilt;
    double tiltSeconds;
    bool shutsEyes;
};

namespace {
constexpr Draggable::Brush kBrushes[] = {
    {"Brush", "b_ind", -145.779f, 0.3, false},
    {"Eyeshade_brush", "e_ind", -145.779f, 0.8, true},
    {"Mascara_icon", "m_ind", 0, 0.8, false},
    {"Lipstick_icon", "l_ind", 0, 0.8, false},
};
}  // namespace

const Draggable::Brush* Draggable::brush() const {
    for (const Brush& b : kBrushes)
        if (std::string_view(b.name) == object().name) return &b;
    return nullptr;
}

void Draggable::goBack() { moveWorld(&object(), pos, 0.5); }

void Draggable::pressed(const PointerEvent&) {
    const Brush* b = brush();
    if (!b) return;
    stopHint(*this, b->hint);
    playParticle(object().child(0));
    stopParticle(object().child(1));
    // A tilt of 0 marks a tool that stays upright, so no turn is started.
    if (b->tilt != 0) rotateLocal(&object(), b->tilt, b->tiltSeconds);
    if (b->shutsEyes) show(find("CloseEye"));
}

void Draggable::released(const PointerEvent&) {
    const Brush* b = brush();
    if (!b) return;
    startHint(*this, b->hint);
    // The eye-shadow brush opens her eyes and stops its first child's particles, while the other
    // brushes set theirs playing at rest.
    if (b->shutsEyes) {
        show(find("CloseEye"), false);
        stopParticle(object().child(0));
    } else {
        playParticle(object().child(0));
    }
    stopParticle(object().child(1));
    rotateLocal(&object(), 0, b->tiltSeconds);
}

}  // namespace velmora
