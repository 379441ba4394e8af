#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class RenderTexturePainter;

// Colours with a texture through two painters: strokes go to a temporary layer, which is merged
// into the canvas on this object and cleared again every frame of a stroke.
class ScribbleImageController : public Behaviour {
public:
    // Its fields, also for a game's own colouring driver built on it.
    template <class D>
    static void describe(Description<D>& d) {
        using S = ScribbleImageController;
        d.field("tempPainter", static_cast<ObjectRef D::*>(&S::tempPainter))
            .field("offsetObj", static_cast<ObjectRef D::*>(&S::offsetObj))
            .field("brush", static_cast<ObjectRef D::*>(&S::brush))
            .field("tool", static_cast<std::string D::*>(&S::tool))
            .field("id", static_cast<int D::*>(&S::id));
    }

    ObjectRef tempPainter;  // the object of the stroke layer's painter
    ObjectRef offsetObj;    // the brush whose position drives the stroke
    ObjectRef brush;
    std::string tool;       // the brush's sound
    int id = 0;

    RenderTexturePainter* canvasPainter() const { return _painterCanvas; }

    void start() override;
    void update() override;

private:
    RenderTexturePainter* temp() const;

    RenderTexturePainter* _painterCanvas = nullptr;
    bool wasDown_ = false;
};

}  // namespace velmora
