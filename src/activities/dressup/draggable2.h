#pragma once
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// An item icon or a makeup tool of the main dress-up, dragged out of its panel: over the girl it
// wears its item the moment the pointer enters the open category's area (Main_Dressup::wear), or,
// for a makeup tool, paints the open category's layer along its way; released, it jumps back.
// A locked item's buy or video button lies over it and takes the press; once the lock opens (a
// purchase or a video) those buttons go and the icon drags at once.
class Draggable2 : public FollowPointerOf<Draggable2> {
public:
    ObjectRef Item_Name;  // the doll layer the icon dresses
    int id = 0;           // not used
    // The sprite name of the icon being dragged.
    static std::string clickedName;

    static void describe(Description<Draggable2>& d) {
        d.field("Item_Name", &Draggable2::Item_Name).field("id", &Draggable2::id)
            .looksUp({"hand", "Blinker (1)", "Eyeshade_brus"});
    }

    void onUiPress(const PointerEvent& ev) override { onPress(ev); }
    void onUiDrag(const PointerEvent& ev) override { onDrag(ev); }
    void onUiRelease(const PointerEvent& ev) override { onRelease(ev); }

protected:
    void pressed(const PointerEvent& ev) override;
    void moved(const PointerEvent& ev) override;
    void released(const PointerEvent& ev) override;
};

// A plain drag that follows the pointer and glides back to where it started on release; it wears
// nothing.
class Draggable1 : public FollowPointerOf<Draggable1> {
public:
    bool flag = true;  // not read

    static void describe(Description<Draggable1>& d) { d.field("flag", &Draggable1::flag); }
    void onUiPress(const PointerEvent& ev) override { onPress(ev); }
    void onUiDrag(const PointerEvent& ev) override { onDrag(ev); }
    void onUiRelease(const PointerEvent& ev) override { onRelease(ev); }

protected:
    void goBack() override;
};

}  // namespace velmora
