#include "platform/fonts.h"

#include <gtest/gtest.h>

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
