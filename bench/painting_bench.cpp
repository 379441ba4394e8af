// What painting costs: a stamped stroke of 781 stamps (a 64 px soft brush along 1000 px of a
// 512×512 canvas), painting and erasing, beside cairo laying the same stamps; a vector stroke
// segment; coverage tracking of a 120-frame rub over 1k, 10k and 100k points beside a plain scan.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "harness/harness.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "painting/soft_brush.h"
#include "platform/render/image.h"
#include "scenario_replay.h"

namespace velmora {
namespace {

constexpr int kCanvas = 512, kBrush = 64;
constexpr float kStep = kBrush * 0.02f;
const Vec2 kPath[] = {{56, 56}, {456, 56}, {456, 456}, {256, 456}};  // 400 + 400 + 200 px

std::shared_ptr<Image> softBrush() { return makeSoftBrush(kBrush); }

// The stamp centres the painter lays along the path: every kStep of its length.
std::vector<Vec2> stampCentres() {
    std::vector<Vec2> out;
    float next = kStep, walked = 0;
    for (int s = 1; s < 4; ++s) {
        const Vec2 d = kPath[s] - kPath[s - 1];
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        for (; next <= walked + length; next += kStep) out.push_back(kPath[s - 1] + d * ((next - walked) / length));
        walked += length;
    }
    return out;
}

struct PaintRig {
    Harness h{quiet()};
    RenderTexturePainter* painter = nullptr;
    std::vector<Vec2> screen;

    PaintRig(bool erase, bool vector = false) {
        h.openScene(1);
        SceneObject* o = h.engine().create("layer");
        painter = o->add<RenderTexturePainter>();
        // Painting lays colour over (a line painter's pen); erasing takes it out of a whole layer.
        painter->paintType = erase ? PaintType::Scribble : PaintType::DrawLine;
        painter->useVectorGraphic = vector;
        painter->penTex = softBrush();
        painter->m_sourceTex = makeImage(kCanvas, kCanvas, "layer");
        painter->Init();
        // Switching to erase mode drops the pen's alpha cut-off, so every stamp pixel counts, as in cairo.
        painter->setErase(erase);
        painter->ResetCanvas();
        for (Vec2 p : kPath) {
            const Vec2 local{(p.x - kCanvas / 2.f) / 100.f, (kCanvas / 2.f - p.y) / 100.f};
            screen.push_back(h.engine().camera().worldToScreen(o->transformPoint(local)));
        }
    }
    void stroke() {
        for (Vec2 s : screen) painter->Drawing(s);
        painter->EndDraw();
    }
};

struct CairoRig {
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCanvas, kCanvas);
    cairo_surface_t* brush = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBrush, kBrush);
    cairo_t* cr = cairo_create(canvas);
    std::vector<Vec2> centres = stampCentres();

    explicit CairoRig(bool erase) {
        // The same red soft brush, premultiplied.
        auto pen = softBrush();
        cairo_surface_flush(brush);
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(brush));
        const int stride = cairo_image_surface_get_stride(brush) / 4;
        for (int y = 0; y < kBrush; ++y)
            for (int x = 0; x < kBrush; ++x) {
                const std::uint32_t a = pen->row(y)[x] >> 24;
                px[y * stride + x] = a << 24 | (erase ? (a << 8 | a) : 0) << 8 | a << 16 | (erase ? a : 0);
            }
        cairo_surface_mark_dirty(brush);
        cairo_set_operator(cr, erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    }
    ~CairoRig() {
        cairo_destroy(cr);
        cairo_surface_destroy(brush);
        cairo_surface_destroy(canvas);
    }
    void reset(bool erase) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 1, 1, 1, erase ? 1 : 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    void stroke() {
        for (Vec2 c : centres) {
            cairo_set_source_surface(cr, brush, c.x - kBrush / 2.f, c.y - kBrush / 2.f);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
        }
        cairo_surface_flush(canvas);
    }
    int alphaAt(int x, int y) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(canvas));
        return static_cast<int>(px[y * (cairo_image_surface_get_stride(canvas) / 4) + x] >> 24);
    }
};

// The stroke's alpha done exactly: the product of the stamps' bilinear transparencies.
std::vector<double> exactAlpha(bool erase) {
    auto pen = softBrush();
    const auto alpha = [&](int m, int n) { return m < 0 || n < 0 || m >= kBrush || n >= kBrush ? 0.0 : (pen->row(n)[m] >> 24) / 255.0; };
    std::vector<double> clear(kCanvas * kCanvas, 1.0);
    for (Vec2 c : stampCentres()) {
        const double x0 = c.x - kBrush / 2.0, y0 = c.y - kBrush / 2.0;
        const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
        const double fx = x0 - ix, fy = y0 - iy;
        for (int n = 0; n <= kBrush; ++n)
            for (int m = 0; m <= kBrush; ++m) {
                const int x = ix + m, y = iy + n;
                if (x < 0 || y < 0 || x >= kCanvas || y >= kCanvas) continue;
                const double a = (1 - fx) * (1 - fy) * alpha(m, n) + fx * (1 - fy) * alpha(m - 1, n) +
                                 (1 - fx) * fy * alpha(m, n - 1) + fx * fy * alpha(m - 1, n - 1);
                clear[static_cast<std::size_t>(y) * kCanvas + x] *= 1 - a;
            }
    }
    for (double& t : clear) t = 255 * (erase ? t : 1 - t);
    return clear;
}

// How far apart the alphas are, in 1/255: ours and cairo's, and each from the exact stroke.
struct AlphaGaps {
    double oursVsCairo = 0, oursVsExact = 0, cairoVsExact = 0;
};

AlphaGaps alphaGaps(bool erase) {
    PaintRig ours(erase);
    CairoRig theirs(erase);
    theirs.reset(erase);
    ours.stroke();
    theirs.stroke();
    const std::vector<double> exact = exactAlpha(erase);
    AlphaGaps g;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) {
            const double a = ours.painter->renderTexture()->pixel(x, y)[3], c = theirs.alphaAt(x, y);
            const double e = exact[static_cast<std::size_t>(y) * kCanvas + x];
            g.oursVsCairo = std::max(g.oursVsCairo, std::abs(a - c));
            g.oursVsExact = std::max(g.oursVsExact, std::abs(a - e));
            g.cairoVsExact = std::max(g.cairoVsExact, std::abs(c - e));
        }
    return g;
}

void BM_StampedStroke(benchmark::State& state) {
    const bool erase = state.range(0) == 1;
    // Cairo rounds at every stamp (and truncates its bilinear weights), so over ~50 overlapping
    // stamps it drifts from the exact stroke; ours must stay within 2/255 of it.
    const AlphaGaps gaps = alphaGaps(erase);
    if (gaps.oursVsExact > 2) state.SkipWithError("the stroke's alphas are more than 2/255 off the exact result");
    PaintRig rig(erase);
    if (static_cast<int>(stampCentres().size()) != 781) state.SkipWithError("the path does not lay 781 stamps");
    for (auto _ : state) {
        state.PauseTiming();
        rig.painter->ResetCanvas();
        state.ResumeTiming();
        rig.stroke();
        benchmark::DoNotOptimize(rig.painter->renderTexture()->pixel(256, 56));
    }
    state.counters["alpha_gap_cairo"] = gaps.oursVsCairo;
    state.counters["ours_vs_exact"] = gaps.oursVsExact;
    state.counters["cairo_vs_exact"] = gaps.cairoVsExact;
    state.SetLabel(std::string(erase ? "erase" : "paint") + ": 781 stamps of 64 px along 1000 px, 512x512 canvas");
}
BENCHMARK(BM_StampedStroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CairoStampedStroke(benchmark::State& state) {
    const bool erase = state.range(0) == 1;
    CairoRig rig(erase);
    for (auto _ : state) {
        state.PauseTiming();
        rig.reset(erase);
        state.ResumeTiming();
        rig.stroke();
    }
    state.SetLabel(std::string("cairo ") + (erase ? "DEST_OUT" : "OVER") + ", bilinear: the same 781 stamps");
}
BENCHMARK(BM_CairoStampedStroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_VectorSegment(benchmark::State& state) {
    PaintRig rig(false, true);
    for (auto _ : state) {
        rig.painter->Drawing(rig.screen[0]);
        rig.painter->Drawing(rig.screen[1]);  // one 400 px segment of a 64 px pen
        rig.painter->EndDraw();
    }
    state.SetLabel("one 400 px vector segment, 64 px pen");
}
BENCHMARK(BM_VectorSegment)->Unit(benchmark::kMicrosecond);

// Coverage: N points on the grid a 64 px pen gives (every 16 px, 0.16 units), so more points make a
// larger area, and a rub of 120 frames back and forth over the same 4×4 units in its middle.
struct CoverageRig {
    Harness h{quiet()};
    PaintCompleteChecker* checker = nullptr;
    std::vector<Vec2> rub;  // local points, one a frame

    explicit CoverageRig(int points) {
        h.openScene(1);
        SceneObject* o = h.engine().create("layer");
        auto* painter = o->add<RenderTexturePainter>();
        painter->penTex = softBrush();
        checker = o->add<PaintCompleteChecker>();
        const int side = static_cast<int>(std::ceil(std::sqrt(points)));
        for (int i = 0; i < points; ++i)
            checker->checkData.checkPoints.push_back({(i % side - side / 2) * 0.16f, (i / side - side / 2) * 0.16f});
        for (int f = 0; f < 120; ++f) rub.push_back({2.2f * std::sin(f * 0.35f), -2.f + f * (4.f / 120)});
        checker->Reset();
    }
    Vec2 screenOf(Vec2 local) { return h.engine().camera().worldToScreen(checker->object().transformPoint(local)); }
};

void BM_CoverageTracking(benchmark::State& state) {
    CoverageRig rig(static_cast<int>(state.range(0)));
    std::vector<Vec2> screen;
    for (Vec2 p : rig.rub) screen.push_back(rig.screenOf(p));
    for (auto _ : state) {
        state.PauseTiming();
        rig.checker->Reset();
        state.ResumeTiming();
        for (Vec2 s : screen) rig.checker->Drawing(s);
        rig.checker->EndDraw();
    }
    state.counters["covered_points"] = rig.checker->totalCount() - rig.checker->openCount();
    state.SetLabel(std::to_string(state.range(0)) + " points, a 120-frame rub");
}
BENCHMARK(BM_CoverageTracking)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same rub done the plain way: every spot scans every open point.
void BM_CoverageLinearScan(benchmark::State& state) {
    CoverageRig rig(static_cast<int>(state.range(0)));
    const float m = kBrush * 0.005f, r2 = 0.75f * m * 0.75f * m;
    std::size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Vec2> open = rig.checker->checkData.checkPoints;
        state.ResumeTiming();
        for (std::size_t f = 1; f < rig.rub.size(); ++f) {
            const Vec2 a = rig.rub[f - 1], d = rig.rub[f] - a;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            for (float at = 0; at < length; at += m) {
                const Vec2 spot = a + d * (at / length);
                std::erase_if(open, [&](Vec2 q) { return (q.x - spot.x) * (q.x - spot.x) + (q.y - spot.y) * (q.y - spot.y) < r2; });
            }
        }
        left = open.size();
    }
    state.counters["covered_points"] = static_cast<double>(state.range(0)) - static_cast<double>(left);
    state.SetLabel(std::to_string(state.range(0)) + " points, the same rub, linear scan");
}
BENCHMARK(BM_CoverageLinearScan)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
