/*
 * Turns a routing name into a scene through two constant tables. When the Loading scene routes,
 * routeFromLoading may rewrite the GameManager record, and the story popup later looks up its card
 * under the name left there. The destinationOf function follows the same two steps in one call,
 * but leaves the record as it is.
 */
#include "shell/routing.h"

#include <array>

#include "shell/game_manager.h"

namespace velmora {

namespace {

struct LoadingRow {
    const char* name;
    const char* newSceneName;  // null: `Scene_name` stays
    const char* newSpaSave;    // null: `spa_save` stays
    SceneTarget opens;
};

constexpr int kMainMenu = 1, kStoryPopup = 18;

// The story's own rows first, in their order; then the names the activity hub and the
// contest claims write, which open their scenes directly (never the Loading scene again).
const std::array<LoadingRow, 23> kLoadingRows{{
    {"loading", nullptr, nullptr, {3, {}}},
    {"popup1", "Hall_clean", nullptr, {kStoryPopup, {}}},
    {"popup4", "Gym", nullptr, {kStoryPopup, {}}},
    {"popup7", "Nail_Art", nullptr, {kStoryPopup, {}}},
    {"FNail_Art", nullptr, nullptr, {14, {}}},
    {"popup8", "Dressup", nullptr, {kStoryPopup, {}}},
    {"popup5", "quiz", nullptr, {kStoryPopup, {}}},
    {"popup6", "spa", "Face_spa", {kStoryPopup, {}}},
    {"Hspa", nullptr, "Hand_spa", {11, {}}},
    {"Fspa", nullptr, nullptr, {12, {}}},
    {"popup2", "Medical", nullptr, {kStoryPopup, {}}},
    {"popup3", "Cooking", nullptr, {kStoryPopup, {}}},
    {"home", nullptr, nullptr, {kMainMenu, {}}},
    {"Sub_selction", nullptr, nullptr, {-1, "Subselection"}},
    {"Medical", nullptr, nullptr, {kStoryPopup, {}}},
    {"Hall_clean", nullptr, nullptr, {kStoryPopup, {}}},
    {"Nail_Art", nullptr, nullptr, {kStoryPopup, {}}},
    {"quiz", nullptr, nullptr, {kStoryPopup, {}}},
    {"cooking", "Cooking", nullptr, {kStoryPopup, {}}},
    {"spa", nullptr, nullptr, {-1, "SpaSelection"}},
    {"dressup", nullptr, nullptr, {-1, "TrendyDressup"}},
    {"Vs", nullptr, nullptr, {-1, "TrendyDressup"}},
    {"Makeup", nullptr, nullptr, {-1, "Makeupscene"}},
}};

struct CardRow {
    const char* name;
    StoryCard card;
};

// These keys match the name as it stands after the loading row has rewritten it: "popup6" becomes
// "spa", which gives card 12 and then scene 10.
const std::array<CardRow, 10> kCards{{
    {"popup", {0, 4}},
    {"Medical", {1, 5}},
    {"Cooking", {4, 6}},
    {"Gym", {5, 7}},
    {"Hall_clean", {6, 8}},
    {"quiz", {7, 9}},
    {"Nail_Art", {8, 13}},
    {"Dressup", {9, 15}},
    {"End", {10, 16}},
    {"spa", {12, 10}},
}};

// The match is exact, case included: "cooking" has a row, while "Cooking" has none and gives null.
// The result points into the constant table, so it stays valid after the record's name changes.
const LoadingRow* loadingRowFor(const std::string& name) {
    for (const auto& row : kLoadingRows)
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace

// Call this once per scene change, because the rewritten name can have a row of its own: "popup6"
// opens the popup and leaves "spa" in the record, and a second call would then open
// "SpaSelection".
SceneTarget routeFromLoading(GameManager& record) {
    const LoadingRow* row = record.Scene_name ? loadingRowFor(*record.Scene_name) : nullptr;
    if (!row) return {kMainMenu, {}};  // no name may leave the player stuck
    if (row->newSpaSave) record.spa_save = row->newSpaSave;
    if (row->newSceneName) record.Scene_name = row->newSceneName;
    return row->opens;
}

std::optional<StoryCard> storyCardFor(const std::string& routingName) {
    for (const auto& row : kCards)
        if (routingName == row.name) return row.card;
    return std::nullopt;
}

SceneTarget destinationOf(const std::string& routingName) {
    const LoadingRow* row = loadingRowFor(routingName);
    if (!row) return {kMainMenu, {}};
    if (row->opens.index != kStoryPopup) return row->opens;
    // The card is looked up under the name the popup would see: "popup2" becomes "Medical" and
    // ends at scene 5, while "quiz" keeps its name and ends at 9. A name with no card falls back
    // to the popup scene itself.
    const auto card = storyCardFor(row->newSceneName ? row->newSceneName : routingName);
    return card ? SceneTarget{card->opens, {}} : row->opens;
}

}  // namespace velmora
