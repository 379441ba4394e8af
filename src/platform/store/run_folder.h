#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace velmora {

// Temporary folders of one run, named after the process that made them
// ("velmora-run-pid4242-…" in the system's temporary folder). A run that is killed cannot remove
// its own; a later start removes every folder of its kind whose process is gone.
std::filesystem::path makeRunFolder(std::string_view kind);
void removeStaleRunFolders(std::string_view kind);
// Whether the process has ended. One of another user is taken as running: its files are not ours.
bool processGone(pid_t pid);

}  // namespace velmora
