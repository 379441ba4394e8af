/*
 * Registers the contest's two behaviour types in the given registry, each under a text name equal
 * to its class name.
 */
#include "activities/contest/register_contest.h"

#include "activities/contest/comparison_script.h"
#include "activities/contest/vs_dressup_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerContest(Registry& r) {
    r.add<Comparison_script>("Comparison_script");
    r.add<VsDressup_script>("VsDressup_script");
}

}  // namespace velmora
