// The game's command line, run as a player runs it: usage errors exit 2 with a clear message.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace velmora {
namespace {

// The code stays -1 when the game could not be started, which matches no exit code expected here.
struct GameRun {
    int code = -1;
    std::string output;  // stdout and stderr
};

GameRun runGame(const std::string& arguments) {
    GameRun run;
    // From the checkout, where the scripts and scenes are.
    const std::string command = "cd '" VELMORA_SOURCE_DIR "' && '" VELMORA_BINARY "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Reads to the end before pclose: closing the pipe early could kill a game that is still
    // writing with SIGPIPE.
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // A death by signal becomes 128 plus its number, as shells report it, so a crash with signal
    // 11 gives 139 and can't be taken for a usage error.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

TEST(CommandLine, UsageErrorsExitTwoAndSayWhy) {
    // The arguments pass through the shell, so '' reaches the game as an empty value. The seed
    // 4294967296 is 2^32, one more than 32 bits hold, and must be refused rather than wrap to 0.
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
    };
    for (const auto& c : cases) {
        const GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments << "\n" << run.output;
        // rfind from position 0 matches only at the very start, so the message must come before
        // any other output, while a case may give just its beginning.
        EXPECT_EQ(run.output.rfind(c.message, 0), 0u) << c.arguments << "\n" << run.output;
    }
}

TEST(CommandLine, AScriptThatIsAFolderFails) {
    const GameRun run = runGame("--script scenarios");
    // The option itself is well formed, so this exits 1, not the 2 of a usage error.
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("scenarios: not a scenario file"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velmora
