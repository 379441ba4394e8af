#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "harness/harness.h"

namespace velmora {

// Plays the story by itself: the scenarios that scenarios/autoplay.list names, in order. Each
// step of the story is the scenario that tests it, played in a fresh game of its own (the
// scenarios set up the run record and prefs they start from), so autoplay shows exactly what the
// tests check. With a shots folder, each scene entered is pictured once it has settled.
int autoplay(const HarnessOptions& options, const std::optional<std::filesystem::path>& shots, std::ostream& out);

// The scenario files of the story, in the order scenarios/autoplay.list gives; empty (and said on
// `out`) when the list cannot be read.
std::vector<std::filesystem::path> storySteps(const HarnessOptions& options, std::ostream& out);

// Pictures every scene entered from now on into `folder` ("03_3_City_map.png"), once it has
// settled; `count` numbers the pictures and may be shared by several games.
void pictureEachScene(Engine& engine, const std::filesystem::path& folder,
                      std::shared_ptr<int> count = std::make_shared<int>(0));

}  // namespace velmora
