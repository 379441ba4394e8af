#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/data_root.h"
#include "harness/harness.h"
#include "harness/scenario.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "shell/kit/guidance.h"

namespace velmora {
namespace {

// The hint hands a player sees now, by their picture: each scene's own hands and the traced ones.
std::vector<std::string> handsShowing(Harness& h) {
    std::vector<std::string> shown;
    h.engine().forEachObject([&](SceneObject& o) {
        if (h.spriteOf(o).starts_with("hint_hand") && h.visible(o))
            shown.push_back(o.parent() && o.get<UIImage>() && o.parent()->get<DragTrace>() ? o.parent()->name : o.name);
    });
    return shown;
}

// A hand the player taps to end a step is its button, and stays in view while they press; the
// hall's bin hand shows only while a piece of rubbish is held, where to drop it.
bool aHintThatWaitsForIdle(Harness& h, const std::string& name) {
    if (h.engine().sceneName() == "Hall cleaning" && name == "Hand") return false;
    SceneObject* o = h.engine().find(name, nullptr, false);
    return !o || !o->get<Button>();
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : " and ") + n;
    return all;
}

// The player rests only inside the activities: on the way in and out the story moves on by itself.
bool inAnActivity(Harness& h) {
    const std::string& scene = h.engine().sceneName();
    return scene == "Facespascene" || scene == "HandSpa" || scene == "FootspaScene" || scene == "Kitchen" ||
           scene == "Hall cleaning";
}

bool startsAPress(const std::string& line) {
    for (const char* verb : {"tap ", "press ", "drag ", "rub "})
        if (line.rfind(verb, 0) == 0) return true;
    return false;
}

struct Watch {
    std::string twoHands, handWhilePressing;
    int framesWithAHand = 0;
};

// Plays an activity's scenario, looking at every frame: never two hands, and no hint while the
// player presses, except a hand they tap. With `idle`, the player also rests this long before each
// press in the activity, so that every hint the clock took away is back when they act (a double
// tap is one gesture: no rest between its taps).
Watch playWatching(const std::string& scenario, double idle) {
    Harness h;
    Watch watch;
    h.engine().addFrameHook([&] {
        const double now = h.engine().time().now();
        const auto shown = handsShowing(h);
        if (!shown.empty()) ++watch.framesWithAHand;
        if (shown.size() > 1 && watch.twoHands.empty())
            watch.twoHands = h.engine().sceneName() + " at " + std::to_string(now) + " s: " + joined(shown);
        if (h.engine().pointer().isDown() && watch.handWhilePressing.empty())
            for (const std::string& name : shown)
                if (aHintThatWaitsForIdle(h, name))
                    watch.handWhilePressing = h.engine().sceneName() + " at " + std::to_string(now) + " s: " + name;
    });
    std::ifstream in(defaultDataRoot() / "scenarios" / scenario);
    std::ostringstream out;
    ScenarioRunner runner(h, out);
    runner.skipShots();
    std::string line, before;
    for (int number = 1; std::getline(in, line); before = line, ++number) {
        const std::string where = scenario + ":" + std::to_string(number);
        if (idle > 0 && startsAPress(line) && line != before && inAnActivity(h)) {
            EXPECT_TRUE(runner.runLine("wait " + std::to_string(idle), where)) << out.str();
        }
        EXPECT_TRUE(runner.runLine(line, where)) << out.str();
    }
    return watch;
}

TEST(HintHands, NeverTwoHandsAndNoneWhileThePlayerPresses) {
    for (const char* scenario : {"face_spa.txt", "hand_spa.txt", "foot_spa.txt", "kitchen.txt", "hall_cleaning.txt"})
        for (double idle : {0.0, 3.2}) {
            const Watch watch = playWatching(scenario, idle);
            EXPECT_EQ(watch.twoHands, "") << scenario << ", idle " << idle;
            EXPECT_EQ(watch.handWhilePressing, "") << scenario << ", idle " << idle;
            EXPECT_GT(watch.framesWithAHand, 0) << scenario << ": the hints show at all";
        }
}

}  // namespace
}  // namespace velmora
