#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace velmora {

class Engine;

// The photo the shoot takes: one PNG in the data folder, replaced by every shot, read back by the
// result scene and by the next shoot.
inline constexpr const char* kPhotoFile = "testing.png";

std::filesystem::path photoPath(Engine& engine, const std::string& fileName = kPhotoFile);

// The picture in that file of the data folder as a sprite over all of it; none when there is no
// such file (the first shoot ever, which is no fault), a warning when it cannot be read.
Sprite LoadTexture(Engine& engine, const std::string& fileName);

// A sprite over opaque RGBA bytes, rows top to bottom.
Sprite ConvertTextureToSprite(const std::vector<std::uint8_t>& rgba, int width, int height);

// Where "Save" puts the player's copy: the desktop's pictures folder, or the data folder where
// there is none (and always for a run whose data folder is thrown away, so tests write nowhere else).
std::filesystem::path picturesFolder(Engine& engine);
// Copies the photo into `folder` under a name no file there has yet; the copy's path, or none
// (logged with its reason) when there is no photo or it cannot be copied.
std::optional<std::filesystem::path> savePhotoCopy(Engine& engine, const std::filesystem::path& folder);

}  // namespace velmora
