#pragma once
#include <map>
#include <memory>
#include <string>

#include "painting/blend.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace velmora {

class PixelCanvas;

// The two ways a painter's pixels are drawn: the paint program shows its main texture (or the
// pen) tinted by "_Color" and "_Alpha"; the scribble program shows "_SourceTex" where
// "_RenderTex" has coverage.
enum class ShaderKind { Paint, Scribble };

// A material: a program and its named properties, as the painter sets them.
class Material {
public:
    explicit Material(ShaderKind shader) : shader_(shader) {}
    ShaderKind shader() const { return shader_; }

    void setFloat(const std::string& name, float v) { floats_[name] = v; }
    float getFloat(const std::string& name) const;  // 0 when never set
    void setColor(Color c) { color_ = c; }          // "_Color"
    Color color() const { return color_; }
    void setTexture(const std::string& name, Sprite picture) { textures_[name] = std::move(picture); }
    Sprite texture(const std::string& name) const;
    // "_RenderTex" / "_MainTex" when it is a painter's own canvas.
    void setCanvas(const std::string& name, const PixelCanvas* canvas) { canvases_[name] = canvas; }
    const PixelCanvas* canvas(const std::string& name) const;

    BlendMode blend() const { return BlendMode::of(getFloat("_BlendSrc"), getFloat("_BlendDst")); }

private:
    ShaderKind shader_;
    std::map<std::string, float> floats_;
    Color color_;
    std::map<std::string, Sprite> textures_;
    std::map<std::string, const PixelCanvas*> canvases_;
};

}  // namespace velmora
