#include "platform/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/fonts.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Source = Resources::Source;

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

bool sameImage(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (!std::equal(a.row(y), a.row(y) + a.width(), b.row(y))) return false;
    return true;
}

// A temporary assets folder and a fake emoji folder whose art is small solid PNGs.
class ResourcesTest : public testing::Test {
protected:
    fs::path assets() const { return scratch_.path() / "assets"; }
    fs::path emoji() const { return scratch_.path() / "emoji"; }

    void writeTable(const std::string& json) {
        fs::create_directories(assets());
        std::ofstream(assets() / "emoji_map.json") << json;
    }
    Resources make(std::optional<fs::path> emojiDir) { return Resources(assets(), std::move(emojiDir), fonts_, log_); }
    Resources make() { return make(emoji()); }

    ScratchFolder scratch_;
    Log log_ = quietLog();
    Fonts fonts_{log_};
};

TEST_F(ResourcesTest, ShippedFileWinsOverEmojiAndKeepsItsOwnSize) {
    writeTable(R"({"Crown": "1f451"})");
    writeSolidPng(emoji() / "1f451.png", kGreen, 16, 16);
    writeSolidPng(assets() / "Velmora/Items/Crown.png", kRed, 40, 20);
    Resources resources = make();

    auto shipped = resources.sprite("Velmora/Items/Crown", 128, 128);
    EXPECT_EQ(resources.sourceOf("Velmora/Items/Crown"), Source::Asset);
    EXPECT_EQ(shipped->name, "Crown");
    EXPECT_EQ(shipped->width(), 40);
    EXPECT_EQ(shipped->height(), 20);
    EXPECT_EQ(pixel(*shipped, 5, 5), kRed);

    EXPECT_EQ(resources.sourceOf("Velmora/Other/Crown"), Source::Emoji);
    EXPECT_TRUE(resources.hasShippedOrEmoji("Velmora/Other/Crown"));
    EXPECT_FALSE(resources.hasShippedOrEmoji("Velmora/Other/Tiara"));
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(ResourcesTest, EmojiTableMatchesWholePathThenLastTwoSegmentsThenLastOne) {
    writeTable(R"({"Velmora/Items/Crown": "a1", "Items/Crown": "b2", "Crown": "c3"})");
    writeSolidPng(emoji() / "a1.png", kRed, 8, 8);
    writeSolidPng(emoji() / "b2.png", kGreen, 8, 8);
    writeSolidPng(emoji() / "c3.png", kBlue, 8, 8);
    Resources resources = make();

    const struct {
        const char* path;
        std::uint32_t colour;
    } cases[] = {
        {"Velmora/Items/Crown", kRed},
        {"Shop/Items/Crown", kGreen},
        {"Items/Crown", kGreen},
        {"Shop/Hats/Crown", kBlue},
        {"Crown", kBlue},
    };
    for (const auto& c : cases) {
        auto sprite = resources.sprite(c.path, 32, 32);
        EXPECT_EQ(resources.sourceOf(c.path), Source::Emoji) << c.path;
        EXPECT_EQ(pixel(*sprite, 16, 16), c.colour) << c.path;
        EXPECT_EQ(sprite->name, "Crown") << c.path;
    }
}

TEST_F(ResourcesTest, EmojiIsFittedCentredOnATransparentCanvasOfTheAskedSize) {
    writeTable(R"({"Gem": "1f48e"})");
    writeSolidPng(emoji() / "1f48e.png", kBlue, 32, 32);
    auto gem = make().sprite("Shop/Gem", 200, 100);

    ASSERT_EQ(gem->width(), 200);
    ASSERT_EQ(gem->height(), 100);
    EXPECT_EQ(gem->name, "Gem");
    // The square art becomes 100 x 100 in the middle, with clear bands either side.
    for (int x : {55, 100, 144}) EXPECT_EQ(pixel(*gem, x, 50), kBlue) << x;
    for (int x : {0, 45, 155, 199}) EXPECT_EQ(pixel(*gem, x, 50) >> 24, 0u) << x;
}

TEST_F(ResourcesTest, WithoutTheEmojiSetSpritesComeFromAssetsAndPlaceholdersQuietly) {
    writeTable(R"({"Crown": "1f451"})");
    writeSolidPng(assets() / "card_4.png", kRed, 10, 10);
    for (const std::optional<fs::path>& emojiDir : {std::optional<fs::path>(), std::optional(scratch_.path() / "none")}) {
        const std::size_t before = log_.lines().size();
        Resources resources = make(emojiDir);
        EXPECT_EQ(resources.sourceOf("card_4"), Source::Asset);
        EXPECT_EQ(resources.sourceOf("Velmora/Items/Crown"), Source::Placeholder);
        EXPECT_FALSE(resources.hasShippedOrEmoji("Velmora/Items/Crown"));
        resources.sprite("Velmora/Items/Crown");
        EXPECT_EQ(log_.lines().size(), before + 1);
        EXPECT_TRUE(log_.containsSince(before, "emoji"));
    }
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(ResourcesTest, LayersMappedToNoneAreTransparentWithOrWithoutTheSet) {
    writeTable(R"({"eyelids/Aurora": "none"})");
    for (const std::optional<fs::path>& emojiDir : {std::optional<fs::path>(), std::optional(emoji())}) {
        Resources resources = make(emojiDir);
        EXPECT_EQ(resources.sourceOf("Velmora/Medical_character/eyelids/Aurora"), Source::Blank);
        EXPECT_TRUE(resources.hasShippedOrEmoji("Velmora/Medical_character/eyelids/Aurora"));
        auto lids = resources.sprite("Velmora/Medical_character/eyelids/Aurora", 40, 20);
        ASSERT_TRUE(lids);
        EXPECT_EQ(lids->name, "Aurora");
        EXPECT_EQ(lids->width(), 40);
        for (int y = 0; y < lids->height(); ++y)
            for (int x = 0; x < lids->width(); ++x) ASSERT_EQ(lids->row(y)[x] >> 24, 0u) << x << "," << y;
    }
}

// Each fault gets one warning naming it, however often and at whatever size the sprite is asked for.
TEST_F(ResourcesTest, BadSourcesWarnOnceAndFallBackToAPlaceholder) {
    writeTable(R"({"Ring": "1f48d"})");
    fs::create_directories(emoji());
    std::ofstream(assets() / "Broken.png") << "not a picture";
    Resources resources = make();

    const struct {
        const char* path;
        const char* warning;
    } cases[] = {
        {"Broken", "Broken.png"},
        {"Velmora/Ring", "1f48d"},
        {"../outside", "../outside"},
    };
    for (const auto& c : cases) {
        log_.clearFailures();
        auto small = resources.sprite(c.path, 64, 32);
        auto large = resources.sprite(c.path, 300, 200);
        EXPECT_EQ(resources.sourceOf(c.path), Source::Placeholder) << c.path;
        EXPECT_EQ(small->width(), 64);
        EXPECT_EQ(large->height(), 200);
        ASSERT_EQ(log_.failures().size(), 1u) << c.path;
        EXPECT_NE(log_.failures()[0].find(c.warning), std::string::npos) << log_.failures()[0];
    }
}

TEST_F(ResourcesTest, PlaceholdersAreRoundedCardsOfTheAskedSizeNamedByTheLastSegment) {
    const struct {
        const char* path;
        int width, height;
        const char* name;
    } cases[] = {
        {"Velmora/Medical_character/BODY/Ann", 256, 256, "Ann"},
        {"card_4", 96, 300, "card_4"},
        {"Velmora/Items/Hairbrush", 500, 120, "Hairbrush"},
        {"Velmora/Tiny", 3, 2, "Tiny"},
    };
    Resources resources = make();
    for (const auto& c : cases) {
        auto card = resources.sprite(c.path, c.width, c.height);
        EXPECT_EQ(card->name, c.name);
        EXPECT_EQ(card->width(), c.width);
        EXPECT_EQ(card->height(), c.height);
        if (c.width < 10) continue;
        EXPECT_EQ(pixel(*card, 0, 0) >> 24, 0u) << "corner " << c.path;
        EXPECT_EQ(pixel(*card, c.width / 2, 8) >> 24, 0xFFu) << "inside " << c.path;
    }
}

TEST_F(ResourcesTest, PlaceholdersAreTheSameForAPathAndDifferAcrossPaths) {
    const std::string ann = "Velmora/Medical_character/BODY/Ann";
    Resources first = make(), second = make();
    EXPECT_TRUE(sameImage(*first.sprite(ann), *second.sprite(ann)));

    std::set<std::uint32_t> fills;
    for (int i = 1; i <= 8; ++i) fills.insert(pixel(*first.sprite("card_" + std::to_string(i)), 128, 16));
    EXPECT_GT(fills.size(), 1u);
}

// Dark plum pixels inside a pastel card are the label; without any font the card is still drawn.
TEST_F(ResourcesTest, PlaceholderLabelNeedsAFontButTheCardDoesNot) {
    const auto plumPixels = [](const Image& card) {
        int count = 0;
        for (int y = card.height() / 4; y < card.height() * 3 / 4; ++y)
            for (int x = card.width() / 4; x < card.width() * 3 / 4; ++x) count += (pixel(card, x, y) & 0xFF00) < 0x6000;
        return count;
    };
    const std::string path = "Velmora/Items/Hairbrush";
    if (fs::exists(FontFiles{}.ui) || fs::exists(FontFiles{}.fallback)) {
        EXPECT_GT(plumPixels(*make().sprite(path)), 0);
    }

    Fonts noFonts(log_, FontFiles{"missing/ui.ttf", "missing/title.otf", "missing/fallback.ttf"});
    Resources resources(assets(), std::nullopt, noFonts, log_);
    auto card = resources.sprite(path, 256, 128);
    EXPECT_EQ(card->width(), 256);
    EXPECT_EQ(plumPixels(*card), 0);
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(ResourcesTest, EmojiTableEntriesThatAreNotFileStemsAreLeftOut) {
    writeTable(R"({"Crown": "1F451", "Gem": 5, "Coin": "../coin", "Ring": "1f48d"})");
    writeSolidPng(emoji() / "1f48d.png", kRed, 8, 8);
    Resources resources = make();
    EXPECT_EQ(log_.failures().size(), 3u);
    EXPECT_EQ(resources.sourceOf("Ring"), Source::Emoji);
    EXPECT_EQ(resources.sourceOf("Crown"), Source::Placeholder);
}

TEST_F(ResourcesTest, TheShippedEmojiTableReadsCleanly) {
    fs::create_directories(emoji());
    Resources resources(fs::path(VELMORA_SOURCE_DIR) / "assets", emoji(), fonts_, log_);
    EXPECT_TRUE(log_.failures().empty());
}

}  // namespace
}  // namespace velmora
