#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../platform/scratch_folder.h"
#include "harness/harness.h"
#include "platform/resources.h"

namespace velmora {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb rgbAt(const Image& image, float x, float y) {
    const std::uint32_t argb = pixel(image, static_cast<int>(x * image.width()), static_cast<int>(y * image.height()));
    return {static_cast<int>(argb >> 16 & 255), static_cast<int>(argb >> 8 & 255), static_cast<int>(argb & 255)};
}

// The bust a scene draws of the chosen girl wears the hair of her portrait in the profile, in every
// scene that shows it: the check-up and treatment, the story cards, the face spa, the kitchen and
// the measurement. A bust folder without its own copy would show the set's dark-haired princess.
TEST(CharacterArt, EachBustWearsThePortraitsHairColourInEveryScene) {
    Harness h;
    Resources& art = h.engine().resources();
    const struct {
        const char* girl;
        bool (*hair)(Rgb);
        const char* colour;
    } girls[] = {
        {"Aurora", [](Rgb c) { return c.r > 140 && c.r > c.g && c.g > c.b && c.r - c.b > 70; }, "blonde"},
        {"Bella", [](Rgb c) { return c.r > 120 && c.r > c.g + 50; }, "red"},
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
            }
        }
}

}  // namespace
}  // namespace velmora
