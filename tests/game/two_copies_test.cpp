// Two copies of the game started on one data folder, as a player who starts it twice would. Each
// copy wrote its whole balances from memory, so the last one to write wiped the other's claims.
// Now the second copy says why it cannot go on and ends with exit code 3; the first plays on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../platform/scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Starts the game from the checkout with its output going to `output`.
pid_t startGame(const std::vector<std::string>& arguments, const fs::path& output) {
    const pid_t game = fork();
    if (game != 0) return game;
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || chdir(VELMORA_SOURCE_DIR) != 0) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(VELMORA_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(VELMORA_BINARY, argv.data());
    _exit(127);
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(TwoCopies, TheSecondOnOneDataFolderIsTurnedAwayAndTheFirstPlaysOn) {
    const ScratchFolder scratch;
    const fs::path data = scratch.path() / "data";
    // A careless player in every scene in turn: long enough to hold the folder while the second starts.
    const pid_t first = startGame({"--monkey", "30", "--data-dir", data.string()}, scratch.path() / "first.txt");
    ASSERT_GT(first, 0);
    // The first copy holds the folder once its process id is in the lock file.
    const std::string holding = std::to_string(first) + "\n";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (readText(data / "prefs.sqlite.lock") != holding && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(readText(data / "prefs.sqlite.lock"), holding) << readText(scratch.path() / "first.txt");

    const pid_t second = startGame({"--headless", "--scene", "1", "--data-dir", data.string()}, scratch.path() / "second.txt");
    ASSERT_GT(second, 0);
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    const std::string said = readText(scratch.path() / "second.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status << "\n" << said;
    EXPECT_NE(said.find("velmora: the saved coins, gems and progress cannot be read: another copy of the game (process " +
                        std::to_string(first) + ") is using the data folder " + data.string()),
              std::string::npos)
        << said;

    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first copy stopped: " << readText(scratch.path() / "first.txt");
    kill(first, SIGKILL);
    waitpid(first, &status, 0);
}

}  // namespace
}  // namespace velmora
