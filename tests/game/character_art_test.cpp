#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "../platform/scratch_folder.h"
#include "harness/harness.h"
#include "platform/art/resources.h"

namespace velmora {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb rgbOf(std::uint32_t argb) {
    return {static_cast<int>(argb >> 16 & 255), static_cast<int>(argb >> 8 & 255), static_cast<int>(argb & 255)};
}

Rgb rgbAt(const Image& image, float x, float y) {
    return rgbOf(pixel(image, static_cast<int>(x * image.width()), static_cast<int>(y * image.height())));
}

float luma(Rgb c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// How much the picture changes from one pixel to the next down a column: curls, each lit on its
// round side, change often; straight or waved hair runs smooth.
float roughnessDown(const Image& image, float x, float top, float bottom) {
    const int column = static_cast<int>(x * image.width()), first = static_cast<int>(top * image.height()),
              last = static_cast<int>(bottom * image.height());
    // Seen on a white card, so the gaps between curls count.
    auto lumaAt = [&](int row) {
        const std::uint32_t argb = pixel(image, column, row);
        const float alpha = static_cast<float>(argb >> 24) / 255;
        return alpha * luma(rgbOf(argb)) + (1 - alpha) * 255;
    };
    float sum = 0;
    for (int row = first; row < last; ++row) sum += std::abs(lumaAt(row) - lumaAt(row + 1));
    return sum / static_cast<float>(last - first);
}

// The bust a scene draws of the chosen girl wears the hair of her portrait in the profile, in every
// scene that shows it: the check-up and treatment, the story cards, the face spa, the kitchen and
// the measurement. A bust folder without its own copy would show the set's princess, dark-haired
// and straight-haired.
TEST(CharacterArt, EachBustWearsThePortraitsHairInEveryScene) {
    Harness h;
    Resources& art = h.engine().resources();
    const struct {
        const char* girl;
        bool (*hair)(Rgb);
        const char* colour;
        bool curly;
    } girls[] = {
        {"Aurora", [](Rgb c) { return c.r > 140 && c.r > c.g && c.g > c.b && c.r - c.b > 70; }, "blonde", false},
        {"Bella", [](Rgb c) { return c.r > 120 && c.r > c.g + 50; }, "red", false},
        {"Cleo", [](Rgb c) { return luma(c) < 90; }, "black", true},
    };
    for (const char* folder : {"Velmora/Medical_character/BODY/", "Velmora/cooking_character/Body/", "Velmora/Height_characters/Body/"})
        for (const auto& g : girls) {
            const std::string path = folder + std::string(g.girl);
            ASSERT_EQ(art.sourceOf(path), Resources::Source::Svg) << path;
            auto bust = art.sprite(path, 300, 300);
            // The hair falls beside her cheeks on both sides.
            for (float x : {0.3f, 0.7f}) {
                const Rgb c = rgbAt(*bust, x, 0.58f);
                EXPECT_TRUE(g.hair(c)) << path << " at x " << x << ": " << c.r << "," << c.g << "," << c.b << " is not "
                                       << g.colour;
                const float rough = roughnessDown(*bust, x, 0.40f, 0.66f);
                EXPECT_EQ(rough > 10, g.curly) << path << " at x " << x << ": the hair's roughness " << rough << " is not "
                                             << (g.curly ? "curly" : "straight");
            }
        }
}

}  // namespace
}  // namespace velmora
