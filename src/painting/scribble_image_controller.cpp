/*
 * While the pointer is held, stamps at the driver object's screen position into two painters each
 * frame: the canvas is erased under the brush and the stroke layer painted there. The layer is
 * then merged into the canvas and cleared, so it carries one frame's paint at most.
 */
#include "painting/scribble_image_controller.h"

#include "painting/render_texture_painter.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"

namespace velmora {

RenderTexturePainter* ScribbleImageController::temp() const {
    SceneObject* o = tempPainter.lock().get();
    return o ? o->get<RenderTexturePainter>() : nullptr;
}

void ScribbleImageController::start() {
    _painterCanvas = object().get<RenderTexturePainter>();
    RenderTexturePainter* t = temp();
    if (!_painterCanvas || !t) return;
    _painterCanvas->paintType = PaintType::Merge;
    t->paintType = PaintType::Scribble;
    // Erases with a slightly smaller brush than the one that paints: a scale of 0.5 gives 0.46.
    _painterCanvas->brushScale = t->brushScale * 0.92f;
}

void ScribbleImageController::update() {
    RenderTexturePainter* t = temp();
    SceneObject* driver = offsetObj.lock().get();
    if (!_painterCanvas || !t || !driver) return;
    const bool down = engine().pointer().isDown();
    if (down && !wasDown_) t->setSourceTexture(_painterCanvas->m_sourceTex);
    if (down && t->canvasMat() && t->renderTexture()) {
        const Camera& camera = engine().camera();
        const Vec2 screen = camera.worldToScreen(driver->position().xy());
        _painterCanvas->setErase(true);
        t->canvasMat()->setFloat("_BlendSrc", kBlendSrcAlpha);
        t->canvasMat()->setFloat("_BlendDst", kBlendOneMinusSrcAlpha);
        t->Drawing(screen, nullptr, false);
        _painterCanvas->Drawing(screen, nullptr, false);
        // The merge below uses this same material, so the blend returns to One, Zero first and its
        // source replaces instead of blending by alpha.
        t->canvasMat()->setFloat("_BlendSrc", kBlendOne);
        t->canvasMat()->setFloat("_BlendDst", kBlendZero);
        _painterCanvas->setErase(false);
        // The stroke layer merges into the canvas where the stroke layer sits.
        _painterCanvas->ClickDraw(camera.worldToScreen(t->object().position().xy()), nullptr, *t->renderTexture(),
                                  *t->canvasMat());
        t->ClearCanvas();
    }
    if (!down && wasDown_) {
        t->EndDraw();
        _painterCanvas->EndDraw();
    }
    // Set last, because the press and release tests above compare with the previous frame.
    wasDown_ = down;
}

}  // namespace velmora
