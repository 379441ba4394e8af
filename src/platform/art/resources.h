#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art_cache.h"
#include "platform/art/emoji_table.h"
#include "platform/art/folder_listing.h"
#include "platform/core/math.h"
#include "platform/render/fonts.h"
#include "platform/render/image.h"

namespace velmora {

class Fonts;
class Log;

// Where art comes from besides our own assets folder: the emoji set in its two editions and the
// folder that keeps pictures drawn from SVG. Any of them may be missing (an offline machine).
struct ArtFolders {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> emoji;        // the 256 px set: <stem>.webp
    std::optional<std::filesystem::path> vectorEmoji;  // the vector set: <name>.svg
    std::optional<std::filesystem::path> cache;        // pictures drawn from SVG, by size
};

// Sprites by resource path ("Velmora/Medical_character/BODY/Ann" or a plain "card_4"), from the
// first source that has one:
//   Asset       <assets>/<path>.png or .webp: art we make ourselves, served at its own size;
//   Svg         <assets>/<path>.svg: our own vector art, drawn at the asked size;
//   Emoji       the emoji set, through <assets>/emoji_map.json: up to 256 px the 256 px set, fitted
//               centred (aspect kept) onto a transparent canvas of the asked size; larger, the
//               vector edition (named through <assets>/emoji_vector.json) drawn at that size;
//   Blank       a transparent picture, for the paths the table maps to "none";
//   Placeholder a rounded pastel card of the asked size with the sprite name on it.
// Every image is named by the path's last segment (the game compares item names with it) and
// remembers its path. Decoded art lives in the process's ArtStore, shared with every engine and
// freed at a scene change once no scene holds it; treat images as read-only.
class Resources {
public:
    enum class Source { Asset, Svg, Emoji, Blank, Placeholder };
    // The largest size the 256 px set is drawn at; larger comes from vector art.
    static constexpr int kRasterEmojiSize = 256;

    Resources(ArtFolders folders, Fonts& fonts, Log& log);
    // Without an emoji folder (none given, or not there) sprites come from assets and placeholders.
    Resources(std::filesystem::path assetsDir, std::optional<std::filesystem::path> emojiDir, Fonts& fonts, Log& log);

    std::shared_ptr<Image> sprite(const std::string& resourcePath, int width = 256, int height = 256);
    // Decodes now and keeps it until the next scene change: art the scene shows later.
    void preload(const std::string& resourcePath, int width = 256, int height = 256);
    // At a scene change, once the new scene is built: what only the old scene held goes.
    void sceneChanged();
    // Whether the path's picture gets sharper when asked at a larger size (vector art behind it).
    bool sharpensWhenLarger(const std::string& resourcePath);
    // The art's own size in pixels (an SVG's declared size, a picture file's pixels), what a sliced
    // image's border is measured in; 0×0 when the art has no size of its own.
    Vec2 ownSize(const std::string& resourcePath);
    // Whether a file (ours or the emoji set's) exists for the path, without reading it.
    bool hasShippedOrEmoji(const std::string& resourcePath) const;
    // The source that serves the path; a file that exists but cannot be read falls through to the next.
    Source sourceOf(const std::string& resourcePath);
    // The emoji set's picture, `px` square, for the characters at the start of `codes`: the longest
    // sequence the set draws (a skin tone, a joined sequence), its variation selector typed or not.
    // No image without the set or when it has none; a source for Fonts::setCharPictures.
    CharPicture emojiFor(std::u32string_view codes, int px);

private:
    struct Art {
        Source source = Source::Placeholder;
        std::optional<std::filesystem::path> file;    // Asset, Svg, Emoji: the 256 px file
        std::optional<std::filesystem::path> vector;  // Emoji: the vector file
        bool checked = false;                         // a sprite has been made from it
        std::optional<Vec2> ownSize;                  // read the first time it is asked
    };

    Art& art(const std::string& resourcePath);
    Art resolve(const std::string& resourcePath, bool ownFiles);
    std::shared_ptr<Image> make(Art& found, const std::string& resourcePath, int width, int height);
    std::shared_ptr<Image> emoji(const Art& found, const std::string& name, int width, int height);
    // An SVG drawn at that size, through the cache.
    std::shared_ptr<Image> drawn(const std::filesystem::path& svg, const std::string& name, int width, int height);
    std::optional<std::filesystem::path> assetFile(const std::string& resourcePath) const;
    // Whether our assets folder holds the file: its folders are read once, the emoji sets' thousands
    // of files are asked one by one.
    std::function<bool(const std::filesystem::path&)> ownFile() const;
    std::optional<std::filesystem::path> emojiFile(const std::string& stem) const;
    std::optional<std::filesystem::path> vectorFile(const std::string& stem) const;

    ArtFolders folders_;
    EmojiTable emoji_;
    ArtCache cache_;
    Fonts& fonts_;
    Log& log_;
    std::map<std::string, Art> art_;
    mutable FolderListing listing_;  // what files the folders hold, read once per engine
    std::vector<std::shared_ptr<Image>> held_;
    std::optional<std::set<std::string, std::less<>>> emojiStems_;  // the 256 px set's files, read once
};

}  // namespace velmora
