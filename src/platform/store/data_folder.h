#pragma once
#include <filesystem>
#include <optional>

namespace velmora {

// Where saves and settings live: the override when given (tests, portable installs), else the
// per-user folder the platform prefers, else a folder under the temp dir. It exists on return.
std::filesystem::path dataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace velmora
