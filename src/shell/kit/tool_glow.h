#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace velmora {

// The soft light behind a tool that is a world sprite (a basket, a broom, a bowl), which the
// guidance switches on and off: a child "Glow" drawn just under the tool's own sprite, in its
// layer, and kept there as the tool is lifted over the scene or put down.
class ToolGlow : public Behaviour {
public:
    // The glow of `tool`, made the first time it is asked for; null when `tool` draws no sprite.
    static ToolGlow* of(SceneObject& tool);
    // The glow of `tool` if it has one.
    static ToolGlow* find(SceneObject& tool);

    void light(bool on);
    bool lit() const;
    void update() override;
};

// A tick drawn on the corner of a world tool whose step is done.
void tickWorldTool(SceneObject& tool);

}  // namespace velmora
