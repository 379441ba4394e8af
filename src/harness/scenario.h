#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/harness.h"
#include "platform/input/player_input.h"

namespace velmora {

// Runs scenario scripts: one verb per line, the harness's verbs as plain text
// (`tap "Next_btn"`, `expect pref Coins between 20 49`). The first failed line stops the script
// with `FILE:LINE: expected …, got …` on `out`. `input` lines hand the game what a window hands
// it (a recording replays through them).
class ScenarioRunner {
public:
    ScenarioRunner(Harness& harness, std::ostream& out) : h_(harness), out_(out), input_(harness.engine()) {}

    // A script drives a few minutes of play; a longer step is a typing slip that would never end.
    static constexpr int kMaxFrames = 36000;

    bool runFile(const std::filesystem::path& file);
    // The story's autoplay takes its own pictures, one a scene, and passes over `shot` lines.
    ScenarioRunner& skipShots() {
        shots_ = false;
        return *this;
    }
    // A picture into `folder` after every line of a file that moves the game on (a scene, time,
    // a press, a drag, a rub, typing), named by the script and its line: "kitchen_042_tap.png".
    ScenarioRunner& pictureEveryStep(std::filesystem::path folder) {
        stepPictures_ = std::move(folder);
        return *this;
    }
    // One line; `where` is "FILE:LINE" for messages.
    bool runLine(const std::string& line, const std::string& where);

    struct Word {
        std::string text;
        bool quoted = false;
        friend bool operator==(const Word&, const Word&) = default;
    };
    // Splits a line into words; quoted words keep their blanks, `#` outside quotes starts a comment.
    // A quote left open runs to the end of the line and sets `unclosed`.
    static std::vector<Word> words(const std::string& line, bool* unclosed = nullptr);

    // The verbs a line may start with, and the readings `expect` takes, as the runner's tables
    // hold them (docs/scenarios.md shows each).
    static std::vector<std::string_view> verbs();
    static std::vector<std::string_view> expectations();

private:
    struct Verbs;  // the table of verbs and what each runs

    bool fail(const std::string& where, const std::string& message);
    bool expect(const std::vector<Word>& w, const std::string& where);
    bool print(const std::vector<Word>& w, const std::string& where);
    bool ads(const std::vector<Word>& w, const std::string& where);
    bool input(const std::vector<Word>& w, const std::string& where);
    bool pictureStep(const std::filesystem::path& file, int line);

    Harness& h_;
    std::ostream& out_;
    PlayerInput input_;
    bool shots_ = true;
    std::optional<std::filesystem::path> stepPictures_;
    bool acted_ = false;  // the last line ran and moved the game on
    std::string_view verb_;
};

}  // namespace velmora
