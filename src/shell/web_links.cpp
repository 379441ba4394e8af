/*
 * Reads the game's web addresses from a JSON file on first use, keeps them with the engine, and
 * hands an address to the system only after checking it. A file or entry that cannot be read
 * leaves empty text, which the check in openWebLink then refuses.
 */
#include "shell/web_links.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace velmora {

namespace {
constexpr const char* kFile = "links.json";
constexpr std::string_view kScheme = "https://";

struct LoadedLinks {
    // Unset means not read yet; a failed read still sets it, so the file is tried, and its
    // warnings logged, only once.
    std::optional<WebLinkSettings> settings;
};

WebLinkSettings readLinks(Engine& engine) {
    WebLinkSettings s;
    const auto file = engine.options().assetsDir / kFile;
    std::ifstream in(file);
    if (!in) {
        engine.log().warn("links.json: cannot open " + file.string() + "; web links stay closed");
        return s;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the object
    // test below catches.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        engine.log().warn("links.json: not a JSON object; web links stay closed");
        return s;
    }
    auto text = [&](const char* key) {
        auto it = j.find(key);
        if (it != j.end() && it->is_string()) return it->get<std::string>();
        engine.log().warn(std::string("links.json: no text \"") + key + "\"");
        return std::string{};
    };
    s.policy = text("policy");
    s.moreGames = text("moreGames");
    s.storePage = text("storePage");
    s.packageId = text("packageId");
    return s;
}
}  // namespace

const WebLinkSettings& webLinkSettings(Engine& engine) {
    auto& loaded = engine.single<LoadedLinks>();
    if (!loaded.settings) loaded.settings = readLinks(engine);
    return *loaded.settings;
}

bool isOpenableLink(const std::string& address) {
    // The match is case-sensitive, and the bare scheme of 8 characters is refused too.
    if (!address.starts_with(kScheme) || address.size() == kScheme.size()) return false;
    // No blanks or control characters: the address goes to the system's URL handler as it is.
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
}

void openWebLink(Engine& engine, const std::string& address) {
    // Checked before the headless branch, so a headless run reports a refused address as well.
    if (!isOpenableLink(address)) {
        engine.log().warn("web link refused (only https opens): \"" + address + "\"");
        return;
    }
    if (engine.options().headless) {
        engine.log().info("web link (headless, not opened): " + address);
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0)
        engine.log().warn("web link " + address + " did not open: " + SDL_GetError());
}

}  // namespace velmora
