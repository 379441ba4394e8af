/*
 * Walks a settings object, handing each value to the reader stored under its key, and builds
 * readers for bounded numbers and sizes. Those readers keep a reference to their target, which
 * must outlive them.
 */
#include "platform/scene/component_settings.h"

#include <nlohmann/json.hpp>

namespace velmora {

std::string readKeys(const nlohmann::json& settings, const KeyReaders& readers) {
    if (!settings.is_object()) return "expected an object of settings";
    for (auto& [key, value] : settings.items()) {
        auto reader = readers.find(key);
        if (reader == readers.end()) return "unknown key \"" + key + "\"";
        // Reading ends at the first fault; values already read stay written.
        if (auto fault = reader->second(value); !fault.empty()) return key + ": " + fault;
    }
    return {};
}

KeyReader number(float& out, Span span) {
    return [&out, span](const nlohmann::json& v) { return readNumber(v, out, span); };
}

KeyReader count(int& out, Span span) {
    return [&out, span](const nlohmann::json& v) { return readCount(v, out, span); };
}

KeyReader size(Vec2& out) {
    return [&out](const nlohmann::json& v) { return readSize(v, out); };
}

}  // namespace velmora
