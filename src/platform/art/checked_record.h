#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/art/art_store.h"

namespace velmora {

// The kept pictures of a cache folder whose checksums held, and whose bytes were on the disk when
// they did, recorded in the folder so that a later run maps them without reading them through.
// Only a speed-up: a missing or damaged record reads as empty, and the files are checked again.
std::set<ArtStore::FileStamp> readCheckedRecord(const std::filesystem::path& folder);
// Adds `stamps` to the folder's record, written aside and renamed over it; other runs may add to
// it at the same time (the last rename wins; what it lacks is checked again).
void addToCheckedRecord(const std::filesystem::path& folder, const std::set<ArtStore::FileStamp>& stamps);
// Adds the files found whole to the record once their bytes are on the disk (a crash just after a
// file was written could otherwise leave a record of bytes the disk never got); a file whose stamp
// is no longer the one checked is left out. Syncing waits on the disk: a game does this as it ends.
void recordWholeFiles(const std::filesystem::path& folder, const std::map<ArtStore::FileStamp, std::filesystem::path>& files);
// An open file's stamp.
std::optional<ArtStore::FileStamp> fileStamp(int fd);

}  // namespace velmora
