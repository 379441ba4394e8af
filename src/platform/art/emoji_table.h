#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class Log;

// Which emoji art stands in for a sprite: keys are resource paths or their last one or two
// segments, values are file stems of the emoji set ("1f451" for the crown).
class EmojiTable {
public:
    // The stem of a layer that has no art of its own (a character's eyelids over an emoji
    // portrait): it is drawn as nothing.
    static constexpr const char* kNoArt = "none";

    // Reads a JSON object of key -> stem. A missing file gives an empty table; a damaged file or a
    // bad entry is logged and left out.
    static EmojiTable load(const std::filesystem::path& file, Log& log);

    // The stem for a path: the whole path first, then its last two segments, then its last one.
    std::optional<std::string> stemFor(std::string_view resourcePath) const;

    // Reads the names the vector edition gives the stems ("1f451" -> "crown"): a JSON object of
    // stem -> name; a bad entry is logged and left out.
    void loadVectorNames(const std::filesystem::path& file, Log& log);
    std::optional<std::string> vectorNameFor(std::string_view stem) const;

private:
    std::map<std::string, std::string, std::less<>> stems_;
    std::map<std::string, std::string, std::less<>> vectorNames_;
};

}  // namespace velmora
