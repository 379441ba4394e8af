#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/art/art_store.h"
#include "platform/art/checked_record.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

// Made before main, so destroyed after everything the process makes later: a game kept here ends
// during the exit, after the process's own statics, as a fuzzer's or a tool's static fixture does.
std::unique_ptr<Engine> gameEndingAtExit;

EngineOptions cachedArt(const ScratchFolder& scratch) {
    EngineOptions options;
    options.echoLog = false;
    options.dataDir = scratch.path() / "data";
    options.assetsDir = scratch.path() / "assets";
    options.artCacheDir = scratch.path() / "cache";
    return options;
}

// A game that ends while the process exits still finds the shared art and writes the record of the
// kept pictures it found whole.
TEST(ArtStoreLifetimeTest, AGameEndingAtExitStillKeepsItsRecord) {
    ScratchFolder scratch;
    writeSolidPng(scratch.path() / "assets" / "Places" / "Hall.png", 0xFF00FF00u, 64, 64);
    EXPECT_EXIT(
        {
            // The first game keeps the picture; the second reads it back and checks it through.
            Engine(cachedArt(scratch)).resources().sprite("Places/Hall", 32, 32);
            ArtStore::shared()->clear();
            gameEndingAtExit = std::make_unique<Engine>(cachedArt(scratch));
            const bool served = gameEndingAtExit->resources().sprite("Places/Hall", 32, 32) != nullptr;
            std::exit(served ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FALSE(readCheckedRecord(scratch.path() / "cache").empty()) << "the record was written at exit";
}

}  // namespace
}  // namespace velmora
