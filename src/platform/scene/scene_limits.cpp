/*
 * Checks single values of a scene file against the limits and words the faults. Number readers go
 * through checkSpan first and write `out` only when it finds nothing, so a refused value changes
 * no field. The text, path and name checks only judge a string and leave storing it to the caller.
 */
#include "platform/scene/scene_limits.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/art/resource_path.h"

namespace velmora {

namespace {

// Ten significant digits print 86400 as "86400" and 1e300 as "1e+300", well within the buffer.
std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string tooLong(const char* what, std::size_t bytes, std::size_t most) {
    return std::string(what) + " of " + std::to_string(bytes) + " bytes, over " + std::to_string(most);
}

}  // namespace

std::string checkSpan(const nlohmann::json& v, const Span& span) {
    if (!v.is_number()) return std::string("expected ") + span.what;
    // Compared as read: a number beyond a float's range must not be converted to one first.
    const double n = v.get<double>();
    if (n >= span.lo && n <= span.hi) return {};
    // Integers are dumped as written because ten digits would blur them: 12345678901 would show as
    // 1.23456789e+10.
    return (v.is_number_float() ? shown(n) : v.dump()) + " is out of range for " + span.what + " (" + shown(span.lo) + " to " + shown(span.hi) + ")";
}

std::string readNumber(const nlohmann::json& v, float& out, const Span& span) {
    auto fault = checkSpan(v, span);
    if (fault.empty()) out = static_cast<float>(v.get<double>());
    return fault;
}

std::string readNumber(const nlohmann::json& v, double& out, const Span& span) {
    auto fault = checkSpan(v, span);
    if (fault.empty()) out = v.get<double>();
    return fault;
}

std::string readCount(const nlohmann::json& v, int& out, const Span& span) {
    // Judged by how the number is written: 3 passes, 3.0 does not. The cast below relies on a span
    // that fits an int.
    if (!v.is_number_integer()) return std::string("expected ") + span.what + ", a whole number";
    auto fault = checkSpan(v, span);
    if (fault.empty()) out = static_cast<int>(v.get<double>());
    return fault;
}

std::string readSize(const nlohmann::json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2) return "expected [width, height]";
    // Read into a local so that [200, 5000], whose height is too large, leaves `out` with its old
    // width as well.
    Vec2 read;
    if (auto fault = readNumber(v[0], read.x, limits::kSize); !fault.empty()) return fault;
    if (auto fault = readNumber(v[1], read.y, limits::kSize); !fault.empty()) return fault;
    out = read;
    return {};
}

std::string textFault(const std::string& text) {
    // Counts bytes, not characters: 1024 pass, 1025 do not.
    return text.size() > limits::kTextBytes ? tooLong("a text", text.size(), limits::kTextBytes) : "";
}

std::string spritePathFault(const std::string& path) {
    if (path.empty()) return "expected a sprite path";
    // Comes before the check that quotes the path, so an overlong one is never repeated in a
    // fault.
    if (path.size() > limits::kPathBytes) return tooLong("a sprite path", path.size(), limits::kPathBytes);
    if (!staysInside(path)) return "\"" + path + "\" is not a path inside the assets folder";
    return {};
}

std::string nameFault(const std::string& name) {
    if (name.empty()) return "a name may not be empty";
    if (name.size() > limits::kNameBytes) return tooLong("a name", name.size(), limits::kNameBytes);
    if (name.find('/') != std::string::npos) return "\"" + name + "\": a name may not hold \"/\", which parts a path";
    return {};
}

}  // namespace velmora
