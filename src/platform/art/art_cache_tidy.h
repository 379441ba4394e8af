#pragma once
#include <cstdint>
#include <filesystem>

namespace velmora {

// Every new place the game's data lives in, and every change of its art, adds a picture set of
// its own to the art cache (about 150 MB). This keeps the cache's kept pictures within `bound`
// bytes: past it, the pictures used longest ago go first until the rest fit. A picture's last use
// is the later of the time it was made and its access time, which the system moves on when the
// picture is mapped (at most once a day where it is mounted "relatime"). Parts of pictures that a
// killed run was writing go too. Returns the bytes of kept pictures left.
std::uintmax_t tidyArtCache(const std::filesystem::path& folder, std::uintmax_t bound);

}  // namespace velmora
