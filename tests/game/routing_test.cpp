/*
 * Pins down how a stored scene name becomes the scene to open. A table drives routeFromLoading
 * with a fresh record per row and checks both the returned target and what the call leaves in
 * Scene_name and spa_save. Further tables cover storyCardFor and destinationOf, which follows the
 * route and then the story card. No harness or engine is started: these are plain calls on values.
 */
#include <gtest/gtest.h>

#include "shell/game_manager.h"
#include "shell/routing.h"

namespace velmora {
namespace {

struct RouteCase {
    const char* name;
    // Holds a scene index with an empty name, or -1 with the name of a scene that is opened by
    // name.
    SceneTarget opens;
    const char* sceneNameAfter;
    const char* spaSaveAfter;  // null: untouched
};

// Every row of the Loading router, the rows for the hub's names, and names without a row.
const RouteCase kRoutes[] = {
    {"loading", {3, {}}, "loading", nullptr},
    {"popup1", {18, {}}, "Hall_clean", nullptr},
    {"popup4", {18, {}}, "Gym", nullptr},
    {"popup7", {18, {}}, "Nail_Art", nullptr},
    {"FNail_Art", {14, {}}, "FNail_Art", nullptr},
    {"popup8", {18, {}}, "Dressup", nullptr},
    {"popup5", {18, {}}, "quiz", nullptr},
    {"popup6", {18, {}}, "spa", "Face_spa"},
    {"Hspa", {11, {}}, "Hspa", "Hand_spa"},
    {"Fspa", {12, {}}, "Fspa", nullptr},
    {"popup2", {18, {}}, "Medical", nullptr},
    {"popup3", {18, {}}, "Cooking", nullptr},
    {"home", {1, {}}, "home", nullptr},
    {"Sub_selction", {-1, "Subselection"}, "Sub_selction", nullptr},
    {"Medical", {18, {}}, "Medical", nullptr},
    {"Hall_clean", {18, {}}, "Hall_clean", nullptr},
    {"Nail_Art", {18, {}}, "Nail_Art", nullptr},
    {"quiz", {18, {}}, "quiz", nullptr},
    {"cooking", {18, {}}, "Cooking", nullptr},
    {"spa", {-1, "SpaSelection"}, "spa", nullptr},
    {"dressup", {-1, "TrendyDressup"}, "dressup", nullptr},
    {"Vs", {-1, "TrendyDressup"}, "Vs", nullptr},
    {"Makeup", {-1, "Makeupscene"}, "Makeup", nullptr},
    {"popup", {1, {}}, "popup", nullptr},        // the profile opens the story popup itself
    {"home ", {1, {}}, "home ", nullptr},        // names compare exactly
    {"", {1, {}}, "", nullptr},
};

TEST(LoadingRouter, EveryNameLeadsWhereItsRowSays) {
    for (const auto& c : kRoutes) {
        GameManager record;
        record.Scene_name = c.name;
        // A marker no route writes, so a row that leaves spa_save alone is told apart from one
        // that sets it: popup6 ends at "Face_spa", popup1 still reads "untouched".
        record.spa_save = "untouched";
        EXPECT_EQ(routeFromLoading(record), c.opens) << c.name;
        // The route may rename the record: "popup4" becomes "Gym", the spelling under which
        // storyCardFor finds a card.
        EXPECT_EQ(record.Scene_name, c.sceneNameAfter) << c.name;
        EXPECT_EQ(record.spa_save, c.spaSaveAfter ? c.spaSaveAfter : "untouched") << c.name;
    }
}

TEST(LoadingRouter, NoNameYetOpensTheMainMenu) {
    GameManager record;
    EXPECT_EQ(routeFromLoading(record), (SceneTarget{1, {}}));
    // The fallback to scene 1 must not invent a name; the optional stays empty.
    EXPECT_FALSE(record.Scene_name.has_value());
}

TEST(StoryCards, CardTable) {
    struct Case {
        const char* name;
        std::optional<StoryCard> card;
    };
    const Case cases[] = {
        {"popup", StoryCard{0, 4}},      {"Medical", StoryCard{1, 5}},  {"Cooking", StoryCard{4, 6}},
        {"Gym", StoryCard{5, 7}},        {"Hall_clean", StoryCard{6, 8}}, {"quiz", StoryCard{7, 9}},
        {"Nail_Art", StoryCard{8, 13}},  {"Dressup", StoryCard{9, 15}}, {"End", StoryCard{10, 16}},
        {"spa", StoryCard{12, 10}},      {"cooking", std::nullopt},     {"popup1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = storyCardFor(c.name);
        // ASSERT rather than EXPECT, because the block below dereferences both optionals and got
        // alone is tested there.
        ASSERT_EQ(got.has_value(), c.card.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(got->card, c.card->card) << c.name;
            EXPECT_EQ(got->opens, c.card->opens) << c.name;
        }
    }
}

// Where a name leads in the end, through its card when the Loading scene shows one first.
TEST(LoadingRouter, DestinationFollowsTheRowThenTheStoryCard) {
    struct Case {
        const char* name;
        SceneTarget opens;
    };
    // For example, popup1 routes to scene 18 under the name "Hall_clean", whose card 6 opens scene
    // 8. Names routed elsewhere, such as "Hspa" to 11, end at that first target.
    const Case cases[] = {
        {"cooking", {6, {}}},  // renamed "Cooking" on the way: card 4
        {"Medical", {5, {}}},  {"Nail_Art", {13, {}}},        {"popup1", {8, {}}},
        {"Hspa", {11, {}}},    {"spa", {-1, "SpaSelection"}}, {"home", {1, {}}},
        {"unknown", {1, {}}},
    };
    for (const auto& c : cases) EXPECT_EQ(destinationOf(c.name), c.opens) << c.name;
}

}  // namespace
}  // namespace velmora
