/*
 * Checks how a sprite path turns into a picture: shipped art, emoji named by a JSON table, a blank
 * layer, or a drawn placeholder card. A test writes small files into a scratch folder first,
 * builds Resources over them, then asks for sprites and reads sizes, names, single pixels and the
 * log. Solid colours serve as labels, so one pixel tells which file was used. The second fixture
 * adds SVG art, an on-disk cache and the in-memory ArtStore, which is shared across the process.
 * Tests clear that store where a picture has to come from disk again.
 */
#include "platform/art/resources.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include <fstream>
#include <functional>
#include <set>

#include "platform/art/art_cache.h"
#include "platform/art/art_store.h"
#include "platform/art/sprite_list.h"
#include "platform/render/fonts.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Source = Resources::Source;

// Pixels are read as 0xAARRGGBB, so the top byte is alpha. That is why the transparency checks
// compare pixel >> 24 with 0, or with 0xFF for opaque.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Compares pixels row by row. The size test has to come first, since std::equal takes b's row to
// be at least as long as a's and would read past a narrower one.
bool sameImage(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (!std::equal(a.row(y), a.row(y) + a.width(), b.row(y))) return false;
    return true;
}

// A temporary assets folder and a fake emoji folder whose art is small solid PNGs.
class ResourcesTest : public testing::Test {
protected:
    // This and emoji() only name paths and create nothing, so a test that needs the folder to
    // exist while empty has to make it.
    fs::path assets() const { return scratch_.path() / "assets"; }
    fs::path emoji() const { return scratch_.path() / "emoji"; }

    // Call this before building Resources: faults in the table are already logged once the
    // constructor returns. It also creates the assets folder, which later std::ofstream writes
    // into that folder rely on, because a stream doesn't create directories.
    void writeTable(const std::string& json) {
        fs::create_directories(assets());
        std::ofstream(assets() / "emoji_map.json") << json;
    }
    // An empty optional means that no emoji set was given at all, which is a different case from a
    // path that doesn't exist.
    Resources make(std::optional<fs::path> emojiDir) { return Resources(assets(), std::move(emojiDir), fonts_, log_); }
    Resources make() { return make(emoji()); }

    ScratchFolder scratch_;
    // Must stay declared above fonts_, whose initialiser takes log_. Members are built in
    // declaration order.
    Log log_ = quietLog();
    Fonts fonts_{log_};
};

// Both sources can serve a Crown here. Only the Items path has a shipped file, so
// Velmora/Other/Crown falls through to the table's "Crown" key, and Tiara, found in neither, isn't
// counted as having art.
TEST_F(ResourcesTest, ShippedFileWinsOverEmojiAndKeepsItsOwnSize) {
    writeTable(R"({"Crown": "1f451"})");
    writeSolidPng(emoji() / "1f451.png", kGreen, 16, 16);
    writeSolidPng(assets() / "Velmora/Items/Crown.png", kRed, 40, 20);
    Resources resources = make();

    // The asked 128 x 128 differs from the file's 40 x 20 on purpose: the size checks below would
    // catch a shipped PNG being scaled to the request.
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

    // The colour shows which key matched. For Shop/Items/Crown the whole path is no key, but its
    // last two segments, Items/Crown, are, giving b2 and green. Shop/Hats/Crown fails both and
    // ends at Crown, giving c3 and blue.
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
    // The Resources here is a temporary, gone after this statement. The shared pointer it returned
    // keeps the picture alive for the checks.
    auto gem = make().sprite("Shop/Gem", 200, 100);

    ASSERT_EQ(gem->width(), 200);
    ASSERT_EQ(gem->height(), 100);
    EXPECT_EQ(gem->name, "Gem");
    // The square art becomes 100 x 100 in the middle, with clear bands either side.
    for (int x : {55, 100, 144}) EXPECT_EQ(pixel(*gem, x, 50), kBlue) << x;
    // The art covers columns 50 to 149, since (200 - 100) / 2 = 50. The samples on both sides of
    // each edge keep about five pixels away from it, so smoothing at the border can't decide the
    // result.
    for (int x : {0, 45, 155, 199}) EXPECT_EQ(pixel(*gem, x, 50) >> 24, 0u) << x;
}

TEST_F(ResourcesTest, WithoutTheEmojiSetSpritesComeFromAssetsAndPlaceholdersQuietly) {
    writeTable(R"({"Crown": "1f451"})");
    writeSolidPng(assets() / "card_4.png", kRed, 10, 10);
    // Covers both ways of lacking the set: no folder given, and a folder given that doesn't exist.
    // Either one is a plain log line and not a failure.
    for (const std::optional<fs::path>& emojiDir : {std::optional<fs::path>(), std::optional(scratch_.path() / "none")}) {
        // The log is shared by both passes, so lines are counted from this point on.
        const std::size_t before = log_.lines().size();
        Resources resources = make(emojiDir);
        EXPECT_EQ(resources.sourceOf("card_4"), Source::Asset);
        EXPECT_EQ(resources.sourceOf("Velmora/Items/Crown"), Source::Placeholder);
        EXPECT_FALSE(resources.hasShippedOrEmoji("Velmora/Items/Crown"));
        // Drawing the placeholder must not add a second line; the count below allows just one for
        // the whole life of this Resources.
        resources.sprite("Velmora/Items/Crown");
        EXPECT_EQ(log_.lines().size(), before + 1);
        EXPECT_TRUE(log_.containsSince(before, "emoji"));
    }
    EXPECT_TRUE(log_.failures().empty());
}

// The key has two segments and matches the end of the longer path. A blank counts as having art,
// so asking hasShippedOrEmoji doesn't report a deliberately empty layer as missing, and it still
// has the asked size.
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
    // The folder has to exist. With the whole set absent there would be one quiet line, as in the
    // test above, and no warning about 1f48d, the one picture missing from it.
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
        // Clears the previous path's warning, so the count of one below covers both sizes and the
        // sourceOf call for this path alone.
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
    // No table, art or emoji folder is written in this test, so these paths have nothing to
    // resolve to but a placeholder.
    Resources resources = make();
    for (const auto& c : cases) {
        auto card = resources.sprite(c.path, c.width, c.height);
        EXPECT_EQ(card->name, c.name);
        EXPECT_EQ(card->width(), c.width);
        EXPECT_EQ(card->height(), c.height);
        // The 3 x 2 card shows only that tiny sizes work. The sample at row 8 would lie outside
        // its two rows.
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
    // Row 16 is near the top of the card, above the middle where the label goes, so this reads the
    // fill. Colours may repeat among the eight paths; the check below only rules out one colour
    // for all.
    for (int i = 1; i <= 8; ++i) fills.insert(pixel(*first.sprite("card_" + std::to_string(i)), 128, 16));
    EXPECT_GT(fills.size(), 1u);
}

// Dark plum pixels inside a pastel card are the label; without any font the card is still drawn.
TEST_F(ResourcesTest, PlaceholderLabelNeedsAFontButTheCardDoesNot) {
    // Counts pixels with a green byte below 0x60 in the middle half of the card; for 256 x 128
    // that is columns 64 to 191 and rows 32 to 95. A dark 0xFF4A148C has green 0x14 and counts,
    // while a pastel with green 0xC0 does not.
    const auto plumPixels = [](const Image& card) {
        int count = 0;
        for (int y = card.height() / 4; y < card.height() * 3 / 4; ++y)
            for (int x = card.width() / 4; x < card.width() * 3 / 4; ++x) count += (pixel(card, x, y) & 0xFF00) < 0x6000;
        return count;
    };
    const std::string path = "Velmora/Items/Hairbrush";
    // A machine with neither font can't draw a label, so only the fontless half below is checked
    // there.
    if (fs::exists(FontFiles{}.ui) || fs::exists(FontFiles{}.fallback)) {
        EXPECT_GT(plumPixels(*make().sprite(path)), 0);
    }

    // Declared before resources, so it is destroyed after the object that was given it.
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
    // The upper-case stem, the number and the stem with a path in it give one failure apiece,
    // logged during construction before any sprite is asked for. The good Ring entry in the same
    // table still works.
    EXPECT_EQ(log_.failures().size(), 3u);
    EXPECT_EQ(resources.sourceOf("Ring"), Source::Emoji);
    EXPECT_EQ(resources.sourceOf("Crown"), Source::Placeholder);
}

TEST_F(ResourcesTest, TheShippedEmojiTableReadsCleanly) {
    fs::create_directories(emoji());
    // Reads the real table from the source tree, so the build has to define VELMORA_SOURCE_DIR as
    // a string. No sprite is requested: this covers reading the table, not whether its pictures
    // exist.
    Resources resources(fs::path(VELMORA_SOURCE_DIR) / "assets", emoji(), fonts_, log_);
    EXPECT_TRUE(log_.failures().empty());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Our own SVG art and the vector emoji: drawn at the asked size, kept in the cache folder.
class VectorArtTest : public ResourcesTest {
protected:
    fs::path vector() const { return scratch_.path() / "vector"; }
    fs::path cache() const { return scratch_.path() / "cache"; }
    Resources makeWithVector() { return Resources(ArtFolders{assets(), emoji(), vector(), cache()}, fonts_, log_); }
    // The rectangle fills the whole 32 x 32 view box, so at any drawn size the art is one solid
    // square and its centre pixel gives the fill colour.
    static void writeSvg(const fs::path& file, const char* fill) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><rect width="32" height="32" fill=")"
                            << fill << R"("/></svg>)";
    }
    // The store outlives a single test. Pictures left in it could answer a read that should reach
    // the disk, and would throw off the tests that check its size.
    void SetUp() override { ArtStore::shared()->clear(); }
};

TEST_F(VectorArtTest, EmojiAbove256PixelsComesFromTheVectorEditionAndUpToItFromThe256PixelSet) {
    writeTable(R"({"Crown": "1f451"})");
    // Adds a second step to the lookup: Velmora/Crown gives 1f451 in the first table, and 1f451
    // gives crown.svg here. The PNG is green and the SVG blue, so sizes 256 and 257 show on which
    // side the switch falls.
    std::ofstream(assets() / "emoji_vector.json") << R"({"1f451": "crown"})";
    writeSolidPng(emoji() / "1f451.png", kGreen, 256, 256);
    writeSvg(vector() / "crown.svg", "#0000ff");
    Resources resources = makeWithVector();

    const struct {
        int size;
        std::uint32_t colour;
    } cases[] = {{64, kGreen}, {256, kGreen}, {257, kBlue}, {700, kBlue}};
    for (const auto& c : cases) {
        auto crown = resources.sprite("Velmora/Crown", c.size, c.size);
        ASSERT_EQ(crown->width(), c.size);
        EXPECT_EQ(pixel(*crown, c.size / 2, c.size / 2), c.colour) << c.size;
        EXPECT_EQ(crown->name, "Crown");
    }
    EXPECT_TRUE(resources.sharpensWhenLarger("Velmora/Crown"));
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(VectorArtTest, OwnSvgArtIsDrawnAtTheAskedSizeFittedCentred) {
    writeTable("{}");
    writeSvg(assets() / "Places/Stage.svg", "#ff0000");
    Resources resources = makeWithVector();
    auto stage = resources.sprite("Places/Stage", 300, 100);
    EXPECT_EQ(resources.sourceOf("Places/Stage"), Source::Svg);
    ASSERT_EQ(stage->width(), 300);
    EXPECT_EQ(pixel(*stage, 150, 50), kRed);
    EXPECT_EQ(pixel(*stage, 10, 50) >> 24, 0u);  // the square art leaves bands either side
}

// A placeholder is kept like drawn art, one file per path and size: a fresh game reads the same card.
TEST_F(VectorArtTest, PlaceholdersAreKeptPerPathAndSize) {
    if (!fs::exists(FontFiles{}.ui)) GTEST_SKIP() << "no label face on this machine";
    writeTable("{}");
    std::vector<std::shared_ptr<Image>> first;
    {
        Resources resources = makeWithVector();
        for (const char* path : {"Scale/58 kg", "Scale/61 kg"}) first.push_back(resources.sprite(path, 120, 80));
        first.push_back(resources.sprite("Scale/58 kg", 80, 80));
    }
    // Counts files only, as the iterator also yields the folders. Three are expected: two paths at
    // 120 x 80, and the first path again at 80 x 80.
    std::size_t kept = 0;
    for (const auto& entry : fs::recursive_directory_iterator(cache())) kept += entry.is_regular_file();
    EXPECT_EQ(kept, first.size());

    // Without this the second Resources could be handed the pictures still in memory, and the kept
    // files would go unread.
    ArtStore::shared()->clear();
    Resources again = makeWithVector();
    const std::shared_ptr<Image> read[] = {again.sprite("Scale/58 kg", 120, 80), again.sprite("Scale/61 kg", 120, 80),
                                           again.sprite("Scale/58 kg", 80, 80)};
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(read[i]->width(), first[i]->width()) << i;
        EXPECT_EQ(read[i]->name, first[i]->name) << i;
        for (int y = 0; y < first[i]->height(); ++y)
            ASSERT_EQ(std::memcmp(read[i]->row(y), first[i]->row(y), std::size_t(first[i]->width()) * 4), 0) << i << " row " << y;
    }
    // Row 40 is the middle of the 80-row cards, where the label runs. 120 pixels of four bytes
    // make the 480 bytes compared.
    EXPECT_NE(std::memcmp(first[0]->row(40), first[1]->row(40), 120 * 4), 0);  // their labels differ
    EXPECT_TRUE(log_.failures().empty());
}

// Each (picture, size) is drawn once: later reads come from the cache, and a damaged cache file
// is drawn again and replaced.
TEST_F(VectorArtTest, TheCacheServesLaterReadsAndRedrawsADamagedFile) {
    writeTable("{}");
    writeSvg(assets() / "Star.svg", "#00ff00");
    {
        Resources first = makeWithVector();
        first.sprite("Star", 120, 120);
    }
    std::vector<fs::path> kept;
    for (const auto& entry : fs::recursive_directory_iterator(cache()))
        if (entry.is_regular_file()) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    const auto whole = fs::file_size(kept[0]);

    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"intact", [](const fs::path&) {}},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"bytes changed", [](const fs::path& f) {
             // Opened for both reading and writing so the file isn't truncated. Seven bytes are
             // overwritten starting 40 from the end, which leaves the length unchanged, so length
             // alone can't reveal this damage.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(-40, std::ios::end);
             io << "garbage";
         }},
        {"not a picture", [](const fs::path& f) { std::ofstream(f) << "nothing"; }},
    };
    for (const auto& c : cases) {
        // Each case starts from a whole file because the previous pass had it redrawn. The store
        // is cleared after the damage, so the new Resources has to go to the file.
        c.damage(kept[0]);
        ArtStore::shared()->clear();
        Resources again = makeWithVector();
        auto star = again.sprite("Star", 120, 120);
        EXPECT_EQ(pixel(*star, 60, 60), kGreen) << c.what;
        EXPECT_EQ(fs::file_size(kept[0]), whole) << c.what << ": kept again, whole";
    }
    EXPECT_TRUE(log_.failures().empty());
}

// A game that adds pictures to the cache keeps it within its bound as it ends: past it, what was
// used longest ago goes, and parts that a killed run was writing go too.
TEST_F(VectorArtTest, TheCacheKeepsWithinItsBoundLettingTheLongestUnusedGo) {
    // Gets a process id that no longer runs: the child exits at once, and waitpid reaps it, since
    // an unreaped child would still hold its id. _exit skips the exit handlers inherited from the
    // test process.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const auto now = std::chrono::system_clock::now();
    // The three half-size files make one and a half times the bound. Dropping the year-old one
    // leaves two halves plus the small files, still over, so the month-old one goes too, and the
    // hour-old one then fits.
    const std::uintmax_t half = ArtCache::kBound / 2;
    struct Case {
        std::string file;
        std::uintmax_t size;
        std::chrono::hours unused;  // since it was last made or read
        bool kept;
    } cases[] = {
        {"Old/Stale-00000000000000aa-64x64.px2", half, std::chrono::hours(24 * 365), false},
        {"Old/Stale-00000000000000bb-64x64.px2", half, std::chrono::hours(24 * 30), false},
        {"Now/Recent-00000000000000cc-64x64.px2", half, std::chrono::hours(1), true},
        {"Now/Recent-00000000000000dd-32x32.px2", 4096, std::chrono::hours(2), true},
        {"Old/Stale-00000000000000ee-64x64.px2.part" + std::to_string(gone), 4096, std::chrono::hours(0), false},
        {"Now/Recent-00000000000000ff-64x64.px2.part" + std::to_string(getpid()), 4096, std::chrono::hours(0), true},
        {"checked-pictures", 4096, std::chrono::hours(24 * 365), true},
    };
    // Their sizes are holes in the files, not bytes on the disk.
    for (const auto& c : cases) {
        fs::create_directories((cache() / c.file).parent_path());
        std::ofstream(cache() / c.file).put('x');
        fs::resize_file(cache() / c.file, c.size);
        const auto seconds = std::chrono::system_clock::to_time_t(now - c.unused);
        // Sets access and modification time alike. This comes after the resize, which would
        // otherwise stamp the file with the present time and undo its age.
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (cache() / c.file).c_str(), times, 0), 0) << c.file;
    }
    writeTable("{}");
    writeSvg(assets() / "Star.svg", "#00ff00");
    // The temporary Resources ends with this statement, so the trimming is over before the checks.
    // Drawing Star is what adds a picture to the cache and brings the trimming about.
    makeWithVector().sprite("Star", 120, 120);
    std::size_t made = 0;
    for (const auto& entry : fs::directory_iterator(cache() / "assets")) made += entry.path().filename().string().starts_with("Star-");
    EXPECT_EQ(made, 1u) << "the picture just made stays";
    for (const auto& c : cases) EXPECT_EQ(fs::exists(cache() / c.file), c.kept) << c.file;
    EXPECT_TRUE(log_.failures().empty());
}

// Drawn art is served from its kept file from the first read on (a first run holds no more than
// the next), and pixels let go once drawn come back whole from the file; art without a file of its
// own keeps its pixels.
TEST_F(VectorArtTest, ArtLetGoOfComesBackWhole) {
    writeTable("{}");
    writeSvg(assets() / "Places/Stage.svg", "#ff0000");
    const struct {
        const char* what;
        bool cached;
        bool mapped;
    } cases[] = {{"drawn now", true, true}, {"read from the cache", true, true}, {"no cache folder", false, false}};
    // The cache folder carries over between passes while the store is cleared, so the first pass
    // draws and writes the file and the second reads it. The third has no cache folder, hence no
    // mapped pixels.
    for (const auto& c : cases) {
        ArtStore::shared()->clear();
        Resources resources = c.cached ? makeWithVector() : Resources(ArtFolders{assets(), emoji(), vector(), {}}, fonts_, log_);
        auto stage = resources.sprite("Places/Stage", 64, 48);
        ASSERT_TRUE(stage) << c.what;
        EXPECT_EQ(stage->mapped, c.mapped) << c.what;
        stage->letPixelsGo();
        // The square art is 48 x 48 on a 64 x 48 canvas, with (64 - 48) / 2 = 8 clear columns on
        // the left. Columns 8 and 55 and rows 0 and 47 are therefore its outermost pixels, so a
        // cut or shifted reload would show.
        for (int y : {0, 24, 47})
            for (int x : {8, 32, 55}) ASSERT_EQ(pixel(*stage, x, y), kRed) << c.what << " at " << x << "," << y;
    }
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(VectorArtTest, ASpriteListDecodesOnlyTheEntriesItIsAskedFor) {
    writeTable("{}");
    for (const char* card : {"card_0", "card_1", "card_2"}) writeSolidPng(assets() / "Story" / (std::string(card) + ".png"), kRed, 8, 8);
    Resources resources = makeWithVector();
    SpriteList cards(resources, {"Story/card_0", "Story/card_1", "Story/card_2"});
    // The store's size serves as the count of decoded pictures. Building the list and asking for a
    // name leave it at zero, indexing adds one entry, and loadAll brings in the other two.
    EXPECT_EQ(ArtStore::shared()->size(), 0u);
    EXPECT_EQ(cards.name(2), "card_2");
    EXPECT_EQ(ArtStore::shared()->size(), 0u);
    EXPECT_EQ(spriteName(cards[1]), "card_1");
    EXPECT_EQ(ArtStore::shared()->size(), 1u);
    cards.loadAll();
    EXPECT_EQ(ArtStore::shared()->size(), 3u);
}

// Art is shared by every engine's resources, and goes at a scene change once nothing holds it.
TEST_F(VectorArtTest, ArtIsSharedAcrossResourcesAndFreedWhenNoSceneHoldsIt) {
    writeTable("{}");
    writeSolidPng(assets() / "Places/Hall.png", kRed, 8, 8);
    writeSolidPng(assets() / "Places/Kitchen.png", kBlue, 8, 8);
    Resources one = makeWithVector(), two = makeWithVector();
    auto hall = one.sprite("Places/Hall");
    // Compares pointers, not pixels: both Resources must hand out the very same image.
    EXPECT_EQ(two.sprite("Places/Hall"), hall);
    one.preload("Places/Kitchen");
    // A weak pointer, so the test itself doesn't keep the picture alive. What holds it is the
    // preload made through one; asking two for it adds no lasting hold, as it expires once one
    // changes scene.
    std::weak_ptr<Image> kitchen = two.sprite("Places/Kitchen");

    EXPECT_FALSE(kitchen.expired()) << "preloaded art stays while its scene runs";
    one.sceneChanged();
    EXPECT_TRUE(kitchen.expired());
    EXPECT_EQ(ArtStore::shared()->size(), 1u) << "art a scene still holds stays";
    // The test's own pointer is the last hold on the hall. Dropping it must come before the scene
    // change, which is what empties the store.
    hall.reset();
    two.sceneChanged();
    EXPECT_EQ(ArtStore::shared()->size(), 0u);
}

// Emoji typed in a text come from the set by code point: the longest sequence it draws, with the
// variation selector the set's file names carry whether or not it was typed.
TEST_F(ResourcesTest, EmojiByCodePointTakeTheLongestSequenceTheSetDraws) {
    // The table is empty because typed emoji are found by file name and need no entry in it.
    writeTable("{}");
    constexpr std::uint32_t kGold = 0xFFFFC107, kRose = 0xFFEC407A, kPlum = 0xFF4A148C;
    writeSolidPng(emoji() / "2728.png", kGold, 16, 16);       // sparkles
    writeSolidPng(emoji() / "2764-fe0f.png", kRose, 16, 16);  // heart, named with its selector
    writeSolidPng(emoji() / "1f469.png", kGreen, 16, 16);     // woman
    writeSolidPng(emoji() / "1f469-1f3fb.png", kPlum, 16, 16);  // woman, light skin tone
    Resources resources = make();
    // Length counts the code points consumed, a typed selector included. A bare U+2764 finds
    // 2764-fe0f.png with length 1; with U+FE0F typed it is 2, and the second heart is left for the
    // next call. U+2728 U+FE0F also takes 2, though its file name has no selector.
    const struct {
        std::u32string typed;
        std::uint32_t colour;  // 0: no picture
        std::size_t length;
    } cases[] = {
        {U"\u2728 Mia", kGold, 1},
        {U"\u2728\uFE0F!", kGold, 2},
        {U"\u2764", kRose, 1},
        {U"\u2764\uFE0F\u2764", kRose, 2},
        {U"\U0001F469\U0001F3FB", kPlum, 2},
        {U"\U0001F469\U0001F3FF", kGreen, 1},  // a tone the set lacks: the plain picture, the tone left
        {U"\u2605", 0, 0},                     // a star the set does not draw
        {U"\uFE0F", 0, 0},
    };
    for (const auto& c : cases) {
        const CharPicture picture = resources.emojiFor(c.typed, 40);
        const std::string what = "case starting U+" + std::to_string(static_cast<unsigned>(c.typed[0]));
        if (!c.colour) {
            EXPECT_FALSE(picture.image) << what;
            continue;
        }
        ASSERT_TRUE(picture.image) << what;
        EXPECT_EQ(picture.length, c.length) << what;
        EXPECT_EQ(picture.image->width(), 40) << what;
        EXPECT_EQ(picture.image->height(), 40) << what;
        EXPECT_EQ(pixel(*picture.image, 20, 20), c.colour) << what;
    }
    EXPECT_FALSE(make(std::nullopt).emojiFor(U"\u2728", 40).image) << "no set, no pictures";
    EXPECT_TRUE(log_.failures().empty());
}

}  // namespace
}  // namespace velmora
