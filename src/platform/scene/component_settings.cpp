#include "platform/scene/component_settings.h"

#include <cmath>
#include <sstream>

namespace velmora {

std::string readKeys(const nlohmann::json& settings, const KeyReaders& readers) {
    if (!settings.is_object()) return "expected an object of settings";
    for (auto& [key, value] : settings.items()) {
        auto reader = readers.find(key);
        if (reader == readers.end()) return "unknown key \"" + key + "\"";
        if (auto fault = reader->second(value); !fault.empty()) return key + ": " + fault;
    }
    return {};
}

KeyReader number(float& out, float lo, float hi) {
    return [&out, lo, hi](const nlohmann::json& v) -> std::string {
        // Compared as read: a number beyond a float's range does not convert.
        if (v.is_number() && v.get<double>() >= lo && v.get<double>() <= hi && std::isfinite(v.get<double>())) {
            out = v.get<float>();
            return {};
        }
        std::ostringstream want;
        want << "expected a number";
        if (std::isinf(lo) && std::isinf(hi)) return want.str();
        if (std::isinf(hi))
            want << " of " << lo << " or more";
        else
            want << " from " << lo << " to " << hi;
        return want.str();
    };
}

}  // namespace velmora
