#pragma once
#include <optional>
#include <string>

namespace velmora {

class GameManager;

// Where a scene change leads: a build index or a scene name.
struct SceneTarget {
    int index = -1;
    std::string name;  // used when index < 0
    friend bool operator==(const SceneTarget&, const SceneTarget&) = default;
};

// The Loading scene's router: rewrites the run record as its row says and gives the scene to
// open. Rows are tried in order; a name without a row leads to the main menu.
SceneTarget routeFromLoading(GameManager& record);

// The story popup's card table: which card a routing name shows and which scene follows.
struct StoryCard {
    int card;
    int opens;
};
std::optional<StoryCard> storyCardFor(const std::string& routingName);

// The scene a routing name leads to in the end: its Loading row's scene, or, through the story
// popup, the scene after its card.
SceneTarget destinationOf(const std::string& routingName);

}  // namespace velmora
