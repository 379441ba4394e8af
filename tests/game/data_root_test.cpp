/*
 * Checks how the game finds its data folder: which places are candidates, which of them wins, what
 * the failure message says, and which folders the engine options then point to. The places are
 * built in a scratch folder, and one holding scenes/scenes.json counts as data. The last test also
 * changes XDG_DATA_HOME for the whole process and puts it back before its checks.
 */
#include "harness/data_root.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "../platform/scratch_folder.h"
#include "harness/game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class DataRootTest : public ::testing::Test {
protected:
    // A folder that looks like the game's data: it holds scenes/scenes.json.
    fs::path dataAt(const std::string& name) {
        const fs::path root = scratch_.path() / name;
        fs::create_directories(root / "scenes");
        // An empty list is enough, as the search goes by the file being there. The temporary
        // stream closes at the end of the statement, so the file is on disk before anyone looks.
        std::ofstream(root / "scenes/scenes.json") << "[]";
        return root;
    }
    // Exists but has no scenes file, unlike a path that was never created; the search must pass
    // over both.
    fs::path emptyAt(const std::string& name) {
        fs::create_directories(scratch_.path() / name);
        return scratch_.path() / name;
    }

    ScratchFolder scratch_;
};

TEST_F(DataRootTest, InstalledDataBesideTheExecutableComesBeforeTheCheckout) {
    const auto places = dataRootCandidates(std::nullopt);
    ASSERT_EQ(places.size(), 2u);
    // Installed as <prefix>/bin/velmora, the data is in <prefix>/share/velmora.
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    // Normalising folds the ".." in the text alone, so /p/bin becomes /p/share/velmora even though
    // no such folder need exist.
    EXPECT_EQ(places[0], (bin / "../share/velmora").lexically_normal()) << places[0];
    EXPECT_EQ(places[1], fs::path(VELMORA_SOURCE_DIR));
    // A folder given on the command line is the only place looked at.
    EXPECT_EQ(dataRootCandidates(fs::path("/somewhere/else")), std::vector<fs::path>{"/somewhere/else"});
}

TEST_F(DataRootTest, TheFirstPlaceHoldingScenesWins) {
    const fs::path installed = dataAt("installed"), checkout = dataAt("checkout");
    const fs::path bare = emptyAt("bare"), gone = scratch_.path() / "gone";
    struct Case {
        std::vector<fs::path> places;
        std::optional<fs::path> found;
        std::size_t looked;
    };
    // The search stops at the first hit, so looked counts the places up to and including it: 1
    // when the first has data, 3 when only the third does, and all of them when none has.
    for (const Case& c : {Case{{installed, checkout}, installed, 1}, Case{{bare, checkout}, checkout, 2},
                          Case{{gone, bare, installed}, installed, 3}, Case{{gone, bare}, std::nullopt, 2}}) {
        const DataRootSearch search = findDataRoot(c.places);
        EXPECT_EQ(search.found, c.found) << c.places[0];
        EXPECT_EQ(search.looked.size(), c.looked) << c.places[0];
    }
}

TEST_F(DataRootTest, NoDataNamesEveryPlaceLookedAtInOrderAndTheWayOut) {
    // One place is missing and the other is empty; the message has to name both.
    const fs::path first = scratch_.path() / "first", second = emptyAt("second");
    const std::string message = findDataRoot({first, second}).failure();
    const auto atFirst = message.find(first.string()), atSecond = message.find(second.string());
    ASSERT_NE(atFirst, std::string::npos) << message;
    ASSERT_NE(atSecond, std::string::npos) << message;
    EXPECT_LT(atFirst, atSecond) << message;
    EXPECT_NE(message.find("scenes/scenes.json"), std::string::npos) << message;
    EXPECT_NE(message.find("--data-root DIR"), std::string::npos) << message;
}

TEST_F(DataRootTest, AnInstalledGameReadsItsOwnArtBeforeThePerUserSet) {
    // The per-user set, as the set-up script installs it.
    const fs::path userSet = scratch_.path() / "user/velmora/npm/node_modules/@lobehub/fluent-emoji-3d/assets";
    fs::create_directories(userSet);
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copies the value, because the pointer from getenv may no longer be valid after setenv.
    // Nullopt records that the variable was not set, which is different from being empty.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("XDG_DATA_HOME", (scratch_.path() / "user").c_str(), 1);

    const fs::path checkout = dataAt("checkout"), installed = dataAt("installed");
    // Only the installed root gets art of its own; that is the one difference between the two
    // roots.
    fs::create_directories(installed / "art/fluent-emoji-3d");
    EngineOptions fromCheckout, fromInstall;
    useDataRoot(fromCheckout, checkout);
    useDataRoot(fromInstall, installed);

    // Restored as soon as both option sets are filled, so later tests in this process see the
    // environment they started with.
    if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(fromCheckout.scenesDir, checkout / "scenes");
    EXPECT_EQ(fromCheckout.assetsDir, checkout / "assets");
    // The checkout has no art folder and falls back to the per-user set; the installed root could
    // use either, and its own must win.
    EXPECT_EQ(fromCheckout.emojiDir, userSet);
    EXPECT_EQ(fromInstall.emojiDir, installed / "art/fluent-emoji-3d");
}

}  // namespace
}  // namespace velmora
