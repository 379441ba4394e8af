/*
 * Dresses the spa chooser in the chosen girl's art when it starts, then waits for one of three
 * handlers to load a spa scene. The girl's name comes from GameManager, which also carries the spa
 * choice on in spa_save.
 */
#include "activities/spa/spaselection_script.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {

// The chosen girl's layers: object, and the folder her art is under.
constexpr std::pair<const char*, const char*> kCharacterParts[] = {{"character", "Spa_character/body/"},
                                                                   {"Eye_close", "Spa_character/eyelids/"},
                                                                   {"Eyelids", "Spa_character/lens/"},
                                                                   {"lip", "Spa_character/lips/"}};

}  // namespace

void Spaselection_script::describe(Description<Spaselection_script>& d) {
    d.handler("Facespa_fun", &Spaselection_script::Facespa_fun)
        .handler("Handspa_fun", &Spaselection_script::Handspa_fun)
        .handler("Footspa_fun", &Spaselection_script::Footspa_fun)
        .looksUp({"character", "Eye_close", "Eyelids", "lip"});
}

void Spaselection_script::start() {
    const RecordText& name = GameManager::Instance().Charcter_Name;
    // With no girl chosen the scene's own pictures stay.
    if (!name || name->empty()) return;
    for (auto [part, folder] : kCharacterParts) {
        SceneObject* o = find(part);
        auto* sprite = o ? o->get<SpriteRenderer>() : nullptr;
        // A missing part is skipped and the others are still dressed.
        if (!sprite) continue;
        // Drawn at the size it shows, so a large portrait comes crisp from vector art.
        const Vec2 shown = sprite->drawnSize() * engine().camera().pixelsPerUnit();
        // The size comes from the picture being replaced, so it is read first: 4.2 by 6 units at
        // 100 pixels per unit asks for 420 by 600.
        sprite->sprite = engine().resources().sprite(folder + *name, static_cast<int>(std::lround(shown.x)),
                                                     static_cast<int>(std::lround(shown.y)));
    }
}

void Spaselection_script::Facespa_fun() {
    GameManager::Instance().spa_save = "Face_spa";
    engine().loadScene("Facespascene");
}

void Spaselection_script::Handspa_fun() {
    engine().loadScene("HandSpa");
    // HandSpa_script1's intro() writes the same value again.
    GameManager::Instance().spa_save = "Hand_spa";
}

// Leaves spa_save as it was, unlike the other two.
void Spaselection_script::Footspa_fun() { engine().loadScene("FootspaScene"); }

}  // namespace velmora
