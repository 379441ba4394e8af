#pragma once
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// The camera's photo: asked for a shot, it takes the world's picture (the UI over it left out) on
// the next frame, opaque and of the screen's size, writes it as "testing.png" in the data folder,
// replacing the last one, and keeps it as `sprite` for the photo frame. A photo that cannot be
// written is logged with its reason; the frame still shows it.
class ScreenshotHandler : public Behaviour {
public:
    static ScreenshotHandler* instance;  // the handler of the scene that is running
    bool takeScreenshotOnNextFrame = false;
    int width = 0, height = 0;           // the screen's size when the handler was made
    Sprite sprite;                       // the last photo

    static void describe(Description<ScreenshotHandler>& d);
    void awake() override;
    void update() override;
    void onDestroy() override;

    static void TakeScreenshot_Static(int width, int height);
    void TakeScreenshot(int width, int height);
};

}  // namespace velmora
