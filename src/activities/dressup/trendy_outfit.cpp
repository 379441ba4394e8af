/*
 * Table-driven bookkeeping of her trendy outfit: a row of kGarments ties a record field to its
 * store text and its exclusion group, and wear() works from the row it is given. garment() finds a
 * row by name, or gives null for an unknown one. The premium checks read the record alone, not the
 * store.
 */
#include "activities/dressup/trendy_outfit.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"

namespace velmora::trendy {
namespace {

using GM = GameManager;

constexpr Garment kGarments[] = {
    {"frock", &GM::frock, "Dress1", Garment::UpperBody},   {"maxi", &GM::maxi, "Dress2", Garment::UpperBody},
    {"jumsuit", &GM::jumsuit, "Dress4", Garment::UpperBody}, {"upper", &GM::upper, "Dress5", Garment::UpperBody},
    {"shirt", &GM::shirt, "", Garment::UpperBody},         {"pant", &GM::pant, "Dress6", Garment::Bottoms},
    {"shorts", &GM::shorts, "Dress8", Garment::Bottoms},   {"shoes", &GM::shoes, "Dress7", Garment::Nothing},
    {"crown", &GM::crown, "", Garment::Nothing},
};

struct Premium {
    RecordText GM::*field;
    std::initializer_list<const char*> items;
};

// One list for every check: the premium entries of each panel.
const Premium kPremium[] = {
    {&GM::frock, {"7", "8", "9", "10"}}, {&GM::pant, {"8", "9", "11"}},       {&GM::upper, {"1", "10", "11", "12"}},
    {&GM::shorts, {"8", "9", "10"}},     {&GM::shirt, {"9", "10", "11"}},     {&GM::maxi, {"9", "10", "11"}},
    {&GM::jumsuit, {"7", "8", "9", "10"}}, {&GM::shoes, {"9", "10", "11"}},
};

// A field that was reset is tested before it is read and does not count. The match is on the exact
// text: pant "11" is premium, pant "10" is not.
bool holds(const Premium& p) {
    const RecordText& worn = GameManager::Instance().*p.field;
    return worn && std::any_of(p.items.begin(), p.items.end(), [&](const char* item) { return *worn == item; });
}

}  // namespace

std::span<const Garment> garments() { return kGarments; }

const Garment* garment(const std::string& name) {
    const auto it = std::find_if(std::begin(kGarments), std::end(kGarments), [&](const Garment& g) { return name == g.name; });
    return it == std::end(kGarments) ? nullptr : &*it;
}

void wear(Engine& engine, const Garment& worn, const std::string& item) {
    // Another crown is dropped before anything is written, so one kept earlier stays in the
    // record.
    if (worn.field == &GM::crown && item != "2" && item != "3") return;
    GameManager& record = GameManager::Instance();
    PrefsStore& prefs = engine.prefs();
    // With shorts "10" worn, putting on pant "8" resets shorts and empties Dress8, then sets pant
    // and Dress6 to "8". The Nothing group is skipped, or shoes and crown would clear each other.
    if (worn.excludes != Garment::Nothing)
        for (const Garment& other : kGarments)
            if (&other != &worn && other.excludes == worn.excludes) {
                (record.*other.field).reset();
                if (*other.storeKey) prefs.setText(other.storeKey, "");
            }
    record.*worn.field = item;
    if (*worn.storeKey) prefs.setText(worn.storeKey, item);
}

// Crown has no row in kPremium, so no crown counts here.
bool wearsPremium(bool withShoes) {
    return std::any_of(std::begin(kPremium), std::end(kPremium),
                       [&](const Premium& p) { return (withShoes || p.field != &GM::shoes) && holds(p); });
}

bool wearsPremiumShoes() {
    return std::any_of(std::begin(kPremium), std::end(kPremium), [](const Premium& p) { return p.field == &GM::shoes && holds(p); });
}

}  // namespace velmora::trendy
