/*
 * Writes small generated surfaces as PNG files through PictureWriter and reads them back to
 * compare pixels, then checks how one failed write is reported. Pictures are queued with write(),
 * and finish() gives the combined result, so the files are examined only after it returns.
 */
#include "platform/render/picture_writer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/image.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A picture whose pixels each differ in every channel, with alpha that is not 255, as the
// renderer leaves it after blending.
std::shared_ptr<const SDL_Surface> testPicture(std::uint32_t seed) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888));
    EXPECT_TRUE(surface);
    // Pixel n, counted row by row, adds n times 0x0A0B0C to the seed, and the modulo keeps the sum
    // out of the alpha byte. With seed 0, pixel 1 is 0xF00A0B0C.
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x] =
                0xF0000000u | (seed + static_cast<std::uint32_t>(y * 5 + x) * 0x0A0B0Cu) % 0x1000000u;
    // Ownership moves to the shared pointer, which needs the SDL deleter spelled out because a
    // plain delete would be wrong for a surface.
    return std::shared_ptr<const SDL_Surface>(surface.release(), SurfaceDeleter{});
}

std::uint32_t at(const SDL_Surface& s, int x, int y) {
    // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
    // indexing whole pixels.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch)[x];
}

class PictureWriterTest : public testing::Test {
protected:
    ScratchFolder scratch_;
    Log log_ = quietLog();
};

TEST_F(PictureWriterTest, WritesEveryPictureOpaqueWithItsOwnPixels) {
    // Kept outside the writer's block so the source pixels outlive it for the comparison.
    std::vector<std::shared_ptr<const SDL_Surface>> pictures;
    {
        PictureWriter writer(log_);
        for (std::uint32_t i = 0; i < 6; ++i) {
            // A different seed for each picture exposes files whose contents were swapped.
            pictures.push_back(testPicture(i * 0x123456u));
            writer.write(pictures.back(), scratch_.path() / ("shot" + std::to_string(i) + ".png"));
        }
        ASSERT_TRUE(writer.finish());
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        auto loaded = loadImageFile(scratch_.path() / ("shot" + std::to_string(i) + ".png"), log_);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->width(), 5);
        ASSERT_EQ(loaded->height(), 3);
        // Colour must survive while alpha becomes 255: 0xF00A0B0C is expected back as 0xFF0A0B0C.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(pixel(*loaded, x, y), 0xFF000000u | (at(*pictures[i], x, y) & 0xFFFFFFu)) << x << "," << y;
    }
    EXPECT_TRUE(log_.failures().empty());
}

// A picture that cannot be written is reported by the next call, naming its file; the pictures around it are written.
TEST_F(PictureWriterTest, AFailedPictureIsLoggedAndTheOthersWritten) {
    PictureWriter writer(log_);
    // The parent folder is never created, which makes this write fail.
    const fs::path nowhere = scratch_.path() / "missing folder" / "shot.png";
    writer.write(testPicture(1), scratch_.path() / "before.png");
    writer.write(testPicture(2), nowhere);
    writer.write(testPicture(3), scratch_.path() / "after.png");
    EXPECT_FALSE(writer.finish());
    ASSERT_EQ(log_.failures().size(), 1u);
    EXPECT_NE(log_.failures().front().find(nowhere.string()), std::string::npos) << log_.failures().front();
    log_.clearFailures();
    EXPECT_TRUE(fs::exists(scratch_.path() / "before.png"));
    EXPECT_TRUE(fs::exists(scratch_.path() / "after.png"));
    EXPECT_TRUE(writer.finish()) << "a failure is reported once";
}

}  // namespace
}  // namespace velmora
