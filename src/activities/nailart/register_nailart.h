#pragma once

namespace velmora {

class Registry;
void registerNailart(Registry& r);

}  // namespace velmora
