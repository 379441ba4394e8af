#include "activities/health/cure_drag.h"

#include <array>
#include <cmath>

#include "activities/health/medical_script.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

// Ties a wound object to the controller flag it sets and to the id and size of its pulse; a
// further wound needs only another row in kWounds.
struct Wound {
    const char* name;
    bool Medical_script::*clean;
    const char* pulseId;
    Vec3 pulseScale;
};

// Neck first, then head, as the pad passes over them.
constexpr std::array<Wound, 2> kWounds{{
    {"neck wound", &Medical_script::bruises_bool1, "n_ind", {1.4f, 1.42f, 1}},
    {"head wound", &Medical_script::bruises_bool2, "h_ind", {1.4f, 1.4f, 1}},
}};

// Alpha moves in hundredths, so twenty dabs take a full wound exactly to 0.
float fainter(float alpha) { return std::max(0.f, std::round((alpha - Cure_drag::kFadeStep) * 100.f) / 100.f); }

}  // namespace

bool Cure_drag::isPad() const { return object().name == "med bruise"; }

// Null unless exactly one controller exists, since with several there is no telling whose flag to
// set.
Medical_script* Cure_drag::controller() const {
    auto found = engine().all<Medical_script>();
    return found.size() == 1 ? found.front() : nullptr;
}

void Cure_drag::pressed(const PointerEvent&) {
    playSound(find("Up_sound"));
    if (isPad()) {
        stopParticle(find("Blink_particles"));
        pulseWounds();
    }
}

// The pulses are made on the first press and only resumed after that, so presses never stack them.
void Cure_drag::pulseWounds() {
    Tweens& tweens = engine().tweens();
    for (const Wound& w : kWounds) {
        SceneObject* wound = find(w.name);
        if (!wound || healed(*wound)) continue;  // a plaster lies still
        if (!tweens.exists(w.pulseId)) {
            TweenSettings t;
            t.target = wound->ref();
            t.kind = TweenKind::Scale;
            t.to = w.pulseScale;
            t.duration = 0.3;
            t.yoyo = true;
            t.id = w.pulseId;
            tweens.add(std::move(t));
        }
        tweens.play(w.pulseId);
    }
}

void Cure_drag::moved(const PointerEvent&) {
    if (isPad()) rubWounds();
}

void Cure_drag::rubWounds() {
    for (const Wound& w : kWounds) {
        SceneObject* wound = find(w.name);
        if (!wound || !over(*wound)) continue;
        auto* sprite = wound->get<SpriteRenderer>();
        if (sprite->color.a() > 0) {
            if (isFull(sprite->color.a())) react(find("Character"), Mood::Wince);  // the first touch stings
            sprite->color = Color::white().withAlpha(fainter(sprite->color.a()));
            playSound(find("cotton_sound"));
            if (healed(*wound)) coverWithPlaster(*wound, w.pulseId);
        } else {
            Medical_script* medical = controller();
            if (medical && !(medical->*w.clean)) {
                medical->*w.clean = true;
                pointAtNextWound();
            }
            stopSound(find("cotton_sound"));
        }
    }
}

bool Cure_drag::healed(SceneObject& wound) {
    auto* sprite = wound.get<SpriteRenderer>();
    return sprite && sprite->color.a() <= 0;
}

// A wound dabbed away keeps a plaster over where it was, and stops pulsing.
void Cure_drag::coverWithPlaster(SceneObject& wound, const char* pulseId) {
    engine().tweens().pause(pulseId);
    wound.localScale = {1, 1, wound.localScale.z};
    show(wound.child(0));
    pointAtNextWound();
}

// The hand that shows the rub moves on to the first wound still to clean: one still showing, or
// else one dabbed away that the pad has yet to pass over once more.
void Cure_drag::pointAtNextWound() {
    Medical_script* medical = controller();
    if (!medical) return;
    SceneObject* next = nullptr;
    for (bool faded : {false, true})
        for (const Wound& w : kWounds)
            if (SceneObject* wound = find(w.name); !next && wound && !(medical->*w.clean) && healed(*wound) == faded)
                next = wound;
    if (next) guide::traceDrag(object(), *next);
}

void Cure_drag::released(const PointerEvent&) {
    playSound(find("Down_sound"));
    if (isPad())
        for (const Wound& w : kWounds) engine().tweens().pause(w.pulseId);
}

}  // namespace velmora
