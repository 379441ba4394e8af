// What dragging each kitchen tool does: the hint it hides, the sorting orders that lift it over
// the counter, the target a drop needs and the step the drop starts.
#include <string>

#include "activities/kitchen/kitchen_scene_script.h"
#include "platform/core/engine.h"
#include "shell/kit/drag.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
SceneObject* near(Drag& d, const std::string& name) { return d.engine().find(name, &d.object()); }

std::function<void(Drag&)> hide(std::string hint) {
    return [hint](Drag& d) { show(near(d, hint), false); };
}
std::function<void(Drag&)> reveal(std::string hint) {
    return [hint](Drag& d) { show(near(d, hint)); };
}

// A bowl rises over the counter while held (its sprite, then its contents) and settles back.
std::function<void(Drag&)> bowlOrders(int sprite, int contents, bool hideHint) {
    return [=](Drag& d) {
        if (hideHint) show(near(d, "Hand2"), false);
        setOrder(&d.object(), sprite);
        setOrder(d.object().child(1), contents);
    };
}

DragRule rule(std::string target, void (KitchenScene_script::*step)(), std::function<void(Drag&)> press = {},
              std::function<void(Drag&)> release = {}) {
    DragRule r;
    r.press = std::move(press);
    r.dropTarget = std::move(target);
    r.onDrop = callController(step);
    r.release = std::move(release);
    return r;
}
}  // namespace

void KitchenScene_script::addDragRules() {
    using K = KitchenScene_script;
    Drag::addRule(*this, "cutting-hand", rule("Banana", &K::Banana_cutting, hide("Hand1"), reveal("Hand")));
    Drag::addRule(*this, "cutting-hand (1)", rule("stawberry", &K::Stawberry, hide("Hand1")));
    Drag::addRule(*this, "Step4", rule("Plate", &K::BananaCutting_btn, hide("Hand (1)"), reveal("Hand (1)")));
    Drag::addRule(*this, "Stawbery_cutting",
                  rule("Plate", &K::StawberyCutting_btn, hide("Hand (1)"), reveal("Hand (1)")));
    Drag::addRule(*this, "Banana_plate", rule("Juicer", &K::Banana_drag, [](Drag& d) {
                      show(near(d, "Hand2"), false);
                      setOrder(&d.object(), 14);
                      if (SceneObject* banana = near(d, "Banana"))
                          for (std::size_t i = 0; i < 5; ++i) setOrder(banana->child(i), 15);
                  }));
    Drag::addRule(*this, "Stawbery_Plate", rule("Juicer", &K::Stawbery_drag, [](Drag& d) {
                      show(near(d, "Hand2"), false);
                      setOrder(&d.object(), 14);
                      setOrder(d.object().child(0), 15);
                  }));
    for (auto [bowl, step] : {std::pair{"curd bowl", &K::Curd_drag}, std::pair{"honey bowl", &K::hony_drag}})
        Drag::addRule(*this, bowl, rule("Juicer", step, bowlOrders(14, 15, true), bowlOrders(7, 8, false)));
    Drag::addRule(*this, "Juicer", rule("Glass", &K::Juicer_drag, hide("Hand6")));
    // The lid has a drop rule, but no step makes it draggable: it comes off with a press.
    Drag::addRule(*this, "cap", rule("Juicer", &K::cap_darg));
}

}  // namespace velmora
