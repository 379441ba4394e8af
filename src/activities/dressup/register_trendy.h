#pragma once

namespace velmora {

class Registry;
// The trendy dress-up's behaviours.
void registerTrendyDressup(Registry& r);

}  // namespace velmora
