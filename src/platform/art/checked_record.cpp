/*
 * Reads and writes a folder's record of checked files: eight bytes of magic, five 64-bit words for
 * each stamp, then one word that sums the rest. A run ends by passing its files to
 * recordWholeFiles, which syncs those that still match their stamps and merges them into the
 * record. A reader takes the record whole or not at all, so a wrong length, magic or sum reads as
 * empty.
 */
#include "platform/art/checked_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'V', 'L', 'M', 'R', 'C', 'H', 'K', '1'};
// Files of pictures long gone stay listed; past this many the record starts again from this run's.
constexpr std::size_t kMostEntries = 8192;

fs::path recordFile(const fs::path& folder) { return folder / "checked-pictures"; }

using Words = std::vector<std::uint64_t>;

// The multiplication wraps, and the order of the words counts. Changing this sum makes the records
// already on disk read as empty.
std::uint64_t sumOf(const Words& words) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint64_t w : words) hash = (hash ^ w) * 1099511628211ull;
    return hash;
}

// The word order is the file format: readCheckedRecord takes the fields back by position. Negative
// times survive the trip through unsigned.
Words wordsOf(const ArtStore::FileStamp& s) {
    return {s.device, s.inode, s.size, std::uint64_t(s.modifiedNs), std::uint64_t(s.changedNs)};
}

}  // namespace

std::set<ArtStore::FileStamp> readCheckedRecord(const fs::path& folder) {
    std::set<ArtStore::FileStamp> stamps;
    // Read in one go: the record of a well-used folder holds thousands of entries, and the first
    // scene of a run waits for it.
    std::ifstream in(recordFile(folder), std::ios::binary | std::ios::ate);
    if (!in) return stamps;
    std::string bytes(std::size_t(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), std::streamsize(bytes.size()))) return stamps;
    constexpr std::size_t kEntry = 5 * sizeof(std::uint64_t);
    // The length is tested first so that the subtraction cannot wrap. Two entries make 8 + 80 + 8
    // = 96 bytes; less magic and sum that leaves 80, a multiple of 40.
    if (bytes.size() < kMagic.size() + sizeof(std::uint64_t) || bytes.compare(0, kMagic.size(), kMagic.data(), kMagic.size()) != 0 ||
        (bytes.size() - kMagic.size() - sizeof(std::uint64_t)) % kEntry != 0)
        return stamps;
    Words words((bytes.size() - kMagic.size()) / sizeof(std::uint64_t));
    std::memcpy(words.data(), bytes.data() + kMagic.size(), words.size() * sizeof(std::uint64_t));
    const std::uint64_t sum = words.back();
    words.pop_back();
    if (sumOf(words) != sum) return stamps;
    for (std::size_t i = 0; i + 5 <= words.size(); i += 5)
        // Written in order, so each goes at the end.
        stamps.insert(stamps.end(), {words[i], words[i + 1], words[i + 2], std::int64_t(words[i + 3]), std::int64_t(words[i + 4])});
    return stamps;
}

void addToCheckedRecord(const fs::path& folder, const std::set<ArtStore::FileStamp>& stamps) {
    if (stamps.empty()) return;
    std::set<ArtStore::FileStamp> all = readCheckedRecord(folder);
    // Stamps found in both sets count twice here. With 8190 recorded and 3 new the sum is 8193, so
    // only the 3 new ones are kept.
    if (all.size() + stamps.size() > kMostEntries) all.clear();
    all.insert(stamps.begin(), stamps.end());
    Words words;
    for (const auto& stamp : all) {
        const Words w = wordsOf(stamp);
        words.insert(words.end(), w.begin(), w.end());
    }
    words.push_back(sumOf(words));
    std::error_code error;
    fs::create_directories(folder, error);
    // The process number keeps two runs from writing the same file, and lets tidyArtCache
    // recognise a part whose writer has gone.
    const fs::path aside = recordFile(folder).string() + ".part" + std::to_string(::getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(kMagic.data(), kMagic.size());
        out.write(reinterpret_cast<const char*>(words.data()), std::streamsize(words.size() * sizeof(std::uint64_t)));
        // Also true when the file could not be opened, so the old record stays as it was.
        if (!out.flush()) {
            out.close();
            fs::remove(aside, error);
            return;
        }
    }
    // The stream is closed by now, and the rename swaps the whole record in one step: a reader
    // sees the old one or the new one.
    fs::rename(aside, recordFile(folder), error);
    if (error) fs::remove(aside, error);
}

std::optional<ArtStore::FileStamp> fileStamp(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return ArtStore::FileStamp{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::uint64_t(info.st_size),
                               info.st_mtim.tv_sec * 1'000'000'000ll + info.st_mtim.tv_nsec,
                               info.st_ctim.tv_sec * 1'000'000'000ll + info.st_ctim.tv_nsec};
}

void recordWholeFiles(const fs::path& folder, const std::map<ArtStore::FileStamp, fs::path>& files) {
    std::set<ArtStore::FileStamp> synced;
    for (const auto& [stamp, file] : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // The file is opened by path again, so it may have been replaced since it was checked; a
        // stamp that differs or cannot be read leaves it out.
        if (fileStamp(fd) == stamp && ::fdatasync(fd) == 0) synced.insert(stamp);
        ::close(fd);
    }
    addToCheckedRecord(folder, synced);
}

}  // namespace velmora
