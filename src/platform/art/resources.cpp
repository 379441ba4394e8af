/*
 * Turns a resource path and a size into a picture. The path is resolved once to a source, tried in
 * the order own image, own SVG, emoji, placeholder, and remembered; the picture then comes from
 * the shared ArtStore, else from the art cache, which is given a function that makes it. A file
 * that turns out unreadable moves its path on to a later source for good. Text takes another way
 * in, emojiFor, which matches code points against the emoji folder and shares the same scaling and
 * storing.
 */
#include "platform/art/resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <span>
#include <system_error>

#include "platform/art/art_store.h"
#include "platform/art/placeholder.h"
#include "platform/art/resource_path.h"
#include "platform/core/log.h"
#include "platform/render/fonts.h"
#include "platform/render/svg_render.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Order is preference: firstFile stops at the first extension that exists, so a .png of ours beats
// a .webp, and the emoji set has it the other way round.
constexpr std::array<const char*, 2> kAssetExtensions = {".png", ".webp"};
constexpr std::array<const char*, 1> kSvgExtensions = {".svg"};
constexpr std::array<const char*, 2> kEmojiExtensions = {".webp", ".png"};

bool isRegularFile(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

// The extension is appended to the name, not put in place of one, so a dot within a resource path
// survives. By default each try asks the disk; our own files go through the folder listing
// instead.
std::optional<fs::path> firstFile(const fs::path& folder, const std::string& stem, std::span<const char* const> extensions,
                                  const std::function<bool(const fs::path&)>& exists = isRegularFile) {
    for (const char* extension : extensions) {
        fs::path file = folder / (stem + extension);
        if (exists(file)) return file;
    }
    return std::nullopt;
}

std::optional<fs::path> existingFolder(std::optional<fs::path> folder) {
    std::error_code ignored;
    if (folder && fs::is_directory(*folder, ignored)) return folder;
    return std::nullopt;
}

// Scales by the tighter side and centres the result. Art of 100x50 on a 64x64 canvas has scale
// min(0.64, 1.28) = 0.64, so it becomes 64x32 and sits at (0, 16). Very thin art keeps at least
// one pixel. If scaling fails, the canvas is still returned after a warning.
std::shared_ptr<Image> fitCentred(const Image& art, int width, int height, std::string name, Log& log) {
    auto canvas = makeImage(width, height, std::move(name));
    if (!canvas) return nullptr;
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

// The cache is set up from folders_, not from the parameter, which has been moved from; folders_
// must therefore stay declared before cache_. A given emoji folder that does not exist is reset,
// so later code need only ask whether there is one.
Resources::Resources(ArtFolders folders, Fonts& fonts, Log& log)
    : folders_(std::move(folders)), cache_(folders_.cache, log), fonts_(fonts), log_(log) {
    if (folders_.emoji && !existingFolder(folders_.emoji)) {
        log_.info("no emoji art at " + folders_.emoji->string() + "; sprites come from assets and placeholders");
        folders_.emoji.reset();
    } else if (!folders_.emoji) {
        log_.info("no emoji art folder given; sprites come from assets and placeholders");
    }
    folders_.vectorEmoji = existingFolder(folders_.vectorEmoji);
    // Read even without the set: its "none" entries need no art.
    emoji_ = EmojiTable::load(folders_.assets / "emoji_map.json", log_);
    if (folders_.vectorEmoji) emoji_.loadVectorNames(folders_.assets / "emoji_vector.json", log_);
}

// Neither vector emoji nor a cache folder.
Resources::Resources(fs::path assetsDir, std::optional<fs::path> emojiDir, Fonts& fonts, Log& log)
    : Resources(ArtFolders{std::move(assetsDir), std::move(emojiDir), std::nullopt, std::nullopt}, fonts, log) {}

std::shared_ptr<Image> Resources::sprite(const std::string& resourcePath, int width, int height) {
    if (width <= 0 || height <= 0) {
        log_.warn("sprite \"" + resourcePath + "\" asked at " + std::to_string(width) + "x" + std::to_string(height) +
                  "; drawing it at least 1x1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    auto image = make(art(resourcePath), resourcePath, width, height);
    // The image is shared: when two paths lead to the same stored picture, it keeps the path that
    // asked first.
    if (image && image->resourcePath.empty()) image->resourcePath = resourcePath;
    return image;
}

// Holding the pointer raises the image's use count, which keeps it through the store's sweeps
// until the next sceneChanged.
void Resources::preload(const std::string& resourcePath, int width, int height) {
    if (auto image = sprite(resourcePath, width, height)) held_.push_back(std::move(image));
}

void Resources::sceneChanged() {
    // Must come before the sweep, or the preloaded pictures would still count as in use. Those
    // that something else holds by now stay.
    held_.clear();
    cache_.store().sweep();
}

// True for sources that can be drawn afresh at a larger size instead of being stretched. Nothing
// is decoded to find out.
bool Resources::sharpensWhenLarger(const std::string& resourcePath) {
    const Art& found = art(resourcePath);
    return found.source == Source::Svg || (found.source == Source::Emoji && found.vector);
}

Vec2 Resources::ownSize(const std::string& resourcePath) {
    // Making the sprite once shows whether its file can be read and may move the path to another
    // source, so the size is taken from the source that really serves it.
    if (!art(resourcePath).checked) sprite(resourcePath);
    Art& found = art(resourcePath);
    if (found.ownSize) return *found.ownSize;
    // Emoji, blanks and placeholders have no size of their own and report 0x0. So does an SVG
    // whose size cannot be read. The answer is remembered either way.
    Vec2 size{0, 0};
    if (found.source == Source::Svg) {
        double w = 0, h = 0;
        if (svgFileSize(*found.file, w, h)) size = {float(w), float(h)};
    } else if (found.source == Source::Asset) {
        if (auto image = sprite(resourcePath)) size = {float(image->width()), float(image->height())};
    }
    found.ownSize = size;
    return size;
}

// Looks only at names and files, without decoding or touching the remembered sources. A path
// mapped to "none" counts as served, since drawing nothing is its intended look.
bool Resources::hasShippedOrEmoji(const std::string& resourcePath) const {
    if (!staysInside(resourcePath)) return false;
    if (assetFile(resourcePath)) return true;
    const auto stem = emoji_.stemFor(resourcePath);
    return stem && (*stem == EmojiTable::kNoArt || emojiFile(*stem) || vectorFile(*stem));
}

Resources::Source Resources::sourceOf(const std::string& resourcePath) {
    // As in ownSize, the file is tried first, so that the answer is the source that serves the
    // path and not merely the first candidate.
    if (!art(resourcePath).checked) sprite(resourcePath);
    return art(resourcePath).source;
}

// Resolves a path the first time it is asked for, so its warnings are logged once. The entry is
// handed out by reference because make changes it in place when a file fails.
Resources::Art& Resources::art(const std::string& resourcePath) {
    if (auto it = art_.find(resourcePath); it != art_.end()) return it->second;
    return art_.emplace(resourcePath, resolve(resourcePath, true)).first->second;
}

// Finds the files without reading them; reading happens when a sprite is made. `ownFiles` false
// skips our own files (one that could not be read).
Resources::Art Resources::resolve(const std::string& resourcePath, bool ownFiles) {
    if (!staysInside(resourcePath)) {
        log_.warn("sprite path \"" + resourcePath + "\" is not a path inside the assets folder; drawing a placeholder");
        return {};
    }
    if (ownFiles) {
        if (auto file = assetFile(resourcePath)) return {Source::Asset, file, {}, false, {}};
        if (auto file = firstFile(folders_.assets, resourcePath, kSvgExtensions, ownFile())) return {Source::Svg, file, {}, false, {}};
    }
    const auto stem = emoji_.stemFor(resourcePath);
    if (!stem) return {};
    // Tested before any file lookup, as "none" is a marker and not the name of a picture.
    if (*stem == EmojiTable::kNoArt) return {Source::Blank, {}, {}, false, {}};
    Art found{Source::Emoji, emojiFile(*stem), vectorFile(*stem), false, {}};
    if (found.file || found.vector) return found;
    // Without an emoji folder each mapped path would end up here, and the constructor has already
    // logged that there is none.
    if (folders_.emoji) log_.warn("sprite \"" + resourcePath + "\" maps to emoji " + *stem + ", which the emoji set lacks");
    return {};
}

// Serves the path from its current source, asking the store first, then the cache, and decoding or
// drawing last. The nested functions capture by reference, which works because the store calls its
// function before get returns.
std::shared_ptr<Image> Resources::make(Art& found, const std::string& resourcePath, int width, int height) {
    std::string name(pathTail(resourcePath, 1));
    ArtStore& store = cache_.store();
    std::shared_ptr<Image> image;
    switch (found.source) {
        case Source::Asset:
            // Kept under size 0x0 whatever size was asked: our own images are handed out at the
            // file's size, so one decoded copy serves each request.
            image = store.get({found.file->string(), name, 0, 0}, [&] {
                return cache_.get(*found.file, 0, 0, name, [&] {
                    auto decoded = loadImageFile(*found.file, log_);
                    if (decoded) decoded->name = name;
                    return decoded;
                });
            });
            break;
        case Source::Svg:
            // An SVG is drawn for the exact size, so each size is an entry of its own.
            image = store.get({found.file->string(), name, width, height}, [&] { return drawn(*found.file, name, width, height); });
            break;
        case Source::Emoji: image = emoji(found, name, width, height); break;
        case Source::Blank:
            return store.get({"blank", name, width, height}, [&] { return makeImage(width, height, name); });
        case Source::Placeholder:
            // Kept like drawn art, under the face that writes its label: a card and its fitted label
            // take a millisecond to draw, and a scene may show a dozen. The number changes with the look.
            return store.get({"placeholder:" + resourcePath, name, width, height}, [&] {
                return cache_.get(
                    fonts_.files().ui, width, height, name,
                    [&] { return drawPlaceholder(resourcePath, name, width, height, fonts_); },
                    "placeholder1-" + resourcePath);
            });
    }
    found.checked = true;
    if (image) return image;
    // A file that cannot be read (warned once as it was read): the next source serves the path from now on.
    found = found.source == Source::Emoji ? Art{} : resolve(resourcePath, false);
    // Blank and Placeholder return from the switch before the line that sets this, so it is set
    // here for them.
    found.checked = true;
    // The recursion ends: an unreadable file of ours leads to emoji, blank or placeholder, an
    // unreadable emoji leads to the placeholder, and the last two return straight from the switch.
    // The longest way is Asset, Emoji, Placeholder.
    return make(found, resourcePath, width, height);
}

std::shared_ptr<Image> Resources::emoji(const Art& found, const std::string& name, int width, int height) {
    ArtStore& store = cache_.store();
    // The vector picture is drawn when either side is larger than kRasterEmojiSize, or when there
    // is no raster file. Smaller requests use the raster file.
    if (found.vector && (std::max(width, height) > kRasterEmojiSize || !found.file))
        return store.get({found.vector->string(), name, width, height}, [&] { return drawn(*found.vector, name, width, height); });
    return store.get({found.file->string(), name, width, height}, [&] {
        return cache_.get(*found.file, width, height, name, [&]() -> std::shared_ptr<Image> {
            auto original = loadImageFile(*found.file, log_);
            if (!original) return nullptr;
            // Art already at the asked size is passed on as it is, without a second canvas.
            if (original->width() == width && original->height() == height) {
                original->name = name;
                return original;
            }
            // The original goes as soon as the fitted copy is made.
            return fitCentred(*original, width, height, name, log_);
        });
    });
}

namespace {

constexpr char32_t kEmojiStyle = 0xFE0F;  // the variation selector that asks for the colour picture
constexpr std::size_t kLongestEmoji = 10;  // code points in the longest sequence the set draws

// "1f469-1f3fb": the set's file stem for a sequence, each code point in at least four hex digits.
std::string stemOf(std::u32string_view codes) {
    std::string stem;
    for (char32_t code : codes) {
        char hex[16];
        // Padding matters for low code points: '#' is 0x23 and becomes "0023".
        std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(code));
        if (!stem.empty()) stem += '-';
        stem += hex;
    }
    return stem;
}

}  // namespace

// Finds the longest emoji at the start of `codes` and tells how many code points it used. The
// result is empty when nothing matches, there is no emoji folder or the size is not positive.
CharPicture Resources::emojiFor(std::u32string_view codes, int px) {
    if (!folders_.emoji || codes.empty() || px <= 0) return {};
    // The folder is listed on the first call only; pictures added to it afterwards are not found.
    if (!emojiStems_) {
        emojiStems_.emplace();
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(*folders_.emoji, ec))
            for (const char* extension : kEmojiExtensions)
                if (entry.path().extension() == extension) emojiStems_->insert(entry.path().stem().string());
    }
    // Longest first, so that a woman with a skin tone is one picture and not a plain woman
    // followed by a loose tone.
    for (std::size_t n = std::min(codes.size(), kLongestEmoji); n > 0; --n) {
        const std::u32string_view sequence = codes.substr(0, n);
        std::string stem = stemOf(sequence);
        if (!emojiStems_->contains(stem)) {
            if (sequence.back() == kEmojiStyle) continue;
            stem += "-fe0f";  // typed without the selector the set's name carries
            if (!emojiStems_->contains(stem)) continue;
        }
        // A selector typed after a picture that needs none belongs to it.
        const std::size_t length = n < codes.size() && codes[n] == kEmojiStyle ? n + 1 : n;
        // No vector file is passed, so pictures in text come from the raster set at any size.
        const Art found{Source::Emoji, emojiFile(stem), std::nullopt, false, {}};
        if (!found.file) return {};
        return {emoji(found, stem, px, px), length};
    }
    return {};
}

std::shared_ptr<Image> Resources::drawn(const fs::path& svg, const std::string& name, int width, int height) {
    return cache_.get(svg, width, height, name, [&] { return renderSvgFile(svg, width, height, name, log_); });
}

std::optional<fs::path> Resources::assetFile(const std::string& resourcePath) const {
    return firstFile(folders_.assets, resourcePath, kAssetExtensions, ownFile());
}

// The returned function holds `this` and must not outlive the object. Because it asks the listing,
// a file of ours added to a folder already looked at stays unseen.
std::function<bool(const fs::path&)> Resources::ownFile() const {
    return [this](const fs::path& file) { return listing_.hasFile(file); };
}

std::optional<fs::path> Resources::emojiFile(const std::string& stem) const {
    if (!folders_.emoji) return std::nullopt;
    return firstFile(*folders_.emoji, stem, kEmojiExtensions);
}

// Goes by way of the name table: stem "1f451" gives "crown", which gives crown.svg. A stem without
// a name has no vector picture, even if the folder holds one.
std::optional<fs::path> Resources::vectorFile(const std::string& stem) const {
    if (!folders_.vectorEmoji) return std::nullopt;
    const auto name = emoji_.vectorNameFor(stem);
    if (!name) return std::nullopt;
    return firstFile(*folders_.vectorEmoji, *name, kSvgExtensions);
}

}  // namespace velmora
