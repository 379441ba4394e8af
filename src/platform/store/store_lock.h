#pragma once
#include <filesystem>

namespace velmora {

// Keeps a second copy of the game away from a store while one uses it: two copies that each
// wrote their own balances would wipe each other's claims. The lock is on a file beside the
// store, taken with flock(2), so the system lets it go however the holding process ends.
class StoreLock {
public:
    enum class State {
        Held,           // ours until destroyed
        HeldElsewhere,  // another process holds it
        Unusable,       // the lock file cannot be made or locked (a read-only folder, a full disk)
    };

    // Tries once, without waiting.
    explicit StoreLock(const std::filesystem::path& lockFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    // The process id the holder wrote into the lock file, when HeldElsewhere; 0 when unknown.
    long holder() const { return holder_; }

private:
    int fd_ = -1;
    State state_ = State::Unusable;
    long holder_ = 0;
};

}  // namespace velmora
