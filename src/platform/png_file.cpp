#include "platform/png_file.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace velmora {

namespace {

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// What libpng's error callback leaves for the caller before it jumps back.
struct Failure {
    std::jmp_buf jump;
    char why[200] = "";
};

void onError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->why, sizeof failure->why, "%s", message);
    std::longjmp(failure->jump, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Everything between setjmp and a possible longjmp is plain C data, so the jump skips no destructor.
bool encode(png_structp png, png_infop info, std::FILE* out, const SDL_Surface& surface, PngOptions options,
            Failure& failure) {
    if (setjmp(failure.jump)) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w), static_cast<png_uint_32>(surface.h), 8,
                 options.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (options.fast) {
        // Up suits pictures of the screen: flat fills and vertical gradients leave rows of zeros.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_compression_level(png, 1);
    } else {
        png_set_compression_level(png, Z_BEST_COMPRESSION);
    }
    png_set_compression_buffer_size(png, 1 << 18);
    png_write_info(png, info);
    if (surface.format->format == SDL_PIXELFORMAT_BGRA32) png_set_bgr(png);
    // The fourth byte of each pixel is dropped rather than copied out first.
    if (options.opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    const auto* pixels = static_cast<const png_byte*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::string writePngFile(const SDL_Surface& surface, const std::filesystem::path& file, PngOptions options) {
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_BGRA32)
        return std::string("pixels in ") + SDL_GetPixelFormatName(format) + ", not 8-bit RGBA";
    if (surface.w <= 0 || surface.h <= 0) return "an empty picture";
    std::unique_ptr<std::FILE, CloseFile> out(std::fopen(file.c_str(), "wb"));
    if (!out) return "cannot open the file";
    Failure failure;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = info && encode(png, info, out.get(), surface, options, failure);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    written = std::fclose(out.release()) == 0 && written;
    if (written) return "";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (!png || !info) return "out of memory";
    return failure.why[0] ? failure.why : "cannot write the file";
}

}  // namespace velmora
