/*
 * Loads sound clips by name and plays them on SDL_mixer channels. clip() reads a clip once and
 * keeps it in clips_; play() starts its chunk and returns the channel with a ticket, which stop()
 * needs to find the same sound again. The reasons to pause meet in applyMixerPause(), called by
 * both setters and by a frame hook. Without a device the lengths are still read, while play()
 * returns an empty Playback.
 */
#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/clip_length.h"
#include "platform/core/engine.h"

namespace velmora {

namespace {
constexpr int kChannels = 32;
}

bool isPlainClipName(const std::string& name) {
    // With no slash in the name, only "." and ".." as a whole could mean a folder: "a..b" passes,
    // "ui/click" does not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

void Audio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

Audio::Audio(Engine& engine, bool openDevice, std::filesystem::path soundsDir)
    : engine_(engine), soundsDir_(std::move(soundsDir)) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine_.log().warn(std::string("audio: no audio device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);  // a failure shows up as an Ogg clip that does not load
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine_.log().warn(std::string("audio: cannot open the audio device (") + Mix_GetError() +
                           "); the game plays silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Ticket 0 marks a channel with nothing to stop; real tickets start at 1.
    channelTickets_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    // Set only once every step has worked, so the destructor either undoes them all or has nothing
    // to undo.
    deviceOpen_ = true;
    // An ad stops game time; what is heard stops with it.
    engine_.addFrameHook([this] { applyMixerPause(); });
}

Audio::~Audio() {
    if (!deviceOpen_) return;
    Mix_HaltChannel(-1);
    clips_.clear();  // chunks go before the device
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const Audio::Clip& Audio::clip(const std::string& name) {
    auto it = clips_.find(name);
    // A missing or unreadable clip is stored too, so its message is logged once. References into a
    // std::map stay valid as other clips are added.
    if (it == clips_.end()) it = clips_.emplace(name, readClip(name)).first;
    return it->second;
}

Audio::Clip Audio::readClip(const std::string& name) {
    if (isPlainClipName(name)) {
        // A .wav wins over an .ogg of the same name. If its length cannot be read the clip is
        // silent, and the .ogg is not tried.
        for (const char* ext : {".wav", ".ogg"}) {
            const auto file = soundsDir_ / (name + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            const auto length = clipLengthUs(file);
            if (!length) {
                engine_.log().warn("sound clip \"" + name + "\": cannot read the length of sounds/" + name + ext +
                                   "; it plays silently for 1 s");
                return {};
            }
            Clip clip{*length, nullptr};
            if (deviceOpen_) {
                clip.chunk.reset(Mix_LoadWAV(file.string().c_str()));
                if (!clip.chunk)
                    engine_.log().warn("sound clip \"" + name + "\": cannot load sounds/" + name + ext + " (" +
                                       Mix_GetError() + "); it plays silently");
            }
            return clip;
        }
    }
    engine_.log().info("sound clip \"" + name + "\" has no file; it plays silently for 1 s");
    return {};
}

void Audio::setPaused(bool on) {
    paused_ = on;
    applyMixerPause();
}

void Audio::setSuspended(bool on) {
    suspended_ = on;
    applyMixerPause();
}

void Audio::applyMixerPause() {
    const bool pause = paused_ || suspended_ || engine_.time().paused();
    // The mixer is called only when the combined state changes: ending one reason while another
    // still holds leaves everything paused.
    if (!deviceOpen_ || pause == mixerPaused_) return;
    mixerPaused_ = pause;
    if (pause)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

Audio::Playback Audio::play(const Clip& clip, bool loop, float volume) {
    if (!deviceOpen_ || !clip.chunk) return {};
    const int channel = Mix_PlayChannel(-1, clip.chunk.get(), loop ? -1 : 0);
    if (channel < 0) return {};  // every channel busy: this one goes unheard
    // A channel keeps the volume of its previous sound, so it is set at every start. The result is
    // rounded: 0.3 × 128 + 0.5 = 38.9 gives 38.
    Mix_Volume(channel, static_cast<int>(clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
    // The earlier Mix_Pause(-1) reached only the channels playing then; without this a sound
    // started during a pause would be heard.
    if (mixerPaused_) Mix_Pause(channel);
    const auto index = static_cast<std::size_t>(channel);
    if (index >= channelTickets_.size()) channelTickets_.resize(index + 1, 0);
    channelTickets_[index] = nextTicket_;
    return {channel, nextTicket_++};
}

void Audio::stop(const Playback& playback) {
    if (playback.channel < 0) return;
    const auto index = static_cast<std::size_t>(playback.channel);
    // The channel may have finished and been given to another sound since.
    if (index >= channelTickets_.size() || channelTickets_[index] != playback.ticket) return;
    Mix_HaltChannel(playback.channel);
    // Makes a second stop with the same Playback do nothing.
    channelTickets_[index] = 0;
}

}  // namespace velmora
