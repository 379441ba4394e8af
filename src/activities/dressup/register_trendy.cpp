/*
 * Gives the registry the three trendy dress-up behaviours, each under its own class name, the same
 * pairs that registerDressup() adds.
 */
#include "activities/dressup/register_trendy.h"

#include "activities/dressup/dressup_panel_election.h"
#include "activities/dressup/dressup_script.h"
#include "activities/dressup/dressupshow_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerTrendyDressup(Registry& r) {
    r.add<Dressup_script>("Dressup_script");
    r.add<DressupPanel_election>("DressupPanel_election");
    r.add<Dressupshow_script>("Dressupshow_script");
}

}  // namespace velmora
