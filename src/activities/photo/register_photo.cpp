/*
 * Adds the shoot, its result scene and the screenshot handler to the registry, each under its
 * exact class name.
 */
#include "activities/photo/register_photo.h"

#include "activities/photo/photoshote.h"
#include "activities/photo/photoshote2.h"
#include "activities/photo/screenshot_handler.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerPhoto(Registry& r) {
    r.add<Photoshote>("Photoshote");
    r.add<photoshote2>("photoshote2");
    r.add<ScreenshotHandler>("ScreenshotHandler");
}

}  // namespace velmora
