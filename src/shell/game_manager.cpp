/*
 * Holds the chosen outfit and scene names in one engine-owned object reached through Instance().
 * Member pointers let the code treat its text fields alike, both for swapping garments and for
 * finding a field by name.
 */
#include "shell/game_manager.h"

#include <array>
#include <utility>

#include "platform/core/engine.h"

namespace velmora {

GameManager& GameManager::Instance() { return Engine::current().single<GameManager>(); }

void GameManager::wearUpperBody(RecordText GameManager::*garment, std::string itemName) {
    // These five exclude one another: wearing a frock resets the jumsuit, shirt, maxi and upper.
    // The pant, shorts and shoes stay as they are.
    for (auto f : {&GameManager::frock, &GameManager::jumsuit, &GameManager::shirt, &GameManager::maxi,
                   &GameManager::upper})
        if (f != garment) (this->*f).reset();
    this->*garment = std::move(itemName);
}

RecordText* GameManager::field(const std::string& name) {
    static const std::array<std::pair<const char*, RecordText GameManager::*>, 13> kFields{{
        {"frock", &GameManager::frock},
        {"jumsuit", &GameManager::jumsuit},
        {"pant", &GameManager::pant},
        {"shoes", &GameManager::shoes},
        {"shorts", &GameManager::shorts},
        {"shirt", &GameManager::shirt},
        {"maxi", &GameManager::maxi},
        {"upper", &GameManager::upper},
        {"spa_save", &GameManager::spa_save},
        {"crown", &GameManager::crown},
        {"Scene_name", &GameManager::Scene_name},
        {"Charcter_Name", &GameManager::Charcter_Name},
        {"Makeup_scene", &GameManager::Makeup_scene},
    }};
    // The match is exact, including case and odd spellings. The pointer refers to the live field,
    // so writing through it changes this object; an unknown name gives null.
    for (auto& [n, member] : kFields)
        if (name == n) return &(this->*member);
    return nullptr;
}

}  // namespace velmora
