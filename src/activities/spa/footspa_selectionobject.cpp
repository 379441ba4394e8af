/*
 * Hands a pressed tool button to the one Footspa_show, setting clicked_object before it calls
 * Tool_movement; with none or several of them it logs a warning and stops.
 */
#include "activities/spa/footspa_selectionobject.h"

#include "activities/spa/footspa_show.h"
#include "platform/core/engine.h"

namespace velmora {

void Footspa_Selectionobject::Tool_selection() {
    auto shows = engine().all<Footspa_show>();
    if (shows.size() != 1) {
        engine().log().warn("Footspa_Selectionobject on \"" + object().name + "\": " + std::to_string(shows.size()) +
                            " tool placers; nothing happens");
        return;
    }
    shows.front()->clicked_object = object().ref();
    shows.front()->Tool_movement();
}

}  // namespace velmora
