#pragma once
#include <string_view>

namespace velmora {

// The last `count` segments of a resource path: ("Velmora/Items/Crown", 1) is "Crown", 2 gives
// "Items/Crown"; a path with fewer segments is returned whole.
inline std::string_view pathTail(std::string_view path, int count) {
    std::size_t start = path.size();
    for (int i = 0; i < count; ++i) {
        const std::size_t slash = start == 0 ? std::string_view::npos : path.rfind('/', start - 1);
        if (slash == std::string_view::npos) return path;
        start = slash;
    }
    return path.substr(start + 1);
}

// Whether a resource path names something inside the folder it is looked up in: relative, with
// no ".." step. Paths come from scene files, so one that climbs out is a fault, never a file read.
inline bool staysInside(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace velmora
