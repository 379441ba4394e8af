#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

struct CommandLine {
    bool headless = false;
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> dataRoot;  // scenes, assets and art; else found by the game
    std::optional<std::string> scene;  // a build index or a scene name
    int width = 0, height = 0;         // 0: the default picture size
    std::optional<std::filesystem::path> script;
    bool autoplay = false;
    std::optional<std::filesystem::path> shots;
    bool everyStep = false;            // with script and shots: a picture after every step
    std::optional<double> monkey;      // seconds of random input in each scene
    std::optional<std::filesystem::path> record;  // the window writes the player's input here
    bool checkScenes = false;
    bool layout = false;        // with checkScenes: also report files not in the scene layout
    bool formatScenes = false;
    bool listScenes = false;
    bool prepareArt = false;
    bool help = false;
    bool version = false;
    std::string error;  // a usage error: the arguments cannot be read or do not go together (exit 2)
};

CommandLine readCommandLine(int argc, char** argv);
// The usage fault of a --scene that the build under `dataRoot` does not have, or "".
std::string checkStartScene(const CommandLine& c, const std::filesystem::path& dataRoot);
extern const char* const kUsage;

}  // namespace velmora
