/*
 * Keeps decoded images and the stamps of checked files behind one mutex, which is held for lookups
 * and for reading a folder's record but not while an image is made or records are written. Newly
 * checked files gather in a waiting list until keepRecords hands them over, folder by folder.
 */
#include "platform/art/art_store.h"

#include "platform/art/checked_record.h"

namespace velmora {

std::shared_ptr<ArtStore> ArtStore::shared() {
    static const auto store = std::make_shared<ArtStore>();
    return store;
}

std::shared_ptr<Image> ArtStore::get(const Key& key, const std::function<std::shared_ptr<Image>()>& make) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = images_.find(key); it != images_.end()) return it->second;
    }
    // Made outside the lock: decoding takes milliseconds, and making may ask the store again.
    auto image = make();
    if (!image) return nullptr;
    // Two threads may have made the same picture meanwhile: the first one stored wins, and the
    // later caller gets that one while its own is dropped.
    std::lock_guard lock(mutex_);
    return images_.try_emplace(key, std::move(image)).first->second;
}

void ArtStore::sweep() {
    std::lock_guard lock(mutex_);
    // A count of 1 is the map's own pointer, and under the lock nobody can take a new one from the
    // store.
    std::erase_if(images_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void ArtStore::clear() {
    std::lock_guard lock(mutex_);
    images_.clear();
    checked_.clear();
    recordsRead_.clear();
    unrecorded_.clear();
}

std::size_t ArtStore::size() const {
    std::lock_guard lock(mutex_);
    return images_.size();
}

bool ArtStore::checked(const FileStamp& stamp, const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    if (recordsRead_.insert(folder).second) {
        // Most runs read one folder's record before checking anything: taken whole, not merged.
        auto recorded = readCheckedRecord(folder);
        if (checked_.empty()) checked_.swap(recorded);
        else checked_.merge(recorded);
    }
    return checked_.contains(stamp);
}

void ArtStore::markChecked(const FileStamp& stamp, const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    checked_.insert(stamp);
    unrecorded_[folder].emplace(stamp, file);
}

void ArtStore::keepRecords() {
    std::map<std::filesystem::path, std::map<FileStamp, std::filesystem::path>> unrecorded;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that other threads need not wait while the files are synced, and a second
        // call writes only what was added since.
        unrecorded.swap(unrecorded_);
    }
    for (const auto& [folder, files] : unrecorded) recordWholeFiles(folder, files);
}

}  // namespace velmora
