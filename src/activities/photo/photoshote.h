#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The photo shoot: the girl dressed in the main dress-up (or the scene's own stand-in when she was
// not carried here) stands in the studio; backdrops and props change the picture; the camera
// button flashes, takes the photo and shows it in the frame; Next takes her away and opens the result.
class Photoshote : public Behaviour {
public:
    ObjectRef PhotoFrame;  // child 0: the UI image that shows the new photo
    ObjectRef Anim;        // the intro, with an animation and a sound
    ObjectRef Next_Scene;  // not used
    ObjectRef Obj;         // the UI image that shows the last shoot's photo

    static void describe(Description<Photoshote>& d);
    void start() override;
    void onDestroy() override;

    void Backgrounds(SceneObject* item);
    void screnshot() { startRoutine(capture()); }
    void Next_btn();

private:
    Routine sceneStart();
    Routine capture();
    Routine reveal();
    SceneObject* character() const;
    void letHerGo();
};

}  // namespace velmora
