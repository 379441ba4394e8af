#include "progress/coin_fly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "../platform/engine_fixture.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_loader.h"

namespace velmora {
namespace {

// A headless strict engine loading a piece whose objects the test gives; "diamond_pos" is the
// world start point of the flights.
class CoinFlyTest : public EngineTest {
protected:
    void prepare(Engine& engine) override { registerCoinFlyComponents(engine.registry()); }
    std::string load(const std::string& objects) {
        return loadPiece(R"({"objects": [{"name": "diamond_pos", "position": [-2, -1]}, )" + objects + "]}");
    }
    // The effect on a canvas with a pool of three coins; the bar comes later in the file.
    std::string loadPoolOfThree() {
        return load(R"({"name": "Canvas", "components": {"canvas": {}}, "children": [
            {"name": "CoinFx", "components": {"coinFly": {"kinds": {
                "Coin": {"sprite": "UI/coin", "pool": 3, "target": "MainCoinBar"}}}}},
            {"name": "MainCoinBar", "position": [800, 480]}]})");
    }
    int flying() {
        int n = 0;
        for (auto& item : *CoinFly::instance()->items("Coin")) n += item.lock()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(CoinFlyTest, RequestsBeyondThePoolFlyOnlyTheFreeItemsAndAllArriveHiddenAtTheBar) {
    ASSERT_EQ(loadPoolOfThree(), "");
    engine_->runFrames(1);
    CoinFly* fx = CoinFly::instance();
    ASSERT_NE(fx, nullptr);
    const SceneObject& start = *engine_->find("diamond_pos");
    int firstDone = 0, secondDone = 0;
    EXPECT_EQ(fx->fly("Coin", 2, start, [&] { ++firstDone; }), 2);
    EXPECT_EQ(fx->fly("Coin", 59, start.position(), [&] { ++secondDone; }), 1);
    EXPECT_EQ(flying(), 3);
    EXPECT_EQ(fx->freeItems("Coin"), 0);

    engine_->runSeconds(3);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(fx->freeItems("Coin"), 3);
    const Vec3 bar = engine_->find("MainCoinBar")->position();
    for (auto& ref : *fx->items("Coin")) {
        auto item = ref.lock();
        EXPECT_NEAR(item->position().x, bar.x, 1e-3) << item->name;
        EXPECT_NEAR(item->position().y, bar.y, 1e-3) << item->name;
    }
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
}

// A claim leaves its scene a second after the press: a full pool is on its way at once and home
// by then, however many items the payment asks for.
TEST_F(CoinFlyTest, AFullPoolStartsAtOnceAndIsHomeWithinASecond) {
    ASSERT_EQ(load(R"({"name": "Canvas", "components": {"canvas": {}}, "children": [
            {"name": "CoinFx", "components": {"coinFly": {"kinds": {
                "Coin": {"sprite": "UI/coin", "pool": 20, "target": "MainCoinBar"}}}}},
            {"name": "MainCoinBar", "position": [800, 480]}]})"),
              "");
    engine_->runFrames(1);
    CoinFly* fx = CoinFly::instance();
    int arrived = 0;
    ASSERT_EQ(fx->fly("Coin", 49, *engine_->find("diamond_pos"), [&] { ++arrived; }), 20);
    const Vec3 start = fx->items("Coin")->front().lock()->position();
    engine_->runFrames(3);
    for (auto& ref : *fx->items("Coin")) {
        const Vec3 moved = ref.lock()->position() - start;
        EXPECT_GT(std::hypot(moved.x, moved.y), 1e-3f) << ref.lock()->name << " waits at the start";
    }
    engine_->runSeconds(0.95);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(arrived, 1);
}

TEST_F(CoinFlyTest, KindTheSceneDoesNotConfigureShowsNothingButStillCallsBack) {
    ASSERT_EQ(loadPoolOfThree(), "");
    engine_->runFrames(1);
    int done = 0;
    EXPECT_EQ(CoinFly::instance()->fly("coin", 5, *engine_->find("diamond_pos"), [&] { ++done; }), 0);
    EXPECT_EQ(flying(), 0);
    engine_->runFrames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(CoinFlyTest, FaultsNameTheObjectAndWhatIsWrong) {
    auto onCanvas = [](const std::string& settings) {
        return R"({"name": "Canvas", "components": {"canvas": {}}, "children": [
            {"name": "Fx", "components": {"coinFly": )" + settings + "}}]}";
    };
    const struct {
        std::string objects;
        const char* where;
        const char* fault;
    } cases[] = {
        {onCanvas(R"({"kinds": {"Coin": {"sprite": "c", "target": "Bar"}}})"), "Canvas/Fx", "missing key \"pool\""},
        {onCanvas(R"({"kinds": {"Coin": {"sprite": "c", "pool": 2, "target": "Bar"}}})"), "Canvas/Fx",
         "target: no object named \"Bar\""},
        {onCanvas(R"({"speed": 3, "kinds": {"Coin": {"sprite": "c", "pool": 1, "target": "Fx"}}})"), "Canvas/Fx",
         "unknown key \"speed\""},
        {onCanvas(R"({"ease": "Wobbly", "kinds": {"Coin": {"sprite": "c", "pool": 1, "target": "Fx"}}})"), "Canvas/Fx",
         "unknown easing \"Wobbly\""},
        // A pool the size of an integer's range would make that many pictures.
        {onCanvas(R"({"kinds": {"Coin": {"sprite": "Coin", "pool": 2147483647, "target": "Fx"}}})"), "Canvas/Fx",
         "kinds: \"Coin\": pool: 2147483647 is out of range for a count (1 to 1000)"},
        // A fly time past a float overflowed its microseconds.
        {onCanvas(R"({"flyTime": 1e300, "kinds": {"Coin": {"sprite": "c", "pool": 1, "target": "Fx"}}})"), "Canvas/Fx",
         "flyTime: 1e+300 is out of range for seconds (0.001 to 86400)"},
        // World objects draw under the reward card, so the effect lives on a canvas.
        {R"({"name": "Fx", "components": {"coinFly": {}}})", "Fx", "under a canvas"},
    };
    for (auto& c : cases) {
        const std::string fault = load(c.objects);
        EXPECT_NE(fault.find(std::string("piece.json: ") + c.where + ": coinFly"), std::string::npos) << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

}  // namespace
}  // namespace velmora
