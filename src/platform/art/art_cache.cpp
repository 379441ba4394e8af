#include "platform/art/art_cache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/art/art_cache_tidy.h"
#include "platform/art/art_store.h"
#include "platform/art/checked_record.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'V', 'L', 'M', 'R', 'A', 'R', 'T', '2'};

// The pixels follow at a 64-byte boundary, so a mapped file's rows are aligned as SDL's own are.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t width, height;
    std::uint64_t checksum;
    std::array<char, 40> unused;
};
static_assert(sizeof(Header) == 64);

// FNV-1a over bytes: a stable fingerprint, the same on every machine and run.
std::uint64_t fnv(const void* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// It runs over megabytes of pixels on every read, so eight independent lanes take two pixels
// each: the loop runs at the speed of memory, not of one chain of multiplications. Every step is
// a bijection of its lane, so any one changed word changes the sum.
std::uint64_t checksum(const Image& image) {
    constexpr std::uint64_t kPrime = 0x100000001B3ull;
    constexpr int kLanes = 8;
    std::array<std::uint64_t, kLanes> lane;
    for (int i = 0; i < kLanes; ++i) lane[i] = 0x9E3779B97F4A7C15ull * std::uint64_t(i + 1);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.row(y);
        int x = 0;
        for (; x + 2 * kLanes <= width; x += 2 * kLanes)
            for (int i = 0; i < kLanes; ++i) {
                std::uint64_t word;
                std::memcpy(&word, row + x + 2 * i, sizeof word);
                lane[i] = (lane[i] ^ word) * kPrime;
            }
        for (; x < width; ++x) lane[0] = (lane[0] ^ row[x]) * kPrime;
    }
    std::uint64_t sum = fnv(&width, sizeof width);
    for (std::uint64_t l : lane) sum = (sum ^ l ^ (l >> 29)) * kPrime;
    return sum;
}

bool fits(const Header& header, int width, int height) {
    return header.magic == kMagic && header.width > 0 && header.height > 0 && header.width <= 16384 &&
           header.height <= 16384 && (!width || int(header.width) == width) && (!height || int(header.height) == height);
}

// The file is mapped rather than read: its pages are the page cache's own, so a picture costs no
// copy and no fresh memory. Kept files are only ever replaced by a rename, never rewritten in
// place, so a mapping keeps the file it was made from. Its checksum is checked the first time it
// is read; fresh games (autoplay's, a scene come back to) and, through the folder's record of
// files found whole, later runs map it without reading it through: only the pages that are drawn
// are ever touched.
// `justKept`: the file was written from the image in hand a moment ago, so its bytes need no check.
std::shared_ptr<Image> readKept(ArtStore& store, const fs::path& file, const fs::path& folder, int width, int height, const std::string& name,
                                bool justKept = false) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    Header header{};
    const auto stamp = fileStamp(fd);
    const bool read = stamp && ::pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header);
    const std::size_t length = sizeof header + std::size_t(header.width) * std::size_t(header.height) * 4;
    void* mapped = MAP_FAILED;
    if (read && fits(header, width, height) && stamp->size == length)
        mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED) return nullptr;
    const bool check = !justKept && !store.checked(*stamp, folder);
    // A file to check is read through at once, so its pages are mapped in one go rather than fault
    // by fault (for reading: the pages stay the page cache's). Older kernels just fault them in.
    if (check) ::madvise(mapped, length, MADV_POPULATE_READ);
    std::shared_ptr<void> storage(mapped, [length](void* at) { ::munmap(at, length); });
    auto image = imageOver(std::move(storage), static_cast<char*>(mapped) + sizeof header, int(header.width),
                           int(header.height), name);
    if (!image) return nullptr;
    image->mapped = true;
    if (check) {
        if (checksum(*image) != header.checksum) return nullptr;
        store.markChecked(*stamp, folder, file);
        // Read through for the check; what is drawn comes back when it is drawn.
        image->letPixelsGo();
    }
    return image;
}

// Written beside its place under a name of this process, then renamed over it: a reader sees the
// old file or the whole new one, never a part.
bool keep(const Image& image, const fs::path& file, Log& log) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path aside = file.string() + ".part" + std::to_string(::getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        Header header{kMagic, std::uint32_t(image.width()), std::uint32_t(image.height()), checksum(image), {}};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < image.height(); ++y)
            out.write(reinterpret_cast<const char*>(image.row(y)), std::streamsize(std::size_t(image.width()) * 4));
        if (!out.flush()) {
            log.warn("cannot keep the picture " + file.string() + ": the disk refused it");
            out.close();
            fs::remove(aside, error);
            return false;
        }
    }
    fs::rename(aside, file, error);
    if (!error) return true;
    log.warn("cannot keep the picture " + file.string() + ": " + error.message());
    fs::remove(aside, error);
    return false;
}

}  // namespace

ArtCache::ArtCache(std::optional<fs::path> folder, Log& log) : folder_(std::move(folder)), log_(log) {}

ArtCache::~ArtCache() {
    keepRecord();
    // Only a game that added pictures can have taken the folder past its bound.
    if (folder_ && grew_) tidyArtCache(*folder_, kBound);
}

void ArtCache::keepRecord() {
    if (folder_) store_->keepRecords();
}

fs::path ArtCache::fileFor(const fs::path& source, int width, int height, std::string_view variant) const {
    // One stat for the length and the time: a scene asks for hundreds of pictures.
    struct stat status {};
    if (!folder_ || ::stat(source.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    const std::uintmax_t length = std::uintmax_t(status.st_size);
    const auto time = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(status.st_mtim.tv_sec)) +
                                                        std::chrono::nanoseconds(status.st_mtim.tv_nsec));
    std::error_code error;
    const std::string where = fs::absolute(source, error).string();
    const auto ticks = time.time_since_epoch().count();
    std::uint64_t print = fnv(where.data(), where.size());
    print = fnv(&length, sizeof length, print);
    print = fnv(&ticks, sizeof ticks, print);
    print = fnv(variant.data(), variant.size(), print);
    char tail[64];
    if (width || height)
        std::snprintf(tail, sizeof tail, "-%016llx-%dx%d.px2", static_cast<unsigned long long>(print), width, height);
    else
        std::snprintf(tail, sizeof tail, "-%016llx.px2", static_cast<unsigned long long>(print));
    std::string stem = variant.empty() ? source.stem().string() : std::string(variant);
    for (char& c : stem)
        if (c == '/' || c == '\\') c = '_';
    return *folder_ / source.parent_path().filename() / (stem + tail);
}

std::shared_ptr<Image> ArtCache::get(const fs::path& source, int width, int height, const std::string& name,
                                     const std::function<std::shared_ptr<Image>()>& make, std::string_view variant) {
    const fs::path file = fileFor(source, width, height, variant);
    if (!file.empty())
        if (auto image = readKept(*store_, file, *folder_, width, height, name)) return image;
    auto image = make();
    if (!image || file.empty() || !keep(*image, file, log_)) return image;
    grew_ = true;
    // Served from the kept file like any later read, so a first run holds no more than the next.
    if (auto kept = readKept(*store_, file, *folder_, width, height, name, true)) return kept;
    return image;
}

}  // namespace velmora
