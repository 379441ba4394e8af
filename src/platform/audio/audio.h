#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace velmora {

class Engine;

// Clip names come from scene files and name a file in the sounds folder: no folders, no "..".
bool isPlainClipName(const std::string& name);

// The clip table and the audio device. A clip is found by name as <sounds>/<name>.wav or .ogg;
// its length comes from the file, so sounds keep time the same way headless and in the window.
// A clip without a file lasts 1 s and is silent. Headless runs never open a device; in the window
// a device that fails to open is logged once and the game goes on silent.
class Audio {
public:
    static constexpr std::int64_t kMissingClipUs = 1'000'000;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Clip {
        std::int64_t lengthUs = kMissingClipUs;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;  // null when silent
    };
    // A chunk started on a mixer channel; `ticket` tells it apart from a later use of the channel.
    struct Playback {
        int channel = -1;
        std::uint64_t ticket = 0;
    };

    Audio(Engine& engine, bool openDevice, std::filesystem::path soundsDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    const Clip& clip(const std::string& name);  // read on first use
    bool deviceOpen() const { return deviceOpen_; }

    // The global pause: no sound advances (and none is heard) until resumed.
    void setPaused(bool on);
    bool paused() const { return paused_; }
    // Nothing is heard while the window is hidden, whatever the game's own pause says.
    void setSuspended(bool on);

    Playback play(const Clip& clip, bool loop, float volume);  // a silent clip gives no channel
    void stop(const Playback& playback);

private:
    Clip readClip(const std::string& name);
    void applyMixerPause();

    Engine& engine_;
    std::filesystem::path soundsDir_;
    bool deviceOpen_ = false;
    bool paused_ = false;
    bool suspended_ = false;
    bool mixerPaused_ = false;
    std::map<std::string, Clip> clips_;
    std::vector<std::uint64_t> channelTickets_;  // the ticket of the latest chunk on each channel
    std::uint64_t nextTicket_ = 1;
};

}  // namespace velmora
