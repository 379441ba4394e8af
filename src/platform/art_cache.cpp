/*
 * Keeps finished pictures on disk as raw pixels, so that a later run can read one back in place of
 * making it again. get() asks fileFor() for a file name built from the source's path, length, time
 * and asked size, then tries readKept(), and only if that gives nothing calls the maker and stores
 * its picture through keep(). A changed source gets another name, so its old picture is not found
 * for it. Any trouble with the kept file costs only the time to make the picture again.
 */
#include "platform/art_cache.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/log.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Files that begin with other bytes are ignored, so a change to the layout or to checksum() needs
// a new value here.
constexpr std::array<char, 8> kMagic = {'V', 'L', 'M', 'R', 'A', 'R', 'T', '1'};

// Written and read as raw memory, so the field order and sizes are the file format: 8 + 4 + 4 + 8
// = 24 bytes without padding, then the rows of pixels, 4 bytes each.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t width, height;
    std::uint64_t checksum;
};

// FNV-1a over bytes: a stable fingerprint, the same on every machine and run.
std::uint64_t fnv(const void* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// A word at a time: it runs over megabytes of pixels on every read.
std::uint64_t checksum(const Image& image) {
    std::uint64_t sum = 0x9E3779B97F4A7C15ull;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.row(y);
        // The multiplication carries changes only towards the high bits; the shifted term brings
        // them back down. Each step builds on the last, so the order of the pixels counts as well
        // as their values.
        for (int x = 0; x < image.width(); ++x) sum = (sum ^ row[x]) * 0x100000001B3ull + (sum >> 29);
    }
    return sum;
}

// Gives null for whatever does not fit, which get() takes as "make it again". The checks run from
// cheap to costly: header, size, then pixels and checksum.
std::shared_ptr<Image> readKept(const fs::path& file, int width, int height, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic) return nullptr;
    // A width or height of 0 means the caller did not fix that side, so whatever the file says is
    // accepted.
    if ((width && int(header.width) != width) || (height && int(header.height) != height)) return nullptr;
    // Checked before makeImage, so that a damaged header cannot ask for a huge allocation.
    if (header.width == 0 || header.height == 0 || header.width > 16384 || header.height > 16384) return nullptr;
    auto image = makeImage(int(header.width), int(header.height), name);
    if (!image) return nullptr;
    const std::size_t rowBytes = std::size_t(image->width()) * 4;
    for (int y = 0; y < image->height(); ++y)
        if (!in.read(reinterpret_cast<char*>(image->row(y)), std::streamsize(rowBytes))) return nullptr;
    // The file must end right after the last row; extra bytes refuse it just as missing ones do.
    if (in.peek() != std::char_traits<char>::eof() || checksum(*image) != header.checksum) return nullptr;
    return image;
}

// Written beside its place under a name of this process, then renamed over it: a reader sees the
// old file or the whole new one, never a part.
void keep(const Image& image, const fs::path& file, Log& log) {
    std::error_code error;
    // A failure here is not checked at once: the stream below then fails to open, and the flush
    // check reports it.
    fs::create_directories(file.parent_path(), error);
    const fs::path aside = file.string() + ".part" + std::to_string(::getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        Header header{kMagic, std::uint32_t(image.width()), std::uint32_t(image.height()), checksum(image)};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < image.height(); ++y)
            out.write(reinterpret_cast<const char*>(image.row(y)), std::streamsize(std::size_t(image.width()) * 4));
        // Write errors stick to the stream, so this one test after the flush covers the opening,
        // the header and all the rows.
        if (!out.flush()) {
            log.warn("cannot keep the picture " + file.string() + ": the disk refused it");
            out.close();
            fs::remove(aside, error);
            return;
        }
    }
    // The block above has closed the stream by now, so the whole picture has been handed over
    // before the file takes its final name.
    fs::rename(aside, file, error);
    if (error) {
        log.warn("cannot keep the picture " + file.string() + ": " + error.message());
        fs::remove(aside, error);
    }
}

}  // namespace

ArtCache::ArtCache(std::optional<fs::path> folder, Log& log) : folder_(std::move(folder)), log_(log) {}

// An empty path means "do not cache": there is no folder, or the source's time cannot be read.
// Otherwise a source emoji/cat.svg asked at 64×32 gives <folder>/emoji/cat-<16 hex
// digits>-64x32.px, and asked at 0×0 the same name without the size part.
fs::path ArtCache::fileFor(const fs::path& source, int width, int height) const {
    std::error_code error;
    const auto length = fs::file_size(source, error);
    const auto time = fs::last_write_time(source, error);
    if (!folder_ || error) return {};
    const std::string where = fs::absolute(source, error).string();
    const auto ticks = time.time_since_epoch().count();
    // Each call continues from the print before it, so path, length and time count as one run of
    // bytes. The path tells apart sources that share a folder name and a stem.
    std::uint64_t print = fnv(where.data(), where.size());
    print = fnv(&length, sizeof length, print);
    print = fnv(&ticks, sizeof ticks, print);
    char tail[64];
    if (width || height)
        std::snprintf(tail, sizeof tail, "-%016llx-%dx%d.px", static_cast<unsigned long long>(print), width, height);
    else
        std::snprintf(tail, sizeof tail, "-%016llx.px", static_cast<unsigned long long>(print));
    return *folder_ / source.parent_path().filename() / (source.stem().string() + tail);
}

std::shared_ptr<Image> ArtCache::get(const fs::path& source, int width, int height, const std::string& name,
                                     const std::function<std::shared_ptr<Image>()>& make) {
    const fs::path file = fileFor(source, width, height);
    if (!file.empty())
        if (auto image = readKept(file, width, height, name)) return image;
    auto image = make();
    // A null picture is not kept, so the maker is asked again next time; a failed write is logged
    // and the caller still gets the picture.
    if (image && !file.empty()) keep(*image, file, log_);
    return image;
}

}  // namespace velmora
