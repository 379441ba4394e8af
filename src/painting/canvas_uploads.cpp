#include "painting/canvas_uploads.h"

#include <algorithm>

#include "painting/render_texture_painter.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace velmora {

CanvasUploads& CanvasUploads::of(Engine& engine) {
    CanvasUploads& uploads = engine.single<CanvasUploads>();
    if (!uploads.hooked_) {
        uploads.hooked_ = true;
        Engine* e = &engine;
        engine.addFrameHook([e] {
            if (auto* u = e->singleIfAny<CanvasUploads>()) u->presentAll();
        });
    }
    return uploads;
}

void CanvasUploads::add(RenderTexturePainter* painter) {
    if (std::find(painters_.begin(), painters_.end(), painter) == painters_.end()) painters_.push_back(painter);
}

void CanvasUploads::remove(RenderTexturePainter* painter) { std::erase(painters_, painter); }

void CanvasUploads::presentAll() {
    // A hidden layer's picture waits until it is shown again (a finished layer often never is).
    for (RenderTexturePainter* p : painters_)
        if (p->object().activeInHierarchy()) p->present();
}

}  // namespace velmora
