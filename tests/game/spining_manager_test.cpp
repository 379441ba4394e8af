#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/scene/components.h"
#include "progress/spining_manager.h"

namespace velmora {
namespace {

struct SpinScene {
    Harness h;
    SpiningManager* wheel = nullptr;
    SceneObject* label = nullptr;

    explicit SpinScene(int sections) {
        h.openScene(1);  // any scene to build the fixture in
        label = h.engine().create("Win_text");
        label->add<UIText>()->text = "?";
        SceneObject* disc = h.engine().create("Wheel");
        wheel = disc->add<SpiningManager>();
        wheel->section = sections;
        wheel->winText = label->ref();
        for (int i = 0; i < sections; ++i) wheel->PrizeName.push_back("Prize" + std::to_string(i));
        h.frames(1);
    }
    // The steps the next spin will take, read from a copy of the engine's generator.
    int nextSpinSteps() {
        Random peek = h.engine().random();
        return peek.range(200, 299);
    }
    // Holds the pointer down for a frame, then lets the spin run out.
    void spin() {
        h.press("Wheel");
        h.release();
        for (int i = 0; i < 3000 && !wheel->isSpinReady; ++i) h.frames(1);
    }
};

// The wheel turns half a sector a step; a start rotation is chosen so the last step lands where
// each case wants. A stop between two sectors turns half a sector more.
TEST(SpiningManager, NamesTheSectorItStopsOn) {
    struct Case {
        int lastStep;  // where the steps leave the wheel, degrees
        int stop;
        const char* name;
    };
    for (const Case c : {Case{270, 270, "Prize3"}, Case{225, 270, "Prize3"}, Case{0, 0, "Prize0"}, Case{135, 180, "Prize2"}}) {
        SpinScene s(4);
        EXPECT_FLOAT_EQ(s.wheel->totalAngle, 90);
        const int steps = s.nextSpinSteps();
        s.wheel->object().localRotation = static_cast<float>(c.lastStep - 45 * steps);
        s.spin();
        ASSERT_TRUE(s.wheel->isSpinReady) << c.lastStep;
        EXPECT_EQ(s.wheel->randVal, steps);
        EXPECT_EQ(s.wheel->finalAngle, c.stop) << c.lastStep;
        EXPECT_EQ(s.h.textOf(*s.label), c.name) << c.lastStep;
        EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
    }
}

TEST(SpiningManager, AWheelWithoutSectorsTurnsNowhereAndNamesNothing) {
    SpinScene s(0);
    EXPECT_FLOAT_EQ(s.wheel->totalAngle, 0);
    s.spin();
    EXPECT_TRUE(s.wheel->isSpinReady);
    EXPECT_EQ(s.wheel->finalAngle, 0);
    EXPECT_EQ(s.h.textOf(*s.label), "?");
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

}  // namespace
}  // namespace velmora
