/*
 * Adds the painting classes to the registry under the names scene files use, so changing a string
 * cuts off the files that hold the old one.
 */
#include "painting/register_painting.h"

#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "painting/scribble_image_controller.h"

namespace velmora {

void registerPainting(Registry& r) {
    r.add<RenderTexturePainter>("RenderTexturePainter");
    r.add<PaintCompleteChecker>("PaintCompleteChecker");
    r.add<EarseController>("EarseController");
    r.add<ScribbleImageController>("ScribbleImageController");
}

}  // namespace velmora
