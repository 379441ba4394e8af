#include "progress/register_progress.h"

#include "platform/registry.h"

namespace velmora {

void registerProgress(Registry& r) {
}

}  // namespace velmora
