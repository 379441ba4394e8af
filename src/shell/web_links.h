#pragma once
#include <string>

namespace velmora {

class Engine;

// The web pages the game links to, read once per run from assets/links.json. The rate-us page
// is the store page followed by the app's package identifier.
struct WebLinkSettings {
    std::string policy;
    std::string moreGames;
    std::string storePage;
    std::string packageId;
    std::string rate() const { return storePage + packageId; }
};
const WebLinkSettings& webLinkSettings(Engine& engine);

// Only plain https addresses open: a player never reaches anything else through a link.
bool isOpenableLink(const std::string& address);

// Opens the page in the browser; headless runs log it instead. Anything but https is logged
// and refused.
void openWebLink(Engine& engine, const std::string& address);

}  // namespace velmora
