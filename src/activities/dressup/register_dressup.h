#pragma once

namespace velmora {

class Registry;
void registerDressup(Registry& r);

}  // namespace velmora
