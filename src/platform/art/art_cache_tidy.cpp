/*
 * Walks a cache folder once, deletes unfinished parts whose writer has gone, and gathers the size
 * and last use of each .px2 file it can stat. If their sum is over the bound, it deletes them in
 * order of last use until the rest fit. Other files are neither counted nor removed.
 */
#include "platform/art/art_cache_tidy.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/run_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Kept {
    fs::path file;
    std::uintmax_t size = 0;
    std::int64_t lastUseNs = 0;
};

std::int64_t nanoseconds(const timespec& t) { return t.tv_sec * 1'000'000'000ll + t.tv_nsec; }

// "….px2.part4242": the part a writer (process 4242) has not yet renamed into place.
bool partOfAGoneWriter(const std::string& name) {
    // The process number must run to the very end of the name: ".part4242" parses, while ".part"
    // and ".part42x" do not, and such a file is left alone.
    const auto at = name.rfind(".part");
    if (at == std::string::npos) return false;
    pid_t pid = 0;
    const char* digits = name.data() + at + 5;
    const char* last = name.data() + name.size();
    const auto [after, failed] = std::from_chars(digits, last, pid);
    return failed == std::errc{} && after == last && processGone(pid);
}

}  // namespace

std::uintmax_t tidyArtCache(const fs::path& folder, std::uintmax_t bound) {
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    // A folder that is missing or cannot be opened ends the loop at once, and the result is 0.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        const std::string name = it->path().filename().string();
        if (partOfAGoneWriter(name)) {
            fs::remove(it->path(), ignored);
            continue;
        }
        struct stat info {};
        if (it->path().extension() != ".px2" || ::stat(it->path().c_str(), &info) != 0) continue;
        const std::int64_t lastUse = std::max(nanoseconds(info.st_atim), nanoseconds(info.st_mtim));
        kept.push_back({it->path(), std::uintmax_t(info.st_size), lastUse});
        total += std::uintmax_t(info.st_size);
    }
    if (total <= bound) return total;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.lastUseNs < b.lastUseNs; });
    // A picture another game maps now stays whole for it: its mapping keeps the file.
    for (const Kept& k : kept) {
        // Tested before each removal: with three files of 150 bytes and a bound of 300, the first
        // removal brings 450 down to 300 and the loop stops.
        if (total <= bound) break;
        std::error_code ignored;
        if (fs::remove(k.file, ignored)) total -= k.size;
    }
    return total;
}

}  // namespace velmora
