#pragma once
#include <memory>
#include <string>
#include <vector>

#include "painting/canvas_look.h"
#include "painting/material.h"
#include "painting/pixel_canvas.h"
#include "painting/stamp.h"
#include "painting/stamp_run.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

struct Camera;
class SpriteRenderer;

enum class PaintType : int { Scribble = 0, DrawLine = 1, DrawColorfulLine = 2, None = 3, Merge = 100 };

// Paints brush stamps (or vector strokes) into its own canvas and shows the canvas on its object,
// 100 canvas pixels a local unit. Painting adds colour; erase mode takes the canvas's coverage
// away, so a layer (dirt, foam, a mask) disappears where the tool passes. The canvas is
// composited here on the CPU and the changed part goes to the screen once a frame.
class RenderTexturePainter : public Behaviour {
public:
    static void describe(Description<RenderTexturePainter>& d);
    ~RenderTexturePainter() override;

    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    bool useSourceTexSize = true;
    int m_canvasWidth = 512, m_canvasHeight = 512;
    Color m_canvasColor{1, 1, 1, 0};
    PaintType paintType = PaintType::Scribble;
    bool useVectorGraphic = true;
    Sprite penTex;
    Sprite m_sourceTex;
    Sprite m_maskTex;
    int m_cullMode = 2;  // kept for the materials; a flat canvas shows both faces alike
    Color m_penColor{1, 0, 0, 1};
    float brushScale = 1;
    float drawLerpDamp = 0.02f;
    bool m_isEraser = false;
    std::vector<Color> paintColorful{Color(1, 0, 0), Color(0, 1, 0)};
    float colorChangeRate = 1;
    bool isAutoInit = false;
    bool isAutoDestroy = true;
    bool isShowSource = false;

    void Init();
    // One stamp at a screen point. Without a camera the main one is used; without a pen,
    // material or target, the painter's own.
    void ClickDraw(Vec2 screenPos, const Camera* camera = nullptr, const Image* pen = nullptr, float penScale = 1,
                   Material* drawMat = nullptr, PixelCanvas* rt = nullptr);
    // One stamp of another painter's canvas (the stroke layer merged into this one), drawn
    // through that painter's canvas material.
    void ClickDraw(Vec2 screenPos, const Camera* camera, const PixelCanvas& pen, const Material& drawMat);
    // Continues the stroke to a screen point; the first point of a stroke draws nothing.
    void Drawing(Vec2 screenPos, const Camera* camera = nullptr, bool drawOutside = false);
    void EndDraw();
    void ResetCanvas();
    void ClearCanvas();
    void ShowScribbleComplete();
    void Dispose();

    // Setters with side effects.
    void setSortingLayerName(const std::string& name);
    void setSortingOrder(int order);
    void setErase(bool on);
    bool isErase() const { return m_isEraser; }
    void setSourceTexture(Sprite picture);
    void setMaskTexture(Sprite picture);
    void setCanvasColor(Color c);
    void setCanvasAlpha(float a);
    void setCanvasWidth(int w);
    void setCanvasHeight(int h);
    void setPenColor(Color c) { m_penColor = c; }
    Color penColor() const { return m_penColor; }

    PixelCanvas* renderTexture() const { return m_rt.get(); }
    bool isInited() const { return m_inited; }
    Material* penMat() const { return m_penMat.get(); }
    Material* canvasMat() const { return m_canvasMat.get(); }
    ShaderKind paintShader() const { return ShaderKind::Paint; }
    ShaderKind scribbleShader() const { return ShaderKind::Scribble; }
    bool isDrawing() const { return m_isDrawing; }
    int lastSegmentStamps() const { return lastSegmentStamps_; }
    // The canvas pixel under a screen point, and whether its UV lies in the accepted hit area.
    Vec2 screenToCanvas(Vec2 screenPos, const Camera* camera, bool* onCanvas = nullptr) const;
    // What the screen shows of the canvas, straight ARGB (null before Init).
    const Sprite& picture() const { return display_; }
    // Brings the shown picture up to date with the canvas and uploads the changed part.
    void present();
    // Makes the next band of a hidden layer's canvas and picture, until it is prepared.
    void prepareSome();
    bool prepared() const;

    void awake() override;
    void start() override;
    void onDestroy() override;
    std::string checkSetup() const override;

private:
    bool lineType() const { return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine; }
    std::unique_ptr<Material> CreateMat(ShaderKind shader, Color c, float src, float dst, float alpha, float cutoff) const;
    // What Init makes from the fields: the canvas material (its canvas set apart), the canvas's
    // size and its first pixels.
    std::unique_ptr<Material> makeCanvasMat() const;
    const char* canvasSlot() const { return paintType == PaintType::Scribble ? "_RenderTex" : "_MainTex"; }
    std::pair<int, int> startSize() const;
    // Fills rows y0..y1 of a new canvas with what the layer starts as.
    void startCanvas(PixelCanvas& rt, int y0, int y1) const;
    Color resetColour() const;
    void resetCanvas(PixelCanvas& rt) const;
    std::unique_ptr<Material> penMatFor() const;
    void makePenMat();
    void makeStamp(const Material* pen);
    void stepColourful();
    void LerpDraw(Vec2 from, Vec2 to);
    void VectorGraphicDraw(Vec2 from, Vec2 to, bool drawOutside);
    const Stamp& stampFor(const Image& pen, float scale, const Material& mat);
    void release(bool removeParts);
    void resizeCanvas(int w, int h);

    std::unique_ptr<PixelCanvas> m_rt;
    bool m_inited = false;
    std::unique_ptr<Material> m_penMat, m_canvasMat;
    int m_colorfulIndex = 1;
    float m_colorfulTime = 0;
    bool m_isDrawing = false;
    Vec2 m_prevMousePosition;
    float carry_ = 0;  // stroke length since the last stamp
    struct UvRect {
        float x = 0, y = 0, w = 1, h = 1;
    } m_uv;
    std::shared_ptr<const Stamp> stamp_;
    int lastSegmentStamps_ = 0;
    Sprite display_;
    SpriteRenderer* drawer_ = nullptr;
    CanvasLook look_;
    // The canvas and its shown picture made before the layer starts (while its scene loads, or row
    // by row after it for a layer that starts hidden), with the fields they were made from: Init
    // takes them if the fields are still the same.
    struct Ahead {
        struct Key {
            Sprite source, mask;
            int width = 0, height = 0;
            PaintType type = PaintType::Scribble;
            bool eraser = false, showSource = false;
            float r = 0, g = 0, b = 0;
            friend bool operator==(const Key&, const Key&) = default;
        } key;
        std::unique_ptr<PixelCanvas> canvas;
        Sprite picture;                   // its rows below rowsMade are not made yet
        std::unique_ptr<Material> look;   // what composes the picture
        int rowsMade = 0;
    };
    Ahead::Key aheadKey() const;
    void prepareRows(Ahead& ahead, int rows);
    std::unique_ptr<Ahead> ahead_;
};

std::string readValue(const nlohmann::json& v, PaintType& out, LoadContext& ctx);

}  // namespace velmora
