#pragma once
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on the button of a rubbing tool in the face spa (soap, towel, face mask, second towel):
// what the tool becomes when the player picks it.
class Faceobject_selection : public Behaviour {
public:
    ObjectRef tool;                 // the draggable tool in the scene
    Sprite Tool_used;               // the tool's picture, the same as its button's
    int tool_id = 0;                // the rubbing step, written to "Tool"
    std::string Tool_name;          // the name the tool takes, which its drag rule knows
    Sprite texture;                 // the layer's picture; part of the scene set-up, not read here
    std::vector<Vec2> SCALE_size;  // entry 0: the tool's scale in use

    static void describe(Description<Faceobject_selection>& d);
    std::string checkSetup() const override;

    // The button's press: this becomes the chosen tool and the scene shows it.
    void objcect_selection();
};

// Brings the chosen rubbing tool in: one per face spa.
class Facespa_show : public Behaviour {
public:
    static void describe(Description<Facespa_show>& d) {
        d.looksUp({"Container", "Slider", "dirt", "pimples"}).tweens({"s_ind", "t_ind", "f_ind", "t1_ind"});
    }

    // The last pressed tool button, while it lives.
    Faceobject_selection* clicked_object() const;
    // The tool the player chose last, or null.
    static SceneObject* chosenTool(Engine& engine);

    void Show(Faceobject_selection& pressed);

private:
    ObjectRef clicked_;
};

}  // namespace velmora
