#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/core/log.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path photoFile(Harness& h) { return h.engine().options().dataDir / "testing.png"; }

// The studio, opened straight, past its intro.
void openStudio(Harness& h) {
    h.openScene(16);
    h.wait(2);
}

void shoot(Harness& h) {
    ASSERT_TRUE(h.tap("Camera_btn"));
    h.wait(2);
}

// What the camera sees now: the world alone, as RGBA rows.
std::vector<std::uint8_t> worldNow(Harness& h, int& w, int& hgt) { return h.engine().renderer().capture(w, hgt, Drawn::WorldOnly); }

// The photo is a PNG of the screen's size, opaque, of the world only: the UI over it (the panel,
// the buttons, the frame that shows it) stays out, at either size the game runs at.
TEST(PhotoShoot, ThePhotoIsAnOpaquePngOfTheWorldAtTheScreensSize) {
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        HarnessOptions o;
        o.width = width;
        o.height = height;
        Harness h(o);
        openStudio(h);
        EXPECT_FALSE(fs::exists(photoFile(h))) << "no photo before the first shot";
        shoot(h);
        const auto bytes = bytesOf(photoFile(h));
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("\x89PNG\r\n\x1a\n", 8));
        EXPECT_EQ(bytes[24], 8) << "8 bits a channel";
        EXPECT_EQ(bytes[25], 6) << "RGBA";
        Log log;
        auto photo = loadImageFile(photoFile(h), log);
        ASSERT_TRUE(photo);
        ASSERT_EQ(photo->width(), width);
        ASSERT_EQ(photo->height(), height);
        int opaque = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) opaque += (photo->row(y)[x] >> 24) == 255;
        EXPECT_EQ(opaque, width * height);
        int w = 0, hh = 0;
        const auto world = worldNow(h, w, hh);
        const auto all = h.engine().renderer().capture(w, hh);
        ASSERT_EQ(world.size(), static_cast<std::size_t>(width) * height * 4);
        int same = 0, sameAsScreen = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = photo->row(y)[x];
                const std::uint8_t* wp = &world[(static_cast<std::size_t>(y) * width + x) * 4];
                const std::uint8_t* sp = &all[(static_cast<std::size_t>(y) * width + x) * 4];
                const bool likeWorld = (p >> 16 & 255) == wp[0] && (p >> 8 & 255) == wp[1] && (p & 255) == wp[2];
                same += likeWorld;
                sameAsScreen += likeWorld && wp[0] == sp[0] && wp[1] == sp[1] && wp[2] == sp[2];
            }
        EXPECT_EQ(same, width * height) << "the photo is not the world's picture";
        EXPECT_LT(sameAsScreen, width * height * 3 / 4) << "the UI is in the photo, or nothing covers the world";
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// Each capture takes its own shot: a second photo with another backdrop replaces the first file,
// the frame shows the new one, and the next shoot and the result scene show the last one.
TEST(PhotoShoot, ASecondShotReplacesThePhotoEverywhereItShows) {
    Harness h;
    openStudio(h);
    shoot(h);
    const auto first = bytesOf(photoFile(h));
    ASSERT_TRUE(h.tap("Night_thumb"));
    EXPECT_EQ(h.spriteOf(*h.resolve("Studio")), "Night");
    h.wait(0.5);
    shoot(h);
    const auto second = bytesOf(photoFile(h));
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    Log log;
    auto photo = loadImageFile(photoFile(h), log);
    auto* shown = h.resolve("PhotoFrame/Photo")->get<UIImage>();
    ASSERT_TRUE(shown && shown->sprite && photo);
    EXPECT_TRUE(h.visible(*h.resolve("PhotoFrame")));
    EXPECT_EQ(shown->sprite->row(300)[700], photo->row(300)[700]);

    ASSERT_TRUE(h.tap("Next_btn"));
    h.wait(2.5);
    EXPECT_EQ(h.engine().sceneIndex(), 17);
    auto* result = h.resolve("Photo_frame/Photo")->get<UIImage>();
    ASSERT_TRUE(result && result->sprite);
    EXPECT_EQ(result->sprite->row(300)[700], photo->row(300)[700]);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// A photo that cannot be written is logged with its reason, and the frame still shows the shot.
TEST(PhotoShoot, APhotoThatCannotBeWrittenIsLoggedAndStillShown) {
    Harness h;
    openStudio(h);
    fs::create_directories(photoFile(h));  // a folder where the file should go
    shoot(h);
    const auto failures = h.failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("cannot write"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("testing.png"), std::string::npos) << failures[0];
    h.clearFailures();
    auto* shown = h.resolve("PhotoFrame/Photo")->get<UIImage>();
    ASSERT_TRUE(shown && shown->sprite);
    EXPECT_EQ(spriteName(shown->sprite), "testing");
    EXPECT_TRUE(h.visible(*h.resolve("PhotoFrame")));
}

// The dressed girl carried from the dress-up poses instead of the studio's stand-in, and leaves
// with the shoot, whether by Next or by the home button; without her the stand-in poses.
TEST(PhotoShoot, TheCarriedGirlPosesAndLeavesWithTheShoot) {
    for (const char* way : {"Next_btn", "Home_btn"}) {
        Harness h;
        SceneObject* carried = h.engine().create("Character");
        carried->add<SpriteRenderer>();
        h.engine().keepAcrossScenes(*carried);
        openStudio(h);
        EXPECT_EQ(h.resolve("Character"), carried) << way;
        EXPECT_NEAR(carried->localScale.x, 0.5f, 1e-4) << way;
        int girls = 0;
        h.engine().forEachObject([&](SceneObject& o) { girls += o.name == "Character"; });
        EXPECT_EQ(girls, 1) << "the stand-in is still there";
        h.wait(2);  // the shot's Next comes in with the photo; the home button is always there
        if (std::string(way) == "Next_btn") shoot(h);
        ASSERT_TRUE(h.tap(way)) << way;
        h.frames(2);
        EXPECT_EQ(h.engine().persistentRoot()->findInSubtree("Character"), nullptr) << way;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
    Harness h;
    openStudio(h);
    SceneObject* standIn = h.resolve("Character");
    ASSERT_TRUE(standIn);
    EXPECT_TRUE(h.visible(*standIn));
    EXPECT_EQ(h.spriteOf(*standIn), "Aurora");
}

// The result pays 20 to 49 coins and goes back to the main menu; Save, and only Save, puts a copy
// of the photo in the player's pictures, under a new name each time, and says where.
TEST(PhotoShoot, TheResultPaysAndSavesACopyOnlyWhenAsked) {
    Harness h;
    openStudio(h);
    shoot(h);
    ASSERT_TRUE(h.tap("Next_btn"));
    h.wait(5);
    const fs::path data = h.engine().options().dataDir;
    EXPECT_FALSE(fs::exists(data / "Velmora photo 1.png"));
    for (const char* name : {"Velmora photo 1.png", "Velmora photo 2.png"}) {
        ASSERT_TRUE(h.tap("Save_btn"));
        EXPECT_EQ(bytesOf(data / name), bytesOf(photoFile(h))) << name;
        EXPECT_NE(h.textOf(*h.resolve("Save_text")).find(name), std::string::npos) << h.textOf(*h.resolve("Save_text"));
    }
    ASSERT_TRUE(h.tap("Next_btn"));
    h.wait(0.5);
    const int offered = std::stoi(h.textOf(*h.resolve("Reward_card/Card/Amount")));
    EXPECT_GE(offered, 20);
    EXPECT_LE(offered, 49);
    ASSERT_TRUE(h.tap("Claim_btn"));
    h.wait(2.5);
    EXPECT_EQ(h.engine().prefs().getInt("Coins"), offered);
    EXPECT_EQ(h.engine().sceneIndex(), 1);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
