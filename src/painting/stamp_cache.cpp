/*
 * Finds a live stamp with equal settings or makes one; entries are weak, so a caller must keep the
 * returned pointer for the stamp to be shared.
 */
#include "painting/stamp_cache.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace velmora {

StampCache& StampCache::of(Engine& engine) { return engine.single<StampCache>(); }

std::shared_ptr<const Stamp> StampCache::get(const Sprite& pen, int width, int height, Color tint, float alpha, float cutoff) {
    // Dropping expired entries first lets the loop dereference each locked stamp.
    std::erase_if(entries_, [](const Entry& e) { return e.pen.expired() || e.stamp.expired(); });
    for (const Entry& e : entries_) {
        std::shared_ptr<const Stamp> stamp = e.stamp.lock();
        if (e.pen.lock() == pen && stamp->sameAs(*pen, width, height, tint, alpha, cutoff)) return stamp;
    }
    auto stamp = std::make_shared<const Stamp>(*pen, width, height, tint, alpha, cutoff);
    entries_.push_back({pen, stamp});
    return stamp;
}

}  // namespace velmora
