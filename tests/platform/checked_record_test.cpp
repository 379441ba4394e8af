#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/art_store.h"
#include "platform/checked_record.h"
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

// A later run (a fresh store) takes the folder's record: a file checked once is not read through
// again, in this folder only.
TEST(CheckedRecordTest, AFreshStoreTakesTheFolderRecord) {
    ScratchFolder folder, other;
    ArtStore& store = ArtStore::shared();
    store.clear();
    EXPECT_FALSE(store.checked(stamp(9), folder.path()));
    store.markChecked(stamp(9), folder.path());
    store.keepRecords();
    store.clear();
    EXPECT_FALSE(store.checked(stamp(9), other.path())) << "another folder's record does not hold it";
    store.clear();
    EXPECT_TRUE(store.checked(stamp(9), folder.path()));
    store.clear();
}

}  // namespace
}  // namespace velmora
