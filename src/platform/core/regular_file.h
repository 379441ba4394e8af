#pragma once
#include <filesystem>
#include <string>

namespace velmora {

// Reads a whole file that is a regular file (links followed). Anything else (a FIFO, a device, a
// folder) is refused at once rather than opened for reading, which could wait for ever. "" or why
// it cannot be read.
std::string readRegularFile(const std::filesystem::path& file, std::string& out);

}  // namespace velmora
