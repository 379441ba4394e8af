#include "activities/photo/screenshot_handler.h"

#include "activities/photo/photo_file.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"

namespace velmora {

ScreenshotHandler* ScreenshotHandler::instance = nullptr;

void ScreenshotHandler::describe(Description<ScreenshotHandler>& d) {
    d.field("takeScreenshotOnNextFrame", &ScreenshotHandler::takeScreenshotOnNextFrame);
}

void ScreenshotHandler::awake() {
    instance = this;
    width = static_cast<int>(Camera::kWidth);
    height = static_cast<int>(Camera::kHeight);
}

void ScreenshotHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ScreenshotHandler::TakeScreenshot_Static(int width, int height) {
    if (instance) instance->TakeScreenshot(width, height);
}

void ScreenshotHandler::TakeScreenshot(int w, int h) {
    width = w;
    height = h;
    takeScreenshotOnNextFrame = true;
}

void ScreenshotHandler::update() {
    if (!takeScreenshotOnNextFrame) return;
    takeScreenshotOnNextFrame = false;
    int w = 0, h = 0;
    const auto rgba = engine().renderer().capture(w, h, Drawn::WorldOnly);
    if (rgba.empty()) return;
    // Written while the game runs, so the quick encoding; RGBA, as the result scene reads it back.
    // A failed write is logged with its reason; the photo still shows.
    savePngRgba(rgba, w, h, photoPath(engine()), engine().log(), {.opaque = false, .fast = true});
    sprite = ConvertTextureToSprite(rgba, w, h);
}

}  // namespace velmora
