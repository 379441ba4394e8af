#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/player_input.h"

namespace velmora {

class Engine;

// Writes what the player does as a scenario script that `--script` replays to the same end: the
// seed, the balances and profile answers the store started with, the start scene, then every
// event the window handed the game (presses, moves while pressed, releases, typed text, Backspace
// and Enter) with the frames between them, so that each reaches the game before the same frame
// it did live; it ends with checks of the scene and of those stored values. The game must run on
// a fixed step while recording, as a script does.
class InputRecorder : public InputListener {
public:
    // `startScene`: the build index or name the game opened; its start frames have run.
    InputRecorder(Engine& engine, std::uint32_t seed, std::string startScene);

    // Events as the window hands them over, between frames. Pointer points are screen points.
    void press(Vec2 screen) override;
    void move(Vec2 screen) override;
    void release() override;
    void text(const std::string& utf8) override;  // typed into the focused field
    void key(Key key) override;                   // acting on the focused field

    std::string script() const;  // ends with checks of where the game is now
    bool save(const std::filesystem::path& file) const;

private:
    struct Step {
        std::uint64_t frame;  // the frame count when heard: the next frame takes it
        std::string line;
    };
    void add(std::string line);

    Engine& engine_;
    std::uint32_t seed_;
    std::string startScene_;
    std::uint64_t startFrame_;
    std::string startValues_;  // `pref` lines
    bool down_ = false;
    std::vector<Step> steps_;
};

}  // namespace velmora
