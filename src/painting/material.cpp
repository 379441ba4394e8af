/*
 * Looks up named properties with find, so reading a name that was never set adds no entry and
 * gives 0 or null.
 */
#include "painting/material.h"

namespace velmora {

float Material::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

Sprite Material::texture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

const PixelCanvas* Material::canvas(const std::string& name) const {
    auto it = canvases_.find(name);
    return it == canvases_.end() ? nullptr : it->second;
}

}  // namespace velmora
