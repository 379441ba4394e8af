#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

namespace velmora {

// A kind of number in a scene file and the part of it the game can draw and time.
struct Span {
    const char* what;  // as a fault names it: "a number", "seconds"
    double lo;
    double hi;

    // The same kind, narrowed by what one field means (a fill from 0 to 1, a rate of 0 or more).
    constexpr Span within(double floor, double ceiling) const {
        return {what, floor > lo ? floor : lo, ceiling < hi ? ceiling : hi};
    }
    constexpr Span from(double floor) const { return within(floor, hi); }
};

// Every limit a scene file is held to. The loader reads each value against one of these, in the
// game as in `--check-scenes`, so a value past them is a fault naming its file and field and never
// reaches the frame loop.
namespace limits {
// Any number: positions, rotations, scales, behaviour fields. Far inside a float, and small enough
// that microseconds or pixels made from it stay far inside an integer.
inline constexpr Span kNumber{"a number", -1e6, 1e6};
// Durations, delays and key times: a day is far beyond any animation.
inline constexpr Span kSeconds{"seconds", 0, 86400};
// Sizes, in reference pixels on a canvas (units in the world): over twice the screen's width,
// and the largest that vector art is drawn at.
inline constexpr Span kSize{"a size", 0, 4096};
// A text's pixel size: the screen is 1080 reference pixels high, and a longest text at the largest
// size in the widest box is a picture of some 400 MB.
inline constexpr Span kFontSize{"a font size", 1, 256};
// Things made one by one: pool items, particles of a burst, typed characters.
inline constexpr Span kCount{"a count", 0, 1000};
// A text is laid out and drawn in one frame: 1 KB takes milliseconds, 128 KB took 25 s.
inline constexpr std::size_t kTextBytes = 1024;
// Sprite paths and object names: ours stay under 50 bytes.
inline constexpr std::size_t kPathBytes = 256;
inline constexpr std::size_t kNameBytes = 128;
}  // namespace limits

// "" when `v` is a number inside `span`, else the fault: "expected seconds", or
// "1e+300 is out of range for seconds (0 to 86400)".
std::string checkSpan(const nlohmann::json& v, const Span& span);
// The number into `out` when it is inside `span`; else the fault, and `out` is left as it was.
std::string readNumber(const nlohmann::json& v, float& out, const Span& span);
std::string readNumber(const nlohmann::json& v, double& out, const Span& span);
// A whole number inside `span`.
std::string readCount(const nlohmann::json& v, int& out, const Span& span);
// [width, height], each a size.
std::string readSize(const nlohmann::json& v, Vec2& out);

// "" or what is wrong with a text the game draws, a sprite path (a relative path inside the assets
// folder) or an object's name (a path of names must be able to reach it: no "/", not empty).
std::string textFault(const std::string& text);
std::string spritePathFault(const std::string& path);
std::string nameFault(const std::string& name);

}  // namespace velmora
