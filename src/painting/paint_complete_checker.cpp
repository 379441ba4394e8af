/*
 * Measures coverage with a set of sample points instead of pixels. The points come from the scene
 * data or are sampled from a picture at start, and Reset puts them all into a grid as open.
 * Strokes and clicks take points out of that grid, and Progress is the share no longer open. The
 * stored points are not changed by this, and since clicks remember indices into them, a new set of
 * points needs a Reset.
 */
#include "painting/paint_complete_checker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "painting/render_texture_painter.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"

namespace velmora {

// Both keys are optional, and a missing one leaves its field as it was. Errors are prefixed with
// the key they came from.
std::string readValue(const nlohmann::json& v, ScribbleCheckData& out, LoadContext& ctx) {
    if (auto err = checkKeys(v, {"gridSize", "checkPoints"}); !err.empty()) return err;
    if (v.contains("gridSize"))
        if (auto err = readValue(v["gridSize"], out.gridSize, ctx); !err.empty()) return "gridSize: " + err;
    if (v.contains("checkPoints"))
        if (auto err = readValue(v["checkPoints"], out.checkPoints, ctx); !err.empty()) return "checkPoints: " + err;
    return {};
}

void PaintCompleteChecker::describe(Description<PaintCompleteChecker>& d) {
    d.field("checkData", &PaintCompleteChecker::checkData)
        .field("canResetData", &PaintCompleteChecker::canResetData)
        .field("checkTexture", &PaintCompleteChecker::checkTexture)
        .field("checkMinAlpha", &PaintCompleteChecker::checkMinAlpha)
        .handler("Reset", &PaintCompleteChecker::Reset);
}

std::string PaintCompleteChecker::checkSetup() const {
    if (!object().get<RenderTexturePainter>()) return "a checker sits on the object of its painter";
    if (checkData.checkPoints.empty() && !checkTexture) return "checkData: no points to cover and no checkTexture";
    return {};
}

void PaintCompleteChecker::start() {
    m_painter = object().get<RenderTexturePainter>();
    // Listed points win over the picture. Either branch ends in Reset, so the grid is built in
    // both cases.
    if (checkData.checkPoints.empty() && checkTexture && m_painter)
        SetDataByTexture(*checkTexture, m_painter->penTex.get(), m_painter->brushScale, checkMinAlpha);
    else Reset();
}

// A 64-pixel pen samples every 16 pixels: a quarter of the brush, so any stroke across the area
// passes near a point. The step is at least one pixel.
void PaintCompleteChecker::SetDataByTexture(const Image& texture, const Image* penTexture, float brushScale, float minAlpha) {
    const int penW = penTexture ? penTexture->width() : 0, penH = penTexture ? penTexture->height() : 0;
    const int gx = std::max(1, static_cast<int>(penW * brushScale * 0.25f));
    const int gy = std::max(1, static_cast<int>(penH * brushScale * 0.25f));
    checkData.gridSize = {static_cast<float>(gx), static_cast<float>(gy)};
    checkData.checkPoints.clear();
    const int w = texture.width(), h = texture.height();
    // Rows bottom up, as y grows upwards in the painter's local space.
    for (int y = 0; y < h; y += gy) {
        const std::uint32_t* row = texture.row(h - 1 - y);
        // The alpha limit is on the 0 to 255 scale and is exclusive, so 0 keeps every pixel that
        // is not fully transparent. In a picture 200 wide, x = 16 becomes (16 - 100) × 0.01 =
        // -0.84.
        for (int x = 0; x < w; x += gx)
            if (static_cast<float>(row[x] >> 24) > minAlpha)
                checkData.checkPoints.push_back({(x - w / 2) * 0.01f, (y - h / 2) * 0.01f});
    }
    Reset();
}

void PaintCompleteChecker::Reset() {
    // Reset can be called before start, so it looks the painter up itself.
    if (!m_painter) m_painter = object().get<RenderTexturePainter>();
    m_totalCount = static_cast<int>(checkData.checkPoints.size());
    m_removePoints.clear();
    // Half the scaled pen in local units: 64 pixels at scale 1 give 0.32. The grid below then gets
    // 0.75 × 0.32 = 0.24 as its radius.
    if (m_painter && m_painter->penTex)
        m_lerpSize = {m_painter->brushScale * m_painter->penTex->width() * 0.005f,
                      m_painter->brushScale * m_painter->penTex->height() * 0.005f};
    grid_.build(checkData.checkPoints, 0.75f * step());
}

float PaintCompleteChecker::Progress() const {
    // Avoids dividing by zero; an empty set counts as uncovered. With 200 points and 50 still open
    // the result is 0.75.
    if (m_totalCount == 0) return 0;
    return 1.f - static_cast<float>(grid_.liveCount()) / static_cast<float>(m_totalCount);
}

Vec2 PaintCompleteChecker::toLocal(Vec2 screenPos, const Camera* camera) const {
    const Camera& cam = camera ? *camera : engine().camera();
    return object().inverseTransformPoint(cam.screenToWorld(screenPos));
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, const Camera* camera) {
    const Vec2 at = toLocal(screenPos, camera);
    // The first call of a stroke only sets the starting point, so a press without movement covers
    // nothing.
    if (!m_isDown) {
        m_isDown = true;
        m_prevMousePosition = at;
    }
    const Vec2 d = at - m_prevMousePosition;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float m = step();
    // Without a footprint (no pen) nothing is covered and there is nothing to step by.
    if (length > 0 && m > 0) {
        const Vec2 dir = d * (1 / length);
        // A move of 1.0 with a step of 0.32 gives 4 spots, at 0, 0.32, 0.64 and 0.96. The end
        // point is left to the next call, which starts there.
        const int spots = static_cast<int>(std::ceil(length / m));
        // Points taken by dragging are not recorded, so a reverse click cannot bring them back.
        for (int k = 0; k < spots; ++k) grid_.removeNear(m_prevMousePosition + dir * (k * m), [](int) {});
    }
    m_prevMousePosition = at;
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, const Camera* camera, bool isReverse) {
    const Vec2 at = toLocal(screenPos, camera);
    // Must stay equal to the radius given to the grid in Reset, so that a reverse click reaches as
    // far as a normal one.
    const float r = 0.75f * step();
    if (!isReverse) {
        grid_.removeNear(at, [this](int i) { m_removePoints.push_back(i); });
        return;
    }
    // Reopens only points that earlier clicks took and that lie strictly within the radius, which
    // lowers Progress again. Dropping the index keeps a point from being restored twice.
    std::erase_if(m_removePoints, [&](int i) {
        const Vec2 d = checkData.checkPoints[static_cast<std::size_t>(i)] - at;
        if (d.x * d.x + d.y * d.y >= r * r) return false;
        grid_.restore(i);
        return true;
    });
}

}  // namespace velmora
