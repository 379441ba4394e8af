/*
 * Holds decoded pictures by key for the whole process, along with the file stamps marked as
 * checked. One mutex guards both sets; get() fills the pictures, sweep() drops the unused ones and
 * clear() forgets everything.
 */
#include "platform/art_store.h"

namespace velmora {

ArtStore& ArtStore::shared() {
    static ArtStore store;
    return store;
}

std::shared_ptr<Image> ArtStore::get(const Key& key, const std::function<std::shared_ptr<Image>()>& make) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = images_.find(key); it != images_.end()) return it->second;
    }
    // Made outside the lock: decoding takes milliseconds, and making may ask the store again.
    auto image = make();
    // A failure is not stored, so the next call tries again.
    if (!image) return nullptr;
    std::lock_guard lock(mutex_);
    // Two threads may both have made the picture; the first one stored wins and both callers get
    // it.
    return images_.try_emplace(key, std::move(image)).first->second;
}

void ArtStore::sweep() {
    std::lock_guard lock(mutex_);
    // A count of 1 is the store's own reference; a picture that a sprite still holds has at least
    // 2 and stays.
    std::erase_if(images_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void ArtStore::clear() {
    std::lock_guard lock(mutex_);
    images_.clear();
    checked_.clear();
}

std::size_t ArtStore::size() const {
    std::lock_guard lock(mutex_);
    return images_.size();
}

bool ArtStore::checked(const FileStamp& stamp) const {
    std::lock_guard lock(mutex_);
    return checked_.contains(stamp);
}

void ArtStore::markChecked(const FileStamp& stamp) {
    std::lock_guard lock(mutex_);
    checked_.insert(stamp);
}

}  // namespace velmora
