#pragma once

namespace velmora {

// "velmora 0.1.0 (commit 1a2b3c4d5e6f)", or without the commit when the build had no git checkout.
const char* versionText();

}  // namespace velmora
