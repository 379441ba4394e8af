#include "platform/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace velmora {

StoreLock::StoreLock(const std::filesystem::path& lockFile) {
    // Close-on-exec: a program the game starts (a browser for a link) must not keep the lock.
    const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        state_ = State::Held;
        // Only to name this copy to a second one, so a full disk may refuse it.
        const std::string pid = std::to_string(getpid()) + "\n";
        [[maybe_unused]] const bool named = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) > 0;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        char text[24] = {};
        if (pread(fd, text, sizeof text - 1, 0) > 0) holder_ = std::strtol(text, nullptr, 10);
    }
    close(fd);
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) close(fd_);  // lets the lock go
}

}  // namespace velmora
