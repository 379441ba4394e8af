/*
 * Checks the numeric edges that gameplay leans on: UI fill and alpha, colour channels, random
 * ranges and game time. Each test builds its own objects and feeds them values at or past a limit,
 * so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/motion/time.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

TEST(NumbersTest, FillStepsLandFullAndGoneOnTheirLastPass) {
    struct Case {
        float start, step;
        int passes;
    } cases[] = {{0, 0.1f, 10}, {1, -0.05f, 20}, {0, 0.05f, 20}, {1, -0.1f, 10}, {0, 0.2f, 5}, {1, -1.f / 3, 3}};
    for (auto& c : cases) {
        UIImage bar;
        bar.setFillAmount(c.start);
        // Adding a float step repeatedly need not land exactly on 0 or 1, so isFull and isGone
        // need some tolerance, yet must stay false one pass earlier.
        for (int i = 1; i <= c.passes; ++i) {
            bar.setFillAmount(bar.fillAmount() + c.step);
            const bool done = c.step > 0 ? isFull(bar.fillAmount()) : isGone(bar.fillAmount());
            EXPECT_EQ(done, i == c.passes) << c.step << " pass " << i;
        }
    }
}

TEST(NumbersTest, FillAlphaAndColourStayInsideZeroToOne) {
    UIImage image;
    // NaN fails every ordered comparison, so these checks also prove that it is replaced rather
    // than stored.
    for (float v : {-0.5f, 1.5f, std::nanf("")}) {
        image.setFillAmount(v);
        image.setAlpha(v);
        EXPECT_GE(image.fillAmount(), 0);
        EXPECT_LE(image.fillAmount(), 1);
        EXPECT_GE(image.color.a(), 0);
        EXPECT_LE(image.color.a(), 1);
    }
    Color c(2, -1, 0.5f, 7);
    EXPECT_EQ(c, Color(1, 0, 0.5f, 1));
}

TEST(NumbersTest, RangesIncludeBothEnds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.range(20, 49);
        ASSERT_GE(v, 20);
        ASSERT_LE(v, 49);
        seen.insert(v);
    }
    // 20 to 49 inclusive is 30 values; an excluded end would leave 29.
    EXPECT_EQ(seen.size(), 30u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.range(3, 3), 3);
    Random a(42), b(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(NumbersTest, GameTimeCountsWholeMicroseconds) {
    Time t;
    // A sixtieth of a second is 16666.67 µs. Rounded to 16667, 30 steps reach 500010 and end the
    // loop; cut to 16666 they reach 499980 and need a 31st.
    const auto step = Time::toUs(1.0 / 60);
    int frames = 0;
    while (t.nowUs() < Time::toUs(0.5)) {
        t.advance(step);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    t.setPaused(true);
    t.advance(step);
    EXPECT_EQ(t.deltaUs(), 0);
    // The paused advance still counts as a frame: 30 + 1.
    EXPECT_EQ(t.frame(), 31u);
}

// Seconds no scene may give (a scene that reaches the engine unchecked, a sum gone wrong) are held
// at a bound far inside the integer, never converted past its range.
TEST(NumbersTest, SecondsPastAnyGameAreHeldInsideTheMicroseconds) {
    // 1e13 seconds would be 1e19 µs, past the 64-bit limit of about 9.2e18.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        std::int64_t us;
    } cases[] = {{1e300, Time::kLongestUs}, {inf, Time::kLongestUs}, {1e13, Time::kLongestUs}, {-1e300, -Time::kLongestUs},
                 {-inf, -Time::kLongestUs}, {nan, 0}, {86400, 86'400'000'000}, {0.5, 500'000}};
    for (auto& c : cases) EXPECT_EQ(Time::toUs(c.seconds), c.us) << c.seconds;
    // Twice the longest, and a day of frames on top, still fit.
    EXPECT_LT(Time::kLongestUs, std::numeric_limits<std::int64_t>::max() / 4);
}

}  // namespace
}  // namespace velmora
