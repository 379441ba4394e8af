/*
 * Answers from the file names of a folder, gathered when that folder is first asked about. One
 * that is missing or cannot be opened is remembered as empty and not tried again.
 */
#include "platform/art/folder_listing.h"

#include <system_error>

namespace velmora {

namespace fs = std::filesystem;

bool FolderListing::hasFile(const fs::path& file) {
    auto [it, fresh] = folders_.try_emplace(file.parent_path());
    if (fresh) {
        std::error_code error;
        for (fs::directory_iterator entry(it->first, error), end; !error && entry != end; entry.increment(error)) {
            std::error_code ignored;
            if (entry->is_regular_file(ignored)) it->second.insert(entry->path().filename().string());
        }
    }
    return it->second.contains(file.filename().string());
}

}  // namespace velmora
