/*
 * Finds an easing function by name in a fixed table of plain function pointers. A name in the
 * scene spelling is first rewritten to the table's spelling, then compared with the entries in
 * order. The library's curves are reached through one small template, which gives them the
 * float-to-float signature a tween calls.
 */
#include "platform/motion/easing.h"

#include <array>
#include <utility>

#include <tweeny/easing.h>

namespace velmora {

namespace {
template <class Curve>
float run(float p) {
    // With the ends fixed at 0 and 1 the result is a blend fraction. The Back and Elastic curves
    // overshoot, so callers must accept values outside 0 to 1.
    return Curve::run(p, 0.f, 1.f);
}
using E = tweeny::easing;

// One linear entry plus ten families of three make 31. With a size set too high, the spare entries
// would have empty names and null functions.
constexpr std::array<std::pair<std::string_view, EasingFunction>, 31> kCurves{{
    {"Linear", +[](float p) { return p; }},
    {"InQuad", run<E::quadraticInEasing>},       {"OutQuad", run<E::quadraticOutEasing>},
    {"InOutQuad", run<E::quadraticInOutEasing>}, {"InCubic", run<E::cubicInEasing>},
    {"OutCubic", run<E::cubicOutEasing>},        {"InOutCubic", run<E::cubicInOutEasing>},
    {"InQuart", run<E::quarticInEasing>},        {"OutQuart", run<E::quarticOutEasing>},
    {"InOutQuart", run<E::quarticInOutEasing>},  {"InQuint", run<E::quinticInEasing>},
    {"OutQuint", run<E::quinticOutEasing>},      {"InOutQuint", run<E::quinticInOutEasing>},
    {"InSine", run<E::sinusoidalInEasing>},      {"OutSine", run<E::sinusoidalOutEasing>},
    {"InOutSine", run<E::sinusoidalInOutEasing>},{"InExpo", run<E::exponentialInEasing>},
    {"OutExpo", run<E::exponentialOutEasing>},   {"InOutExpo", run<E::exponentialInOutEasing>},
    {"InCirc", run<E::circularInEasing>},        {"OutCirc", run<E::circularOutEasing>},
    {"InOutCirc", run<E::circularInOutEasing>},  {"InBack", run<E::backInEasing>},
    {"OutBack", run<E::backOutEasing>},          {"InOutBack", run<E::backInOutEasing>},
    {"InElastic", run<E::elasticInEasing>},      {"OutElastic", run<E::elasticOutEasing>},
    {"InOutElastic", run<E::elasticInOutEasing>},{"InBounce", run<E::bounceInEasing>},
    {"OutBounce", run<E::bounceOutEasing>},      {"InOutBounce", run<E::bounceInOutEasing>},
}};
}  // namespace

// The match is case-sensitive. "easeOutBounce" loses four characters and becomes "OutBounce",
// while "easeLinear" fails the I/O test, stays whole and finds nothing.
EasingFunction easingByName(std::string_view name) {
    // Scene settings also use Penner's own spelling: "easeOutBounce", "linear".
    if (name == "linear") name = "Linear";
    else if (name.size() > 4 && name.starts_with("ease") && (name[4] == 'I' || name[4] == 'O')) name.remove_prefix(4);
    for (auto& [n, f] : kCurves)
        if (n == name) return f;
    return nullptr;
}

}  // namespace velmora
