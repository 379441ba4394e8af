#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/emoji_table.h"
#include "platform/image.h"

namespace velmora {

class Fonts;
class Log;

// Sprites by resource path ("Velmora/Medical_character/BODY/Ann" or a plain "card_4"), from the
// first source that has one:
//   Asset       <assetsDir>/<path>.png or .webp: art we make ourselves, served at its own size;
//   Emoji       the emoji set, through <assetsDir>/emoji_map.json, fitted centred (aspect kept)
//               onto a transparent canvas of the asked size;
//   Blank       a transparent picture, for the paths the table maps to "none";
//   Placeholder a rounded pastel card of the asked size with the sprite name on it.
// Every image is named by the path's last segment (the game compares item names with it).
// Images are shared and cached per (path, size): treat them as read-only.
class Resources {
public:
    enum class Source { Asset, Emoji, Blank, Placeholder };

    // Without an emoji folder (none given, or not there) sprites come from assets and placeholders.
    Resources(std::filesystem::path assetsDir, std::optional<std::filesystem::path> emojiDir, Fonts& fonts, Log& log);

    std::shared_ptr<Image> sprite(const std::string& resourcePath, int width = 256, int height = 256);
    // Whether a file (ours or the emoji set's) exists for the path, without reading it.
    bool hasShippedOrEmoji(const std::string& resourcePath) const;
    // The source that serves the path; a file that exists but cannot be read falls through to the next.
    Source sourceOf(const std::string& resourcePath);

private:
    struct Art {
        Source source;
        std::shared_ptr<Image> original;  // the file as read; null for a placeholder
    };

    const Art& art(const std::string& resourcePath);
    std::optional<std::filesystem::path> assetFile(const std::string& resourcePath) const;
    std::optional<std::filesystem::path> emojiFile(const std::string& stem) const;

    std::filesystem::path assetsDir_;
    std::optional<std::filesystem::path> emojiDir_;
    EmojiTable emoji_;
    Fonts& fonts_;
    Log& log_;
    std::map<std::string, Art> art_;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Image>> sprites_;
};

}  // namespace velmora
