#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace velmora {

// One live particle, in the space its emitter lives in: world units, or canvas pixels under a Canvas.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    Color color;  // the effect's colour, its alpha fading to 0 over the particle's life
    std::int64_t ageUs = 0;
    std::int64_t lifetimeUs = 0;
};

// A particle effect (scene-file key "particles"): sparkles, confetti and puffs. Particles leave the
// object's position upwards along its rotation, within `spread` degrees, and fall with `gravity`.
// They run on game time and draw their angles from the engine's one generator, so a run is the
// same every time for the same seed.
class ParticleEffect : public Behaviour {
public:
    static constexpr std::size_t kMaxParticles = 500;

    Sprite sprite;  // none: the renderer draws a soft dot
    Color color;
    float rate = 10;     // per second
    float lifetime = 1;  // seconds
    float speed = 2;     // units a second
    float spread = 30;   // degrees, the whole cone
    float gravity = 0;   // units a second squared, pulling down
    float size = 0.2f;   // units
    float duration = 0;  // seconds of emitting; 0 = until stopped
    bool playOnAwake = false;
    int burst = 0;       // particles at once when it starts playing

    void play();   // emits from the beginning of its duration, starting with its burst
    void stop();   // no new particles; the ones alive fade out
    void clear();  // removes the particles alive
    bool isEmitting() const { return emitting_; }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void start() override;
    void update() override;

private:
    void age(std::int64_t stepUs);
    void emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    std::int64_t emittedUs_ = 0;
    double owed_ = 0;  // the part of a particle carried over to the next frame
};

}  // namespace velmora
