#include "platform/store/data_folder.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <system_error>

namespace velmora {
namespace {

std::filesystem::path userFolder() {
    char* path = SDL_GetPrefPath("Velmora", "Velmora");
    if (!path) {
        std::error_code ignored;
        return std::filesystem::temp_directory_path(ignored) / "Velmora";
    }
    // SDL answers in UTF-8.
    std::filesystem::path folder(std::u8string(path, path + std::strlen(path)));
    SDL_free(path);
    return folder;
}

}  // namespace

std::filesystem::path dataFolder(const std::optional<std::filesystem::path>& override) {
    std::filesystem::path folder = override ? *override : userFolder();
    // A folder that cannot be made surfaces when the store in it fails to open, which logs it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace velmora
