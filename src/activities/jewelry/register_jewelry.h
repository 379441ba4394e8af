#pragma once

namespace velmora {

class Registry;
void registerJewelry(Registry& r);

}  // namespace velmora
