/*
 * These tests drive RenderTexturePainter from screen positions and read back the canvas, the
 * materials and the composed picture. Init builds the canvas, and Drawing then joins each point to
 * the one before it until EndDraw closes the stroke. A frame of the engine turns the canvas into
 * the picture on the sprite, so checks on the picture run a frame first while checks on the canvas
 * need none. One test bypasses the painter and compares StampRun with a slow float version of the
 * same blending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "painting/stamp_run.h"
#include "painting_fixture.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

using PainterTest = PaintingTest;

TEST_F(PainterTest, StampsStepAFiftiethOfTheBrushAndTheFirstPointDrawsNothing) {
    RenderTexturePainter& p = painter(PaintType::Scribble, false, 1200);
    p.Init();
    ASSERT_EQ(p.renderTexture()->width(), 1200);

    // The first point has nothing before it to join, so it only records where the stroke starts.
    p.Drawing(screenOf(p, 100, 600));
    EXPECT_EQ(p.lastSegmentStamps(), 0);
    EXPECT_EQ(totalAlpha(*p.renderTexture()), 0) << "a stroke's first point draws nothing";

    // 64 px × 0.02 = 1.28 px between stamps: 1000 px take 781 of them.
    p.Drawing(screenOf(p, 1100, 600));
    EXPECT_EQ(p.lastSegmentStamps(), 781);
    EXPECT_GT(p.renderTexture()->alphaAt(600, 600), 0.9f);
    // This pixel is 100 px above the stroke, while a 64 px brush reaches 32 px.
    EXPECT_EQ(p.renderTexture()->alphaAt(600, 500), 0) << "nothing beyond the brush's reach";
    p.EndDraw();

    // Short moves add up: twenty moves of 0.7 px (14 px) lay ten stamps.
    p.Drawing(screenOf(p, 100, 300));
    int stamps = 0;
    for (int i = 1; i <= 20; ++i) {
        // A move of 0.7 px is shorter than the 1.28 px spacing, so the distance left over must
        // carry into the next call. Over 14 px that gives 14 / 1.28 = 10.9, hence ten whole steps;
        // dropping the remainder each time would give none.
        p.Drawing(screenOf(p, 100 + 0.7f * i, 300));
        stamps += p.lastSegmentStamps();
    }
    EXPECT_EQ(stamps, 10);
    p.EndDraw();

    // After a release the next press starts afresh instead of joining the old stroke's end.
    const float before = totalAlpha(*p.renderTexture());
    p.Drawing(screenOf(p, 900, 100));
    EXPECT_EQ(totalAlpha(*p.renderTexture()), before);
}

// The exact result of laying the same footprints one after another, in floats.
void referenceStamp(std::vector<float>& canvas, int width, int height, const Stamp& stamp, float cx, float cy,
                    BlendMode mode) {
    // Splits the centre into a whole pixel corner and a sub-pixel offset, which picks one of the
    // stamp's ready-made footprints.
    const StampPlace at = StampPlace::of(cx, cy, stamp.width(), stamp.height());
    const auto& plane = stamp.footprint(at.qx, at.qy).alpha;
    // A footprint is one pixel wider and higher than the stamp, since a stamp set between pixels
    // spills into one more column and row. Hence the inclusive bounds here and the row length of
    // width + 1 below.
    for (int n = 0; n <= stamp.height(); ++n)
        for (int m = 0; m <= stamp.width(); ++m) {
            const int x = at.x + m, y = at.y + n;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const float a = plane[static_cast<std::size_t>(n) * (stamp.width() + 1) + m] / 65535.f;
            // The colour is multiplied by the coverage first, so the over case adds it as it
            // stands and only scales down what is already there.
            const float src[4] = {stamp.colour()[0] / 255.f * a, stamp.colour()[1] / 255.f * a, stamp.colour()[2] / 255.f * a, a};
            float* d = &canvas[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c) {
                // Adding stops at 1. Erasing ignores the source colour and scales all four
                // channels by what the stamp leaves, so colour and alpha fade together.
                if (mode.add()) d[c] = std::min(1.f, d[c] + src[c]);
                else if (mode.destOut()) d[c] = d[c] * (1 - src[3]);
                else d[c] = src[c] + d[c] * (1 - src[3]);
            }
        }
}

// Layers that rub with one brush share its stamp, but each paints in its own colour and size.
TEST_F(PainterTest, LayersSharingABrushPaintInTheirOwnColourAndSize) {
    const struct {
        Color pen;
        float scale;
    } layers[] = {{Color(1, 0, 0), 1}, {Color(0, 0, 1), 1}, {Color(1, 0, 0), 0.5f}};
    std::vector<RenderTexturePainter*> painters;
    for (const auto& l : layers) {
        RenderTexturePainter& p = painter(PaintType::DrawLine, false, 256);
        // Takes over the first painter's brush image itself, not an equal one, so the three layers
        // really share a brush and differ in colour and scale alone.
        if (!painters.empty()) p.penTex = painters.front()->penTex;
        p.setPenColor(l.pen);
        p.brushScale = l.scale;
        p.Init();
        p.Drawing(screenOf(p, 60, 128));
        p.Drawing(screenOf(p, 200, 128));
        p.EndDraw();
        painters.push_back(&p);
    }
    for (std::size_t i = 0; i < painters.size(); ++i) {
        // (130, 128) lies on the stroke from x = 60 to 200, where channel 0 is red and channel 2
        // is blue. The other channel must be exactly 0, or a colour has leaked in from another
        // layer.
        const std::uint8_t* middle = painters[i]->renderTexture()->pixel(130, 128);
        EXPECT_GT(middle[layers[i].pen.r() > 0 ? 0 : 2], 200) << "layer " << i << " paints its own colour";
        EXPECT_EQ(middle[layers[i].pen.r() > 0 ? 2 : 0], 0) << "layer " << i;
        // A 64 px brush reaches 32 px from the stroke, half the brush 16 px.
        EXPECT_EQ(painters[i]->renderTexture()->alphaAt(130, 128 + 24) > 0, layers[i].scale == 1) << "layer " << i;
    }
}

TEST_F(PainterTest, AGatheredSegmentEqualsStampingOneAfterAnother) {
    // Over, out and add, with a stroke that crosses itself and leaves the canvas.
    for (BlendMode mode : {BlendMode{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha},
                           BlendMode{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha},
                           BlendMode{BlendFactor::SrcAlpha, BlendFactor::One}}) {
        auto pen = softBrush(40);
        Stamp stamp(*pen, 40, 40, Color(1, 0.5f, 0.25f), 0.3f, 0.01f);
        const int w = 160, h = 120;
        const Color start(0.2f, 0.4f, 0.6f, 0.5f);
        PixelCanvas gathered(w, h);
        gathered.clear(start);
        std::vector<float> exact(static_cast<std::size_t>(w) * h * 4);
        // Starts from the bytes the canvas really holds and not from the colour asked for, so the
        // rounding of that first fill is not counted as a blending error.
        for (std::size_t i = 0; i < exact.size(); i += 4)
            for (int c = 0; c < 4; ++c) exact[i + c] = gathered.pixel(0, 0)[c] / 255.f;
        StampRun run;
        // begin fixes the canvas, stamp and blend for the whole run, add gathers the centres, and
        // the pixels are compared only after finish.
        run.begin(gathered, stamp, mode);
        for (int k = 0; k < 120; ++k) {
            // The centres run from x = -10 to about 153 on a canvas 160 wide, so 40 px stamps are
            // cut at both sides. Steps are much shorter than the stamp, so each pixel on the way
            // is covered many times over.
            const float cx = -10 + k * 1.37f, cy = 60 + 40 * std::sin(k * 0.11f);
            run.add(cx, cy);
            referenceStamp(exact, w, h, stamp, cx, cy, mode);
        }
        run.finish();
        float worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    worst = std::max(worst, std::abs(gathered.pixel(x, y)[c] - exact[(static_cast<std::size_t>(y) * w + x) * 4 + c] * 255));
        // The error is in byte steps of 0 to 255. The canvas holds whole bytes while the reference
        // keeps fractions, so a small difference remains even when the blending agrees.
        EXPECT_LE(worst, 1.5f) << "blend " << static_cast<int>(mode.src) << "/" << static_cast<int>(mode.dst);
    }
}

TEST_F(PainterTest, TheScreenCentreIsTheCanvasCentreWhereverThePainterIsPutAndScaled) {
    RenderTexturePainter& p = painter(PaintType::Scribble, false, 512);
    p.Init();
    bool on = false;
    // The last argument reports whether the point falls on the canvas; the position is returned
    // apart from it.
    Vec2 at = p.screenToCanvas({960, 540}, nullptr, &on);
    EXPECT_TRUE(on);
    EXPECT_NEAR(at.x, 256, 1e-3);
    EXPECT_NEAR(at.y, 256, 1e-3);

    // Canvas y runs down: a point above the centre lies in the upper half.
    at = p.screenToCanvas(engine().camera().worldToScreen({1.0f, 2.0f}), nullptr, &on);
    EXPECT_NEAR(at.x, 356, 1e-2);
    EXPECT_NEAR(at.y, 56, 1e-2);

    // The painter is moved and scaled after Init, so the mapping has to use the object's transform
    // as it is at the call.
    p.object().localPosition = {3, -1, 0};
    p.object().localScale = {2, 2, 1};
    at = p.screenToCanvas(engine().camera().worldToScreen({3, -1}), nullptr, &on);
    EXPECT_NEAR(at.x, 256, 1e-2);
    EXPECT_NEAR(at.y, 256, 1e-2);
    // At scale 2 the 512 px canvas reaches 512 / 2 / 100 × 2 = 5.12 units from its centre, so 5.2
    // falls just outside.
    at = p.screenToCanvas(engine().camera().worldToScreen({3 + 5.2f, -1}), nullptr, &on);
    EXPECT_FALSE(on) << "past the quad's edge";
    const float before = totalAlpha(*p.renderTexture());
    p.ClickDraw(engine().camera().worldToScreen({3 + 5.2f, -1}));
    EXPECT_EQ(totalAlpha(*p.renderTexture()), before) << "a tap off the canvas draws nothing";
    p.ClickDraw(engine().camera().worldToScreen({3, -1}));
    EXPECT_GT(p.renderTexture()->alphaAt(256, 256), 0.9f);
}

TEST_F(PainterTest, PenBlendFactorsFollowPaintTypeAndEraseMode) {
    const struct {
        PaintType type;
        bool erase;
        float src, dst, cutoff;  // at Init
        float paintDst;          // "_BlendDst" once erase mode goes off
    } cases[] = {
        {PaintType::Scribble, false, 5, 1, 0.01f, 1},      {PaintType::Scribble, true, 0, 10, 0.01f, 1},
        {PaintType::DrawLine, false, 5, 10, 0, 10},        {PaintType::DrawColorfulLine, true, 0, 10, 0.01f, 10},
        {PaintType::Merge, false, 5, 10, 0.01f, 5},
    };
    for (const auto& c : cases) {
        RenderTexturePainter& p = painter(c.type, c.erase);
        p.Init();
        // The reference is held across the setErase calls below, so those calls must change this
        // material in place; a replaced one would leave the checks reading old values.
        const Material& pen = *p.penMat();
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.erase);
        EXPECT_EQ(pen.getFloat("_BlendSrc"), c.src);
        EXPECT_EQ(pen.getFloat("_BlendDst"), c.dst);
        EXPECT_FLOAT_EQ(pen.getFloat("_Cutoff"), c.cutoff);
        const bool line = c.type == PaintType::DrawLine || c.type == PaintType::DrawColorfulLine;

        // Erasing gives every paint type the same pair of factors. Leaving it brings back the
        // type's own destination, which for Merge is 5 and not the 10 it had at Init, and sets the
        // cutoff to 0 even where Init had 0.01.
        p.setErase(true);
        EXPECT_EQ(pen.getFloat("_BlendSrc"), 0);
        EXPECT_EQ(pen.getFloat("_BlendDst"), 10);
        p.setErase(false);
        EXPECT_EQ(pen.getFloat("_BlendSrc"), 5);
        EXPECT_EQ(pen.getFloat("_BlendDst"), c.paintDst);
        EXPECT_EQ(pen.getFloat("_Cutoff"), 0);
        EXPECT_EQ(pen.getFloat("_FactorA"), line ? 1 : 0);
        if (line) {
            p.setErase(true);
            EXPECT_EQ(pen.getFloat("_FactorA"), 0);
        }
    }
    // A painter of type None gets no pen material, so setErase must cope with a null one.
    RenderTexturePainter& none = painter(PaintType::None);
    none.Init();
    EXPECT_EQ(none.penMat(), nullptr);
    none.setErase(true);  // nothing to update, nothing breaks
}

TEST_F(PainterTest, CanvasMaterialsAndStates) {
    // An erasing scribble layer starts whole and shows its source; erasing takes it away.
    RenderTexturePainter& layer = painter(PaintType::Scribble, true, 128);
    layer.Init();
    EXPECT_EQ(layer.canvasMat()->shader(), ShaderKind::Scribble);
    EXPECT_EQ(layer.canvasMat()->texture("_SourceTex"), layer.m_sourceTex);
    EXPECT_EQ(layer.canvasMat()->canvas("_RenderTex"), layer.renderTexture());
    EXPECT_EQ(layer.renderTexture()->alphaAt(5, 5), 1);
    // The picture is composed from the canvas and the source during a frame, so a frame has to
    // pass before its pixels are read.
    engine().runFrames(1);
    EXPECT_EQ(layer.picture()->row(64)[64], 0xFF8040C0u) << "the source shows through";
    EXPECT_EQ(layer.object().get<SpriteRenderer>()->sprite, layer.picture());

    // The stroke runs along y = 64. The pixel at (64, 5) is 59 px away, outside the brush's reach
    // of 32 px, and shows what an untouched part keeps.
    layer.Drawing(screenOf(layer, 20, 64));
    layer.Drawing(screenOf(layer, 108, 64));
    EXPECT_EQ(layer.renderTexture()->alphaAt(64, 64), 0) << "erased under the stroke";
    EXPECT_EQ(layer.renderTexture()->alphaAt(64, 5), 1) << "kept away from it";
    engine().runFrames(1);
    EXPECT_EQ(layer.picture()->row(64)[64] >> 24, 0u);

    layer.ShowScribbleComplete();
    EXPECT_EQ(layer.renderTexture()->alphaAt(64, 5), 0) << "an erasing layer completes all erased";
    // ResetCanvas goes back to the layer's starting state, which for an erasing layer is whole.
    // ClearCanvas empties the canvas whatever the mode.
    layer.ResetCanvas();
    EXPECT_EQ(layer.renderTexture()->alphaAt(64, 64), 1);
    layer.ClearCanvas();
    EXPECT_EQ(layer.renderTexture()->pixel(3, 3)[0], 0);
    EXPECT_EQ(layer.renderTexture()->alphaAt(3, 3), 0);

    // A painting scribble layer starts empty and completes as its source.
    RenderTexturePainter& paint = painter(PaintType::Scribble, false, 128);
    paint.Init();
    EXPECT_EQ(paint.renderTexture()->alphaAt(5, 5), 0);
    paint.ShowScribbleComplete();
    EXPECT_EQ(paint.renderTexture()->alphaAt(5, 5), 1);

    // Line layers show a white canvas material and reset to transparent black.
    RenderTexturePainter& line = painter(PaintType::DrawLine, false, 128, true);
    line.Init();
    EXPECT_EQ(line.canvasMat()->color(), Color::white());
    EXPECT_EQ(line.canvasMat()->getFloat("_BlendSrc"), 1);
    line.ResetCanvas();
    EXPECT_EQ(line.renderTexture()->alphaAt(5, 5), 0);
    line.ShowScribbleComplete();
    EXPECT_EQ(line.renderTexture()->alphaAt(5, 5), 0) << "only scribble layers have a finished state";

    // A source shown from the start; a size below 2 is ignored.
    RenderTexturePainter& shown = painter(PaintType::None, false, 64);
    shown.isShowSource = true;
    shown.Init();
    EXPECT_EQ(shown.renderTexture()->alphaAt(5, 5), 1);
    // A refused width leaves the old canvas in place. An accepted one must resize the picture too,
    // as the two are composed pixel by pixel.
    shown.setCanvasWidth(1);
    EXPECT_EQ(shown.renderTexture()->width(), 64);
    shown.setCanvasWidth(80);
    EXPECT_EQ(shown.renderTexture()->width(), 80);
    EXPECT_EQ(shown.picture()->width(), 80);

    shown.Dispose();
    EXPECT_FALSE(shown.isInited());
    EXPECT_EQ(shown.renderTexture(), nullptr);
    // The canvas is null after Dispose, and a later reset must do nothing instead of reaching
    // through it.
    shown.ResetCanvas();  // no canvas: nothing to do
}

TEST_F(PainterTest, VectorStrokesDrawADiscAtEachEndAndTheBandBetween) {
    RenderTexturePainter& p = painter(PaintType::DrawLine, false, 256, true);
    p.m_penColor = Color(0, 0, 1, 1);
    p.Init();
    p.Drawing(screenOf(p, 60, 100));
    EXPECT_EQ(totalAlpha(*p.renderTexture()), 0);
    p.Drawing(screenOf(p, 180, 100));
    const PixelCanvas& c = *p.renderTexture();
    // The 64 px pen gives a radius of 32: the pixel 31 px below the line is filled and the one at
    // 34 px is not.
    EXPECT_EQ(c.alphaAt(120, 100), 1);
    EXPECT_EQ(c.pixel(120, 100)[2], 255);
    EXPECT_EQ(c.alphaAt(120, 131), 1) << "half the pen's width either side";
    EXPECT_EQ(c.alphaAt(120, 134), 0);
    EXPECT_EQ(c.alphaAt(60 - 31, 100), 1) << "the round start";
    // The corner checks tell a round end from a square one: 22 px both ways is 31.1 px from the
    // start and inside, 25 px both ways is 35.4 px and outside.
    EXPECT_EQ(c.alphaAt(60 - 22, 100 - 22), 1);
    EXPECT_EQ(c.alphaAt(60 - 25, 100 - 25), 0);

    // Without drawOutside, a segment that ends off the canvas is not drawn at all.
    const float before = totalAlpha(c);
    p.EndDraw();
    p.Drawing(screenOf(p, 200, 200));
    // x = 400 is past the 256 px canvas. The whole segment is dropped, including the part from 200
    // to the edge.
    p.Drawing(screenOf(p, 400, 200));
    EXPECT_EQ(totalAlpha(c), before);
    p.Drawing(screenOf(p, 240, 200), nullptr, true);
    EXPECT_GT(totalAlpha(c), before);
}

TEST_F(PainterTest, TheColourfulLineWalksThroughItsColours) {
    RenderTexturePainter& p = painter(PaintType::DrawColorfulLine, false, 128, true);
    p.paintColorful = {Color(1, 0, 0), Color(0, 0, 1)};
    p.m_penColor = Color(1, 0, 0);
    p.colorChangeRate = 3;  // 5% of the way a frame, a new colour every 20 frames
    p.Init();
    // Nineteen frames at 5% bring the colour 95% of the way from red to blue and stop one short of
    // the frame where the next colour takes over.
    for (int i = 0; i < 19; ++i) {
        engine().runFrames(1);
        p.Drawing(screenOf(p, 10 + i, 64));
    }
    EXPECT_GT(p.penColor().b(), 0.5f);
    EXPECT_LT(p.penColor().r(), 0.5f);
    // The pen material must follow the changing colour, since a stroke is painted through it.
    EXPECT_EQ(p.penMat()->color(), p.penColor());
}

TEST_F(PainterTest, ZeroStepsNeverWalkForever) {
    // No spacing: one stamp where the pointer is.
    RenderTexturePainter& p = painter(PaintType::Scribble, false, 256);
    // A spacing of zero would never bring the walk nearer to its end, so the painter has to treat
    // it as a case of its own.
    p.drawLerpDamp = 0;
    p.Init();
    p.Drawing(screenOf(p, 20, 20));
    p.Drawing(screenOf(p, 200, 200));
    EXPECT_EQ(p.lastSegmentStamps(), 1);
    EXPECT_GT(p.renderTexture()->alphaAt(200, 200), 0.9f);

    // No pen: a stamped painter draws nothing.
    RenderTexturePainter& bare = painter(PaintType::Scribble, false, 256);
    bare.penTex.reset();
    bare.Init();
    bare.Drawing(screenOf(bare, 20, 20));
    bare.Drawing(screenOf(bare, 200, 200));
    EXPECT_EQ(totalAlpha(*bare.renderTexture()), 0);
    bare.ClickDraw(screenOf(bare, 50, 50));
    EXPECT_EQ(totalAlpha(*bare.renderTexture()), 0);
}

TEST_F(PainterTest, OnlyTheChangedPartIsComposedForTheScreen) {
    RenderTexturePainter& p = painter(PaintType::Scribble, true, 256);
    p.Init();
    engine().runFrames(1);
    // Mark the shown picture; a stroke elsewhere must leave the mark alone.
    p.picture()->row(250)[250] = 0x12345678u;
    p.Drawing(screenOf(p, 20, 20));
    p.Drawing(screenOf(p, 60, 20));
    // A stroke at y = 20 with a reach of 32 px touches rows down to about 52, so the changed area
    // must end by row 60.
    EXPECT_EQ(p.renderTexture()->takeChanged().y1 <= 60, true);
    p.Drawing(screenOf(p, 90, 20));
    engine().runFrames(1);
    EXPECT_EQ(p.picture()->row(250)[250], 0x12345678u);
    // Pixel 85 lies on the last segment, from 60 to 90, which was drawn after the changed area was
    // read and so must be in the part this frame composes.
    EXPECT_EQ(p.picture()->row(20)[85] >> 24, 0u);
}

}  // namespace
}  // namespace velmora
