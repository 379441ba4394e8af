/*
 * Turns drags of icons and tools into wearing or painting through the scene's Main_Dressup. A
 * press records the icon's sprite name in the shared clickedName, moves either paint at the
 * pointer or wear that item inside the open category's area, and a release shows the icon again
 * and ends painting. Without a scene or an open category, moves do nothing.
 */
#include "activities/dressup/draggable2.h"

#include "activities/dressup/dressup_categories.h"
#include "activities/dressup/main_dressup.h"
#include "platform/core/engine.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "shell/kit/drawn_bounds.h"
#include "shell/kit/hint.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

// One value shared by all icons. Each press overwrites it, with an empty string if the object has
// no image.
std::string Draggable2::clickedName;

void Draggable2::pressed(const PointerEvent&) {
    auto* image = object().get<UIImage>();
    clickedName = image ? spriteName(image->sprite) : std::string();
    show(find("hand"), false);
    Main_Dressup* scene = Main_Dressup::instance(engine());
    if (scene && scene->obj == "Lens_panel") playParticle(find("Blinker (1)"));
    // A makeup tool taken up: its pointing hint has done its job.
    if (const dressup::Category* open = scene ? scene->openCategory() : nullptr; open && dressup::isMakeup(*open))
        stopHint(*scene, open->hint);
    if (object().name == "Brush") playSound(&object());
    if (object().name == "Eyeshade_brush") playSound(find("Eyeshade_brus"));
}

void Draggable2::moved(const PointerEvent& ev) {
    Main_Dressup* scene = Main_Dressup::instance(engine());
    const dressup::Category* open = scene ? scene->openCategory() : nullptr;
    if (!open) return;
    if (dressup::isMakeup(*open)) {
        scene->paintAt(ev.screen);
        return;
    }
    const dressup::WearRule* rule = dressup::wearRule(open->part);
    SceneObject* part = live(Item_Name);
    // The icon must dress the very layer the open category is for, and that layer needs a rule
    // with an area.
    if (!rule || !rule->area || !part || part->name != open->part) return;
    SceneObject* area = find(rule->area);
    auto bounds = area ? drawnBounds(*area) : std::nullopt;
    // The pointer is turned from screen to world coordinates before the test, and a point exactly
    // on the edge does not count.
    if (!bounds || !bounds->strictlyContains(engine().camera().screenToWorld(ev.screen))) return;
    scene->wear(part, clickedName);
    showImage(&object(), false);
    if (open->part == std::string_view("LensD")) stopParticle(find("Blinker (1)"));
}

void Draggable2::released(const PointerEvent&) {
    showImage(&object(), true);
    stopParticle(find("Blinker (1)"));
    // Called after every drag, whether or not it painted.
    if (Main_Dressup* scene = Main_Dressup::instance(engine())) scene->endPaint();
}

void Draggable1::goBack() { tweenTo(&object(), TweenKind::Position, pos, 0.5); }

}  // namespace velmora
