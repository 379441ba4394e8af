/*
 * Plays the Comparison scene through the harness and checks what it makes of stored state. The
 * first two tests store one choice or none, open the scene and read back which parts are active
 * and which sprite the chosen ones show. The last plays on to the reward: Go, Next, the claim,
 * then the coins, flag and scene name left behind. Choices, the coin balance and the random seed
 * are set before the scene opens.
 */
#include <gtest/gtest.h>

#include <set>

#include "harness/harness.h"
#include "platform/render/image.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

const char* const kPlayerParts[] = {"Dress", "Maxi", "Shirt", "Jumpsuit", "Upper", "Pant", "Shoes",
                                    "Skirt", "Eyeshade", "Blushon", "Lips", "Lashes", "Lens", "Hair"};
// The order matches kPlayerParts, but the names are lower case and "jumpsuit " ends in a space.
// The space belongs to the name: the same spelling looks the part up and is compared with the
// case's rival field, so trimming it in one place breaks the match.
const char* const kRivalParts[] = {"dress", "maxi", "shirt", "jumpsuit ", "upper", "pant", "shoes",
                                   "skirt", "eyeshade", "blushon", "lips", "lashes", "lens", "hair"};

// An absent object, renderer or sprite gives an empty string, so a failed lookup shows as a
// mismatched path instead of a null dereference.
std::string pathOf(Harness& h, const std::string& object) {
    SceneObject* o = h.resolve(object);
    auto* sprite = o ? o->get<SpriteRenderer>() : nullptr;
    return sprite && sprite->sprite ? sprite->sprite->resourcePath : "";
}

// Each stored choice dresses its own part on the player from its folder, and the same part of the
// rival from that folder's range; every other part stays as the stage has it.
TEST(Comparison, TheStoredLookReadsBackOnBothGirls) {
    const struct {
        const char* key;  // "shirt": the run record's field
        const char* value;
        const char* player;
        const char* rival;
        const char* folder;
        // Highest number the rival may draw, inclusive; the lowest is 1. For "Dress1" the rival's
        // path runs from Velmora/Frocks/1 to Velmora/Frocks/11.
        int rivalPicks;
    } cases[] = {
        {"Dress1", "7", "Dress", "dress", "Velmora/Frocks/", 11},
        {"Dress2", "3", "Maxi", "maxi", "Velmora/Maxis/", 13},
        {"shirt", "9", "Shirt", "shirt", "Velmora/Shirts/", 11},
        {"Dress4", "5", "Jumpsuit", "jumpsuit ", "Velmora/jumpsuits/", 10},
        {"Dress5", "12", "Upper", "upper", "Velmora/Uppers/", 12},
        {"Dress6", "8", "Pant", "pant", "Velmora/Pants/", 11},
        {"Dress7", "4", "Shoes", "shoes", "Velmora/shoes/", 11},
        {"Dress8", "6", "Skirt", "skirt", "Velmora/skirts shorts/", 10},
        {"Makeup1", "2", "Blushon", "blushon", "Velmora/Face Blushon/", 6},
        {"Makeup2", "5", "Eyeshade", "eyeshade", "Velmora/EYESHADE/", 6},
        {"Makeup3", "11", "Lashes", "lashes", "Velmora/Eyes open/", 12},
        {"Makeup4", "10", "Lips", "lips", "Velmora/Lips/", 12},
        {"Makeup5", "7", "Lens", "lens", "Velmora/Eye Lens/", 7},
        {"Makeup6", "1", "Hair", "hair", "Velmora/Hair/", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Harness h;
        if (std::string(c.key) == "shirt") h.setRecord("shirt", c.value);
        else h.setPref(c.key, c.value);
        h.openScene("Comparison");
        EXPECT_EQ(pathOf(h, std::string("stage1/Look/") + c.player), std::string(c.folder) + c.value);
        const std::string rival = pathOf(h, std::string("stage2/look/") + c.rival);
        // This check must stop the test before the number is cut out: on an empty path substr
        // would throw. "Velmora/Frocks/7" leaves "7", which gives pick 7.
        ASSERT_TRUE(rival.starts_with(c.folder)) << rival;
        const int pick = std::stoi(rival.substr(std::string(c.folder).size()));
        EXPECT_GE(pick, 1) << rival;
        EXPECT_LE(pick, c.rivalPicks) << rival;
        // Just one of the fourteen parts may be active on each girl, so a choice that also
        // switched on a second part fails here.
        for (const char* part : kPlayerParts)
            EXPECT_EQ(h.resolve(std::string("stage1/Look/") + part)->activeSelf(), part == std::string(c.player)) << part;
        for (const char* part : kRivalParts)
            EXPECT_EQ(h.resolve(std::string("stage2/look/") + part)->activeSelf(), part == std::string(c.rival)) << part;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// With nothing chosen both girls stand in their stage dresses and wear no contest part.
TEST(Comparison, WithNothingChosenBothStandInTheirStageLook) {
    Harness h;
    h.openScene("Comparison");
    EXPECT_TRUE(h.visible(*h.resolve("stage1/Character/CasualD")));
    EXPECT_TRUE(h.visible(*h.resolve("stage2/Rival/CasualD")));
    for (const char* part : kPlayerParts) EXPECT_FALSE(h.resolve(std::string("stage1/Look/") + part)->activeSelf()) << part;
    for (const char* part : kRivalParts) EXPECT_FALSE(h.resolve(std::string("stage2/look/") + part)->activeSelf()) << part;
}

// Whatever the contest's outcome, the next button offers 30 to 59 coins, and the claim pays them
// once however often it is pressed, sets "Vs" and leaves for the hub.
TEST(Comparison, TheRewardIsThirtyToFiftyNineCoinsPaidOnce) {
    std::set<int> amounts;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Harness h;
        h.engine().random().reseed(seed);
        // A balance above zero tells adding from overwriting: with 35 on the card the total must
        // be 75, while a second payment would make it 110.
        h.setPref("Coins", 40);
        h.openScene("Comparison");
        h.wait(2.3);
        ASSERT_TRUE(h.tap("Go_btn"));
        h.wait(31);
        ASSERT_TRUE(h.tap("Next_btn"));
        h.wait(1.1);
        // The amount is read from the card, so the payment is checked against what the player was
        // shown.
        const int amount = std::stoi(h.textOf(*h.resolve("Canvas/Reward_card/Card/Amount")));
        EXPECT_GE(amount, 30);
        EXPECT_LE(amount, 59);
        amounts.insert(amount);
        SceneObject* claim = h.resolve("Claim_btn");
        ASSERT_TRUE(h.tap("Claim_btn"));
        EXPECT_FALSE(claim->get<Button>()->interactable) << "the first press switches the claim off";
        h.frames(1);
        h.tapAt(h.screenPositionOf("Claim_btn"));
        h.wait(2);
        EXPECT_EQ(h.engine().prefs().getInt("Coins"), 40 + amount);
        EXPECT_EQ(h.engine().prefs().getInt("Vs"), 1);
        EXPECT_EQ(h.record("Scene_name").value_or(""), "Sub_selction");
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
    EXPECT_GT(amounts.size(), 3u) << "the amount is drawn, not fixed";
}

}  // namespace
}  // namespace velmora
