#pragma once

namespace velmora {

class Registry;
void registerPhoto(Registry& r);

}  // namespace velmora
