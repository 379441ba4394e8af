/*
 * These tests pin down how PaintCompleteChecker turns a picture into check points and how strokes
 * and clicks use those points up. They go on to how EarseController turns the resulting progress
 * into finished steps, a progress bar and a text. Each test puts a checker on a painter's own
 * object and gives it points in that object's local units. It then sends screen positions through
 * the camera, the way pointer input would arrive. Points put straight into checkData are counted
 * by Reset, which the checker tests call before they draw.
 */
#include <gtest/gtest.h>

#include <random>

#include "activities/dressup/makeup_rub_steps.h"
#include "activities/spa/face_spa_rub_steps.h"
#include "activities/spa/hand_spa_rub_steps.h"
#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "painting_fixture.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

class CoverageTest : public PaintingTest {
protected:
    // Adds a new checker to the painter's object on each call, so a test calls it once per painter
    // and keeps the reference.
    PaintCompleteChecker& checker(RenderTexturePainter& p) { return *p.object().add<PaintCompleteChecker>(); }
    // Goes from local units to world to screen, so a test can aim at a check point by its stored
    // coordinates even if the object is moved or scaled.
    Vec2 screenAtLocal(const SceneObject& o, Vec2 local) { return engine().camera().worldToScreen(o.transformPoint(local)); }
};

TEST_F(CoverageTest, PicturesGiveAGridAQuarterOfTheBrushApart) {
    RenderTexturePainter& p = painter();
    PaintCompleteChecker& c = checker(p);
    // The grid step is pen size times scale over four, and at least one pixel: 64 × 1 / 4 = 16, 64
    // × 0.5 / 4 = 8. Points start at pixel 0, so a width of 100 gives 0, 16, ... 96, which is 7
    // columns, and a height of 50 gives 4 rows. Subtracting half the size and dividing by 100
    // gives local units: (96 - 50) / 100 = 0.46.
    const struct {
        int w, h, pen;
        float scale;
        Vec2 grid;
        std::size_t points;
        Vec2 first, last;
    } cases[] = {
        {100, 50, 64, 1, {16, 16}, 7 * 4, {-0.5f, -0.25f}, {0.46f, 0.23f}},
        {33, 17, 64, 1, {16, 16}, 3 * 2, {-0.16f, -0.08f}, {0.16f, 0.08f}},  // odd sizes: whole halves
        {9, 3, 64, 0.5f, {8, 8}, 2 * 1, {-0.04f, -0.01f}, {0.04f, -0.01f}},
        {5, 4, 2, 1, {1, 1}, 20, {-0.02f, -0.02f}, {0.02f, 0.01f}},  // a tiny pen still steps a pixel
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        auto pen = softBrush(k.pen);
        c.SetDataByTexture(*filled(k.w, k.h, 0xFFFFFFFFu), pen.get(), k.scale, 0);
        EXPECT_EQ(c.checkData.gridSize, k.grid);
        ASSERT_EQ(c.checkData.checkPoints.size(), k.points);
        EXPECT_NEAR(c.checkData.checkPoints.front().x, k.first.x, 1e-6);
        EXPECT_NEAR(c.checkData.checkPoints.front().y, k.first.y, 1e-6);
        EXPECT_NEAR(c.checkData.checkPoints.back().x, k.last.x, 1e-6);
        EXPECT_NEAR(c.checkData.checkPoints.back().y, k.last.y, 1e-6);
        EXPECT_EQ(c.totalCount(), static_cast<int>(k.points)) << "a reset follows";
    }
    // Only pixels above the alpha floor count, and y grows upwards: an opaque top half gives
    // points above the centre only.
    auto half = filled(64, 64, 0x00FFFFFFu);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) half->row(y)[x] = 0x80FFFFFFu;
    auto pen = softBrush(64);
    // The floor itself does not count: alpha 0x80 passes a floor of 0x7F and fails one of 0x80. Of
    // the four grid rows, at 0, 16, 32 and 48 from the bottom, the upper two lie in the opaque
    // half, hence 4 × 2 points.
    c.SetDataByTexture(*half, pen.get(), 1, 0x7F);
    ASSERT_EQ(c.checkData.checkPoints.size(), 4u * 2u);
    for (Vec2 pt : c.checkData.checkPoints) EXPECT_GE(pt.y, 0);
    c.SetDataByTexture(*half, pen.get(), 1, 0x80);
    EXPECT_TRUE(c.checkData.checkPoints.empty());
}

TEST_F(CoverageTest, StrokesTakeThePointsTheyPassAndNoOthers) {
    RenderTexturePainter& p = painter();
    p.Init();
    PaintCompleteChecker& c = checker(p);
    // A fixed seed gives the same 3000 points on each run, so the tolerance below meets the same
    // cases every time.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-2.f, 2.f);
    for (int i = 0; i < 3000; ++i) c.checkData.checkPoints.push_back({u(rng), u(rng)});
    c.Reset();
    // A separate copy that the hand-made walk may thin out, while the checker works from its own
    // points.
    std::vector<Vec2> open = c.checkData.checkPoints;
    const float m = 0.32f;  // 64 px pen: 0.32 units a spot

    c.Drawing(screenAtLocal(p.object(), {-1.5f, -1}));
    EXPECT_EQ(c.Progress(), 0) << "the first point covers nothing";
    const Vec2 path[] = {{-1.5f, -1}, {1.2f, 0.4f}, {1.3f, 1.7f}, {-0.4f, 1.1f}};
    for (int s = 1; s < 4; ++s) {
        c.Drawing(screenAtLocal(p.object(), path[s]));
        // The same walk by hand: spots every m along the segment, points closer than 0.75 m go.
        const Vec2 d = path[s] - path[s - 1];
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // The walk stops short of the segment's end, because that end is the first spot of the
        // next segment. The reach is 0.75 × 0.32 = 0.24 units, more than half the spacing, so
        // neighbouring spots overlap and leave no gap on the line.
        for (float at = 0; at < length; at += m) {
            const Vec2 spot = path[s - 1] + d * (at / length);
            std::erase_if(open, [&](Vec2 q) { return std::hypot(q.x - spot.x, q.y - spot.y) < 0.75f * m; });
        }
        // Three points of slack allow for points that lie right on the rim, where the rounding of
        // the trip through screen space decides.
        EXPECT_NEAR(c.openCount(), static_cast<int>(open.size()), 3) << "segment " << s;
    }
    EXPECT_GT(c.Progress(), 0.05f);
    EXPECT_EQ(c.checkData.checkPoints.size(), 3000u) << "tracking leaves the stored points alone";
}

TEST_F(CoverageTest, ClicksTakePointsAndReverseClicksGiveThemBack) {
    RenderTexturePainter& p = painter();
    p.Init();
    PaintCompleteChecker& c = checker(p);
    c.canResetData = false;
    // Points stand one unit apart from x = -5 to 4, so a click near one takes that one alone and
    // each is worth 0.1 of the progress.
    for (int i = 0; i < 10; ++i) c.checkData.checkPoints.push_back({i * 1.f - 5, 0});
    c.Reset();
    EXPECT_EQ(c.Progress(), 0);
    c.ClickDraw(screenAtLocal(p.object(), {-5, 0.1f}));
    c.ClickDraw(screenAtLocal(p.object(), {-4, -0.1f}));
    EXPECT_FLOAT_EQ(c.Progress(), 0.2f);
    c.ClickDraw(screenAtLocal(p.object(), {-4, 0}), nullptr, true);
    EXPECT_FLOAT_EQ(c.Progress(), 0.1f);
    c.ClickDraw(screenAtLocal(p.object(), {-4, 0}), nullptr, true);
    EXPECT_FLOAT_EQ(c.Progress(), 0.1f) << "a point comes back once";
    // The stroke runs from -4.5 to 4.5 and takes the points from -4 to 4, including the one given
    // back. The point at -5 is out of its reach and counts because the first click took it, so
    // both together make 1.
    c.Drawing(screenAtLocal(p.object(), {-4.5f, 0}));
    c.Drawing(screenAtLocal(p.object(), {4.5f, 0}));
    EXPECT_FLOAT_EQ(c.Progress(), 1.f);
    EXPECT_EQ(c.checkData.checkPoints.size(), 10u) << "even without canResetData the stored points stay";
    c.Reset();
    EXPECT_EQ(c.Progress(), 0);

    // No points, no progress; no pen, no footprint and no endless stepping.
    c.checkData.checkPoints.clear();
    c.Reset();
    EXPECT_EQ(c.Progress(), 0);
    RenderTexturePainter& bare = painter();
    bare.penTex.reset();
    bare.Init();
    PaintCompleteChecker& none = checker(bare);
    none.checkData.checkPoints = {{0, 0}};
    none.Reset();
    none.Drawing(screenAtLocal(bare.object(), {-1, 0}));
    none.Drawing(screenAtLocal(bare.object(), {1, 0}));
    EXPECT_EQ(none.Progress(), 0);
}

// A stand-in for an activity controller: its row, its step, and the steps it was told of.
class FakeSteps : public Behaviour, public RubSteps {
public:
    static void describe(Description<FakeSteps>&) {}
    const RubRow* row = &kFaceSpaRub;
    int step = 1;
    std::vector<int> reached;
    const RubRow* rubRow() const override { return row; }
    int rubStep() const override { return step; }
    // Records the step without moving on to the next, so a controller that reported the same step
    // on a later frame would leave a second entry in the list.
    void rubStepReached(int s, EarseController&) override { reached.push_back(s); }
};

TEST_F(CoverageTest, EachActivityRowFinishesItsStepsAtItsThresholds) {
    const struct {
        const char* activity;
        const RubRow* row;
        std::vector<float> thresholds;
        float bar;
        bool onlyWhileHeld;
    } rows[] = {
        {"makeup", &kMakeupRub, {0.98f, 0.8f, 0.85f, 0.75f}, 400, true},
        {"hand spa", &kHandSpaRub, {0.9f, 0.9f}, 700, false},
        {"face spa", &kFaceSpaRub, {0.55f, 0.55f, 0.55f, 0.55f}, 500, false},
    };
    for (const auto& row : rows) {
        // All rows are tried up to step 4. A row with fewer thresholds, such as the hand spa with
        // two, must report nothing for the steps beyond them, even with all its points taken.
        for (std::size_t step = 1; step <= 4; ++step) {
            dropEngine();
            SCOPED_TRACE(std::string(row.activity) + " step " + std::to_string(step));
            RenderTexturePainter& p = painter(PaintType::Scribble, true);
            p.Init();
            PaintCompleteChecker& c = checker(p);
            for (int i = 0; i < 100; ++i) c.checkData.checkPoints.push_back({(i % 10) * 1.f - 5, (i / 10) * 1.f - 5});
            SceneObject* tool = engine().create("Tool");
            SceneObject* bar = engine().create("bar");
            auto* rub = p.object().add<EarseController>();
            rub->offsetObj = tool->ref();
            rub->proBar = bar->ref();
            auto* steps = engine().create("script")->add<FakeSteps>();
            steps->row = row.row;
            steps->step = static_cast<int>(step);
            engine().runFrames(1);

            const bool exists = step <= row.thresholds.size();
            // With 100 points a threshold of 0.98 needs 98 of them. The 1e-3 keeps a float product
            // slightly above a whole number from being rounded up to one point too many.
            const int needed = exists ? static_cast<int>(std::ceil(row.thresholds[step - 1] * 100 - 1e-3)) : 100;
            // The makeup row counts only while the pointer is down, so it has to be pressed before
            // the frames that look at the progress.
            if (row.onlyWhileHeld) engine().pointer().press({5, 5});
            for (int i = 0; i < needed - 1; ++i) c.ClickDraw(screenAtLocal(p.object(), c.checkData.checkPoints[i]));
            engine().runFrames(2);
            EXPECT_TRUE(steps->reached.empty()) << "one point short";
            // The bar's width is the progress times the row's full width: 97 of 100 points on a
            // makeup bar of 400 give 388.
            EXPECT_NEAR(bar->size.x, (needed - 1) / 100.f * row.bar, 1e-2);
            c.ClickDraw(screenAtLocal(p.object(), c.checkData.checkPoints[needed - 1]));
            engine().runFrames(2);
            EXPECT_EQ(steps->reached, exists ? std::vector<int>{static_cast<int>(step)} : std::vector<int>{})
                << "reached once, at the threshold";
        }
    }
}

TEST_F(CoverageTest, MakeupStepsWaitForThePointerAndResetLeavesTheLayerWhole) {
    RenderTexturePainter& p = painter(PaintType::Scribble, true);
    p.Init();
    PaintCompleteChecker& c = checker(p);
    c.checkData.checkPoints = {{0, 0}};
    SceneObject* tool = engine().create("Tool");
    SceneObject* text = engine().create("text");
    text->add<UIText>();
    auto* rub = p.object().add<EarseController>();
    rub->offsetObj = tool->ref();
    rub->proTex = text->ref();
    auto* steps = engine().create("script")->add<FakeSteps>();
    steps->row = &kMakeupRub;
    engine().runFrames(1);
    // One click takes the only point, so progress is already complete and the unpressed pointer is
    // the one thing that holds the step back.
    c.ClickDraw(screenAtLocal(p.object(), {0, 0}));
    engine().runFrames(2);
    EXPECT_TRUE(steps->reached.empty()) << "makeup tests only while the pointer is held";

    // Held: the tool's path erases the layer and the step finishes.
    tool->localPosition = {-1, 0, 0};
    // The first held frame only sets where the stroke begins. The move to x = 1 in the next frame
    // draws the segment through the centre, which is canvas pixel (128, 128).
    engine().pointer().press({5, 5});
    engine().runFrames(1);
    tool->localPosition = {1, 0, 0};
    engine().runFrames(1);
    EXPECT_EQ(steps->reached, std::vector<int>{1});
    EXPECT_EQ(p.renderTexture()->alphaAt(128, 128), 0);
    EXPECT_TRUE(p.isDrawing());
    engine().pointer().release();
    engine().runFrames(1);
    EXPECT_FALSE(p.isDrawing()) << "a release ends the stroke";

    // A reset has to bring back four things together: the check points, the layer's pixels, erase
    // mode and the progress text.
    rub->OnClickReset();
    EXPECT_EQ(c.Progress(), 0);
    EXPECT_EQ(p.renderTexture()->alphaAt(128, 128), 1) << "the layer shows whole again";
    EXPECT_TRUE(p.isErase());
    EXPECT_EQ(text->get<UIText>()->text, "Progress:0%");
}

}  // namespace
}  // namespace velmora
