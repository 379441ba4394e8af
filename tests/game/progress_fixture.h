#pragma once
#include <string>

#include "harness/harness.h"
#include "platform/audio/sound.h"
#include "platform/scene/components.h"

namespace velmora {

// Adds a behaviour as a scene file would, by its registered class name (so handlers can be
// found by name).
template <class T>
T* addRegistered(Harness& h, SceneObject& o, const std::string& className) {
    return static_cast<T*>(o.attach(h.engine().registry().find(className)->create()));
}

// A paying scene built in code: a canvas with the shared bars (and their coin-fly effect) and
// reward card, a start point for the flying items and the sound objects the payments play.
inline SceneObject* buildPayingFixture(Harness& h) {
    h.openScene(1);  // any scene to build the fixture in
    SceneObject* canvas = h.engine().create("Canvas");
    canvas->ui = true;
    canvas->add<Canvas>();
    h.engine().loadPiece("common/coin_bar.json", *canvas);
    h.engine().loadPiece("common/reward_card.json", *canvas);
    SceneObject* from = canvas->addChild("diamond_pos");
    from->ui = true;
    for (const char* sound : {"claim", "Coins_sound", "Coin_sound", "coin-sound", "Popup_sound"})
        h.engine().create(sound)->add<Sound>()->clip = "claim";
    return canvas;
}

}  // namespace velmora
