/*
 * Finds, loads and copies the shoot's photo, and builds sprites from raw pixels. LoadTexture() and
 * savePhotoCopy() both go through photoPath(), so they agree on where the photo lies;
 * picturesFolder() only chooses a folder, which the caller passes to savePhotoCopy(). Nothing is
 * kept between calls.
 */
#include "activities/photo/photo_file.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/image.h"

namespace velmora {

std::filesystem::path photoPath(Engine& engine, const std::string& fileName) { return engine.options().dataDir / fileName; }

Sprite LoadTexture(Engine& engine, const std::string& fileName) {
    const auto file = photoPath(engine, fileName);
    // With an error_code, exists() reports trouble as "not there" instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nullptr;
    return loadImageFile(file, engine.log());
}

Sprite ConvertTextureToSprite(const std::vector<std::uint8_t>& rgba, int width, int height) {
    auto image = makeImageUnset(width, height, std::filesystem::path(kPhotoFile).stem().string());
    // Four bytes a pixel: a 2 by 3 image needs exactly 24. The cast comes first so the product is
    // worked out in size_t and not in int.
    if (!image || rgba.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(y) * width * 4;
        std::uint32_t* to = image->row(y);
        // Packs alpha highest, then red, green and blue: the bytes 10 20 30 FF (hex) become
        // 0xFF102030.
        for (int x = 0; x < width; ++x, from += 4)
            to[x] = std::uint32_t{from[3]} << 24 | std::uint32_t{from[0]} << 16 | std::uint32_t{from[1]} << 8 | from[2];
    }
    return image;
}

std::filesystem::path picturesFolder(Engine& engine) {
    std::error_code error;
    if (!engine.options().scratchData) {
        // The variable counts only when it names an existing folder; otherwise the search goes on
        // to "Pictures" under HOME.
        if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg && std::filesystem::is_directory(xdg, error))
            return xdg;
        if (const char* home = std::getenv("HOME"); home && *home) {
            const auto pictures = std::filesystem::path(home) / "Pictures";
            if (std::filesystem::is_directory(pictures, error)) return pictures;
        }
    }
    return engine.options().dataDir;
}

std::optional<std::filesystem::path> savePhotoCopy(Engine& engine, const std::filesystem::path& folder) {
    const auto photo = photoPath(engine);
    std::error_code error;
    if (!std::filesystem::exists(photo, error)) {
        engine.log().warn("no photo to save: " + photo.string() + " is not there");
        return std::nullopt;
    }
    // Takes the lowest free number from 1 to 9999: with 1 and 3 taken, the copy becomes 2.
    for (int n = 1; n < 10000; ++n) {
        const auto copy = folder / ("Velmora photo " + std::to_string(n) + ".png");
        if (std::filesystem::exists(copy, error)) continue;
        // copy_file refuses to overwrite, so a file that appeared meanwhile is never replaced.
        if (std::filesystem::copy_file(photo, copy, std::filesystem::copy_options::none, error)) return copy;
        // Another file took the name after the check above, so the next number is tried.
        if (error == std::errc::file_exists) continue;
        // Any other error, such as a full disk, ends the search at once, without trying further
        // numbers.
        engine.log().warn("cannot save the photo to " + copy.string() + ": " + error.message());
        return std::nullopt;
    }
    engine.log().warn("cannot save the photo: " + folder.string() + " holds no free name");
    return std::nullopt;
}

}  // namespace velmora
