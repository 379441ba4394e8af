#include "painting/canvas_uploads.h"

#include <algorithm>

#include "painting/render_texture_painter.h"
#include "platform/engine.h"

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
    for (RenderTexturePainter* p : painters_) p->present();
}

}  // namespace velmora
