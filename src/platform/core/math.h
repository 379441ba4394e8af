/*
 * Small value types for points, borders and colours, with the arithmetic and blending that go with
 * them. Color passes incoming channels through clamp01, in its constructor and in setA, so code
 * that reads a Color need not check its range.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace velmora {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2, Vec2) = default;
};

// Distances in from each side of a rectangle (a sliced image's border).
struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;
    // A border of zeros or negative distances counts as none.
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vec3, Vec3) = default;
    Vec2 xy() const { return {x, y}; }
};

// NaN needs its own test: std::clamp compares with <, which is false for NaN, and would hand it
// back unchanged.
inline float clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
// t is not clamped here, so a value outside 0..1 carries on past a or b.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// "Full" and "gone" compare within this of 1 and 0, so repeated 0.1 or 0.05 steps land exactly.
constexpr float kUnitEpsilon = 1e-6f;
inline bool isFull(float v) { return v >= 1.f - kUnitEpsilon; }
inline bool isGone(float v) { return v <= kUnitEpsilon; }

// A colour whose channels stay inside 0..1 however they are set.
class Color {
public:
    Color() = default;
    Color(float r, float g, float b, float a = 1.f) : r_(clamp01(r)), g_(clamp01(g)), b_(clamp01(b)), a_(clamp01(a)) {}
    float r() const { return r_; }
    float g() const { return g_; }
    float b() const { return b_; }
    float a() const { return a_; }
    void setA(float a) { a_ = clamp01(a); }
    // Goes through the constructor, so the new alpha is clamped as well.
    Color withAlpha(float a) const { return {r_, g_, b_, a}; }
    friend bool operator==(const Color&, const Color&) = default;
    static Color white() { return {1, 1, 1, 1}; }
    // "#RRGGBB" or "#RRGGBBAA"; returns white for anything else.
    static Color fromHex(const char* hex);

private:
    float r_ = 1, g_ = 1, b_ = 1, a_ = 1;
};

inline Color Color::fromHex(const char* hex) {
    if (!hex || hex[0] != '#') return white();
    // Channels the text does not give keep 255, so "#FF8000" comes out as 255, 128, 0 and an
    // opaque alpha.
    unsigned v[4] = {255, 255, 255, 255};
    int n = 0;
    // p[1] is read only when p[0] is not the terminator, so the walk stays inside the string.
    for (const char* p = hex + 1; p[0] && p[1] && n < 4; p += 2, ++n) {
        auto d = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int hi = d(p[0]), lo = d(p[1]);
        if (hi < 0 || lo < 0) return white();
        v[n] = static_cast<unsigned>(hi * 16 + lo);
    }
    // "#FFF" holds one whole pair and a lone digit, so n is 1 and the answer is white.
    if (n < 3) return white();
    return {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
}

}  // namespace velmora
