// The save-file reader on any text: a fault or a record, never a crash; a record it reads
// writes back as the same record.
#include <cstdint>
#include <string>

#include "progress/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velmora::GameData;
    GameData record;
    if (!velmora::readGameData(std::string(reinterpret_cast<const char*>(data), size), record).empty()) return 0;
    GameData again;
    if (!velmora::readGameData(nlohmann::json(record).dump(), again).empty() || !(again == record)) __builtin_trap();
    return 0;
}
