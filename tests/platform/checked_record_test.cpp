#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "platform/art/art_store.h"
#include "platform/art/checked_record.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

ArtStore::FileStamp stamp(std::uint64_t inode) { return {7, inode, 4096, 1'700'000'000'000'000'000ll, 1'700'000'000'000'000'001ll}; }

// The record of kept pictures found whole lets a later run map them without reading them through;
// it only ever spares work, so whatever happens to it, the files are at worst checked again.
TEST(CheckedRecordTest, RunsAddToTheRecordAndADamagedRecordReadsAsNone) {
    ScratchFolder folder;
    EXPECT_TRUE(readCheckedRecord(folder.path()).empty()) << "no record yet";
    addToCheckedRecord(folder.path(), {stamp(1), stamp(2)});
    addToCheckedRecord(folder.path(), {stamp(2), stamp(3)});
    EXPECT_EQ(readCheckedRecord(folder.path()), (std::set{stamp(1), stamp(2), stamp(3)})) << "a later run adds to it";

    const fs::path file = folder.path() / "checked-pictures";
    const auto whole = fs::file_size(file);
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"cut short", [&] { fs::resize_file(file, whole - 3); }},
        {"an entry changed", [&] {
             std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(20);
             io << "x";
         }},
        {"not a record", [&] { std::ofstream(file) << "nothing"; }},
        {"empty", [&] { std::ofstream{file}; }},
    };
    for (const auto& c : cases) {
        addToCheckedRecord(folder.path(), {stamp(1)});
        c.damage();
        EXPECT_TRUE(readCheckedRecord(folder.path()).empty()) << c.what;
        addToCheckedRecord(folder.path(), {stamp(4)});
        EXPECT_EQ(readCheckedRecord(folder.path()), std::set{stamp(4)}) << c.what << ": started again";
    }
}

// A later run (a fresh store) takes the folder's record, made as a game ends: a file found whole
// is not read through again, in this folder only, and only while it is the file that was checked.
TEST(CheckedRecordTest, AGameRecordsTheFilesItFoundWholeForTheRunsAfterIt) {
    ScratchFolder folder, other;
    const auto keptFile = [&](const char* name) {
        const fs::path file = folder.path() / name;
        std::ofstream(file) << "pixels";
        const int fd = ::open(file.c_str(), O_RDONLY);
        const auto found = fileStamp(fd);
        ::close(fd);
        return std::pair{file, *found};
    };
    const auto [same, sameStamp] = keptFile("same.px2");
    const auto [changed, changedStamp] = keptFile("changed.px2");
    const auto [gone, goneStamp] = keptFile("gone.px2");
    ArtStore& store = *ArtStore::shared();
    store.clear();
    EXPECT_FALSE(store.checked(sameStamp, folder.path()));
    store.markChecked(sameStamp, folder.path(), same);
    store.markChecked(changedStamp, folder.path(), changed);
    store.markChecked(goneStamp, folder.path(), gone);
    // Replaced by a rename after the check, or removed, before the game ends.
    std::ofstream(folder.path() / "new.px2") << "other pixels";
    fs::rename(folder.path() / "new.px2", changed);
    fs::remove(gone);
    store.keepRecords();

    store.clear();
    EXPECT_TRUE(store.checked(sameStamp, folder.path()));
    EXPECT_FALSE(store.checked(changedStamp, folder.path())) << "a file replaced since is checked again";
    EXPECT_FALSE(store.checked(goneStamp, folder.path()));
    store.clear();
    EXPECT_FALSE(store.checked(sameStamp, other.path())) << "another folder's record does not hold it";
    store.clear();
}

}  // namespace
}  // namespace velmora
