/*
 * Turns a resource path and a size into an image: a file in the assets folder wins, then emoji art
 * chosen by a table, then a drawn placeholder. The work is split over two caches. `art_` keeps,
 * per path, which source won and its decoded original; `sprites_` keeps the finished image per
 * path and size, so a new size reuses the decoded art. The constructor settles whether there is an
 * emoji folder before any lookup relies on it.
 */
#include "platform/resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <system_error>

#include "platform/fonts.h"
#include "platform/log.h"
#include "platform/placeholder.h"
#include "platform/resource_path.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Order is preference: with both files present, assets take the .png and emoji the .webp.
constexpr std::array<const char*, 2> kAssetExtensions = {".png", ".webp"};
constexpr std::array<const char*, 2> kEmojiExtensions = {".webp", ".png"};

// The extension is appended, not replaced, so "ui/a.b" looks for "ui/a.b.png". A file system error
// counts as no file instead of throwing.
std::optional<fs::path> firstFile(const fs::path& folder, const std::string& stem, std::span<const char* const> extensions) {
    for (const char* extension : extensions) {
        fs::path file = folder / (stem + extension);
        std::error_code ignored;
        if (fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

// Resource paths come from scene files; one that climbs out of the assets folder is a fault.
bool staysInside(std::string_view path) {
    // Joining an absolute path to a folder would discard the folder.
    if (path.empty() || path.front() == '/') return false;
    // Whole segments are compared: "a/../b" is refused, "a..b" passes.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<Image> fitCentred(const Image& art, int width, int height, std::string name, Log& log) {
    auto canvas = makeImage(width, height, std::move(name));
    if (!canvas) return nullptr;
    // The smaller ratio keeps the aspect: 200x100 art in 64x64 scales by 0.32 to 64x32, placed at
    // y = 16. Very thin art could round to 0, hence the minimum of 1.
    const double scale = std::min(double(width) / art.width(), double(height) / art.height());
    const int w = std::max(1, int(std::lround(art.width() * scale)));
    const int h = std::max(1, int(std::lround(art.height() * scale)));
    SDL_Rect to{(width - w) / 2, (height - h) / 2, w, h};
    // A plain copy, not a blend: blending onto the transparent canvas would darken soft edges.
    if (SDL_SoftStretchLinear(art.surface.get(), nullptr, canvas->surface.get(), &to) < 0)
        log.warn("cannot scale emoji art for \"" + canvas->name + "\": " + SDL_GetError());
    return canvas;
}

}  // namespace

Resources::Resources(fs::path assetsDir, std::optional<fs::path> emojiDir, Fonts& fonts, Log& log)
    : assetsDir_(std::move(assetsDir)), emojiDir_(std::move(emojiDir)), fonts_(fonts), log_(log) {
    std::error_code ignored;
    if (emojiDir_ && !fs::is_directory(*emojiDir_, ignored)) {
        log_.info("no emoji art at " + emojiDir_->string() + "; sprites come from assets and placeholders");
        // From here on a set `emojiDir_` means the folder was found at startup.
        emojiDir_.reset();
    } else if (!emojiDir_) {
        log_.info("no emoji art folder given; sprites come from assets and placeholders");
    }
    // Read even without the set: its "none" entries need no art.
    emoji_ = EmojiTable::load(assetsDir_ / "emoji_map.json", log_);
}

std::shared_ptr<Image> Resources::sprite(const std::string& resourcePath, int width, int height) {
    if (width <= 0 || height <= 0) {
        log_.warn("sprite \"" + resourcePath + "\" asked at " + std::to_string(width) + "x" + std::to_string(height) +
                  "; drawing it at least 1x1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    // Built after the clamp, so 0x0 and 1x1 share one entry.
    auto key = std::tuple(resourcePath, width, height);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;

    const Art& found = art(resourcePath);
    std::string name(pathTail(resourcePath, 1));
    std::shared_ptr<Image> image;
    switch (found.source) {
        // Shipped art keeps its own size whatever was asked, and every size shares the one image.
        case Source::Asset: image = found.original; break;
        case Source::Emoji: image = fitCentred(*found.original, width, height, std::move(name), log_); break;
        case Source::Blank: image = makeImage(width, height, std::move(name)); break;
        case Source::Placeholder: image = drawPlaceholder(resourcePath, name, width, height, fonts_); break;
    }
    // A null image is kept too, so a failure is not tried again for this path and size.
    sprites_.emplace(std::move(key), image);
    return image;
}

// Looks only at which files exist and decodes nothing, so a damaged file still counts here while
// `art()` would pass over it.
bool Resources::hasShippedOrEmoji(const std::string& resourcePath) const {
    if (!staysInside(resourcePath)) return false;
    if (assetFile(resourcePath)) return true;
    const auto stem = emoji_.stemFor(resourcePath);
    return stem && (*stem == EmojiTable::kNoArt || (emojiDir_ && emojiFile(*stem)));
}

// The first call for a path loads its art, as `sprite()` would.
Resources::Source Resources::sourceOf(const std::string& resourcePath) { return art(resourcePath).source; }

const Resources::Art& Resources::art(const std::string& resourcePath) {
    if (auto it = art_.find(resourcePath); it != art_.end()) return it->second;
    Art found{Source::Placeholder, nullptr};
    if (!staysInside(resourcePath)) {
        log_.warn("sprite path \"" + resourcePath + "\" is not a path inside the assets folder; drawing a placeholder");
    } else {
        if (auto file = assetFile(resourcePath)) {
            if (auto image = loadImageFile(*file, log_)) {
                image->name = pathTail(resourcePath, 1);
                found = {Source::Asset, std::move(image)};
            }
        }
        // An asset that exists but fails to decode also falls through to the emoji table.
        const auto stem = !found.original ? emoji_.stemFor(resourcePath) : std::nullopt;
        // Tested before the folder, so a blank entry works without an emoji set.
        if (stem && *stem == EmojiTable::kNoArt) {
            found = {Source::Blank, nullptr};
        } else if (stem && emojiDir_) {
            if (auto file = emojiFile(*stem)) {
                // The source becomes Emoji only along with an image, which `sprite()` dereferences
                // unchecked.
                if (auto image = loadImageFile(*file, log_)) found = {Source::Emoji, std::move(image)};
            } else {
                log_.warn("sprite \"" + resourcePath + "\" maps to emoji " + *stem + ", which the emoji set lacks");
            }
        }
    }
    // Placeholder outcomes are stored as well, so the warnings above come once per path.
    return art_.emplace(resourcePath, std::move(found)).first->second;
}

std::optional<fs::path> Resources::assetFile(const std::string& resourcePath) const {
    return firstFile(assetsDir_, resourcePath, kAssetExtensions);
}

// Callers must check `emojiDir_` first; it is dereferenced here.
std::optional<fs::path> Resources::emojiFile(const std::string& stem) const {
    return firstFile(*emojiDir_, stem, kEmojiExtensions);
}

}  // namespace velmora
