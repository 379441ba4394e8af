/*
 * Emits, moves and fades the particles of one effect on game time. Each update first ages the live
 * particles, then turns the time spent emitting into a whole number of new ones, carrying the
 * fraction over in owed_. Stopping or running out of duration ends only the emission, so the
 * ageing goes on until the list is empty.
 */
#include "platform/motion/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/engine_parts.h"
#include "platform/scene/component_settings.h"

namespace velmora {

// Particles still alive from an earlier play stay and count towards the limit.
void ParticleEffect::play() {
    emitting_ = true;
    emittedUs_ = 0;
    owed_ = 0;
    emit(burst);
}

void ParticleEffect::stop() { emitting_ = false; }

void ParticleEffect::clear() { particles_.clear(); }

void ParticleEffect::start() {
    if (playOnAwake) play();
}

void ParticleEffect::update() {
    const std::int64_t stepUs = engine().time().deltaUs();
    if (stepUs <= 0) return;
    // Ageing comes before emitting, so a new particle keeps age 0 and its starting place until the
    // next update.
    age(stepUs);
    if (!emitting_) return;
    std::int64_t emitUs = stepUs;
    const std::int64_t durationUs = Time::toUs(duration);
    // The last step is cut to what is left: with a duration of 1 s and 0.99 s emitted, a 0.02 s
    // step counts as 0.01 s.
    if (durationUs > 0) emitUs = std::min(stepUs, durationUs - emittedUs_);
    emittedUs_ += emitUs;
    // At a rate of 10, a 0.05 s step adds 0.5, so one particle leaves every second update.
    owed_ += static_cast<double>(rate) * static_cast<double>(emitUs) / 1e6;
    // No more than the effect holds: a rate set in code is not held to a scene's limits.
    const int due = static_cast<int>(std::min(owed_, double(kMaxParticles)));
    owed_ -= due;
    emit(due);
    if (durationUs > 0 && emittedUs_ >= durationUs) emitting_ = false;
}

void ParticleEffect::age(std::int64_t stepUs) {
    const float dt = static_cast<float>(stepUs) / 1e6f;
    for (auto& p : particles_) {
        p.ageUs += stepUs;
        // Velocity changes first, and the position then uses the new velocity.
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        const float left = p.lifetimeUs > 0 ? 1.f - static_cast<float>(p.ageUs) / static_cast<float>(p.lifetimeUs) : 0.f;
        // Rebuilt from the effect's current colour, so changing that colour also recolours live
        // particles.
        p.color = color.withAlpha(color.a() * left);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.ageUs >= p.lifetimeUs; });
}

// Rotation 0 points up, at 90 degrees, and a spread of 30 gives angles from 75 to 105. Particles
// over the limit are dropped, not owed. Each one added takes one number from the engine's shared
// generator, so the count affects later draws elsewhere.
void ParticleEffect::emit(int count) {
    const Vec2 origin = object().position().xy();
    const float up = 90.f + object().rotation();
    const std::int64_t lifetimeUs = Time::toUs(lifetime);
    Random& random = engine().random();
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
        const float radians = (up + random.range(-spread / 2, spread / 2)) * std::numbers::pi_v<float> / 180.f;
        particles_.push_back({origin, {std::cos(radians) * speed, std::sin(radians) * speed}, size, color, 0, lifetimeUs});
    }
}

namespace {

std::string readParticles(SceneObject& object, const nlohmann::json& settings, LoadContext& ctx) {
    auto* fx = object.add<ParticleEffect>();
    using namespace limits;
    return readKeys(settings, {
        {"sprite", into(fx->sprite, ctx)},
        {"color", into(fx->color, ctx)},
        {"rate", number(fx->rate, kNumber.from(0))},
        {"lifetime", number(fx->lifetime, kSeconds)},
        {"speed", number(fx->speed, kNumber.from(0))},
        {"spread", number(fx->spread, kNumber.within(0, 360))},
        {"gravity", number(fx->gravity, kNumber)},
        {"size", number(fx->size, kSize)},
        {"duration", number(fx->duration, kSeconds)},
        {"playOnAwake", into(fx->playOnAwake, ctx)},
        {"burst", count(fx->burst, kCount)},
    });
}

}  // namespace

void registerParticleComponents(Registry& registry) { registry.addComponent("particles", readParticles); }

}  // namespace velmora
