/*
 * Draws small scenes through a headless Engine, reads the picture back and compares chosen pixels
 * with the colours they should have. The fixture's tests build objects with addSprite or
 * addCanvas, take a Picture with capture and hand it to expectColours, which turns screen points
 * into pixels. Many tables run their cases on one shared object, so a case has to set whatever an
 * earlier case changed. The art and picture tests build their own Engine, because they need other
 * sizes or folders. Expected colours are 24-bit RGB, while image pixels carry alpha in their top
 * byte.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "platform/render/fonts.h"
#include "platform/scene/components.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
// The backdrop differs from the other expected colours by far more than the tolerance in at least
// one channel, so a sample cannot match both a sprite and the empty background.
constexpr std::uint32_t kBackdrop = 0x202020, kGold = 0xFFC107;

// Six digits and the closing zero fit in the 8 bytes as long as the value has no alpha byte;
// snprintf would cut anything longer than seven digits.
std::string hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", rgb);
    return text;
}

// Compares red, green and blue separately and ignores the top byte. The tolerance is inclusive:
// with the default of 6, 0x4C4C4C matches 0x4D4D4D, while a single channel that is 7 off fails the
// whole colour.
bool close(std::uint32_t a, std::uint32_t b, int tolerance = 6) {
    for (int shift : {16, 8, 0}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// Maps each channel from 0..255 to 0..1 and leaves alpha at Color's own default.
Color colourOf(std::uint32_t rgb) { return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f}; }

// An opaque image of `rgb`, or of four quarters (top left, top right, bottom left, bottom right).
Sprite quarters(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br, int side = 100) {
    auto image = makeImage(side, side, "quarters");
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Integer division puts the split at x = 50 and y = 50 for the default side, so
            // columns 0..49 are left and rows 0..49 are top. Row 0 is the top row.
            const bool left = x < side / 2, top = y < side / 2;
            // The or with 0xFF000000 makes the pixel opaque, since the colours passed in have an
            // empty alpha byte.
            image->row(y)[x] = 0xFF000000u | (top ? (left ? tl : tr) : (left ? bl : br));
        }
    return image;
}
Sprite solid(std::uint32_t rgb) { return quarters(rgb, rgb, rgb, rgb); }

// Failures are not echoed, so the tests read them from the engine's log instead. Width and height
// are those of the captured picture, not of the reference screen.
EngineOptions headlessOptions(const std::filesystem::path& dataDir, int width, int height) {
    EngineOptions options;
    options.headless = true;
    options.strict = true;
    options.echoLog = false;
    options.dataDir = dataDir;
    options.width = width;
    options.height = height;
    return options;
}

// A captured frame: four bytes a pixel in the order red, green, blue, alpha, rows from the top
// down with no padding between them.
struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;

    std::uint32_t pixel(int x, int y) const {
        // The cast makes the index arithmetic run in size_t. Nothing checks the range, so x and y
        // must lie inside the picture.
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    // The colour at a screen point: reference pixels, origin bottom left.
    std::uint32_t at(Vec2 screen) const {
        // Scales to the picture's size and turns y over, since rows count from the top. In a
        // 480×270 picture the screen point (960, 540) is pixel (240, 135). A y of 0 would give row
        // 270, one past the last, so sample points must lie above the bottom edge.
        return pixel(static_cast<int>(screen.x * width / Camera::kWidth),
                     static_cast<int>((Camera::kHeight - screen.y) * height / Camera::kHeight));
    }
};

// A quarter-size picture: a pixel there is 4×4 reference pixels, plenty for placing things and
// four times cheaper to draw.
class RendererTest : public testing::Test {
protected:
    static constexpr Vec2 kCentre{960, 540};

    // Giving both ends of the gradient the same colour makes the background flat, so an uncovered
    // point has one expected colour wherever it lies.
    void SetUp() override { engine_.renderer().setBackground(colourOf(kBackdrop), colourOf(kBackdrop)); }
    // Fails a test that drew the right picture but logged a failure on the way. The message is
    // evaluated only when the check fails, so front() is not called on an empty list.
    void TearDown() override { EXPECT_TRUE(engine_.log().failures().empty()) << engine_.log().failures().front(); }

    // Returns the component rather than the object; tests reach the object through object().
    // Without a parent the position is in world units from the centre of the view, and the
    // sprite's size is left unset so that its pixels decide it.
    SpriteRenderer* addSprite(const std::string& name, Sprite sprite, Vec2 at = {}, SceneObject* parent = nullptr) {
        SceneObject* object = engine_.create(name, parent);
        object->localPosition = {at.x, at.y, 0};
        auto* renderer = object->add<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        return renderer;
    }
    // The canvas spans the whole reference screen, and a child left at its default position sits
    // at the screen's centre. That is why the UI tests write their points as kCentre plus an
    // offset.
    SceneObject* addCanvas(const std::string& name) {
        SceneObject* canvas = engine_.create(name);
        canvas->ui = true;
        canvas->size = {Camera::kWidth, Camera::kHeight};
        canvas->add<Canvas>();
        return canvas;
    }
    // Uses EXPECT because the ASSERT macros need a function that returns void. A picture of the
    // wrong size is therefore reported here, but the test goes on to sample it.
    Picture capture() {
        Picture picture;
        picture.rgba = engine_.renderer().capture(picture.width, picture.height);
        EXPECT_EQ(picture.width, 480);
        EXPECT_EQ(picture.height, 270);
        EXPECT_EQ(picture.rgba.size(), 480u * 270u * 4u);
        return picture;
    }
    // Checks the colour at each screen point.
    void expectColours(const Picture& picture, const std::vector<std::pair<Vec2, std::uint32_t>>& samples) {
        // EXPECT keeps going after a wrong sample, so one run lists all the points that are off,
        // each with the colour found there.
        for (auto [point, rgb] : samples)
            EXPECT_TRUE(close(picture.at(point), rgb))
                << "at (" << point.x << ", " << point.y << "): " << hex(picture.at(point)) << ", expected " << hex(rgb);
    }

    // Must be declared before engine_: the engine's options take its path, and members are
    // destroyed in reverse order, so the folder outlives the engine using it.
    ScratchFolder scratch_;
    Engine engine_{headlessOptions(scratch_.path(), 480, 270)};
};

// Points follow from 108 pixels a unit. Position (-4, 2) puts the centre at 960 - 432 = 528 and
// 540 + 216 = 756. Turned by 90 degrees, the 3×1 sprite is 108 wide and 324 high, so it reaches
// 162 above the centre and covers (960, 690). Scaled by (2, 0.5) it reaches 108 sideways but only
// 27 up, so (960, 580) is bare.
TEST_F(RendererTest, WorldSpritesLandWhereTheCameraShowsThem) {
    // The camera shows 108 reference pixels a unit; a 100-pixel sprite is one unit wide.
    const struct {
        const char* what;
        Vec2 position;
        float rotation;
        Vec2 scale;
        Vec2 size;
        std::vector<std::pair<Vec2, bool>> covered;  // screen points
    } cases[] = {
        {"at the origin", {0, 0}, 0, {1, 1}, {}, {{{960, 540}, true}, {{1000, 500}, true}, {{1030, 540}, false}}},
        {"up and left", {-4, 2}, 0, {1, 1}, {}, {{{528, 756}, true}, {{960, 540}, false}, {{528, 540}, false}}},
        {"sized in units", {0, 0}, 0, {1, 1}, {3, 1}, {{{1110, 540}, true}, {{960, 610}, false}}},
        {"turned a quarter", {0, 0}, 90, {1, 1}, {3, 1}, {{{1110, 540}, false}, {{960, 690}, true}}},
        {"scaled", {0, 0}, 0, {2, 0.5f}, {}, {{{1060, 540}, true}, {{1130, 540}, false}, {{960, 580}, false}}},
    };
    SpriteRenderer* sprite = addSprite("Star", solid(kRed));
    SceneObject& object = sprite->object();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        object.localPosition = {c.position.x, c.position.y, 0};
        object.localRotation = c.rotation;
        object.localScale = {c.scale.x, c.scale.y, 1};
        // An empty size falls back to the image's own, so cases with {} also undo the 3×1 set by
        // an earlier one.
        sprite->size = c.size;
        const Picture picture = capture();
        for (auto [point, covered] : c.covered) expectColours(picture, {{point, covered ? kRed : kBackdrop}});
    }
}

// The samples lie 25 pixels from the centre both ways, well inside the quarters of a sprite that
// reaches 54. A flip and a negative scale on the same axis cancel out, while a negative scale on
// both axes is a half turn: red and white change places, and so do green and blue.
TEST_F(RendererTest, PicturesStayUprightAndFlipsMirrorThem) {
    const struct {
        const char* what;
        bool flipX, flipY;
        Vec2 scale;
        std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"as drawn", false, false, {1, 1}, kRed, kGreen, kBlue, kWhite},
        {"flipped across", true, false, {1, 1}, kGreen, kRed, kWhite, kBlue},
        {"flipped upside down", false, true, {1, 1}, kBlue, kWhite, kRed, kGreen},
        {"negative scale", false, false, {-1, -1}, kWhite, kBlue, kGreen, kRed},
        {"flip undoes negative scale", true, false, {-1, 1}, kRed, kGreen, kBlue, kWhite},
    };
    SpriteRenderer* sprite = addSprite("Card", quarters(kRed, kGreen, kBlue, kWhite));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sprite->flipX = c.flipX;
        sprite->flipY = c.flipY;
        sprite->object().localScale = {c.scale.x, c.scale.y, 1};
        expectColours(capture(), {{{935, 565}, c.topLeft},
                                  {{985, 565}, c.topRight},
                                  {{935, 515}, c.bottomLeft},
                                  {{985, 515}, c.bottomRight}});
    }
}

TEST_F(RendererTest, SortingLayerThenOrderThenHierarchyPutsOneSpriteOnTop) {
    const struct {
        int firstLayer, firstOrder, secondLayer, secondOrder;
        std::uint32_t shown;
    } cases[] = {
        {0, 1, 0, 0, kRed},   // higher order
        {0, 0, 0, 1, kBlue},
        {1, 0, 0, 5, kRed},   // the layer outranks the order
        {0, 0, 0, 0, kBlue},  // a tie: later in the hierarchy
        {0, -2, 0, -3, kRed},
    };
    // Both sprites have the same size and place, so the centre shows only the one drawn last. This
    // one is created first, which makes it the earlier in the hierarchy and the loser of a tie.
    SpriteRenderer* first = addSprite("First", solid(kRed));
    SpriteRenderer* second = addSprite("Second", solid(kBlue));
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.shown) + " expected");
        first->sortingLayer = c.firstLayer;
        first->order = c.firstOrder;
        second->sortingLayer = c.secondLayer;
        second->order = c.secondOrder;
        expectColours(capture(), {{kCentre, c.shown}});
    }
}

TEST_F(RendererTest, ColourAndAlphaTintTheSprite) {
    const struct {
        Color colour;
        std::uint32_t shown;
    } cases[] = {
        {{1, 1, 1, 1}, kWhite},
        {{1, 0, 0, 1}, kRed},
        {{0, 1, 0, 0}, kBackdrop},           // alpha 0 draws nothing
        {{0, 1, 0, 0.5f}, 0x109010},         // half over the backdrop
        {{0, 0, 1, 1e-7f}, kBackdrop},       // "gone" within rounding
    };
    // A white texture leaves the tint as the only source of colour. Half-transparent green over
    // 0x20 gives 16 in red and blue and (255 + 32) / 2, about 144, in green, which is 0x109010.
    SpriteRenderer* sprite = addSprite("Glow", solid(kWhite));
    for (const auto& c : cases) {
        SCOPED_TRACE(hex(c.shown) + " expected");
        sprite->color = c.colour;
        expectColours(capture(), {{kCentre, c.shown}});
    }
}

TEST_F(RendererTest, OnlyObjectsWhoseAncestorsAreAllActiveAreDrawn) {
    const struct {
        bool grandparent, parent, child, component;
        bool drawn;
    } cases[] = {
        {true, true, true, true, true},
        {false, true, true, true, false},
        {true, false, true, true, false},
        {true, true, false, true, false},
        {true, true, true, false, false},
    };
    // Each case after the first turns off a single link of the chain: an ancestor, the parent, the
    // object itself or just its component. All four flags are set every time, or the one turned
    // off before would still hide the sprite.
    SceneObject* grandparent = engine_.create("Room");
    SceneObject* parent = engine_.create("Shelf", grandparent);
    SpriteRenderer* sprite = addSprite("Jar", solid(kGreen), {}, parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.grandparent << c.parent << c.child << c.component);
        grandparent->setActive(c.grandparent);
        parent->setActive(c.parent);
        sprite->object().setActive(c.child);
        sprite->enabled = c.component;
        expectColours(capture(), {{kCentre, c.drawn ? kGreen : kBackdrop}});
    }
}

TEST_F(RendererTest, GrayscaleDrawsAGreyCopyAndLeavesOtherUsersInColour) {
    // Both objects share this one image, so greying it in place instead of in a copy would turn
    // the second sprite grey as well. At 108 pixels a unit they are drawn around x = 744 and x =
    // 1176.
    Sprite red = solid(kRed);
    SpriteRenderer* locked = addSprite("Locked", red, {-2, 0});
    addSprite("Open", red, {2, 0});
    locked->object().add<Grayscale>();
    // Red's luma, 77/256 of full.
    expectColours(capture(), {{{744, 540}, 0x4D4D4D}, {{1176, 540}, kRed}});
    // A tint goes grey with the texture: a white sprite tinted red looks like the red one.
    locked->sprite = solid(kWhite);
    // Greying the texture before applying the tint would leave this sprite red, since white greys
    // to white. The result may differ by one step from the red texture's grey, which the tolerance
    // allows.
    locked->color = colourOf(kRed);
    expectColours(capture(), {{{744, 540}, 0x4C4C4C}, {{1176, 540}, kRed}});
}

TEST_F(RendererTest, UiImagesFillFromTheirStartEdge) {
    using Fill = UIImage::Fill;
    // The image is 400×200 at the screen's centre; points are relative to that centre.
    const struct {
        // The image reaches 200 sideways and 100 up and down from its centre. A horizontal fill
        // starts at the left and a vertical one at the bottom. The radial fill runs clockwise from
        // the top: a quarter covers the top right, and three quarters leave only the top left
        // bare. A negative scale mirrors the fill too, so its start moves to the right edge.
        const char* what;
        Fill method;
        float amount;
        float scaleX;
        std::vector<std::pair<Vec2, bool>> covered;
    } cases[] = {
        {"no fill method", Fill::None, 0.5f, 1, {{{-100, 0}, true}, {{100, 0}, true}}},
        {"horizontal half", Fill::Horizontal, 0.5f, 1, {{{-100, 0}, true}, {{-20, 60}, true}, {{100, 0}, false}, {{20, 0}, false}}},
        {"horizontal half, mirrored", Fill::Horizontal, 0.5f, -1, {{{-100, 0}, false}, {{100, 0}, true}}},
        {"vertical half", Fill::Vertical, 0.5f, 1, {{{0, -50}, true}, {{0, 50}, false}}},
        {"radial quarter", Fill::Radial, 0.25f, 1, {{{100, 50}, true}, {{-100, 50}, false}, {{100, -50}, false}}},
        {"radial three quarters", Fill::Radial, 0.75f, 1, {{{-100, -50}, true}, {{100, -50}, true}, {{-100, 50}, false}}},
        {"empty", Fill::Horizontal, 0, 1, {{{-180, 0}, false}, {{0, 0}, false}}},
    };
    SceneObject* bar = addCanvas("Canvas")->addChild("Bar");
    bar->size = {400, 200};
    auto* image = bar->add<UIImage>();
    // Runs the whole table with and without a sprite: a plain coloured rectangle must be cut to
    // the same shape as a textured one.
    for (bool textured : {true, false}) {
        image->sprite = textured ? solid(kWhite) : nullptr;
        image->color = colourOf(kGold);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (textured ? ", textured" : ", plain"));
            image->fillMethod = c.method;
            image->setFillAmount(c.amount);
            bar->localScale = {c.scaleX, 1, 1};
            const Picture picture = capture();
            for (auto [point, covered] : c.covered)
                expectColours(picture, {{kCentre + point, covered ? kGold : kBackdrop}});
        }
    }
}

// Sizes no scene may give (made in code, or a scene that reached the engine unchecked): an image
// larger than any picture draws the part that shows, with no copy of its whole size (16,777,217 px
// made one of 6.5 GiB), and a size past the int range is no undefined conversion.
TEST_F(RendererTest, ImagesLargerThanAnyPictureDrawWhatShows) {
    const struct {
        Vec2 size;
        Vec2 scale;
        std::uint32_t shown;  // moved up and right by a quarter of its size: the middle of its bottom left
    } cases[] = {
        {{16777217.f, 100}, {1, 1}, kBlue},      {{1e12f, 100}, {1, 1}, kBlue},    {{100, 1e12f}, {1, 1}, kBlue},
        {{4096, 4096}, {1e6f, 1e6f}, kBlue},     {{1e30f, 1e30f}, {1, 1}, kBlue},  {{1e12f, 1e12f}, {-1, 1}, kWhite},
        {{1e12f, 1e12f}, {1, -1}, kRed},
    };
    // The texture has four colours so that the sample also tells which part of the huge image is
    // on screen, not only that something was drawn.
    SceneObject* panel = addCanvas("Canvas")->addChild("Panel");
    auto* image = panel->add<UIImage>();
    image->sprite = quarters(kRed, kGreen, kBlue, kWhite);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.x) + " x " + std::to_string(c.size.y) + " at " + std::to_string(c.scale.x) +
                     ", " + std::to_string(c.scale.y));
        panel->size = c.size;
        panel->localScale = {c.scale.x, c.scale.y, 1};
        // Puts the screen's centre a quarter of the drawn size left of and below the panel's
        // middle. The absolute value keeps the move up and right when the scale is negative, so
        // mirroring changes which quarter of the texture shows there: white when mirrored across,
        // red when upside down.
        panel->localPosition = {c.size.x * std::abs(c.scale.x) / 4, c.size.y * std::abs(c.scale.y) / 4, 0};
        // The shortest side is 100, so a quarter of it reaches only 25 from the sampled centre;
        // offsets of 20 still fall inside that quarter.
        expectColours(capture(), {{kCentre, c.shown}, {kCentre + Vec2{20, 20}, c.shown}, {kCentre - Vec2{20, 20}, c.shown}});
    }
}

TEST_F(RendererTest, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    // 100×100: red 20 px corners, green sides, a blue middle; sliced 20 px in from every side.
    auto frame = makeImage(100, 100, "frame");
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Being within 20 pixels of an edge on both axes makes a corner, on one axis a side,
            // on neither the middle.
            const bool sideX = x < 20 || x >= 80, sideY = y < 20 || y >= 80;
            frame->row(y)[x] = 0xFF000000u | (sideX && sideY ? kRed : sideX || sideY ? kGreen : kBlue);
        }
    SceneObject* pill = addCanvas("Canvas")->addChild("Pill");
    auto* image = pill->add<UIImage>();
    image->sprite = frame;
    image->border = {20, 20, 20, 20};
    // Points are relative to the image's centre.
    const struct {
        // In the 800×200 case the corners fill x from -400 to -380, so -392 is red and -360
        // already green. At scale 2 they are 40 pixels wide: -368 lies 32 in from the edge and is
        // red, -352 lies 48 in and is green. In a 30×30 image the two 20-pixel borders exceed the
        // side, so each shrinks to 15 and the corners fill it all.
        const char* what;
        Vec2 size;
        float scale;
        std::vector<std::pair<Vec2, std::uint32_t>> samples;
    } cases[] = {
        {"wide: corners keep 20 px, sides and middle stretch",
         {800, 200},
         1,
         {{{-392, 92}, kRed}, {{392, -92}, kRed}, {{-360, 92}, kGreen}, {{0, 92}, kGreen},
          {{-392, 0}, kGreen}, {{-360, 60}, kBlue}, {{0, 0}, kBlue}}},
        {"tall", {200, 800}, 1, {{{-92, 392}, kRed}, {{-92, 360}, kGreen}, {{-60, 360}, kBlue}}},
        {"scaled up: corners grow with the object", {400, 200}, 2, {{{-392, 192}, kRed}, {{-368, 168}, kRed}, {{-352, 192}, kGreen}}},
        {"smaller than its corners: they shrink together", {30, 30}, 1, {{{-8, 8}, kRed}, {{8, -8}, kRed}}},
    };
    // All corners (a round button): drawn larger, the seam stretches into the straight part, no gap.
    auto round = solid(kRed);
    SceneObject* button = addCanvas("Buttons")->addChild("Round");
    button->size = {300, 300};
    auto* face = button->add<UIImage>();
    face->sprite = round;
    // The borders take 50 + 50 of the image's 100 pixels, so no middle is left to stretch. Drawn
    // at 300, the corners cover only the outer 50 on each side, and the samples at 0 and 140 fall
    // in the 200 between them.
    face->border = {50, 50, 50, 50};
    expectColours(capture(), {{kCentre, kRed}, {kCentre + Vec2{0, 140}, kRed}, {kCentre + Vec2{140, 0}, kRed}});
    // The button sits at the screen's centre, where the cases below take their samples, so it has
    // to go first.
    button->setActive(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pill->size = c.size;
        pill->localScale = {c.scale, c.scale, 1};
        const Picture picture = capture();
        for (auto [point, rgb] : c.samples) expectColours(picture, {{kCentre + point, rgb}});
    }
}

TEST_F(RendererTest, AScrolledImageRepeatsItsTextureFromTheOffset) {
    // Quarters red | blue over green | white, on a 400×400 image at the centre.
    SceneObject* bg = addCanvas("Canvas")->addChild("Bg");
    bg->size = {400, 400};
    auto* image = bg->add<UIImage>();
    image->sprite = quarters(kRed, kBlue, kGreen, kWhite);
    const struct {
        // Offsets count in whole textures. Half a texture across swaps left and right, half down
        // swaps top and bottom, and 1.5 wraps round to the same place as 0.5.
        Vec2 uv;
        std::uint32_t topLeft, topRight, bottomLeft;
    } cases[] = {
        {{0, 0}, kRed, kBlue, kGreen},
        {{0.5f, 0}, kBlue, kRed, kWhite},
        {{0, 0.5f}, kGreen, kWhite, kRed},
        {{1.5f, 0.5f}, kWhite, kGreen, kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.uv.x) + ", " + std::to_string(c.uv.y));
        image->uvOffset = c.uv;
        // Points 100 from the centre are the middles of the four 200-pixel quarters, far from the
        // seams where filtering could blend two colours.
        expectColours(capture(), {{kCentre + Vec2{-100, 100}, c.topLeft},
                                  {kCentre + Vec2{100, 100}, c.topRight},
                                  {kCentre + Vec2{-100, -100}, c.bottomLeft}});
    }
}

TEST_F(RendererTest, CanvasesDrawOverTheWorldUnlessBehindIt) {
    SceneObject* canvas = addCanvas("Canvas");
    SceneObject* panel = canvas->addChild("Panel");
    panel->size = {400, 400};
    panel->add<UIImage>()->color = colourOf(kBlue);
    addSprite("Girl", solid(kRed));
    for (bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "behind" : "over");
        canvas->get<Canvas>()->behindWorld = behind;
        // The sprite reaches 54 from the centre and the panel 200. The second point, at 150, is
        // blue both times, which shows that a canvas behind the world is still drawn rather than
        // dropped.
        expectColours(capture(), {{kCentre, behind ? kRed : kBlue}, {kCentre + Vec2{150, 0}, kBlue}});
    }
}

// A masked window shows of its children only what lies inside its own rect, nested windows only
// what lies inside both; a window moved wholly away shows nothing of them. Its own image is not cut.
TEST_F(RendererTest, AMaskedWindowShowsItsChildrenOnlyInsideItsRect) {
    SceneObject* canvas = addCanvas("Canvas");
    SceneObject* window = canvas->addChild("Window");
    window->size = {400, 200};
    window->add<RectMask>();
    SceneObject* strip = window->addChild("Strip");
    strip->size = {1200, 100};
    strip->add<UIImage>()->color = colourOf(kRed);
    SceneObject* inner = window->addChild("Inner");
    // The inner window spans x from 50 to 250, and the outer one cuts it at 200. Both end at 100
    // above and below the centre.
    inner->localPosition = {150, 0, 0};
    inner->size = {200, 200};
    inner->add<RectMask>();
    SceneObject* tall = inner->addChild("Tall");
    tall->size = {100, 600};
    tall->add<UIImage>()->color = colourOf(kGreen);
    // The strip reaches 600 sideways but is cut at 200, so -180 is red and -260 is bare. The tall
    // child reaches 300 up but is cut at 100, so 80 is green and 140 is bare. At (0, 90) the
    // window has nothing to show, as the strip ends at 50.
    expectColours(capture(), {{kCentre, kRed},
                              {kCentre + Vec2{-180, 0}, kRed},
                              {kCentre + Vec2{-260, 0}, kBackdrop},
                              {kCentre + Vec2{400, 0}, kBackdrop},
                              {kCentre + Vec2{150, 80}, kGreen},
                              {kCentre + Vec2{150, 140}, kBackdrop},
                              {kCentre + Vec2{0, 90}, kBackdrop}});
    // The window now covers 700 to 900 above the centre, beyond the screen's top edge at 540. The
    // tall child alone would still reach down to 500, so part of it would show if the mask were
    // lost.
    window->localPosition = {0, 800, 0};
    expectColours(capture(), {{kCentre, kBackdrop}, {kCentre + Vec2{150, 80}, kBackdrop}});
    window->localPosition = {};
    window->add<UIImage>()->color = colourOf(kBlue);
    // With its mask disabled the window no longer cuts the strip, which shows again at -260. Its
    // own image still ends at its rect.
    window->get<RectMask>()->enabled = false;
    expectColours(capture(), {{kCentre + Vec2{-260, 0}, kRed}, {kCentre + Vec2{0, 90}, kBlue}});
}

TEST_F(RendererTest, ParticlesDrawWhereTheyAre) {
    SceneObject* sparkles = engine_.create("Sparkles");
    sparkles->localPosition = {3, -1, 0};
    auto* effect = sparkles->add<ParticleEffect>();
    effect->color = colourOf(kGreen);
    // Without speed the single particle stays on its object, and no time passes between play and
    // capture. Position (3, -1) is therefore 324 right of and 108 below the centre.
    effect->speed = 0;
    effect->size = 1;
    effect->burst = 1;
    effect->play();
    expectColours(capture(), {{{960 + 324, 540 - 108}, kGreen}, {kCentre, kBackdrop}});
}

TEST_F(RendererTest, ChangedImagesShowTheirNewPixelsWhereTheyChanged) {
    Sprite canvas = solid(kRed);
    addSprite("Canvas", canvas);
    // This first picture matters: it makes the renderer load the red pixels, so the second one can
    // show what was replaced.
    expectColours(capture(), {{{935, 540}, kRed}, {{985, 540}, kRed}});
    for (int y = 0; y < canvas->height(); ++y)
        for (int x = 0; x < canvas->width(); ++x) canvas->row(y)[x] = 0xFF000000u | kBlue;
    // All pixels are blue by now, but only the left half is reported as changed. The right half
    // must stay red in the next picture, which shows that only the given rectangle is taken over.
    engine_.renderer().imageChanged(*canvas, {0, 0, 50, 100});
    expectColours(capture(), {{{935, 540}, kBlue}, {{985, 540}, kRed}});
}

TEST_F(RendererTest, TextSitsInItsRectByAlignmentInItsColour) {
    // Without the fallback font there may be no glyphs to measure, so the test is skipped rather
    // than failed.
    if (!std::filesystem::exists(FontFiles{}.fallback)) GTEST_SKIP() << "no fallback font on this machine";
    constexpr std::uint32_t kPlum = 0x4A148C;
    SceneObject* label = addCanvas("Canvas")->addChild("Label");
    label->size = {1000, 200};
    auto* text = label->add<UIText>();
    text->text = "Hello";
    text->fontSize = 120;
    text->color = colourOf(kPlum);
    // Where the ink's left and right ends may lie, in picture pixels (the rect spans 115..365).
    const struct {
        int align;
        int leftMin, leftMax, rightMin, rightMax;
    } cases[] = {{-1, 115, 125, 125, 240}, {0, 150, 235, 245, 330}, {1, 240, 355, 355, 366}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        text->align = c.align;
        const Picture picture = capture();
        // Both stay empty if no ink is found, and the check after the loop stops the test before
        // they are read.
        std::optional<int> left, right;
        bool plum = false;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const std::uint32_t p = picture.pixel(x, y);
                // Anything visibly different from the backdrop counts as ink, including the soft
                // edges of the letters.
                if (close(p, kBackdrop, 10)) continue;
                left = std::min(left.value_or(x), x);
                right = std::max(right.value_or(x), x);
                // Edge pixels blend with the backdrop, so one pixel of the full text colour is
                // enough.
                plum = plum || close(p, kPlum, 10);
            }
        ASSERT_TRUE(left && right);
        EXPECT_TRUE(*left >= c.leftMin && *left <= c.leftMax) << *left;
        EXPECT_TRUE(*right >= c.rightMin && *right <= c.rightMax) << *right;
        EXPECT_TRUE(plum);
    }
}

// Pages of an image's pixels that this process has in memory, from its page table: bit 63 of a
// page's entry in /proc/self/pagemap says whether it is present.
std::size_t pagesInMemory(const Image& image) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(image.surface->pixels);
    // The pitch is the length of a row in bytes, with any padding, so this is the end of the pixel
    // memory.
    const auto to = from + static_cast<std::uintptr_t>(image.surface->pitch) * static_cast<std::uintptr_t>(image.height());
    const int map = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(map, 0) << "cannot read this process's page table";
    std::size_t present = 0;
    // Counts whole pages only: the start is rounded up and a page that runs past the end is left
    // out, as those could hold other data too. With 4096-byte pages, pixels from 0x1010 are
    // counted from 0x2000. The test of map is needed because the EXPECT above does not return.
    for (std::uintptr_t at = (from + page - 1) / page * page; map >= 0 && at + page <= to; at += page) {
        std::uint64_t entry = 0;
        // The table has one 8-byte entry for each page, indexed by page number: address 0x2000 is
        // page 2, at offset 16. An entry that cannot be read counts as not present.
        if (::pread(map, &entry, sizeof entry, static_cast<off_t>(at / page * sizeof entry)) == sizeof entry)
            present += (entry >> 63) & 1;
    }
    if (map >= 0) ::close(map);
    return present;
}

// An assets folder whose one picture, "Places/Hall", is a green square drawn from vector art.
std::filesystem::path greenHallAssets(const ScratchFolder& scratch) {
    const std::filesystem::path assets = scratch.path() / "assets";
    std::filesystem::create_directories(assets / "Places");
    // The temporary stream closes at the end of the statement, so the file is complete before an
    // engine opens it.
    std::ofstream(assets / "emoji_map.json") << "{}";
    std::ofstream(assets / "Places/Hall.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><rect width="32" height="32" fill="#00ff00"/></svg>)";
    return assets;
}

// Art read from its kept file leaves memory once a texture holds what is drawn of it, whether it
// is drawn at its own size, fitted to another or greyed, and comes back from the file when read.
TEST(RendererArt, KeptArtLeavesMemoryOnceDrawn) {
    // Lives outside the loop, so the later cases find the art cache the first one used, each with
    // a new Engine.
    ScratchFolder scratch;
    const std::filesystem::path assets = greenHallAssets(scratch);
    const struct {
        const char* what;
        float scale;  // the picture is drawn at a quarter of the screen's size
        bool grey;
    } cases[] = {{"at its own size", 4, false}, {"fitted", 1, false}, {"greyed", 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EngineOptions options = headlessOptions(scratch.path(), 480, 270);
        options.assetsDir = assets;
        options.artCacheDir = scratch.path() / "cache";
        Engine engine(options);
        Sprite hall = engine.resources().sprite("Places/Hall", 400, 400);
        ASSERT_TRUE(hall);
        // The page counts below mean something only for pixels mapped from a file, which the
        // system can drop and load again.
        ASSERT_TRUE(hall->mapped) << "served from its kept file";
        // Reading one pixel in each row pulls the pages it lies on into memory, so the zero after
        // drawing is a real change. The value is opaque green with alpha in the top byte.
        for (int y = 0; y < hall->height(); ++y) ASSERT_EQ(hall->row(y)[y], 0xFF00FF00u);
        ASSERT_GT(pagesInMemory(*hall), 0u) << "read, it is in memory";
        SceneObject* object = engine.create("Hall");
        object->localScale = {c.scale, c.scale, 1};
        object->add<SpriteRenderer>()->sprite = hall;
        if (c.grey) object->add<Grayscale>();
        int width = 0, height = 0;
        const auto picture = engine.renderer().capture(width, height);
        ASSERT_EQ(picture.size(), 480u * 270u * 4u);
        // Byte 1 of a pixel is green. Green art keeps a high value there even when greyed, so one
        // check serves all three cases.
        const std::uint8_t* centre = &picture[(135u * 480u + 240u) * 4u];
        EXPECT_GT(centre[1], 100) << "the art is drawn";
        // Has to come before the next line, since reading a pixel brings its page back into
        // memory.
        EXPECT_EQ(pagesInMemory(*hall), 0u);
        EXPECT_EQ(hall->row(200)[200], 0xFF00FF00u);
        EXPECT_TRUE(engine.log().failures().empty());
    }
}

// Vector art shown larger than its pixels is drawn again a little above the size it shows: small
// art on a few steps, so a bouncing tool asks for a handful of sizes; large art within 64 px, so a
// close-up face or a backdrop is not drawn at half as many pixels again as it shows.
TEST(RendererArt, VectorArtShownLargerIsDrawnJustAboveTheSizeItShows) {
    ScratchFolder scratch;
    const std::filesystem::path assets = greenHallAssets(scratch);
    // Small sizes climb from 64 in steps of 1.25: three steps give 125 and twelve give 931. For
    // 940 the next step would be 1164, so the nearer multiple of 64, 960, is used. The last case
    // stops at 4096, and 5000 / 4096 is about 1.22, still within the limit checked below.
    const struct {
        float shown;  // picture pixels
        int drawn;
    } cases[] = {{110, 125}, {900, 931}, {940, 960}, {1000, 1024}, {1920, 1920}, {1964, 1984}, {5000, 4096}};
    EngineOptions options = headlessOptions(scratch.path(), 1920, 1080);
    options.assetsDir = assets;
    Engine engine(options);
    const float pixelsPerUnit = engine.camera().pixelsPerUnit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        SceneObject* object = engine.create("Hall");
        auto* sprite = object->add<SpriteRenderer>();
        sprite->sprite = engine.resources().sprite("Places/Hall", 64, 64);
        // Dividing by the camera's scale turns picture pixels into world units, so the sprite
        // shows at exactly the size the case names.
        sprite->size = {c.shown / pixelsPerUnit, c.shown / pixelsPerUnit};
        int width = 0, height = 0;
        // The picture itself is not needed. Drawing is what makes the renderer replace the
        // 64-pixel sprite, so the component's sprite is read again afterwards.
        engine.renderer().capture(width, height);
        ASSERT_TRUE(sprite->sprite);
        EXPECT_EQ(sprite->sprite->width(), c.drawn);
        EXPECT_EQ(sprite->sprite->height(), c.drawn);
        EXPECT_LE(c.shown, 1.25f * float(c.drawn)) << "never drawn larger than 1.25 times its pixels";
        // Hides this object so that the next picture draws only its own case.
        object->setActive(false);
    }
    EXPECT_TRUE(engine.log().failures().empty());
}

TEST(RendererPicture, LetterboxesTheGradientAndNeedsNoDisplay) {
    ScratchFolder scratch;
    Engine engine(headlessOptions(scratch.path(), 400, 400));
    const Color top = colourOf(0xFCE4EC), bottom = colourOf(0xE1BEE7);
    engine.renderer().setBackground(top, bottom);
    Picture picture;
    picture.rgba = engine.renderer().capture(picture.width, picture.height);
    ASSERT_EQ(picture.rgba.size(), 400u * 400u * 4u);
    // 16:9 in a square: 225 rows of screen from row 87, black bars above and below.
    EXPECT_EQ(picture.pixel(200, 40), 0x000000u);
    EXPECT_EQ(picture.pixel(200, 360), 0x000000u);
    EXPECT_TRUE(close(picture.pixel(10, 88), 0xFCE4EC)) << hex(picture.pixel(10, 88));
    EXPECT_TRUE(close(picture.pixel(390, 310), 0xE1BEE7)) << hex(picture.pixel(390, 310));
    // Row 199 is the middle of the 225 rows, so each channel should be halfway: red (252 + 225) /
    // 2, green (228 + 190) / 2, blue (236 + 231) / 2. The tolerance is tighter here because the
    // two ends are themselves close in colour.
    EXPECT_TRUE(close(picture.pixel(200, 199), 0xEED1EA, 2)) << hex(picture.pixel(200, 199));
    // Starts at the first alpha byte and steps over whole pixels; the black bars must be opaque
    // too.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) ASSERT_EQ(picture.rgba[i], 255) << i;

    const std::filesystem::path shot = scratch.path() / "shot.png";
    ASSERT_TRUE(engine.renderer().saveShot(shot));
    // Waits for the picture to be written, so it must come before the file is loaded.
    ASSERT_TRUE(engine.renderer().finishPictures());
    auto saved = loadImageFile(shot, engine.log());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 400);
    EXPECT_EQ(saved->height(), 400);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "headless pictures must not need a display";
    EXPECT_TRUE(engine.log().failures().empty());
}

// Headless, the writer reads the picture from the surface the next one is drawn on: pictures
// taken back to back must each keep their own frame.
TEST(RendererPicture, PicturesTakenBackToBackKeepTheirOwnFrames) {
    ScratchFolder scratch;
    Engine engine(headlessOptions(scratch.path(), 320, 180));
    const std::uint32_t colours[] = {kRed, kGreen, kBlue, kGold};
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        // A flat colour fills the frame, so a single pixel tells which frame a file holds.
        engine.renderer().setBackground(colourOf(colours[i]), colourOf(colours[i]));
        ASSERT_TRUE(engine.renderer().saveShot(scratch.path() / (std::to_string(i) + ".png")));
    }
    // Called once after the last picture, not between them, so that earlier ones may still be
    // unwritten while the next is drawn.
    ASSERT_TRUE(engine.renderer().finishPictures());
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        auto saved = loadImageFile(scratch.path() / (std::to_string(i) + ".png"), engine.log());
        ASSERT_TRUE(saved);
        // Row 90, column 160 is the centre of the 320×180 picture. The loaded pixel has alpha on
        // top, which is checked by itself and then masked off for the colour.
        const std::uint32_t centre = saved->row(90)[160];
        EXPECT_EQ(centre >> 24, 0xFFu) << i;
        EXPECT_TRUE(close(centre & 0xFFFFFF, colours[i])) << i << ": " << hex(centre & 0xFFFFFF);
    }
    EXPECT_TRUE(engine.log().failures().empty());
}

}  // namespace
}  // namespace velmora
