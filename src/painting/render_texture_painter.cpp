/*
 * Turns pointer strokes into pixels on a CPU canvas and shows them through a sprite on the same
 * object. awake may build the canvas, its picture and the pen's stamp early; Init takes them over
 * if the fields still match, or builds fresh ones. Drawing then joins successive pointer positions
 * with stamps or capsules blended into m_rt, and EndDraw breaks the stroke. Each change to m_rt
 * widens its changed rectangle, which present takes, composes into display_ through m_canvasMat
 * and passes to the renderer. Before Init, the setters just store fields and the canvas operations
 * do nothing.
 */
#include "painting/render_texture_painter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "painting/canvas_uploads.h"
#include "painting/stamp_cache.h"
#include "painting/vector_stroke.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace velmora {

namespace {

// Sorting layers are numbers on our renderer; "Default" is layer 0.
bool layerNumber(const std::string& name, int& out) {
    if (name == "Default") {
        out = 0;
        return true;
    }
    // Digits and minus signs alone get through to stoi: "3" gives 3, while "Foreground" or an
    // empty name returns false and leaves `out` as it was. checkSetup turns that false into an
    // error message.
    if (name.empty() || name.find_first_not_of("-0123456789") != std::string::npos) return false;
    out = std::stoi(name);
    return true;
}

}  // namespace

// Reads a paint type from a name or a number; an empty return means success, other text is the
// error to report. Merge has no entry in the name table, so a scene reaches it through the number
// 100.
std::string readValue(const nlohmann::json& v, PaintType& out, LoadContext&) {
    static const std::pair<const char*, PaintType> names[] = {{"Scribble", PaintType::Scribble},
                                                              {"DrawLine", PaintType::DrawLine},
                                                              {"DrawColorfulLine", PaintType::DrawColorfulLine},
                                                              {"None", PaintType::None}};
    if (v.is_string())
        for (auto& [name, type] : names)
            if (v.get<std::string>() == name) {
                out = type;
                return {};
            }
    // The number is compared with the enum's own values before the cast, so a value such as 7 ends
    // in the error text instead of becoming a PaintType no branch handles.
    if (v.is_number_integer())
        for (int n : {0, 1, 2, 3, 100})
            if (v.get<int>() == n) {
                out = static_cast<PaintType>(n);
                return {};
            }
    return "expected a paint type (Scribble, DrawLine, DrawColorfulLine, None or 0, 1, 2, 3, 100)";
}

void RenderTexturePainter::describe(Description<RenderTexturePainter>& d) {
    using P = RenderTexturePainter;
    d.field("m_SortingLayerName", &P::m_SortingLayerName)
        .field("m_SortingOrder", &P::m_SortingOrder)
        .field("useSourceTexSize", &P::useSourceTexSize)
        .field("m_canvasWidth", &P::m_canvasWidth)
        .field("m_canvasHeight", &P::m_canvasHeight)
        .field("m_canvasColor", &P::m_canvasColor)
        .field("paintType", &P::paintType)
        .field("useVectorGraphic", &P::useVectorGraphic)
        .field("penTex", &P::penTex)
        .field("m_sourceTex", &P::m_sourceTex)
        .field("m_maskTex", &P::m_maskTex)
        .field("m_cullMode", &P::m_cullMode)
        .field("m_penColor", &P::m_penColor)
        .field("brushScale", &P::brushScale)
        .field("drawLerpDamp", &P::drawLerpDamp)
        .field("m_isEraser", &P::m_isEraser)
        .field("paintColorful", &P::paintColorful)
        .field("colorChangeRate", &P::colorChangeRate)
        .field("isAutoInit", &P::isAutoInit)
        .field("isAutoDestroy", &P::isAutoDestroy)
        .field("isShowSource", &P::isShowSource)
        .handler("ResetCanvas", &P::ResetCanvas)
        .handler("ClearCanvas", &P::ClearCanvas)
        .handler("ShowScribbleComplete", &P::ShowScribbleComplete);
}

// CanvasUploads is handed a bare `this`, by Init or by awake for a hidden layer, so the painter
// has to be taken out before its memory goes. After release both conditions are false and nothing
// is removed twice. The engine may already be gone at this point, hence hasCurrent.
RenderTexturePainter::~RenderTexturePainter() {
    if ((m_inited || ahead_) && Engine::hasCurrent()) CanvasUploads::of(Engine::current()).remove(this);
}

// Reports the first problem found, or an empty string when the fields can work together. The order
// matters little, but the 2-pixel minimum is the same one setCanvasWidth and setCanvasHeight keep
// later.
std::string RenderTexturePainter::checkSetup() const {
    int layer = 0;
    if (!layerNumber(m_SortingLayerName, layer)) return "m_SortingLayerName: \"" + m_SortingLayerName + "\" is no sorting layer";
    if (m_canvasWidth < 2 || m_canvasHeight < 2) return "the canvas needs at least 2 × 2 pixels";
    if (!useVectorGraphic && paintType != PaintType::None && !penTex) return "penTex: a stamped painter needs a pen";
    if (paintType == PaintType::Scribble && !m_sourceTex) return "m_sourceTex: a scribble layer shows a source picture";
    if (brushScale <= 0) return "brushScale must be above 0";
    return {};
}

void RenderTexturePainter::start() {
    if (isAutoInit) Init();
}

// Frees the canvas and materials but leaves the SpriteRenderer on the object; Dispose is the
// variant that removes it too.
void RenderTexturePainter::onDestroy() {
    if (isAutoDestroy) release(false);
}

// Blend factors are stored as material floats, which lets setErase switch an existing pen between
// painting and erasing. Opacity is passed apart from the colour because stampFor takes just RGB
// from the colour and reads "_Alpha" for the rest.
std::unique_ptr<Material> RenderTexturePainter::CreateMat(ShaderKind shader, Color c, float src, float dst, float alpha,
                                                          float cutoff) const {
    auto m = std::make_unique<Material>(shader);
    m->setFloat("_BlendSrc", src);
    m->setFloat("_BlendDst", dst);
    m->setColor(c);
    m->setFloat("_Cutoff", cutoff);
    m->setFloat("_Alpha", alpha);
    m->setFloat("_CullMode", static_cast<float>(m_cullMode));
    return m;
}

// Builds the material without its canvas, so that awake can use it for composing and Init can
// attach m_rt afterwards. With the 0.02 cutoff, a coverage byte of 5 (0.0196) is skipped and 6
// (0.0235) is drawn when this material is handed to the merging ClickDraw.
std::unique_ptr<Material> RenderTexturePainter::makeCanvasMat() const {
    std::unique_ptr<Material> mat;
    if (lineType()) {
        mat = CreateMat(ShaderKind::Paint, Color::white(), kBlendOne, kBlendOneMinusSrcAlpha, 1, 0);
    } else if (paintType == PaintType::Scribble) {
        mat = CreateMat(ShaderKind::Scribble, m_canvasColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0.02f);
        mat->setTexture("_SourceTex", m_sourceTex);
    } else {
        mat = CreateMat(ShaderKind::Paint, m_canvasColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0.02f);
    }
    if (m_maskTex) mat->setTexture("_MaskTex", m_maskTex);
    return mat;
}

// The source picture's size wins over the fields when useSourceTexSize is on. Init writes the
// result back to m_canvasWidth and m_canvasHeight, which screenToCanvas relies on.
std::pair<int, int> RenderTexturePainter::startSize() const {
    if (useSourceTexSize && m_sourceTex) return {m_sourceTex->width(), m_sourceTex->height()};
    return {m_canvasWidth, m_canvasHeight};
}

void RenderTexturePainter::startCanvas(PixelCanvas& rt, int y0, int y1) const {
    if (isShowSource && m_sourceTex) {
        // copyFrom fills the whole canvas, so it runs for the band that begins at row 0 and later
        // bands find their rows already there.
        if (y0 == 0) rt.copyFrom(*m_sourceTex);
    // A new canvas is clear already: only an opaque start (an eraser's layer) is filled.
    } else if (resetColour().a() > 0) {
        rt.clearRows(resetColour(), y0, y1);
    }
}

// Collects the fields that decide the first pixels and their look. The canvas colour's alpha is
// left out: resetColour replaces it with 0 or 1 anyway. The picture's name is compared separately
// in Init.
RenderTexturePainter::Ahead::Key RenderTexturePainter::aheadKey() const {
    const auto [w, h] = startSize();
    return {m_sourceTex, m_maskTex, w, h, paintType, m_isEraser, isShowSource, m_canvasColor.r(), m_canvasColor.g(), m_canvasColor.b()};
}

// A layer that starts hidden starts when it is first shown; making its canvas and composing its
// picture there would stall that frame. A shown layer's are made while the scene loads; a hidden
// layer's a band of rows a frame after it, so that neither the open nor any frame waits on them.
void RenderTexturePainter::awake() {
    if (!isAutoInit) return;
    auto ahead = std::make_unique<Ahead>();
    ahead->key = aheadKey();
    const auto [w, h] = startSize();
    ahead->canvas = std::make_unique<PixelCanvas>(w, h);
    ahead->picture = makeImageUnset(w, h, m_sourceTex ? m_sourceTex->name : object().name);
    ahead->look = makeCanvasMat();
    ahead_ = std::move(ahead);
    // The pen material is temporary here; what lasts is the stamp left in stamp_, which Init's own
    // makeStamp finds again if pen, scale and tint have not changed.
    makeStamp(penMatFor().get());
    if (object().activeInHierarchy()) prepareRows(*ahead_, ahead_->canvas->height());
    else CanvasUploads::of(engine()).prepareLater(this);
}

// Also true when there is nothing ahead, which is the case once Init has taken ahead_ over or
// release has dropped it.
bool RenderTexturePainter::prepared() const {
    return !ahead_ || !ahead_->picture || ahead_->rowsMade >= ahead_->canvas->height();
}

void RenderTexturePainter::prepareSome() {
    // About a tenth of a millisecond of composing, and as much again for the system to hand the
    // band's fresh pages over: a frame that also lays strokes stays well inside its time.
    constexpr int kPixelsAFrame = 1 << 15;
    // A 512-pixel-wide canvas gets 32768 / 512 = 64 rows a call. The outer max keeps at least one
    // row coming for a canvas wider than 32768 pixels, so preparation always ends.
    if (!prepared()) prepareRows(*ahead_, std::max(1, kPixelsAFrame / std::max(1, ahead_->canvas->width())));
}

// Fills and composes the next `rows` rows, cut to what is left: with 448 of 512 rows made, a
// request for 100 makes 64. Both awake and Init pass the full height to finish in one go.
void RenderTexturePainter::prepareRows(Ahead& ahead, int rows) {
    PixelCanvas& canvas = *ahead.canvas;
    if (!ahead.picture || ahead.rowsMade >= canvas.height()) return;
    const int y0 = ahead.rowsMade, y1 = y0 + std::min(rows, canvas.height() - y0);
    startCanvas(canvas, y0, y1);
    // A layer starts with one coverage throughout, unless it shows its source.
    std::optional<std::uint8_t> coverage;
    // The one coverage is 255 for an eraser layer that is not a line type and 0 for the others. A
    // copied source can vary from pixel to pixel, so then no value is given.
    if (!(isShowSource && m_sourceTex)) coverage = static_cast<std::uint8_t>(std::lround(resetColour().a() * 255));
    look_.compose(*ahead.look, canvas, *ahead.picture, {0, y0, canvas.width(), y1}, coverage);
    ahead.rowsMade = y1;
    // The picture already holds every row, so the canvas's changed rectangle is dropped; otherwise
    // the first present would compose the whole canvas a second time.
    if (y1 == canvas.height()) canvas.takeChanged();
}

// Makes the painter ready to draw; a second call does nothing until release has run. Moving ahead_
// into a local means leftovers that no longer match the fields are freed on return.
void RenderTexturePainter::Init() {
    if (m_inited) return;
    std::unique_ptr<Ahead> ahead = std::move(ahead_);
    // A field changed between awake and here makes the key differ, and everything is then built
    // again from the current values.
    const bool made = ahead && ahead->picture && ahead->key == aheadKey() &&
                      ahead->picture->name == (m_sourceTex ? m_sourceTex->name : object().name);
    // Shown before all its rows were made: the rest now.
    if (made) prepareRows(*ahead, ahead->canvas->height());
    std::tie(m_canvasWidth, m_canvasHeight) = startSize();
    // This has to come before makeCanvasMat, which may read m_canvasColor, and after aheadKey,
    // which compares the colour as it was in awake.
    if (lineType()) m_canvasColor = Color::white();
    m_canvasMat = makeCanvasMat();
    m_rt = made ? std::move(ahead->canvas) : std::make_unique<PixelCanvas>(m_canvasWidth, m_canvasHeight);
    // The material is given a plain pointer to the canvas. resizeCanvas resizes the same
    // PixelCanvas object in place, so the pointer stays valid until release.
    m_canvasMat->setCanvas(canvasSlot(), m_rt.get());

    // The quad: the canvas's picture on the object at 100 canvas pixels a unit.
    display_ = made ? ahead->picture : makeImage(m_canvasWidth, m_canvasHeight, m_sourceTex ? m_sourceTex->name : object().name);
    drawer_ = object().get<SpriteRenderer>();
    if (!drawer_) drawer_ = object().add<SpriteRenderer>();
    drawer_->sprite = display_;
    drawer_->size = {0, 0};
    // Both setters touch drawer_ if there is one, so they are called after it has been found or
    // added.
    setSortingLayerName(m_SortingLayerName);
    setSortingOrder(m_SortingOrder);

    makePenMat();
    makeStamp(m_penMat.get());
    m_inited = true;
    // A prepared canvas has its first pixels already. A new one gets them here, and present below
    // composes them, so the layer shows its starting look at once.
    if (!made) startCanvas(*m_rt, 0, m_rt->height());
    CanvasUploads::of(engine()).add(this);
    present();
}

// Chooses how the pen mixes with the canvas; erasing is tested first and overrides the paint type.
// Zero and OneMinusSrcAlpha add nothing and scale down what is there: half-opaque stamps take
// coverage 200 to about 100. Scribble strokes add up through One. Without erasing, None gets no
// material, and Drawing then lays nothing.
std::unique_ptr<Material> RenderTexturePainter::penMatFor() const {
    if (m_isEraser) return CreateMat(ShaderKind::Paint, m_penColor, kBlendZero, kBlendOneMinusSrcAlpha, 1, 0.01f);
    if (lineType()) return CreateMat(ShaderKind::Paint, m_penColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, m_penColor.a(), 0);
    if (paintType == PaintType::Merge) return CreateMat(ShaderKind::Paint, m_penColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0.01f);
    if (paintType == PaintType::Scribble) return CreateMat(ShaderKind::Paint, m_penColor, kBlendSrcAlpha, kBlendOne, 1, 0.01f);
    return nullptr;
}

// Besides making the pen, this settles the canvas colour's alpha: 1 for an eraser layer, 0 for a
// scribble layer, unchanged for other types.
void RenderTexturePainter::makePenMat() {
    if (m_isEraser) m_canvasColor.setA(1);
    else if (paintType == PaintType::Scribble) m_canvasColor.setA(0);
    m_penMat = penMatFor();
}

// The pen's stamp is made before the first stroke, which would otherwise wait for it.
void RenderTexturePainter::makeStamp(const Material* pen) {
    if (pen && penTex && !useVectorGraphic) stampFor(*penTex, brushScale, *pen);
}

// Goes from world to local units, then to canvas pixels counted from the centre with y up, then to
// a top-left origin with y down. On a 512 × 256 canvas, local (1, 0.5) is (100, 50) from the
// centre, which gives pixel (356, 78). The result is not clamped: a point off the canvas comes
// back outside its range, and onCanvas tells the caller.
Vec2 RenderTexturePainter::screenToCanvas(Vec2 screenPos, const Camera* camera, bool* onCanvas) const {
    const Camera& cam = camera ? *camera : engine().camera();
    const Vec2 local = object().inverseTransformPoint(cam.screenToWorld(screenPos)) * 100.f;
    const float w = static_cast<float>(m_canvasWidth), h = static_cast<float>(m_canvasHeight);
    const Vec2 uv{(local.x + w / 2) / w, (local.y + h / 2) / h};
    if (onCanvas)
        *onCanvas = uv.x >= m_uv.x && uv.x <= m_uv.x + m_uv.w && uv.y >= m_uv.y && uv.y <= m_uv.y + m_uv.h;
    return {uv.x * w, h - uv.y * h};
}

// Keeps the last stamp and rebuilds it when pen, rounded size, tint, alpha or cutoff differ. The
// returned reference lasts until a later call replaces stamp_, so use it before asking for
// another.
const Stamp& RenderTexturePainter::stampFor(const Image& pen, float scale, const Material& mat) {
    const int w = static_cast<int>(std::lround(pen.width() * scale)), h = static_cast<int>(std::lround(pen.height() * scale));
    // The programs tint by the colour's RGB; how opaque a stamp is comes from "_Alpha".
    const Color c = mat.color();
    const Color tint(c.r(), c.g(), c.b());
    const float alpha = mat.getFloat("_Alpha"), cutoff = mat.getFloat("_Cutoff");
    // The painter's own pen goes through the shared cache. A pen passed by the caller arrives as a
    // bare reference, with no Sprite to give the cache, so its stamp belongs to this painter
    // alone.
    if (!stamp_ || !stamp_->sameAs(pen, w, h, tint, alpha, cutoff))
        stamp_ = &pen == penTex.get() ? StampCache::of(engine()).get(penTex, w, h, tint, alpha, cutoff)
                                      : std::make_shared<const Stamp>(pen, w, h, tint, alpha, cutoff);
    return *stamp_;
}

// Fills in missing arguments from the painter and gives up quietly if one is still null, as before
// Init. The pen colour is written into whichever material is used, including one the caller
// passed. The hit test and position come from this painter's canvas size even when `rt` is another
// canvas.
void RenderTexturePainter::ClickDraw(Vec2 screenPos, const Camera* camera, const Image* pen, float penScale,
                                     Material* drawMat, PixelCanvas* rt) {
    if (!pen) pen = penTex.get();
    if (!drawMat) drawMat = m_penMat.get();
    if (!rt) rt = m_rt.get();
    if (!pen || !drawMat || !rt) return;
    bool onCanvas = false;
    const Vec2 at = screenToCanvas(screenPos, camera, &onCanvas);
    if (!onCanvas) return;
    drawMat->setColor(m_penColor);
    const Stamp& stamp = stampFor(*pen, penScale, *drawMat);
    blendStamp(*rt, stamp, at.x, at.y, drawMat->blend());
}

void RenderTexturePainter::ClickDraw(Vec2 screenPos, const Camera* camera, const PixelCanvas& pen, const Material& drawMat) {
    if (!m_rt) return;
    bool onCanvas = false;
    const Vec2 at = screenToCanvas(screenPos, camera, &onCanvas);
    if (!onCanvas) return;
    const int x0 = static_cast<int>(std::lround(at.x - pen.width() * 0.5f));
    const int y0 = static_cast<int>(std::lround(at.y - pen.height() * 0.5f));
    // Clipping first keeps the loop inside both canvases. A 100-pixel-wide pen centred at x = 20
    // has x0 = -30, so drawing starts at canvas column 0 with pen column 30.
    const PixelRect area = PixelRect{x0, y0, x0 + pen.width(), y0 + pen.height()}.clippedTo(m_rt->width(), m_rt->height());
    const Color tint = drawMat.color();
    const float alpha = drawMat.getFloat("_Alpha"), cutoff = drawMat.getFloat("_Cutoff");
    const Sprite source = drawMat.texture("_SourceTex");
    const BlendMode mode = drawMat.blend();
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const std::uint8_t* p = pen.pixel(x - x0, y - y0);
            float rgba[4];
            if (drawMat.shader() == ShaderKind::Scribble) {
                // The source picture where the stroke layer has coverage.
                const float coverage = p[3] / 255.f;
                if (coverage < cutoff) continue;
                const std::uint32_t s = source ? texel(*source, x - x0, y - y0, pen.width(), pen.height()) : 0xFFFFFFFFu;
                // The source texel is straight colour, so its RGB is multiplied by the combined
                // alpha to become premultiplied like the canvas.
                const float a = alphaOf(s) * coverage * alpha;
                rgba[0] = ((s >> 16) & 0xFF) / 255.f * tint.r() * a;
                rgba[1] = ((s >> 8) & 0xFF) / 255.f * tint.g() * a;
                rgba[2] = (s & 0xFF) / 255.f * tint.b() * a;
                rgba[3] = a;
            } else {
                // The pen canvas is premultiplied already: scaling all four channels by the same
                // alpha keeps it so, and no further multiplication by coverage is needed.
                if (p[3] / 255.f * alpha < cutoff) continue;
                rgba[0] = p[0] / 255.f * tint.r() * alpha;
                rgba[1] = p[1] / 255.f * tint.g() * alpha;
                rgba[2] = p[2] / 255.f * tint.b() * alpha;
                rgba[3] = p[3] / 255.f * alpha;
            }
            std::uint8_t src[4];
            for (int c = 0; c < 4; ++c) src[c] = static_cast<std::uint8_t>(std::lround(rgba[c] * 255));
            blendPixel(m_rt->pixel(x, y), src, mode);
        }
    // Writing through pixel() does not record a change, so without this call present would not
    // pick up the merged area.
    m_rt->touch(area);
}

// Moves the pen colour a fraction k of the way to the current target, and on to the next target
// once the k values add up to more than 1. At rate 1 and 0.016 s a call that takes 63 calls
// (1.008). It advances per Drawing call, not on its own clock.
void RenderTexturePainter::stepColourful() {
    if (paintColorful.empty()) return;
    // The index starts at 1, so a list with one colour needs this to fall back to 0, as does a
    // list shortened while running.
    if (m_colorfulIndex >= static_cast<int>(paintColorful.size())) m_colorfulIndex = 0;
    const float k = static_cast<float>(engine().time().deltaTime()) * colorChangeRate;
    const Color& target = paintColorful[static_cast<std::size_t>(m_colorfulIndex)];
    m_penColor = Color(lerp(m_penColor.r(), target.r(), k), lerp(m_penColor.g(), target.g(), k),
                       lerp(m_penColor.b(), target.b(), k), lerp(m_penColor.a(), target.a(), k));
    m_colorfulTime += k;
    if (m_colorfulTime > 1) {
        m_colorfulIndex = (m_colorfulIndex + 1) % static_cast<int>(paintColorful.size());
        m_colorfulTime = 0;
    }
}

// Continues a stroke from the last point. On the first call both ends are the same point, and both
// drawing routes return on zero length, so nothing is laid. Vector drawing takes precedence over
// stamps; with neither it nor a pen picture, just the position is followed.
void RenderTexturePainter::Drawing(Vec2 screenPos, const Camera* camera, bool drawOutside) {
    if (!m_inited) return;
    const Vec2 at = screenToCanvas(screenPos, camera);
    if (!m_isDrawing) {
        m_isDrawing = true;
        m_prevMousePosition = at;
        carry_ = 0;
    }
    if (paintType == PaintType::DrawColorfulLine) stepColourful();
    if (lineType() && m_penMat) m_penMat->setColor(m_penColor);
    if (m_penMat) {
        if (useVectorGraphic) VectorGraphicDraw(m_prevMousePosition, at, drawOutside);
        else if (penTex) LerpDraw(m_prevMousePosition, at);
    }
    m_prevMousePosition = at;
}

// The next Drawing call starts again from its own point, so separate strokes are not joined by a
// line.
void RenderTexturePainter::EndDraw() { m_isDrawing = false; }

// Stamps every `step` along the stroke's path, counting on from the last stamp of the previous
// segment, so short moves add up and a 1000-pixel segment of a 64-pixel brush gets 781 stamps.
void RenderTexturePainter::LerpDraw(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    lastSegmentStamps_ = 0;
    if (length <= 0) return;
    StampRun& run = StampRun::of(engine());
    run.begin(*m_rt, stampFor(*penTex, brushScale, *m_penMat), m_penMat->blend());
    // The spacing follows the pen's shorter side: 64 pixels × scale 1 × 0.02 is a stamp every 1.28
    // pixels.
    const float step = std::min(penTex->width(), penTex->height()) * brushScale * drawLerpDamp;
    if (step <= 0) {
        // No spacing to step by: one stamp where the pointer is, never an endless walk.
        run.add(to.x, to.y);
    } else {
        const Vec2 dir = d * (1 / length);
        // Distance into this segment of its first stamp. With step 10, carry 4 and length 25,
        // stamps fall at 6 and 16 and carry_ becomes 9, so the next segment's first stamp is 1
        // pixel in.
        const float first = step - carry_;
        if (first > length) {
            // The segment ends before the next stamp is due, so its whole length is saved up.
            carry_ += length;
        } else {
            const int count = static_cast<int>((length - first) / step) + 1;
            for (int k = 0; k < count; ++k) {
                const Vec2 p = from + dir * (first + k * step);
                run.add(p.x, p.y);
            }
            carry_ = length - (first + (count - 1) * step);
        }
    }
    run.finish();
    lastSegmentStamps_ = run.stamps();
}

void RenderTexturePainter::VectorGraphicDraw(Vec2 from, Vec2 to, bool drawOutside) {
    const Vec2 d = to - from;
    if (d.x * d.x + d.y * d.y <= 0) return;
    // Half the scaled pen width, so a 64-pixel pen at scale 0.5 gives radius 16. Without a pen
    // picture brushScale itself is the radius in canvas pixels.
    const float r = penTex ? brushScale * penTex->width() * 0.5f : brushScale;
    // The test looks at the segment's end point, widened by the radius; drawOutside skips it.
    if (!drawOutside && (to.x + r < 0 || to.y + r < 0 || to.x - r > m_rt->width() || to.y - r > m_rt->height())) return;
    // Every vertex samples the pen's centre.
    const std::uint32_t centre = penTex ? penTex->row(penTex->height() / 2)[penTex->width() / 2] : 0xFFFFFFFFu;
    const Color c = m_penMat->color();
    const Color colour(((centre >> 16) & 0xFF) / 255.f * c.r(), ((centre >> 8) & 0xFF) / 255.f * c.g(),
                       (centre & 0xFF) / 255.f * c.b(), alphaOf(centre) * m_penMat->getFloat("_Alpha"));
    blendCapsule(*m_rt, from, to, r, colour, m_penMat->blend());
}

// Brings back the starting colour, though not a source picture shown at the start. An eraser layer
// that is not a line type becomes opaque again.
void RenderTexturePainter::ResetCanvas() {
    if (m_rt) resetCanvas(*m_rt);
}

// Line types start transparent even when erasing. With alpha 0 the RGB has no effect on the
// canvas, since clearRows multiplies it by alpha and writes zeros.
Color RenderTexturePainter::resetColour() const {
    return lineType() ? Color(0, 0, 0, 0) : m_canvasColor.withAlpha(m_isEraser ? 1.f : 0.f);
}

void RenderTexturePainter::resetCanvas(PixelCanvas& rt) const { rt.clear(resetColour()); }

// Unlike ResetCanvas, this removes all coverage from an eraser layer too.
void RenderTexturePainter::ClearCanvas() {
    if (m_rt) m_rt->clear(Color(0, 0, 0, 0));
}

// Jumps to the finished state: an erased layer is gone entirely, a painted one shows its whole
// source picture. The other paint types have no such end and are left alone.
void RenderTexturePainter::ShowScribbleComplete() {
    if (!m_rt || (paintType != PaintType::Scribble && paintType != PaintType::Merge)) return;
    if (m_isEraser) m_rt->clear(m_canvasColor.withAlpha(0));
    else if (m_sourceTex) m_rt->copyFrom(*m_sourceTex);
}

void RenderTexturePainter::Dispose() { release(true); }

// The upload list comes first because the two flags tested are cleared just below. With m_inited
// false again, Init can build the painter anew, and it finds a SpriteRenderer that was left on the
// object.
void RenderTexturePainter::release(bool removeParts) {
    if (m_inited || ahead_) CanvasUploads::of(engine()).remove(this);
    m_inited = false;
    m_isDrawing = false;
    ahead_.reset();
    m_rt.reset();
    stamp_.reset();
    m_penMat.reset();
    m_canvasMat.reset();
    if (drawer_ && removeParts) object().removeComponent(drawer_);
    drawer_ = nullptr;
    display_.reset();
}

void RenderTexturePainter::setSortingLayerName(const std::string& name) {
    m_SortingLayerName = name;
    int layer = 0;
    // A name that is no layer is stored, but the renderer keeps the layer it had.
    if (drawer_ && layerNumber(name, layer)) drawer_->sortingLayer = layer;
}

void RenderTexturePainter::setSortingOrder(int order) {
    m_SortingOrder = order;
    if (drawer_) drawer_->order = order;
}

// Changes how later strokes blend and leaves the pixels already on the canvas alone. Before Init
// just the flag is stored, and penMatFor reads it when the pen is made.
void RenderTexturePainter::setErase(bool on) {
    if (on == m_isEraser) return;
    m_isEraser = on;
    if (!m_inited || !m_penMat) return;
    // The cutoff is part of what stampFor compares, so a stamp made with another cutoff is
    // replaced at the next stroke.
    m_penMat->setFloat("_Cutoff", 0);
    if (on) {
        m_penMat->setFloat("_BlendSrc", kBlendZero);
        m_penMat->setFloat("_BlendDst", kBlendOneMinusSrcAlpha);
        if (lineType()) m_penMat->setFloat("_FactorA", 0);
        return;
    }
    m_penMat->setFloat("_BlendSrc", kBlendSrcAlpha);
    if (lineType()) {
        m_penMat->setFloat("_BlendDst", kBlendOneMinusSrcAlpha);
        m_penMat->setFloat("_FactorA", 1);
    } else {
        m_penMat->setFloat("_BlendDst", paintType == PaintType::Merge ? kBlendSrcAlpha : kBlendOne);
    }
}

// Swaps the picture behind the strokes without altering the canvas's size or pixels; marking the
// whole canvas changed makes the next present compose it all. Before Init, the new source makes a
// prepared canvas fail the key check.
void RenderTexturePainter::setSourceTexture(Sprite picture) {
    m_sourceTex = std::move(picture);
    if (m_canvasMat) m_canvasMat->setTexture("_SourceTex", m_sourceTex);
    if (m_rt) m_rt->touch({0, 0, m_rt->width(), m_rt->height()});
}

void RenderTexturePainter::setMaskTexture(Sprite picture) {
    m_maskTex = std::move(picture);
    if (m_canvasMat) m_canvasMat->setTexture("_MaskTex", m_maskTex);
    if (m_rt) m_rt->touch({0, 0, m_rt->width(), m_rt->height()});
}

void RenderTexturePainter::setCanvasColor(Color c) {
    m_canvasColor = c;
    if (m_canvasMat) m_canvasMat->setColor(c);
    if (m_rt) m_rt->touch({0, 0, m_rt->width(), m_rt->height()});
}

// Sets "_Alpha" rather than the material's colour, so the RGB the material holds stays as it was.
void RenderTexturePainter::setCanvasAlpha(float a) {
    m_canvasColor.setA(a);
    if (m_canvasMat) m_canvasMat->setFloat("_Alpha", a);
    if (m_rt) m_rt->touch({0, 0, m_rt->width(), m_rt->height()});
}

// A width below 2 is ignored without a message and the old size stays.
void RenderTexturePainter::setCanvasWidth(int w) {
    if (w >= 2) resizeCanvas(w, m_canvasHeight);
}

void RenderTexturePainter::setCanvasHeight(int h) {
    if (h >= 2) resizeCanvas(m_canvasWidth, h);
}

// Before Init this just records the size for startSize. Afterwards the strokes are lost:
// PixelCanvas::resize starts again from zeros and marks everything changed.
void RenderTexturePainter::resizeCanvas(int w, int h) {
    m_canvasWidth = w;
    m_canvasHeight = h;
    if (!m_rt) return;
    m_rt->resize(w, h);
    // The picture must match the canvas's size, so a new one is made under the old name and the
    // renderer is pointed at it.
    display_ = makeImage(w, h, display_->name);
    drawer_->sprite = display_;
}

// Taking the rectangle also empties it, so a repeated call without new painting returns early.
// Composing happens even without a renderer, which keeps picture() current.
void RenderTexturePainter::present() {
    if (!m_rt || !display_) return;
    const PixelRect area = m_rt->takeChanged();
    if (area.empty()) return;
    look_.compose(*m_canvasMat, *m_rt, *display_, area);
    if (engine().hasRenderer())
        engine().renderer().imageChanged(*display_, {area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0});
}

}  // namespace velmora
