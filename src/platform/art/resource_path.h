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

}  // namespace velmora
