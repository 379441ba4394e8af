#pragma once
#include <string>

#include "painting/scribble_image_controller.h"
#include "platform/render/sprite.h"

namespace velmora {

// The face the main dress-up makes up (its Main_Dressup): the parts the blush, eye and lip colour
// buttons dress, and its lipstick pictures by name.
class DressupFace {
public:
    virtual ~DressupFace() = default;
    virtual SceneObject* blushPart() = 0;      // Item_Name14
    virtual SceneObject* eyeMakeupPart() = 0;  // Item_Name13
    virtual SceneObject* lipsPart() = 0;       // Item_Name12
    virtual Sprite lipstickIcon(const std::string& name) = 0;
};

// The painting kit's colouring driver with the makeup's colour buttons, each given the colour's
// picture. It colours its own painter and its stroke layer, whichever it has.
class MakeupScribble : public ScribbleImageController {
public:
    static void describe(Description<MakeupScribble>& d);

    void ChangeScribbleTexture(const std::string& texture);
    void ChangeScribbleTexture1(const std::string& texture);  // the dress-up's blush
    void ChangeScribbleTexture2(const std::string& texture);  // the dress-up's lips
    void ChangeScribbleTexture3(const std::string& texture);  // the dress-up's eye makeup
    void ChangeScribbleTexture4(const std::string& texture);  // mascara

private:
    void colourBoth(const Sprite& picture);
    // The dress-up's face, when this scene has one; the three dress-up buttons do nothing without it.
    DressupFace* dressup();
    void dressFace(const std::string& texture, SceneObject* (DressupFace::*part)(), const std::string& art);
};

}  // namespace velmora
