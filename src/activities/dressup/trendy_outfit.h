#pragma once
#include <span>
#include <string>

#include "shell/game_manager.h"

namespace velmora {
class Engine;
}

namespace velmora::trendy {

// A garment of the trendy dress-up as the run record and the store keep it: the record's field,
// the store text the contest dresses her from ("" for the shirt, which the contest reads from the
// record, and the crown, which it does not show), and what wearing it takes off.
struct Garment {
    const char* name;  // as the record names the field
    RecordText GameManager::*field;
    const char* storeKey;
    enum Excludes { UpperBody, Bottoms, Nothing } excludes;
};

std::span<const Garment> garments();
const Garment* garment(const std::string& name);

// She wears `item` of `garment`: its field and its store text hold the item's name, and every
// garment it excludes is cleared in both (the five upper-body garments exclude each other, and so
// do trousers and skirts or shorts). A crown is only kept when it is crown "2" or "3".
void wear(Engine& engine, const Garment& garment, const std::string& item);

// The premium items, by field: those a player must have bought or unlocked to finish in them.
// `withShoes` counts the premium shoes too (the category check holds them apart).
bool wearsPremium(bool withShoes);
bool wearsPremiumShoes();

}  // namespace velmora::trendy
