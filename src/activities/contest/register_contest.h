#pragma once

namespace velmora {

class Registry;

void registerContest(Registry& r);

}  // namespace velmora
