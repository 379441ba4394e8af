#pragma once

namespace velmora {
class Registry;
// The scene-file keys of the engine's basic components: sprite, canvas, image, text, button,
// toggle, input, scroll, collider, grayscale.
void registerBuiltInComponents(Registry& registry);
}  // namespace velmora
