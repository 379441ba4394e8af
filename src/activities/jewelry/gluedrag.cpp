/*
 * Each pointer move passes this tool to the shared glue rule.
 */
#include "activities/jewelry/gluedrag.h"

#include "shell/kit/glue.h"

namespace velmora {

void Gluedrag::moved(const PointerEvent&) { glue::spread(*this, kStep); }

}  // namespace velmora
