#pragma once
#include <span>
#include <string>

namespace velmora {

class PrefsStore;

// One part of a contestant's look: where the player's choice is kept, the object that wears it
// on the player ("Look/Dress") and on the rival ("look/dress"), its art folder, and how many
// pictures the rival picks from ("Velmora/Frocks/1" to "Velmora/Frocks/11", under the art's top level).
struct LookPart {
    const char* key;  // the store text of the choice; null: the run record's shirt
    const char* player;
    const char* rival;
    const char* folder;
    int rivalPicks;
    const char* covers[2];  // the girl's own stage layers it takes off when worn
};

// Dressed in this order: the clothes, then the makeup.
std::span<const LookPart> contestClothes();
std::span<const LookPart> contestMakeup();

// The player's choice for the part, empty when she chose none.
std::string chosenFor(const LookPart& part, const PrefsStore& prefs);

}  // namespace velmora
