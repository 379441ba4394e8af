/*
 * Exercises the save record against a real file: the exact text written, defaults for absent keys,
 * and what a missing, damaged or out-of-range file yields. Every test builds a Harness before it
 * touches savePath(), and error texts are read back from that harness's log. The shared contract
 * is that a read which fails returns nothing, logs why and leaves the file's bytes alone, while a
 * write which fails keeps the previous save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/harness.h"
#include "progress/game_data_file_handler.h"

namespace velmora {
namespace {

// Binary mode keeps line breaks as stored, so the comparisons are byte for byte. A file that
// cannot be opened gives an empty string.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// text is on file before the next read.
void writeAll(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The last log line, as it was logged.
std::string lastLine(Harness& h) { return h.engine().log().lines().back().text; }

TEST(SaveFile, WritesIndentedJsonAndReadsItBack) {
    Harness h;
    GameDataFileHandler::LocalSaveGameData({5, 2});
    GameDataFileHandler::LocalSaveGameData({250, 7});  // replaces the first save
    // Key order, the four-blank indent and the absence of a final line break are all part of the
    // expected text.
    EXPECT_EQ(readAll(GameDataFileHandler::savePath()), "{\n    \"coins\": 250,\n    \"unlockedLevels\": 7\n}");
    EXPECT_EQ(GameDataFileHandler::LocalReadGameData(), (GameData{250, 7}));
    // Saving goes through a side file named with ".new"; none may remain after a successful save.
    EXPECT_FALSE(std::filesystem::exists(GameDataFileHandler::savePath().string() + ".new"));
    EXPECT_TRUE(h.failures().empty());
}

TEST(SaveFile, AKeyTheFileLacksKeepsItsDefault) {
    Harness h;
    writeAll(GameDataFileHandler::savePath(), R"({"coins": 40})");
    // unlockedLevels is absent from the file and comes back as 1.
    EXPECT_EQ(GameDataFileHandler::LocalReadGameData(), (GameData{40, 1}));
}

TEST(SaveFile, AMissingFileReadsAsNothingAndLogsItsPath) {
    Harness h;
    EXPECT_EQ(GameDataFileHandler::LocalReadGameData(), std::nullopt);
    EXPECT_EQ(lastLine(h), "File path " + GameDataFileHandler::savePath().string() + " is invalid");
    EXPECT_TRUE(h.failures().empty());
}

TEST(SaveFile, ADamagedFileReadsAsNothingAndStaysAsItWas) {
    struct Case {
        const char* what;
        const char* text;
    };
    // A file of zero bytes counts as damaged here, unlike a missing one. Each case has its own
    // Harness, so neither log nor save carries over.
    for (const Case c : {Case{"cut short", R"({"coins": 12)"}, Case{"a text for a number", R"({"coins": "many"})"},
                         Case{"not an object", "[1, 2]"}, Case{"empty", ""}, Case{"not JSON", "coins=12"}}) {
        Harness h;
        writeAll(GameDataFileHandler::savePath(), c.text);
        EXPECT_EQ(GameDataFileHandler::LocalReadGameData(), std::nullopt) << c.what;
        // The message and a line break; there is no stack trace to add.
        const std::string line = lastLine(h);
        // More than one character, so the line holds a message and not just the break.
        EXPECT_GT(line.size(), 1u) << c.what;
        EXPECT_EQ(line.back(), '\n') << c.what;
        EXPECT_EQ(h.engine().log().lines().back().level, Log::Level::Error) << c.what;
        EXPECT_EQ(readAll(GameDataFileHandler::savePath()), c.text) << c.what;
    }
}

// Numbers the record cannot hold are refused, never wrapped or cut; the message names the file.
TEST(SaveFile, NumbersThatAreNotWholeIntsAreRefusedNamingTheFile) {
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"coins": 1e30})", "coins: 1e+30: expected an integer"},
        {R"({"coins": 99999999999})", "coins: 99999999999 is out of range for an integer"},
        {R"({"coins": -2147483649})", "coins: -2147483649 is out of range for an integer"},
        {R"({"coins": 18446744073709551615})", "coins: 18446744073709551615 is out of range for an integer"},
        {R"({"coins": 3.9})", "coins: 3.9: expected an integer"},
        {R"({"unlockedLevels": true})", "unlockedLevels: true: expected an integer"},
        {R"({"coins": null})", "coins: null: expected an integer"},
        {R"({"coins": 12)", "line 1, column 13: "},
        {"55556.55555555555E55555557555\n ", "[json.exception.out_of_range.406] number overflow"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
         "values nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        Harness h;
        writeAll(GameDataFileHandler::savePath(), c.text);
        EXPECT_EQ(GameDataFileHandler::LocalReadGameData(), std::nullopt) << c.text;
        // Only the start of the line is compared, which leaves the JSON parser's own wording free.
        // The cut-off text has 12 characters, so its fault is reported at column 13, just past the
        // end.
        const std::string expected = GameDataFileHandler::savePath().string() + ": " + c.fault;
        EXPECT_EQ(lastLine(h).substr(0, expected.size()), expected) << c.text;
        EXPECT_EQ(readAll(GameDataFileHandler::savePath()), c.text);
    }
    Harness h;
    writeAll(GameDataFileHandler::savePath(), R"({"coins": 2147483647, "unlockedLevels": -2147483648, "later": 1.5})");
    // Both limits themselves are accepted, one step inside the refused -2147483649. The unknown
    // key "later" is ignored although 1.5 is no whole number.
    EXPECT_EQ(GameDataFileHandler::LocalReadGameData(), (GameData{INT_MAX, INT_MIN}));
}

TEST(SaveFile, AFailedWriteIsLoggedAndLeavesTheOldSave) {
    Harness h;
    GameDataFileHandler::LocalSaveGameData({30, 3});
    // The side file cannot be created where a folder of that name stands.
    std::filesystem::create_directory(GameDataFileHandler::savePath().string() + ".new");
    // The caller learns of the failure from the log alone, not from an exception.
    EXPECT_NO_THROW(GameDataFileHandler::LocalSaveGameData({99, 9}));
    // Checked before the read below, so the last line is still the one the save left.
    EXPECT_EQ(h.engine().log().lines().back().level, Log::Level::Error);
    EXPECT_EQ(GameDataFileHandler::LocalReadGameData(), (GameData{30, 3}));
}

}  // namespace
}  // namespace velmora
