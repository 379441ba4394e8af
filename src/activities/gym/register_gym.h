#pragma once

namespace velmora {

class Registry;
void registerGym(Registry& r);

}  // namespace velmora
