#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/image.h"

namespace velmora {

class Fonts;

// Stand-in art for a sprite we have no file for: a rounded card whose pastel is picked by the
// resource path (the same path always gives the same pixels), with the label written on it.
std::shared_ptr<Image> drawPlaceholder(std::string_view resourcePath, const std::string& label, int width, int height,
                                       Fonts& fonts);

}  // namespace velmora
