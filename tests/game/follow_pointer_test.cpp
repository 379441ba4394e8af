#include <gtest/gtest.h>

#include <functional>

#include "activities/cleaning/stagecleaning_drag.h"
#include "activities/health/cure_drag.h"
#include "activities/spa/footspa_drag.h"
#include "harness/harness.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "shell/kit/drag.h"
#include "shell/kit/scroll2.h"

namespace velmora {
namespace {

// Scenes press a tool at its centre, where keeping the grab offset and jumping to the pointer look
// alike; here the box is grabbed off its centre and let go away from where it started.
TEST(FollowPointer, EveryDragKeepsItsGrabOffsetAndGoesBackOnRelease) {
    struct Case {
        const char* drag;
        std::function<void(SceneObject&)> add;
        bool sideways;  // the vertical scroller follows up and down only
    };
    const Case cases[] = {
        {"Drag", [](SceneObject& o) { Drag::addTo(o); }, true},
        {"Cure_drag", [](SceneObject& o) { Cure_drag::addTo(o); }, true},
        {"Stagecleaning_Drag", [](SceneObject& o) { Stagecleaning_Drag::addTo(o); }, true},
        {"Footspa_Drag", [](SceneObject& o) { Footspa_Drag::addTo(o); }, true},
        {"Scroll2", [](SceneObject& o) { o.add<Scroll2>(); }, false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.engine().create("Up_sound");
        h.engine().create("Down_sound");
        SceneObject* box = h.engine().create("Box");
        box->localPosition = {-2, -1, 0};
        box->add<SpriteRenderer>()->size = {2, 2};
        box->add<BoxCollider>()->size = {2, 2};
        c.add(*box);
        h.frames(1);
        const Vec3 start = box->localPosition;
        const Vec2 grab = h.engine().pointer().screenPositionOf(*box) + Vec2{40, 30};
        const Vec2 by{300, 150};  // screen pixels
        h.pressAt(grab);
        h.moveTo(grab + by, 0.3);
        const float unit = h.engine().camera().pixelsPerUnit();
        EXPECT_NEAR(box->localPosition.x, start.x + (c.sideways ? by.x / unit : 0), 1e-4) << c.drag;
        EXPECT_NEAR(box->localPosition.y, start.y + by.y / unit, 1e-4) << c.drag;
        h.release();
        EXPECT_EQ(box->localPosition, start) << c.drag;
        EXPECT_TRUE(h.failures().empty()) << c.drag << ": " << h.failures().front();
    }
}

}  // namespace
}  // namespace velmora
