#pragma once
#include <array>
#include <string_view>

#include "activities/cleaning/stage_cleaning_script.h"

namespace velmora::hall {

// The six pieces of rubbish that go into the bin.
inline constexpr std::array<const char*, 6> kRubbish = {"paper2", "paper1", "bottle", "can", "w6", "can1"};

// Raised over everything and shown the bin hint while held ("d2" is a confetti spot that is
// never dragged; it shares the list harmlessly).
inline constexpr std::array<const char*, 7> kHeld = {"paper2", "paper1", "bottle", "can", "w6", "d2", "can1"};
inline constexpr int kHeldOrder = 33, kRestOrder = 4, kInBinOrder = 25;

// A tool passing over a spot: while the spot shows, the tool's sound plays and the spot fades by
// `step`; once gone, the sound stops and the spot's flag is set. Checked in this order.
struct WipeRule {
    const char* tool;
    const char* spot;
    const char* sound;
    float step;
    bool StageCleaning_Script::*flag;
};
using S = StageCleaning_Script;
inline constexpr std::array<WipeRule, 17> kWipes = {{
    {"Cleaner", "particle2", "cleaner_sound", 0.05f, &S::confeti_helper1},
    {"Cleaner", "particle3", "cleaner_sound", 0.05f, &S::confeti_helper2},
    {"Cleaner", "particle4", "cleaner_sound", 0.05f, &S::confeti_helper3},
    {"Cleaner", "d2", "cleaner_sound", 0.06f, &S::confeti_helper4},
    {"Cleaner1", "water1", "cleaner1_sound", 0.06f, &S::water1_helper},
    {"Cleaner1", "water2", "cleaner1_sound", 0.06f, &S::water2_helper},
    {"Cleaner1", "dust1", "cleaner1_sound", 0.06f, &S::dust_helper1},
    {"Cleaner1", "dust2", "cleaner1_sound", 0.06f, &S::dust_helper2},
    {"Cleaner1", "dust3", "cleaner1_sound", 0.06f, &S::dust_helper3},
    {"Cleaner1", "dust4", "cleaner1_sound", 0.06f, &S::dust_helper4},
    {"Cleaner1", "dust5", "cleaner1_sound", 0.06f, &S::dust_helper5},
    {"Cleaner1", "dust6", "cleaner1_sound", 0.06f, &S::dust_helper6},
    {"Cleaner1", "dust7", "cleaner1_sound", 0.06f, &S::dust_helper7},
    {"Cleaner1", "dust8", "cleaner1_sound", 0.06f, &S::dust_helper8},
    {"Duster", "wed1", "duster_sound", 0.06f, &S::dirt1_helper},
    {"Duster", "wed2", "duster_sound", 0.06f, &S::dirt2_helper},
    {"Duster", "dirt", "duster_sound", 0.06f, &S::dirt3_helper},
}};

// The jewelry glue spreads a little faster under this drag than under its own.
inline constexpr float kGlueStep = 0.06f;

// Pressing a tool stops its blinking hint and sets the spots it cleans pulsing (each spot once,
// however often the tool is pressed).
struct PulseRule {
    const char* tool;
    const char* hint;   // particle effect
    const char* spots;  // the parent of the tool's spots
    double delay;
};
inline constexpr std::array<PulseRule, 3> kPulses = {{
    {"Duster", "Blink_ind3", "Wed", 0.25},
    {"Cleaner", "Blink_ind1", "confeti", 0.5},
    {"Cleaner1", "Blink_ind2", "Dirt", 0.5},
}};
inline constexpr float kPulseScale = 1.1f;
inline constexpr double kPulseSeconds = 0.1;

// What enters which target, and what the controller does with it then.
struct DropRule {
    const char* target;
    void (*land)(StageCleaning_Script&, SceneObject&);
};
inline bool isRubbish(std::string_view name) {
    for (const char* piece : kRubbish)
        if (name == piece) return true;
    return false;
}
inline const DropRule* dropRuleFor(std::string_view name) {
    static constexpr DropRule rubbish{"chios_rect", [](S& s, SceneObject& piece) { s.Garbage_Drag(&piece); }};
    static constexpr DropRule banner{"title_rect", [](S& s, SceneObject&) { s.Title_drag(); }};
    if (isRubbish(name)) return &rubbish;
    if (name == "title") return &banner;
    return nullptr;
}

}  // namespace velmora::hall
