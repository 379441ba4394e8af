// What dragging each hand-spa tool does: the soap and the towel sound while they rub (their
// layers do the painting), the clipper cuts the nail tip it is over, the cotton takes the old
// polish off the nail it is over.
#include <cmath>

#include "activities/spa/hand_nails.h"
#include "activities/spa/hand_spa_script1.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/drag.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

constexpr float kPolishStep = 0.03f;

SceneObject* near(Drag& d, const std::string& name) { return d.engine().find(name, &d.object()); }

bool over(Drag& d, const char* name) {
    SceneObject* target = near(d, name);
    return target && d.over(*target);
}

// Alpha moves in hundredths, so 34 moves take full polish exactly to 0.
float fainter(float alpha) { return std::max(0.f, std::round((alpha - kPolishStep) * 100.f) / 100.f); }

// A rubbing tool: its sound plays while it is held, and the hint hand goes at the press.
DragRule rubbing(const char* sound, const char* hint) {
    DragRule r;
    r.press = [=](Drag& d) {
        playSound(near(d, sound));
        show(near(d, hint), false);
    };
    r.release = [=](Drag& d) { stopSound(near(d, sound)); };
    return r;
}

}  // namespace

void HandSpa_script1::addDragRules() {
    Drag::addRule(*this, "soap", rubbing("soap_sound", "Hand"));
    Drag::addRule(*this, "towel", rubbing("towel_sound", "Hand"));

    DragRule clipper;
    clipper.press = [](Drag& d) { show(near(d, "Hand1"), false); };
    clipper.release = [](Drag& d) { show(near(d, "Hand1")); };
    // Every move over a tip cuts it again: the clipper snaps and clicks, and the tip stays cut.
    clipper.drag = [this](Drag& d) {
        for (const HandTip& tip : kHandTips)
            if (over(d, tip.name)) (this->*tip.operation)();
    };
    Drag::addRule(*this, "Nail_cut", std::move(clipper));

    DragRule cotton;
    cotton.press = [](Drag& d) {
        playSound(&d.object());
        show(near(d, "Hand2"), false);
    };
    cotton.release = [](Drag& d) {
        stopSound(&d.object());
        show(near(d, "Hand2"));
    };
    cotton.drag = [this](Drag& d) {
        for (const HandPolish& nail : kHandPolish) {
            if (!over(d, nail.name)) continue;
            auto* polish = near(d, nail.name)->get<SpriteRenderer>();
            if (!polish) continue;
            if (polish->color.a() > 0) polish->color = Color(1, 1, 1, fainter(polish->color.a()));
            else this->*nail.gone = true;
        }
    };
    Drag::addRule(*this, "cotton", std::move(cotton));
}

}  // namespace velmora
