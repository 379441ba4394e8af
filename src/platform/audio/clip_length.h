#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace velmora {

// How long a sound file plays, read from its headers without decoding it, so that a headless run
// (which never opens the audio device) knows every clip's length. Understands WAV and Ogg Vorbis;
// nullopt for anything it cannot read.
std::optional<std::int64_t> clipLengthUs(const std::filesystem::path& file);

}  // namespace velmora
