#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "harness/harness.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

// A scene's tool panel glides to its place with InOutBack: it first pulls back below where it
// starts, then overshoots its place, and comes to rest exactly on it.
TEST(ToolPanels, EachPanelPullsBackBeforeItSlidesInAndOvershootsItsPlace) {
    struct Case {
        const char* scene;
        void (*open)(Harness&);  // up to the moment the panel starts
        const char* panel;
    };
    const Case cases[] = {
        {"Treatment", [](Harness& h) { h.openScene(5); }, "Panel"},
        {"HallCleaning",
         [](Harness& h) {
             h.openScene(8);
             h.wait(2);
             h.tap("Close_btn");
         },
         "Panel"},
        {"FootspaScene", [](Harness& h) { h.openScene("FootspaScene"); }, "B-panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Harness h;
        h.setRecord("Charcter_Name", "Aurora");
        c.open(h);
        SceneObject* panel = h.resolve(c.panel);
        SceneObject* place = h.resolve("Panel_ref");
        ASSERT_TRUE(panel && place);
        const Vec3 start = panel->position(), end = place->position();
        const Vec3 way = end - start;
        const float length2 = way.x * way.x + way.y * way.y;
        ASSERT_GT(length2, 0.f) << "the panel starts away from its place";
        // How far along its way the panel is: 0 where it starts, 1 on its place.
        auto along = [&] {
            const Vec3 d = panel->position() - start;
            return (d.x * way.x + d.y * way.y) / length2;
        };
        float least = 0, most = 0;
        for (std::int64_t us = 0; us < 5'500'000; us += h.engine().stepUs()) {  // its path, frame by frame
            h.frames(1);
            least = std::min(least, along());
            most = std::max(most, along());
        }
        EXPECT_LT(least, -0.05f) << "it first pulls back behind where it starts";
        EXPECT_GT(most, 1.05f) << "it then overshoots its place";
        EXPECT_EQ(panel->position(), end);
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

}  // namespace
}  // namespace velmora
