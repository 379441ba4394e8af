#include "platform/render/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr SDL_Color kPlum{0x4A, 0x14, 0x8C, 0xFF};

class FontsTest : public testing::Test {
protected:
    Log log_ = quietLog();
};

// Cases that need at least the common face installed.
class FontsWithFaceTest : public FontsTest {
protected:
    void SetUp() override {
        if (!fs::exists(FontFiles{}.fallback)) GTEST_SKIP() << "no fallback font on this machine";
    }
};

TEST_F(FontsWithFaceTest, WrappingStaysWithinTheWidthAndAddsLines) {
    Fonts fonts(log_);
    auto line = fonts.renderText(FontKind::Ui, 32, "Choose the prettiest dress", kPlum);
    auto wrapped = fonts.renderText(FontKind::Ui, 32, "Choose the prettiest dress", kPlum, 200, -1);
    ASSERT_TRUE(line && wrapped);
    EXPECT_GT(line->width(), 200);
    EXPECT_LE(wrapped->width(), 200);
    EXPECT_GE(wrapped->height(), 2 * line->height());
    auto twoLines = fonts.renderText(FontKind::Title, 32, "Round\nTwo", kPlum);
    ASSERT_TRUE(twoLines);
    EXPECT_GE(twoLines->height(), 2 * fonts.renderText(FontKind::Title, 32, "Round", kPlum)->height());
    EXPECT_FALSE(fonts.renderText(FontKind::Ui, 32, "", kPlum));
    EXPECT_TRUE(log_.failures().empty());
}

// A character the face lacks ("★" is not in the UI or title face) is drawn from the common face,
// not as a box; the characters the face has stay its own.
TEST_F(FontsWithFaceTest, ACharacterTheFaceLacksComesFromTheCommonFace) {
    const FontFiles installed;
    if (!fs::exists(installed.ui)) GTEST_SKIP() << "no UI face on this machine";
    Fonts fonts(log_);
    Fonts common(log_, FontFiles{installed.fallback, installed.fallback});
    // The box a face draws for a missing glyph is another shape: the inked area tells them apart.
    auto inked = [](const Image& image) {
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pixel(image, x, y) >> 24) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return std::pair{right - left + 1, bottom - top + 1};
    };
    for (FontKind kind : {FontKind::Ui, FontKind::Title}) {
        auto sparkle = fonts.renderText(kind, 40, "\u2605", kPlum);
        auto drawnByCommon = common.renderText(kind, 40, "\u2605", kPlum);
        ASSERT_TRUE(sparkle && drawnByCommon);
        EXPECT_EQ(inked(*sparkle), inked(*drawnByCommon));
    }
    auto name = fonts.renderText(FontKind::Ui, 40, "Mia \u2605", kPlum);
    auto plain = fonts.renderText(FontKind::Ui, 40, "Mia ", kPlum);
    auto star = common.renderText(FontKind::Ui, 40, "\u2605", kPlum);
    ASSERT_TRUE(name && plain && star);
    EXPECT_NEAR(name->width(), plain->width() + star->width(), 3);
    // Wrapping and line breaks hold for such text too.
    auto wrapped = fonts.renderText(FontKind::Ui, 40, "Mia \u2605 is ready for the show", kPlum, 220, -1);
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->width(), 220);
    EXPECT_GE(wrapped->height(), 3 * name->height() - 2);
    EXPECT_TRUE(log_.failures().empty());
}

// An emoji in a text is drawn from the picture source in its own colours, where the faces would
// draw a box or a plain outline; its selector goes with it, and the letters stay the face's.
TEST_F(FontsWithFaceTest, AnEmojiInATextIsDrawnFromThePictureSource) {
    constexpr std::uint32_t kGold = 0xFFFFC107;
    int asked = 0;
    auto sparkles = [&](std::u32string_view codes, int px) -> CharPicture {
        ++asked;
        if (codes.front() != U'\u2728') return {};
        auto image = makeImage(px, px, "2728");
        for (int y = 0; y < px; ++y) std::fill(image->row(y), image->row(y) + px, kGold);
        return {image, codes.size() > 1 && codes[1] == U'\uFE0F' ? 2u : 1u};
    };
    auto golden = [&](const Image& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += pixel(image, x, y) == kGold;
        return n;
    };
    const FontFiles installed;
    // Also where the fallback face is the kind's own face (no UI face on the machine).
    for (const FontFiles& files : {installed, FontFiles{installed.fallback, installed.fallback, installed.fallback}}) {
        Fonts fonts(log_, files);
        auto boxed = fonts.renderText(FontKind::Ui, 40, "Mia \u2728", kPlum);
        ASSERT_TRUE(boxed);
        EXPECT_EQ(golden(*boxed), 0);
        fonts.setCharPictures(sparkles);
        auto name = fonts.renderText(FontKind::Ui, 40, "Mia \u2728", kPlum);
        auto plain = fonts.renderText(FontKind::Ui, 40, "Mia ", kPlum);
        ASSERT_TRUE(name && plain);
        EXPECT_EQ(golden(*name), 40 * 40) << "the whole picture, uncut";
        EXPECT_TRUE(name->ownColours) << "a tint would spoil the picture";
        EXPECT_FALSE(plain->ownColours || boxed->ownColours);
        EXPECT_NEAR(name->width(), plain->width() + 40, 3);
        auto selected = fonts.renderText(FontKind::Ui, 40, "Mia \u2728\uFE0F", kPlum);
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->width(), name->width()) << "the selector draws nothing of its own";
        // Wrapped text places it too.
        auto wrapped = fonts.renderText(FontKind::Ui, 40, "Mia \u2728 is ready for the show", kPlum, 220, -1);
        ASSERT_TRUE(wrapped);
        EXPECT_LE(wrapped->width(), 220);
        EXPECT_EQ(golden(*wrapped), 40 * 40);
    }
    const int before = asked;
    Fonts fonts(log_);
    fonts.setCharPictures(sparkles);
    fonts.renderText(FontKind::Ui, 40, "Mia", kPlum);
    EXPECT_EQ(asked, before) << "text the face draws whole never asks";
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(FontsWithFaceTest, AMissingFaceFallsBackToTheCommonOne) {
    Fonts fonts(log_, FontFiles{"missing/ui.ttf", "missing/title.otf"});
    EXPECT_TRUE(fonts.renderText(FontKind::Ui, 24, "Coins", kPlum));
    EXPECT_TRUE(log_.contains("missing/ui.ttf"));
    EXPECT_TRUE(log_.failures().empty());
}

// A machine without fonts still plays: text is left out, with one line in the log.
TEST_F(FontsTest, NoFaceAtAllRendersNothingAndSaysSoOnce) {
    Fonts none(log_, FontFiles{"missing/ui.ttf", "missing/title.otf", "missing/fallback.ttf"});
    const std::size_t before = log_.lines().size();
    for (FontKind kind : {FontKind::Ui, FontKind::Title, FontKind::Ui})
        EXPECT_FALSE(none.renderText(kind, 24, "Coins", kPlum));
    EXPECT_EQ(log_.lines().size(), before + 1);
    EXPECT_TRUE(log_.failures().empty());
}

}  // namespace
}  // namespace velmora
