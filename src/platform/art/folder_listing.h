#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace velmora {

// The regular files of the folders asked about, each folder read once: a panel of two hundred
// icons then costs one read of its folder, not a failed stat for every kind of file each icon
// could be. A file added to a folder already read is not seen until a new listing is made.
class FolderListing {
public:
    // Whether `file` is a regular file (a link to one counts), as its folder stood when first read.
    bool hasFile(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, std::set<std::string, std::less<>>> folders_;
};

}  // namespace velmora
