#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/audio.h"
#include "platform/scene/behaviour.h"

namespace velmora {

// Plays one clip by name (scene-file key "sound"). Whether it is playing follows game time and the
// clip's length, so it reads the same headless and in the window: a 1 s clip played now stops
// playing once 1 s of game time has passed; a looping one plays until stopped. Nothing advances
// while game time stands still or the audio is paused.
class Sound : public Behaviour {
public:
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;

    void play();  // from the beginning, also when already playing
    void stop();
    bool isPlaying() const { return playing_; }

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool playing_ = false;
    std::int64_t playedUs_ = 0;
    std::int64_t lengthUs_ = 0;
    std::uint64_t startFrame_ = 0;
    Audio::Playback playback_;
};

}  // namespace velmora
