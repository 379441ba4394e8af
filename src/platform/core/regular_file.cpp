#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {

std::string readRegularFile(const std::filesystem::path& file, std::string& out) {
    // Opened without waiting (a FIFO's open waits for a writer), then looked at through the open
    // file, so what is read is what was looked at.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) why = std::strerror(errno);
    else if (!S_ISREG(st.st_mode)) why = "not a regular file";
    out.clear();
    char buffer[1 << 16];
    while (why.empty()) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) out.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0) break;
        else if (errno != EINTR) why = std::strerror(errno);
    }
    ::close(fd);
    if (!why.empty()) out.clear();
    return why;
}

}  // namespace velmora
