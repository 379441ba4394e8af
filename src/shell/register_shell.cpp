#include "shell/register_shell.h"

#include "platform/registry.h"
#include "shell/loading_manager.h"
#include "shell/popup_script.h"

namespace velmora {

void registerShell(Registry& r) {
    r.add<Loading_Manager>("Loading_Manager");
    r.add<popup_script>("popup_script");
}

}  // namespace velmora
