#pragma once
#include <vector>

#include "painting/point_grid.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

struct Camera;
struct Image;
class RenderTexturePainter;

// The sample points of an area to cover, in the painter's local units (pixel offsets from the
// picture's centre × 0.01), on a grid of `gridSize` pixels.
struct ScribbleCheckData {
    Vec2 gridSize;
    std::vector<Vec2> checkPoints;
};
std::string readValue(const nlohmann::json& v, ScribbleCheckData& out, LoadContext& ctx);

// How much of an area the strokes have covered: the share of the stored sample points that a
// stroke has passed over. It reads no pixels while playing.
class PaintCompleteChecker : public Behaviour {
public:
    static void describe(Description<PaintCompleteChecker>& d);

    ScribbleCheckData checkData;
    // Kept for scene files: the stored points are never changed by tracking, so both values work
    // on a copy of them.
    bool canResetData = true;
    // Scene files may name a picture instead of listing points: the points are made from it when
    // the scene starts (its pen is the painter's).
    Sprite checkTexture;
    float checkMinAlpha = 0;

    float Progress() const;
    void Reset();
    void SetDataByTexture(const Image& texture, const Image* penTexture, float brushScale, float minAlpha);
    void ClickDraw(Vec2 screenPos, const Camera* camera = nullptr, bool isReverse = false);
    void Drawing(Vec2 screenPos, const Camera* camera = nullptr);
    void EndDraw() { m_isDown = false; }

    int openCount() const { return grid_.liveCount(); }
    int totalCount() const { return m_totalCount; }

    void start() override;
    std::string checkSetup() const override;

private:
    Vec2 toLocal(Vec2 screenPos, const Camera* camera) const;
    float step() const { return std::min(m_lerpSize.x, m_lerpSize.y); }

    RenderTexturePainter* m_painter = nullptr;
    bool m_isDown = false;
    Vec2 m_prevMousePosition;
    Vec2 m_lerpSize;
    int m_totalCount = 0;
    PointGrid grid_;                 // the open points
    std::vector<int> m_removePoints;  // points taken by single clicks
};

}  // namespace velmora
