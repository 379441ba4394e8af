#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/image.h"

namespace velmora {

// A fresh temporary folder for one test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-art-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "cannot make a temporary folder";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A quiet, strict log: a warning the test did not expect shows up in failures().
inline Log quietLog() {
    Log log;
    log.setEcho(false);
    log.setStrict(true);
    return log;
}

// Writes a w x h PNG of one ARGB colour, making folders as needed.
inline void writeSolidPng(const std::filesystem::path& file, std::uint32_t argb, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)});
    Log log;
    ASSERT_TRUE(savePngRgba(rgba, width, height, file, log)) << file;
}

inline std::uint32_t pixel(const Image& image, int x, int y) { return image.row(y)[x]; }

}  // namespace velmora
