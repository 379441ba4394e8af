/*
 * Creates, converts, loads and saves pictures held as 32-bit ARGB surfaces. The pixels belong
 * either to SDL or to a separate storage object that the image keeps alive beside its surface.
 * Loading passes through the same conversion as any other surface, so the rest of the code can
 * read pixels as plain 32-bit values. The saving functions all end in one PNG writer and report
 * failure as a logged warning and false.
 */
#include "platform/render/image.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/render/png_file.h"

namespace velmora {

// Does nothing for pixels that are not a file mapping: dropping ordinary heap pages this way would
// lose their contents, as no file could bring them back.
void Image::letPixelsGo() const {
    if (!mapped || !surface) return;
    // Only whole pages of pixels: the page with the file's header stays.
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(surface->pixels);
    const auto to = from + static_cast<std::uintptr_t>(surface->pitch) * static_cast<std::uintptr_t>(surface->h);
    // The start rounds up and the end down, so neighbouring bytes on shared pages are left alone.
    // With 4096-byte pages, pixels from 5000 to 20000 give 8192 to 16384; a picture inside a
    // single page gives an empty range and is skipped.
    const std::uintptr_t first = (from + page - 1) / page * page, last = to / page * page;
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

std::shared_ptr<Image> makeImage(int width, int height, std::string name) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    return std::make_shared<Image>(Image{std::move(surface), std::move(name), {}, nullptr});
}

std::shared_ptr<Image> makeImageUnset(int width, int height, std::string name) {
    // Sizes of zero or less must not reach the casts below, where a negative number would become a
    // huge one.
    if (width <= 0 || height <= 0) return makeImage(width, height, std::move(name));
    void* pixels = std::malloc(std::size_t(width) * std::size_t(height) * 4);
    if (!pixels) return nullptr;
    // The storage takes over the buffer at once, so it is freed even if no surface can be made
    // over it.
    return imageOver(std::shared_ptr<void>(pixels, std::free), pixels, width, height, std::move(name));
}

std::shared_ptr<Image> imageOver(std::shared_ptr<void> storage, void* pixels, int width, int height, std::string name,
                                 int pitch) {
    // SDL does not own pixels handed in like this and will not free them with the surface; the
    // storage has to live as long as the image does.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch > 0 ? pitch : width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    return std::make_shared<Image>(Image{std::move(surface), std::move(name), {}, std::move(storage)});
}

std::shared_ptr<Image> imageFromSurface(SurfacePtr surface, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The conversion runs before reset() frees the old surface. If it fails, the old one is
        // freed all the same and null is left.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) return nullptr;
    }
    return std::make_shared<Image>(Image{std::move(surface), std::move(name), {}, nullptr});
}

// Works on a new image, leaving the source as it was. The copy takes the name but not the resource
// path.
std::shared_ptr<Image> grayscaleCopy(const Image& image) {
    auto grey = makeImage(image.width(), image.height(), image.name);
    if (!grey) return nullptr;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* from = image.row(y);
        std::uint32_t* to = grey->row(y);
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = from[x];
            // Rec. 601 weights in 1/256ths; they sum to 256 so white stays white.
            const std::uint32_t luma = (77 * ((p >> 16) & 0xFF) + 150 * ((p >> 8) & 0xFF) + 29 * (p & 0xFF) + 128) >> 8;
            to[x] = (p & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
        }
    }
    return grey;
}

std::shared_ptr<Image> loadImageFile(const std::filesystem::path& file, Log& log) {
    auto image = imageFromSurface(SurfacePtr(IMG_Load(file.string().c_str())), file.stem().string());
    if (!image) log.warn("cannot read image " + file.string() + ": " + IMG_GetError());
    return image;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, Log& log, PngOptions options) {
    const auto fail = [&](const std::string& why) {
        log.warn("cannot write " + file.string() + ": " + why);
        return false;
    };
    if (!surface) return fail("no picture");
    SurfacePtr converted;
    const Uint32 format = surface->format->format;
    // These two byte orders go to the writer as they are. On a little-endian machine BGRA32 is
    // ARGB8888, so an Image is saved without a converted copy.
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_BGRA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return fail(SDL_GetError());
    }
    const std::string why = writePngFile(converted ? *converted : *surface, file, options);
    // An empty reason means success; otherwise fail() logs it and returns false.
    return why.empty() || fail(why);
}

bool savePng(const Image& image, const std::filesystem::path& file, Log& log) {
    return savePng(image.surface.get(), file, log);
}

bool savePngRgba(const std::vector<std::uint8_t>& rgba, int width, int height, const std::filesystem::path& file,
                 Log& log, PngOptions options) {
    // The size must match exactly, since the surface made below trusts it and would read past a
    // shorter buffer. A 2x3 picture needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        log.warn("cannot write " + file.string() + ": " + std::to_string(rgba.size()) + " bytes do not make a " +
                 std::to_string(width) + "x" + std::to_string(height) + " RGBA picture");
        return false;
    }
    // The surface only borrows the bytes; saving reads them and never writes.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_RGBA32));
    // If the view could not be made, it is null here and savePng() reports it as no picture.
    return savePng(view.get(), file, log, options);
}

}  // namespace velmora
