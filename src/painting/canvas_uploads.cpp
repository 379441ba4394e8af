/*
 * Runs the per-frame canvas work of the registered painters from a single engine frame hook. Each
 * frame first presents the active painters and then gives one waiting painter a step of
 * preparation. Both lists hold plain pointers that are not owned, so a painter must be removed
 * before it is destroyed.
 */
#include "painting/canvas_uploads.h"

#include <algorithm>

#include "painting/render_texture_painter.h"
#include "platform/core/engine.h"
#include "platform/scene/object.h"

namespace velmora {

CanvasUploads& CanvasUploads::of(Engine& engine) {
    CanvasUploads& uploads = engine.single<CanvasUploads>();
    // Without this flag every call would add another hook and the work would run several times a
    // frame.
    if (!uploads.hooked_) {
        uploads.hooked_ = true;
        Engine* e = &engine;
        engine.addFrameHook([e] {
            if (auto* u = e->singleIfAny<CanvasUploads>()) {
                u->presentAll();
                u->prepareNext();
            }
        });
    }
    return uploads;
}

void CanvasUploads::add(RenderTexturePainter* painter) {
    if (std::find(painters_.begin(), painters_.end(), painter) == painters_.end()) painters_.push_back(painter);
}

void CanvasUploads::remove(RenderTexturePainter* painter) {
    std::erase(painters_, painter);
    std::erase(preparing_, painter);
}

void CanvasUploads::prepareLater(RenderTexturePainter* painter) {
    if (std::find(preparing_.begin(), preparing_.end(), painter) == preparing_.end()) preparing_.push_back(painter);
}

void CanvasUploads::prepareNext() {
    // Painters that were finished elsewhere leave first, so the step is spent on one that still
    // needs it.
    std::erase_if(preparing_, [](RenderTexturePainter* p) { return p->prepared(); });
    if (preparing_.empty()) return;
    preparing_.front()->prepareSome();
    if (preparing_.front()->prepared()) preparing_.erase(preparing_.begin());
}

void CanvasUploads::presentAll() {
    // A hidden layer's picture waits until it is shown again (a finished layer often never is).
    for (RenderTexturePainter* p : painters_)
        if (p->object().activeInHierarchy()) p->present();
}

}  // namespace velmora
