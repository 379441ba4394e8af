#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/image.h"

namespace velmora {

// Draws an SVG document with librsvg (its blur filters and gradients included), fitted centred
// with its aspect kept onto a transparent `width`×`height` image. Null, with the reason in `error`,
// when the text is not an SVG librsvg can draw.
std::shared_ptr<Image> renderSvg(std::string_view svg, int width, int height, std::string name, std::string& error);

class Log;
// The same for a file; a fault is one warning naming it, and null.
std::shared_ptr<Image> renderSvgFile(const std::filesystem::path& file, int width, int height, std::string name, Log& log);
// The size the file declares (its width and height, else its viewBox), in pixels; false when it
// declares none or cannot be read.
bool svgFileSize(const std::filesystem::path& file, double& width, double& height);

}  // namespace velmora
