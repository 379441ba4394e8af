#include "platform/store/run_folder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string prefix(std::string_view kind) { return "velmora-" + std::string(kind) + "-pid"; }

}  // namespace

// A process that is gone answers "no such process"; one of another user, "not permitted".
bool processGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Its name has one length every time (the process id padded, six random letters), so that a run
// does the same work whatever name it drew: a fuzzing run from a fixed seed stays the same run.
fs::path makeRunFolder(std::string_view kind) {
    char pid[16];
    std::snprintf(pid, sizeof pid, "%010d", int(::getpid()));
    std::string pattern = (fs::temp_directory_path() / (prefix(kind) + pid + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a run folder", pattern, std::error_code(errno, std::generic_category()));
    return pattern;
}

void removeStaleRunFolders(std::string_view kind) {
    const std::string lead = prefix(kind);
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return;
    for (fs::directory_iterator it(temporary, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(lead)) continue;
        pid_t pid = 0;
        const char* digits = name.data() + lead.size();
        const char* last = name.data() + name.size();
        const auto [after, failed] = std::from_chars(digits, last, pid);
        if (failed != std::errc{} || (after != last && *after != '-') || !processGone(pid)) continue;
        // A link of that name goes itself: remove_all never follows it.
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

}  // namespace velmora
