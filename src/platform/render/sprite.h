#pragma once
#include <memory>
#include <string>

namespace velmora {

struct Image;
// A loaded sprite; its name (the last segment of its resource path) is what the game compares.
using Sprite = std::shared_ptr<Image>;
const std::string& spriteName(const Sprite& sprite);  // "" for none

}  // namespace velmora
