#pragma once

namespace velmora {

class Registry;

// The face, hand and foot spas and the spa chooser.
void registerSpa(Registry& r);

}  // namespace velmora
