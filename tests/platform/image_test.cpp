/*
 * Checks the picture helpers: the grey copy, PNG files written and read back, and the warnings for
 * bad input. Loaded pixels are compared as 32-bit ARGB values, while the sources are RGBA bytes or
 * SDL surfaces, so a channel put in the wrong place shows up as a wrong number. The file tests
 * work in a scratch folder and look at the log themselves, since their fixture does not check it
 * at teardown.
 */
#include "platform/render/image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/render/png_file.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(GrayscaleCopy, GreysByLumaAndKeepsAlphaAndName) {
    const struct {
        std::uint32_t argb;
        // Empty where the exact grey is left open; such a case still has its alpha and its equal
        // channels checked.
        std::optional<std::uint32_t> grey;
    } cases[] = {
        {0xFFFFFFFF, 0xFF}, {0xFF000000, 0x00}, {0x80FFFFFF, 0xFF},
        {0xFFFF0000, {}},   {0x4000FF00, {}},   {0x00123456, {}}, {0xC00000FF, {}},
    };
    auto image = makeImage(std::size(cases), 1, "Soap");
    for (std::size_t i = 0; i < std::size(cases); ++i) image->row(0)[i] = cases[i].argb;

    auto grey = grayscaleCopy(*image);
    EXPECT_EQ(grey->name, "Soap");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::uint32_t p = pixel(*grey, int(i), 0);
        EXPECT_EQ(p >> 24, cases[i].argb >> 24) << i;
        EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF) << i;
        EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF) << i;
        // With no expected grey the value is compared with itself, so the line passes. White at
        // alpha 0x80 must still give 0xFF, which shows that grey is not scaled by alpha.
        EXPECT_EQ(p & 0xFF, cases[i].grey.value_or(p & 0xFF)) << i;
    }
    // Green weighs most, blue least: a disabled tool keeps its light and dark parts.
    EXPECT_GT(pixel(*grey, 4, 0) & 0xFF, pixel(*grey, 3, 0) & 0xFF);
    // Indexes 4, 3 and 6 are green, red and blue. Their alphas are 0x40, 0xFF and 0xC0, so the
    // order holds only if alpha stays out of the weighing.
    EXPECT_GT(pixel(*grey, 3, 0) & 0xFF, pixel(*grey, 6, 0) & 0xFF);
}

class ImageFilesTest : public testing::Test {
protected:
    ScratchFolder scratch_;
    Log log_ = quietLog();
};

TEST_F(ImageFilesTest, RgbaBytesAndImagesSurviveAPngRoundTrip) {
    // Two pixels, each byte distinct, so a swapped channel shows.
    const std::vector<std::uint8_t> rgba = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    const fs::path first = scratch_.path() / "canvas.png", second = scratch_.path() / "again.png";
    ASSERT_TRUE(savePngRgba(rgba, 2, 1, first, log_));

    auto loaded = loadImageFile(first, log_);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "canvas");
    // The bytes 11 22 33 44 are red, green, blue, alpha; in ARGB the alpha moves to the top,
    // giving 0x44112233.
    EXPECT_EQ(pixel(*loaded, 0, 0), 0x44112233u);
    EXPECT_EQ(pixel(*loaded, 1, 0), 0x88556677u);

    // The second trip starts from the loaded image instead of raw bytes, so it covers the other
    // save function and its channel order.
    ASSERT_TRUE(savePng(*loaded, second, log_));
    auto again = loadImageFile(second, log_);
    ASSERT_TRUE(again);
    EXPECT_EQ(pixel(*again, 1, 0), 0x88556677u);
    EXPECT_TRUE(log_.failures().empty());
}

// Pictures of the screen are compressed in bands of rows side by side: every pixel comes back, in
// either byte order, whether the picture is short (one band) or tall (several, of unequal height).
TEST_F(ImageFilesTest, FastPicturesKeepEveryPixelAcrossTheirBands) {
    const struct {
        int height;
        Uint32 format;
        bool opaque;
    } cases[] = {
        {3, SDL_PIXELFORMAT_ARGB8888, true},   {701, SDL_PIXELFORMAT_ARGB8888, true},
        {701, SDL_PIXELFORMAT_RGBA32, true},   {701, SDL_PIXELFORMAT_ARGB8888, false},
        {130, SDL_PIXELFORMAT_RGBA32, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " rows, " + SDL_GetPixelFormatName(c.format) + (c.opaque ? ", opaque" : ""));
        constexpr int kWidth = 33;
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, c.height, 32, c.format));
        ASSERT_TRUE(surface);
        // Mixes column and row so that shifted columns or misplaced bands do not go unnoticed. The
        // result is read as red, green, blue, alpha from the top byte down: x = 1, y = 0 gives
        // 0x9E3779B1, so red is 0x9E and alpha 0xB1.
        auto colour = [](int x, int y) { return (std::uint32_t(x) * 2654435761u) ^ (std::uint32_t(y) * 40503u * 65599u); };
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t v = colour(x, y);
                // Rows are found by pitch, which counts bytes and may exceed width times four, so
                // the offset is added before the cast to 32-bit pixels.
                auto* p = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch) + x;
                *p = SDL_MapRGBA(surface->format, v >> 24, v >> 16, v >> 8, v);
            }
        const fs::path file = scratch_.path() / "picture.png";
        // An empty string means success. The same path is written again for each case, so every
        // load must see the newest picture.
        ASSERT_EQ(writePngFile(*surface, file, {.opaque = c.opaque, .fast = true}), "");
        auto loaded = loadImageFile(file, log_);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t v = colour(x, y);
                // Rebuilds the ARGB value from the pattern: 0x9E3779B1 becomes 0xB19E3779, or
                // 0xFF9E3779 when opaque, because the surface's varied alpha must then be ignored.
                const std::uint32_t argb = (c.opaque ? 0xFFu : v & 0xFF) << 24 | ((v >> 24) & 0xFF) << 16 |
                                           ((v >> 16) & 0xFF) << 8 | ((v >> 8) & 0xFF);
                // An assertion, so the first wrong pixel ends the test instead of reporting up to
                // 33 * 701 of them.
                ASSERT_EQ(pixel(*loaded, x, y), argb) << x << "," << y;
            }
    }
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(ImageFilesTest, BadInputWarnsNamingTheFile) {
    std::ofstream(scratch_.path() / "damaged.png") << "not a picture";
    // The calls run while this list is built, from top to bottom, so failure number i belongs to
    // case i. The last one offers 7 bytes where 2 by 1 pixels need 2 * 1 * 4 = 8.
    const struct {
        const char* what;
        bool ok;
    } cases[] = {
        {"missing.png", !!loadImageFile(scratch_.path() / "missing.png", log_)},
        {"damaged.png", !!loadImageFile(scratch_.path() / "damaged.png", log_)},
        {"short.png", savePngRgba(std::vector<std::uint8_t>(7), 2, 1, scratch_.path() / "short.png", log_)},
    };
    // Must stop the test on a mismatch, since the loop indexes the failures by case number.
    ASSERT_EQ(log_.failures().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].ok) << cases[i].what;
        EXPECT_NE(log_.failures()[i].find(cases[i].what), std::string::npos) << log_.failures()[i];
    }
    // The refused save must not leave a file behind.
    EXPECT_FALSE(fs::exists(scratch_.path() / "short.png"));
}

}  // namespace
}  // namespace velmora
