#include "shell/kit/tool_glow.h"

#include <algorithm>
#include <cmath>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {

constexpr float kGlowShare = 0.9f;  // of the tool's shorter side, added round it
constexpr float kGlowReach = 1.4f;  // units at most
constexpr float kTickSide = 0.62f;  // world units on screen

SpriteRenderer* spriteOf(SceneObject* o) { return o ? o->get<SpriteRenderer>() : nullptr; }

}  // namespace

ToolGlow* ToolGlow::find(SceneObject& tool) {
    SceneObject* glow = tool.findPath("Glow");
    return glow ? glow->get<ToolGlow>() : nullptr;
}

ToolGlow* ToolGlow::of(SceneObject& tool) {
    if (ToolGlow* existing = find(tool)) return existing;
    auto* own = spriteOf(&tool);
    if (!own) return nullptr;
    SceneObject* glow = tool.addChild("Glow");
    auto* light = glow->add<SpriteRenderer>();
    light->sprite = tool.engine().resources().sprite("UI/Glow");
    // As far round a long banner as round a round bowl.
    const Vec2 drawn = own->drawnSize();
    const float reach = std::min(std::min(drawn.x, drawn.y) * kGlowShare, kGlowReach);
    light->size = {drawn.x + reach, drawn.y + reach};  // the light stretches to the tool's shape
    light->enabled = false;
    auto* behaviour = glow->add<ToolGlow>();
    behaviour->update();  // in its place from the first frame it is drawn
    return behaviour;
}

void ToolGlow::light(bool on) {
    if (auto* sprite = spriteOf(&object())) sprite->enabled = on;
}

bool ToolGlow::lit() const {
    auto* sprite = object().get<SpriteRenderer>();
    return sprite && sprite->enabled && object().activeInHierarchy();
}

// Just under the tool, whatever sorting order its step gives it now.
void ToolGlow::update() {
    auto* own = spriteOf(object().parent());
    auto* sprite = spriteOf(&object());
    if (!own || !sprite) return;
    sprite->sortingLayer = own->sortingLayer;
    sprite->order = own->order - 1;
}

void tickWorldTool(SceneObject& tool) {
    auto* own = spriteOf(&tool);
    if (!own || tool.findPath("Done_tick")) return;
    const Vec2 drawn = own->drawnSize();
    // One size on screen for every tick, however large or small the tool is shown.
    const float shown = std::max(std::abs(tool.lossyScale().x), 1e-3f);
    const float side = kTickSide / shown;
    SceneObject* tick = tool.addChild("Done_tick");
    tick->localPosition = {drawn.x * 0.36f, drawn.y * 0.36f, 0};
    auto* sprite = tick->add<SpriteRenderer>();
    sprite->sprite = tool.engine().resources().sprite("Check");
    sprite->size = {side, side};
    sprite->sortingLayer = own->sortingLayer;
    sprite->order = own->order + 3;  // over the tool and anything it carries
}

}  // namespace velmora
