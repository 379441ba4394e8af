#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/art/art_store.h"
#include "platform/render/image.h"

namespace velmora {

class Log;

// Decoded and drawn pictures kept on disk as plain pixels, so a scene reads its art instead of
// decoding it: a WebP emoji takes half a millisecond to decode and an SVG up to half a second to
// draw, a kept picture well under a tenth of that to read. One file per (source file, size); its
// name carries the source's folder (for the vector emoji set, its name and version), stem and a
// fingerprint of its path, length and time, so a changed file or a new set never reads an old
// picture. Files are written whole or not at all (written aside, then renamed); one that is
// damaged (bad header, wrong size or checksum) is made again and replaced. A kept picture is
// mapped, not copied, and its checksum checked the first time it is read: the folder
// records the files found whole, for later runs. A game that kept new pictures keeps the folder
// within kBound as it ends, letting the pictures used longest ago go.
class ArtCache {
public:
    // A few picture sets (each place the data lives in, each change of the art, adds one).
    static constexpr std::uintmax_t kBound = std::uintmax_t(1) << 30;

    // Without a folder every picture is made afresh.
    ArtCache(std::optional<std::filesystem::path> folder, Log& log);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The picture of `source` at `width`×`height` (0×0: the file's own size), read from the cache,
    // else made by `make` and kept. Null when `make` gives null. A `variant` tells apart pictures
    // drawn from one source (placeholders, all drawn with the one face): it joins the fingerprint
    // and names the file in place of the source's stem.
    std::shared_ptr<Image> get(const std::filesystem::path& source, int width, int height, const std::string& name,
                               const std::function<std::shared_ptr<Image>()>& make, std::string_view variant = {});
    // Notes in the folder which files this process found whole, so later runs need not read them
    // through; it waits on the disk, so it is done as the game ends.
    void keepRecord();
    // The file that keeps it; empty without a folder or when the source is not there.
    std::filesystem::path fileFor(const std::filesystem::path& source, int width, int height,
                                  std::string_view variant = {}) const;
    // The decoded art this cache's engine shares with every other engine in the process.
    ArtStore& store() { return *store_; }

private:
    std::shared_ptr<ArtStore> store_ = ArtStore::shared();
    std::optional<std::filesystem::path> folder_;
    Log& log_;
    bool grew_ = false;  // this cache kept a new picture, so the folder may have passed its bound
};

}  // namespace velmora
