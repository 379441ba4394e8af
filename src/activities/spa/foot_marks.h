#pragma once
#include <array>

#include "activities/spa/footspa_script.h"
#include "platform/core/math.h"

namespace velmora::foot {

// The three drag tools, by the names they take when chosen.
inline constexpr const char* kNailFile = "Nailfiler";
inline constexpr const char* kRemover = "Remover";
inline constexpr const char* kBrush = "Rubbing_brush";

// A tool moving over a mark: while the mark's alpha is above `threshold`, the tool's sound plays and
// the mark fades by `step`; then the sound stops and the mark's flag is set. Checked in this order,
// the cracks second one first.
struct MarkRule {
    const char* tool;
    const char* mark;
    float threshold;
    float step;
    const char* sound;
    bool Footspa_script::*flag;
};
using S = Footspa_script;
inline constexpr std::array<MarkRule, 16> kMarks = {{
    {kNailFile, "Dirt1", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool1},
    {kNailFile, "Dirt2", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool2},
    {kNailFile, "Dirt3", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool3},
    {kNailFile, "Dirt4", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool4},
    {kNailFile, "Dirt5", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool5},
    {kNailFile, "Dirt6", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool6},
    {kNailFile, "Dirt7", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool7},
    {kNailFile, "Dirt8", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool8},
    {kNailFile, "Dirt9", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool9},
    {kNailFile, "Dirt10", 0.2f, 0.05f, "Nailfiler_sound", &S::d_bool10},
    {kRemover, "Crack2", 0.01f, 0.01f, "Remover_sound", &S::c_bool2},
    {kRemover, "Crack1", 0.01f, 0.01f, "Remover_sound", &S::c_bool1},
    {kBrush, "Dust_mask1", 0.1f, 0.01f, "Rubbing_sound", &S::dust_helper1},
    {kBrush, "Dust_mask2", 0.1f, 0.01f, "Rubbing_sound", &S::dust_helper2},
    {kBrush, "Dust_mask3", 0.1f, 0.01f, "Rubbing_sound", &S::dust_helper3},
    {kBrush, "Dust_mask4", 0.1f, 0.01f, "Rubbing_sound", &S::dust_helper4},
}};

// Picking a tool up sets the marks it cleans pulsing, each mark once however often it is picked up:
// every child of `group` when it is set, else the one mark `mark`.
struct PulseRule {
    const char* tool;
    const char* group;
    const char* mark;
    Vec2 scale;
};
inline constexpr std::array<PulseRule, 8> kPulses = {{
    {kNailFile, "MDirt1", nullptr, {1.03f, 1.03f}},
    {kNailFile, "MDirt2", nullptr, {1.05f, 1.05f}},
    {kRemover, nullptr, "Crack1", {1.1f, 1.1f}},
    {kRemover, nullptr, "Crack2", {1.1f, 1.1f}},
    {kBrush, nullptr, "Dust_mask1", {1.4f, 1.4f}},
    {kBrush, nullptr, "Dust_mask2", {1.4f, 1.4f}},
    {kBrush, nullptr, "Dust_mask3", {1.4f, 1.4f}},
    {kBrush, nullptr, "Dust_mask4", {1.4f, 1.4f}},
}};
inline constexpr double kPulseSeconds = 0.1;

}  // namespace velmora::foot
