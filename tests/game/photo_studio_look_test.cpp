#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "platform/scene/screen_box.h"

namespace velmora {
namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

float gapBetween(const ScreenBox& a, const ScreenBox& b) {
    const float dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(dx, dy);
}

// The studio after a shot, when the frame with the new photo stands over the stage.
struct Studio {
    Harness h;
    Studio() {
        h.openScene(16);
        h.wait(2);
        EXPECT_TRUE(h.tap("Camera_btn"));
        h.wait(2);
        EXPECT_TRUE(h.visible(*h.resolve("PhotoFrame")));
    }
    ScreenBox box(const std::string& name) { return screenBoxOf(h.engine(), *h.resolve(name)); }
};

// The girl stands wholly inside the photo's window, so nothing of her peeks out around the frame.
TEST(PhotoStudioLook, TheGirlStandsWhollyInsideThePhotoWindow) {
    Studio s;
    EXPECT_TRUE(s.box("PhotoFrame/Photo").holds(s.box("Character")));
}

// Every backdrop and prop thumbnail shows whole on the panel, clear of the frame, big enough for a
// child's finger and apart from its neighbours.
TEST(PhotoStudioLook, ThumbnailsShowWholeOnThePanelAndApart) {
    Studio s;
    const ScreenBox panel = s.box("Choices");
    const ScreenBox frame = s.box("PhotoFrame");
    std::vector<std::pair<std::string, ScreenBox>> thumbs;
    for (const auto& o : s.h.resolve("Choices")->children())
        if (endsWith(o->name, "_thumb")) thumbs.emplace_back(o->name, screenBoxOf(s.h.engine(), *o));
    ASSERT_EQ(thumbs.size(), 6u);
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
        const auto& [name, box] = thumbs[i];
        EXPECT_TRUE(panel.holds(box)) << name << " is cut off at the panel's edge";
        EXPECT_FALSE(frame.overlaps(box)) << name << " is under the photo frame";
        EXPECT_GE(std::min(box.max.x - box.min.x, box.max.y - box.min.y), 96.f) << name;
        for (std::size_t j = i + 1; j < thumbs.size(); ++j)
            EXPECT_GE(gapBetween(box, thumbs[j].second), 16.f) << name << " and " << thumbs[j].first;
    }
}

// The sparkle burst after a pick reaches no text a player reads.
TEST(PhotoStudioLook, TheSparkleBurstCoversNoText) {
    Studio s;
    SceneObject* blinker = s.h.resolve("Thumb_Blinker");
    auto* burst = blinker->get<ParticleEffect>();
    ASSERT_TRUE(burst);
    const Vec2 at = s.h.screenPositionOf("Thumb_Blinker");
    const float reach = burst->speed * burst->lifetime + burst->size / 2;
    s.h.engine().forEachObject([&](SceneObject& o) {
        if (!o.get<UIText>() || !s.h.visible(o)) return;
        const ScreenBox text = screenBoxOf(s.h.engine(), o);
        const float dx = std::max({text.min.x - at.x, 0.f, at.x - text.max.x});
        const float dy = std::max({text.min.y - at.y, 0.f, at.y - text.max.y});
        EXPECT_GT(std::hypot(dx, dy), reach) << o.path() << " is under the sparkles";
    });
}

}  // namespace
}  // namespace velmora
