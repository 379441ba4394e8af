/*
 * A scene component that plays one clip and keeps its own count of how long it has played. play()
 * takes the length from the clip, and update() adds up frame times until that length is reached,
 * so a silent clip ends just as an audible one does. The settings reader at the end fills the
 * component from the scene file and returns a fault text, empty when all is well.
 */
#include "platform/audio/sound.h"

#include "platform/core/engine.h"
#include "platform/core/engine_parts.h"
#include "platform/scene/component_settings.h"

namespace velmora {

void Sound::play() {
    Audio& audio = engine().audio();
    const Audio::Clip& c = audio.clip(clip);
    // Playing again restarts the sound; without this the earlier chunk would go on beside the new
    // one, with no Playback left to stop it.
    audio.stop(playback_);
    playback_ = audio.play(c, loop, volume);
    lengthUs_ = c.lengthUs;
    playedUs_ = 0;
    playing_ = true;
    // Counting starts with the next frame, whichever order this frame's behaviours run in.
    startFrame_ = engine().time().frame();
}

void Sound::stop() {
    engine().audio().stop(playback_);
    playback_ = {};
    playing_ = false;
}

void Sound::start() {
    if (playOnAwake) play();
}

void Sound::update() {
    if (!playing_ || engine().audio().paused() || engine().time().frame() == startFrame_) return;
    playedUs_ += engine().time().deltaUs();
    // At 20000 µs a frame, a clip of 1000000 µs stops on the 50th counted frame. A looping sound
    // goes on until stop() is called.
    if (!loop && playedUs_ >= lengthUs_) stop();
}

void Sound::onDestroy() { stop(); }

namespace {

std::string readSound(SceneObject& object, const nlohmann::json& settings, LoadContext& ctx) {
    auto* sound = object.add<Sound>();
    auto fault = readKeys(settings, {
        {"clip",
         [&](const nlohmann::json& v) -> std::string {
             if (auto f = readValue(v, sound->clip, ctx); !f.empty()) return f;
             return isPlainClipName(sound->clip) ? "" : "expected a clip name without folders";
         }},
        {"loop", into(sound->loop, ctx)},
        {"volume", number(sound->volume, limits::kNumber.within(0, 1))},
        {"playOnAwake", into(sound->playOnAwake, ctx)},
    });
    // An earlier fault is reported first; this one covers settings that leave the clip name empty.
    if (fault.empty() && sound->clip.empty()) return "missing key \"clip\"";
    return fault;
}

}  // namespace

void registerSoundComponents(Registry& registry) { registry.addComponent("sound", readSound); }

}  // namespace velmora
