#pragma once

namespace velmora {

class Registry;

// The scene-file readers of the engine's sound, particle and animation components
// (keys "sound", "particles" and "animator").
void registerSoundComponents(Registry& registry);
void registerParticleComponents(Registry& registry);
void registerAnimatorComponents(Registry& registry);

}  // namespace velmora
