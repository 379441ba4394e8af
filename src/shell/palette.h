#pragma once
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace velmora {

// The game's one palette: blush and lilac backdrops, rose accents, plum text, gold for coins and stars.
namespace palette {
inline const Color kBlush = Color::fromHex("#FCE4EC");
inline const Color kLilac = Color::fromHex("#E1BEE7");
inline const Color kRose = Color::fromHex("#EC407A");
inline const Color kPlum = Color::fromHex("#4A148C");
inline const Color kGold = Color::fromHex("#FFC107");
// A result as the check-up reads it out: fine in green, not fine (a fever, a break) in red.
inline const Color kFine = Color::fromHex("#2E7D32");
inline const Color kUnwell = Color::fromHex("#D81B60");

// A scene's look where its file sets none: the blush-to-lilac gradient and plum text.
inline SceneLook sceneLook() { return {kBlush, kLilac, kPlum}; }
}  // namespace palette

}  // namespace velmora
