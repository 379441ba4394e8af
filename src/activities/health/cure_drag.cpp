#include "activities/health/cure_drag.h"

#include <array>
#include <cmath>

#include "activities/health/medical_script.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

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
        if (!tweens.exists(w.pulseId)) {
            SceneObject* wound = find(w.name);
            if (!wound) continue;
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
        } else {
            if (Medical_script* medical = controller()) medical->*w.clean = true;
            stopSound(find("cotton_sound"));
        }
    }
}

void Cure_drag::released(const PointerEvent&) {
    playSound(find("Down_sound"));
    if (isPad())
        for (const Wound& w : kWounds) engine().tweens().pause(w.pulseId);
}

}  // namespace velmora
