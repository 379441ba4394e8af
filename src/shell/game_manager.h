#pragma once
#include <optional>
#include <string>

namespace velmora {

// A text of the run record: empty (null) until first written.
using RecordText = std::optional<std::string>;

// The run record: what one run carries from scene to scene. It is never saved, so a new run
// picks its character again. One per running engine.
class GameManager {
public:
    static GameManager& Instance();

    RecordText frock, jumsuit, pant, shoes, shorts, shirt, maxi, upper;
    RecordText spa_save, crown, Scene_name, Charcter_Name, Makeup_scene;

    // The five upper-body garments exclude each other: wearing one takes off the other four.
    void wearUpperBody(RecordText GameManager::*garment, std::string itemName);

    // Field access by name, for scenarios and tests ("Scene_name"); null for an unknown name.
    RecordText* field(const std::string& name);
};

}  // namespace velmora
