/*
 * Reads the ad settings from JSON into an AdConfig that starts out with its defaults. readAdConfig
 * opens and parses the file, then hands each section to a small reader that overwrites a field
 * only when its value has the right form. A bad value costs a log warning and leaves that one
 * field alone, so the rest of the file still counts. Types are checked before conversion because
 * json throws on a wrong type, and only the parse sits in a try block.
 */
#include "ads/ad_config.h"

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace QuillonStudio {

namespace {

using nlohmann::json;

// readName casts an index in these tables straight to the enum, so their order must match
// BannerAdSize and BannerAdPosition: "Bottom" is entry 3 here and value 3 there.
constexpr std::array<std::string_view, 3> kSizeNames = {"StandardBanner", "LargeBanner", "SmartBanner"};
constexpr std::array<std::string_view, 6> kPositionNames = {"Top",    "TopLeft",    "TopRight",
                                                            "Bottom", "BottomLeft", "BottomRight"};

template <class Enum, std::size_t N>
void readName(const json& banner, const char* key, const std::array<std::string_view, N>& names, Enum& out,
              velmora::Log& log) {
    // An absent key keeps the default and logs nothing. The test also guards the lookup below,
    // since operator[] on a const json must not be given a missing key.
    if (!banner.contains(key)) return;
    const json& v = banner[key];
    for (std::size_t i = 0; i < N; ++i)
        if (v.is_string() && v.get<std::string>() == names[i]) {
            out = static_cast<Enum>(i);
            return;
        }
    log.warn(std::string("ads.json: banner ") + key + " " + v.dump() + " is not one we know; keeping " +
             std::string(names[static_cast<std::size_t>(out)]));
}

void readPlacement(const json& placements, const char* key, std::string& out, velmora::Log& log) {
    if (placements.contains(key) && placements[key].is_string() && !placements[key].get<std::string>().empty()) {
        out = placements[key].get<std::string>();
        return;
    }
    log.warn(std::string("ads.json: no \"") + key + "\" placement id; those ads load without one");
}

void readPacing(const json& pacing, AdConfig& config, velmora::Log& log) {
    if (pacing.contains("afterFirstPayment")) {
        const json& v = pacing["afterFirstPayment"];
        if (v.is_boolean()) config.interstitialsAfterFirstPayment = v.get<bool>();
        else
            log.warn("ads.json: interstitialPacing afterFirstPayment " + v.dump() + " is not true or false; keeping " +
                     (config.interstitialsAfterFirstPayment ? "true" : "false"));
    }
    if (pacing.contains("secondsApart")) {
        const json& v = pacing["secondsApart"];
        // Zero is accepted; -5, or a number written in quotes, is refused and the earlier value
        // stays.
        if (v.is_number() && v.get<double>() >= 0 && std::isfinite(v.get<double>()))
            config.interstitialSecondsApart = v.get<double>();
        else
            log.warn("ads.json: interstitialPacing secondsApart " + v.dump() + " is not a number of seconds; keeping " +
                     std::to_string(static_cast<int>(config.interstitialSecondsApart)));
    }
}

}  // namespace

AdConfig readAdConfig(const std::filesystem::path& file, velmora::Log& log) {
    AdConfig config;
    std::ifstream in(file);
    if (!in) {
        log.warn("ads.json: cannot open " + file.string() + "; ads load without placement ids");
        return config;
    }
    json j;
    try {
        j = json::parse(in);
    } catch (const json::exception& e) {
        log.warn("ads.json: " + std::string(e.what()) + "; ads load without placement ids");
        return config;
    }
    // A root that is not an object, such as a list, would make value() throw; with the empty
    // object instead, all three placements just warn.
    const json placements = j.is_object() ? j.value("placements", json::object()) : json::object();
    readPlacement(placements, "banner", config.bannerID, log);
    readPlacement(placements, "interstitial", config.interstitialID, log);
    readPlacement(placements, "rewardedVideo", config.rewardedVideoID, log);
    if (j.is_object() && j.contains("banner") && j["banner"].is_object()) {
        readName(j["banner"], "size", kSizeNames, config.bannerSize, log);
        readName(j["banner"], "position", kPositionNames, config.bannerPosition, log);
    }
    if (j.is_object() && j.contains("interstitialPacing") && j["interstitialPacing"].is_object())
        readPacing(j["interstitialPacing"], config, log);
    return config;
}

}  // namespace QuillonStudio
