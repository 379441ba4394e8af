#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/player_input.h"

namespace velmora {

class Engine;

// Writes what the player does as a scenario script that `--script` replays to the same end:
// the start scene, then each press (by the pressed object's path where that names it, else by
// its screen point), each move while pressed and each release, with the frames between them.
// The game must run on a fixed step while recording, as a script does.
class InputRecorder : public PointerListener {
public:
    // `startScene`: the build index or name the game was just told to open.
    InputRecorder(Engine& engine, std::uint32_t seed, std::string startScene);

    // Pointer events as the window queues them, before the frame that dispatches them.
    void press(Vec2 screen) override;
    void move(Vec2 screen) override;
    void release() override;
    void frameDone();  // after each frame: the pressed object is known by then

    std::string script() const;  // ends with the scene the game is in now
    bool save(const std::filesystem::path& file) const;

private:
    enum class Kind { Press, Move, Release };
    struct Step {
        Kind kind;
        std::uint64_t frame;  // the frame that dispatches it
        Vec2 at;
        std::string path;     // a press on an object that its path names
    };

    Engine& engine_;
    std::uint32_t seed_;
    std::string startScene_;
    std::uint64_t startFrame_;
    bool down_ = false;
    std::vector<Step> steps_;
};

}  // namespace velmora
