#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "harness/harness.h"

namespace velmora {

// Plays the story by itself: the scenarios that scenarios/autoplay.list names, in order, in one
// run. With a shots folder, each scene entered is pictured once it has settled.
int autoplay(Harness& harness, const std::optional<std::filesystem::path>& shots, std::ostream& out);

// Pictures every scene entered from now on into `folder` ("03_3_City.png"), a moment after entry.
void pictureEachScene(Engine& engine, const std::filesystem::path& folder);

}  // namespace velmora
