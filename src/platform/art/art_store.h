#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include "platform/render/image.h"

namespace velmora {

// Decoded art shared by every engine in the process, keyed by where it came from (a file, or a
// source and a resource path) and the size it was made at. Autoplay builds a fresh game for each
// story step; they all draw the same pictures, so each is decoded once. An entry that nothing but
// the store holds any more goes at the next sweep (the engines sweep at every scene change).
// Every engine's art cache holds the store it was made with, so the store lives as long as the
// last engine: an engine that ends during the process's exit (a static fixture) still finds it.
class ArtStore {
public:
    struct Key {
        std::string source;
        std::string name;  // the sprite name the image carries
        int width = 0, height = 0;  // 0: the file's own size
        auto operator<=>(const Key&) const = default;
    };

    // A kept picture file as it stood when it was read (device, inode, size, change times).
    struct FileStamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0, changedNs = 0;
        auto operator<=>(const FileStamp&) const = default;
    };

    // The process's store; keep the pointer for as long as the store is used.
    static std::shared_ptr<ArtStore> shared();

    // The stored image, or the one `make` makes (stored unless null).
    std::shared_ptr<Image> get(const Key& key, const std::function<std::shared_ptr<Image>()>& make);
    void sweep();
    // Drops everything, and forgets which files were checked and which folders' records were read,
    // as a fresh process starts (benchmarks that measure decoding from nothing).
    void clear();
    std::size_t size() const;

    // Whether a kept file was read whole and its checksum held, in this process or in an earlier run
    // that recorded it in the folder: a file with the same stamp has the same bytes, and need not be
    // read through again.
    bool checked(const FileStamp& stamp, const std::filesystem::path& folder);
    // A file of `folder` whose checksum held.
    void markChecked(const FileStamp& stamp, const std::filesystem::path& folder, const std::filesystem::path& file);
    // Adds the files this process checked to their folders' records (waiting on the disk for them).
    void keepRecords();

private:
    mutable std::mutex mutex_;
    std::map<Key, std::shared_ptr<Image>> images_;
    std::set<FileStamp> checked_;
    std::set<std::filesystem::path> recordsRead_;
    std::map<std::filesystem::path, std::map<FileStamp, std::filesystem::path>> unrecorded_;
};

}  // namespace velmora
