#pragma once

namespace velmora {

class Registry;
void registerHairsalon(Registry& r);

}  // namespace velmora
