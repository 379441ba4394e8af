#pragma once
#include <memory>
#include <string>

namespace velmora {

struct Image;

// A round brush of `size` pixels: opaque white in the middle, fading smoothly to nothing at the rim.
std::shared_ptr<Image> makeSoftBrush(int size, std::string name = "soft");

}  // namespace velmora
