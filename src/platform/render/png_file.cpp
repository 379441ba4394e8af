#include "platform/render/png_file.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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
    png_set_compression_level(png, Z_BEST_COMPRESSION);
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


// Pictures taken while the game runs: the rows cut in bands, each filtered (Up) and deflated at
// level 1 on a thread of its own into one piece of a single zlib stream. Every band but the last
// ends on a sync flush, so the pieces join end to end, and their Adler-32 sums combine into the
// stream's. A band filters a few rows at a time, so deflate reads them from the cache.
constexpr int kRowsAtATime = 16;
constexpr int kMostBands = 16;
constexpr int kFewestRowsInABand = 64;

struct Band {
    int first = 0, end = 0;  // rows
    std::vector<unsigned char> bytes;  // grown as the piece needs: a picture deflates to a small part of its size
    std::size_t size = 0;
    uLong adler = 1;
    std::size_t filtered = 0;  // bytes the band's piece inflates to
    bool done = false;
};

void encodeBand(const SDL_Surface& surface, bool opaque, bool last, Band& band) {
    const SDL_PixelFormat& f = *surface.format;
    const int channels = opaque ? 3 : 4;
    const std::size_t stride = 1 + std::size_t(channels) * std::size_t(surface.w);
    const std::unique_ptr<unsigned char[]> rows(new unsigned char[stride * kRowsAtATime]);
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.filtered = stride * std::size_t(band.end - band.first);
    // Room for more: deflate's output does not depend on how much room it is given at a time.
    const auto grow = [&] {
        const std::size_t used = z.total_out;
        band.bytes.resize(std::max<std::size_t>(band.bytes.size() * 2, 1 << 16));
        z.next_out = band.bytes.data() + used;
        z.avail_out = uInt(band.bytes.size() - used);
    };
    band.adler = adler32(0, nullptr, 0);
    bool fine = true;
    for (int y = band.first; y < band.end && fine; y += kRowsAtATime) {
        const int count = std::min(kRowsAtATime, band.end - y);
        for (int k = 0; k < count; ++k) {
            unsigned char* out = rows.get() + std::size_t(k) * stride;
            *out++ = 2;  // Up: each byte less the one above it; the first row's "above" is zeros
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(surface.pixels) +
                                                              std::ptrdiff_t(y + k) * surface.pitch);
            const auto* above = y + k > 0 ? reinterpret_cast<const Uint32*>(reinterpret_cast<const unsigned char*>(row) -
                                                                            surface.pitch)
                                          : nullptr;
            for (int x = 0; x < surface.w; ++x, out += channels) {
                const Uint32 p = row[x], q = above ? above[x] : 0;
                out[0] = static_cast<unsigned char>((p >> f.Rshift) - (q >> f.Rshift));
                out[1] = static_cast<unsigned char>((p >> f.Gshift) - (q >> f.Gshift));
                out[2] = static_cast<unsigned char>((p >> f.Bshift) - (q >> f.Bshift));
                if (!opaque) out[3] = static_cast<unsigned char>((p >> f.Ashift) - (q >> f.Ashift));
            }
        }
        const std::size_t size = stride * std::size_t(count);
        band.adler = adler32(band.adler, rows.get(), uInt(size));
        z.next_in = rows.get();
        z.avail_in = uInt(size);
        const bool end = y + count >= band.end;
        const int flush = !end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        int result = Z_OK;
        do {
            if (z.avail_out == 0) grow();
            result = deflate(&z, flush);
            // Done once it leaves room unused: all taken in and, for a flush, all given out.
        } while ((result == Z_OK || result == Z_BUF_ERROR) && z.avail_out == 0);
        fine = z.avail_in == 0 && (flush == Z_FINISH ? result == Z_STREAM_END : result == Z_OK);
    }
    band.size = z.total_out;
    band.done = fine;
    deflateEnd(&z);
}

void putWord(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// A PNG chunk: its length, type, data (in parts written one after the other) and CRC.
bool writeChunk(std::FILE* out, const char* type, std::initializer_list<std::pair<const unsigned char*, std::size_t>> parts) {
    std::size_t size = 0;
    for (const auto& part : parts) size += part.second;
    unsigned char head[8];
    putWord(head, std::uint32_t(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    bool fine = std::fwrite(head, 1, 8, out) == 8;
    for (const auto& [data, length] : parts) {
        crc = crc32(crc, data, uInt(length));
        fine = fine && (length == 0 || std::fwrite(data, 1, length, out) == length);
    }
    unsigned char tail[4];
    putWord(tail, std::uint32_t(crc));
    return fine && std::fwrite(tail, 1, 4, out) == 4;
}

std::string writeFast(const SDL_Surface& surface, std::FILE* out, bool opaque) {
    const int count = std::clamp(surface.h / kFewestRowsInABand, 1, kMostBands);
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[std::size_t(i)].first = surface.h * i / count;
        bands[std::size_t(i)].end = surface.h * (i + 1) / count;
    }
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < count; ++i)
            helpers.emplace_back([&, i] { encodeBand(surface, opaque, i == count - 1, bands[std::size_t(i)]); });
        encodeBand(surface, opaque, count == 1, bands[0]);
    }
    uLong adler = bands[0].adler;
    for (const Band& band : bands) {
        if (!band.done) return "cannot compress the picture";
        if (&band != &bands[0]) adler = adler32_combine(adler, band.adler, z_off_t(band.filtered));
    }
    static constexpr unsigned char kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
    unsigned char header[13];
    putWord(header, std::uint32_t(surface.w));
    putWord(header + 4, std::uint32_t(surface.h));
    header[8] = 8;                  // bits a channel
    header[9] = opaque ? 2 : 6;     // RGB or RGBA
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, no interlace
    static constexpr unsigned char kZlibHead[2] = {0x78, 0x01};  // 32 KiB window, fastest
    unsigned char zlibTail[4];
    putWord(zlibTail, std::uint32_t(adler));
    bool fine = std::fwrite(kSignature, 1, 8, out) == 8 && writeChunk(out, "IHDR", {{header, 13}});
    for (std::size_t i = 0; i < bands.size() && fine; ++i) {
        const bool first = i == 0, last = i + 1 == bands.size();
        fine = writeChunk(out, "IDAT", {{kZlibHead, first ? 2 : 0}, {bands[i].bytes.data(), bands[i].size},
                                        {zlibTail, last ? 4 : 0}});
    }
    fine = fine && writeChunk(out, "IEND", {});
    return fine ? "" : "cannot write the file";
}

}  // namespace

std::string writePngFile(const SDL_Surface& surface, const std::filesystem::path& file, PngOptions options) {
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_BGRA32)
        return std::string("pixels in ") + SDL_GetPixelFormatName(format) + ", not 8-bit RGBA";
    if (surface.w <= 0 || surface.h <= 0) return "an empty picture";
    std::unique_ptr<std::FILE, CloseFile> out(std::fopen(file.c_str(), "wb"));
    if (!out) return "cannot open the file";
    if (options.fast) {
        std::string why = writeFast(surface, out.get(), options.opaque);
        const bool closed = std::fclose(out.release()) == 0;
        if (why.empty() && !closed) why = "cannot write the file";
        if (!why.empty()) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
        return why;
    }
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
