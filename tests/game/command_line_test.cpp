// The game's command line, run as a player runs it: usage errors exit 2 with a clear message.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "../platform/scratch_folder.h"

namespace velmora {
namespace {

// The code stays -1 when the game could not be started, which matches no exit code expected here.
struct GameRun {
    int code = -1;
    std::string output;  // stdout and stderr
};

GameRun runGame(std::string arguments) {
    GameRun run;
    std::string environment;
    while (arguments.find('=') < arguments.find(' ')) {
        const std::size_t end = arguments.find(' ');
        environment += arguments.substr(0, end) + " ";
        arguments.erase(0, end == std::string::npos ? end : end + 1);
    }
    // From the checkout, where the scripts and scenes are.
    // Leading NAME=value words set the game's environment.
    const std::string command = "cd '" VELMORA_SOURCE_DIR "' && env " + environment + " '" VELMORA_BINARY "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

TEST(CommandLine, UsageErrorsExitTwoAndSayWhy) {
    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--scene 9999 --headless", "velmora: no scene 9999 in the build"},
        {"--scene Nowhere --headless", "velmora: no scene Nowhere in the build"},
        {"--scene 2 --script scenarios/kitchen.txt", "velmora: --scene cannot go with --script"},
        {"--data-dir '' --headless", "velmora: --data-dir needs a folder"},
        {"--size 1280x720junk --headless", "velmora: --size needs WxH from 16x16 to 8192x8192"},
        {"--size 30000x30000 --shots shots --headless", "velmora: --size needs WxH from 16x16 to 8192x8192"},
        {"--size x720", "velmora: --size needs WxH"},
        {"--size 4294967297x720", "velmora: --size needs WxH"},
        {"--seed 12z", "velmora: --seed needs a whole number"},
        {"--seed 4294967296", "velmora: --seed needs a whole number"},
        {"--script", "velmora: --script needs a value"},
        {"--fly", "velmora: unknown option --fly"},
        // Options that each run something: one at a time, never one dropped for the other.
        {"--monkey 1 --script scenarios/kitchen.txt", "velmora: --monkey cannot go with --script"},
        {"--script scenarios/kitchen.txt --check-scenes", "velmora: --check-scenes cannot go with --script"},
        {"--list-scenes --script scenarios/kitchen.txt", "velmora: --list-scenes cannot go with --script"},
        {"--check-scenes --list-scenes", "velmora: --list-scenes cannot go with --check-scenes"},
        {"--autoplay --script scenarios/kitchen.txt", "velmora: --script cannot go with --autoplay"},
        {"--autoplay --scene 3", "velmora: --scene cannot go with --autoplay: the story starts at the splash"},
        {"--check-scenes --scene 3", "velmora: --scene cannot go with --check-scenes"},
        {"--monkey 1 --shots shots", "velmora: --shots cannot go with --monkey: it takes no pictures"},
        {"--list-scenes --shots shots", "velmora: --shots cannot go with --list-scenes"},
        {"--record r.txt --headless", "velmora: --record cannot go with --headless: only the window records"},
        {"--record r.txt --script scenarios/kitchen.txt", "velmora: --record cannot go with --script"},
        {"--layout --list-scenes", "velmora: --layout goes only with --check-scenes"},
        {"SDL_VIDEODRIVER=no-such-driver --shots shots", "velmora: --shots goes with --headless, --autoplay or --script"},
        {"--every-step --script scenarios/kitchen.txt", "velmora: --every-step needs --script FILE and --shots DIR"},
        {"--every-step --shots shots --headless", "velmora: --every-step needs --script FILE and --shots DIR"},
    };
    for (const auto& c : cases) {
        const GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments << "\n" << run.output;
        EXPECT_EQ(run.output.rfind(c.message, 0), 0u) << c.arguments << "\n" << run.output;
    }
}

TEST(CommandLine, AScriptThatIsAFolderFails) {
    const GameRun run = runGame("--script scenarios");
    // The option itself is well formed, so this exits 1, not the 2 of a usage error.
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("scenarios: not a scenario file"), std::string::npos) << run.output;
}

// A copy of the game's data whose treatment scene is damaged.
class DamagedScene {
public:
    DamagedScene() {
        namespace fs = std::filesystem;
        const fs::path source = VELMORA_SOURCE_DIR;
        fs::copy(source / "scenes", folder_.path() / "scenes", fs::copy_options::recursive);
        for (const char* shared : {"assets", "scenarios"}) fs::create_directory_symlink(source / shared, folder_.path() / shared);
        std::ofstream(folder_.path() / "scenes" / "05_Treatment.json") << "{ \"name\": ";
    }
    std::string root() const { return "--data-root '" + folder_.path().string() + "'"; }

private:
    ScratchFolder folder_;
};

// What a run was asked to do and could not do is a failure (exit 1), said on the way out.
TEST(CommandLine, RunsThatCannotDoWhatWasAskedExitOne) {
    const DamagedScene damaged;
    ScratchFolder pictures;
    const std::string folder = pictures.path().string();
    // The splash's picture cannot be written where a folder of its name stands.
    std::filesystem::create_directories(pictures.path() / "taken" / "01_0_Splash.png");
    std::ofstream(pictures.path() / "a-file") << "not a folder";
    struct Case {
        std::string arguments;
        std::string message;
    } cases[] = {
        {damaged.root() + " --scene 5 --headless", "velmora: scene 5 cannot be built: 05_Treatment.json: line 1"},
        {damaged.root() + " --monkey 1 --scene 5", "Medical treatment: cannot be built: 05_Treatment.json: line 1"},
        {damaged.root() + " --monkey 1", "Medical treatment: cannot be built: 05_Treatment.json: line 1"},
        {"--shots '" + folder + "/a-file/shots' --autoplay", "velmora: cannot put pictures in " + folder + "/a-file/shots"},
        {"--shots '" + folder + "/taken' --scene 0 --headless", "velmora: a picture could not be written"},
        {"--shots '" + folder + "/taken' --autoplay", "autoplay: a picture of story_start.txt could not be written"},
    };
    for (const auto& c : cases) {
        const GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.code, 1) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

// A killed run leaves its data folder in the temporary folder; the next run removes those whose
// process is gone, and only those.
TEST(CommandLine, ARunClearsAwayTheDataFoldersOfKilledRuns) {
    ScratchFolder temporary;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(getpid());
    struct Case {
        std::string folder;
        bool kept;
    } cases[] = {
        {"velmora-run-pid" + dead + "-1-2", false},
        {"velmora-run-pid" + dead, false},
        {"velmora-run-pid" + alive + "-1-2", true},  // this test's: still running
        {"velmora-run-pid" + dead + "x", true},      // not a name the game gives
        {"velmora-run-12-34", true},                 // says nothing of its process
        {"velmora-art-pid" + dead, true},            // another kind
    };
    for (const auto& c : cases) {
        std::filesystem::create_directories(temporary.path() / c.folder / "data");
        std::ofstream(temporary.path() / c.folder / "data" / "prefs.db") << "kept";
    }
    const GameRun run = runGame("TMPDIR='" + temporary.path().string() + "' --scene 1 --headless");
    EXPECT_EQ(run.code, 0) << run.output;
    for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(temporary.path() / c.folder), c.kept) << c.folder;
    // The run's own folder went as it ended.
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temporary.path())) ++left;
    EXPECT_EQ(left, 4u);
}

// A review reruns from the tree: one picture after each line that moves the game on, named by
// the script and its line, and none for the lines that only set up or check.
TEST(CommandLine, EveryStepPicturesEachLineThatMovesTheGameOn) {
    ScratchFolder scratch;
    const std::string folder = (scratch.path() / "pictures").string();
    const std::string script = (scratch.path() / "steps.txt").string();
    std::ofstream(script) << "record Scene_name \"Medical\"\n"
                             "scene 18\n"
                             "expect scene 18\n"
                             "wait 1\n"
                             "\n"
                             "tap \"popup\"\n"
                             "pref Coins 3\n"
                             "frames 2\n";
    const GameRun run = runGame("--script '" + script + "' --shots '" + folder + "' --every-step");
    EXPECT_EQ(run.code, 0) << run.output;
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) pictures.insert(entry.path().filename().string());
    const std::string stem = std::filesystem::path(script).stem().string();
    EXPECT_EQ(pictures, (std::set<std::string>{stem + "_002_scene.png", stem + "_004_wait.png", stem + "_006_tap.png",
                                                stem + "_008_frames.png"}));
}

}  // namespace
}  // namespace velmora
