#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/registry.h"
#include "platform/scene/scene_limits.h"

namespace velmora {

// Reads an engine component's settings from a scene file key by key. Each known key has a reader
// that fills its value and returns a fault or ""; an unknown key is a fault, never ignored.
using KeyReader = std::function<std::string(const nlohmann::json&)>;
using KeyReaders = std::map<std::string, KeyReader>;

// The first fault comes back as "key: what is wrong".
std::string readKeys(const nlohmann::json& settings, const KeyReaders& readers);

template <class V>
KeyReader into(V& out, LoadContext& ctx) {
    return [&out, &ctx](const nlohmann::json& v) { return readValue(v, out, ctx); };
}

// A number inside `span` (one of the scene limits, perhaps narrowed).
KeyReader number(float& out, Span span);
KeyReader count(int& out, Span span);
// [width, height], each a size.
KeyReader size(Vec2& out);

}  // namespace velmora
