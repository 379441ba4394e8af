#pragma once
#include <cmath>
#include <memory>

#include "engine_fixture.h"
#include "painting/render_texture_painter.h"
#include "painting/soft_brush.h"
#include "platform/render/image.h"

namespace velmora {

inline std::shared_ptr<Image> softBrush(int size) { return makeSoftBrush(size); }

// A picture of one colour (straight ARGB).
inline std::shared_ptr<Image> filled(int w, int h, std::uint32_t argb, const char* name = "picture") {
    auto image = makeImage(w, h, name);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->row(y)[x] = argb;
    return image;
}

// Painters on objects at the world's centre, where a canvas pixel maps to a screen point.
class PaintingTest : public EngineTest {
protected:
    RenderTexturePainter& painter(PaintType type = PaintType::Scribble, bool erase = false, int size = 256,
                                  bool vector = false) {
        SceneObject* o = engine().create("layer");
        auto* p = o->add<RenderTexturePainter>();
        p->paintType = type;
        p->m_isEraser = erase;
        p->useVectorGraphic = vector;
        p->penTex = softBrush(64);
        p->m_sourceTex = filled(size, size, 0xFF8040C0u, "dirt");
        return *p;
    }
    // The screen point over canvas pixel (x, y) of a painter.
    Vec2 screenOf(const RenderTexturePainter& p, float x, float y) {
        const auto* canvas = p.renderTexture();
        const Vec2 local{(x - canvas->width() / 2.f) / 100.f, (canvas->height() / 2.f - y) / 100.f};
        return engine().camera().worldToScreen(p.object().transformPoint(local));
    }
    static float totalAlpha(const PixelCanvas& c) {
        float sum = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) sum += c.alphaAt(x, y);
        return sum;
    }
};

}  // namespace velmora
