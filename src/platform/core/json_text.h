#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace velmora {

// Deeper than this, a file is not one of ours: scene files nest some 16 levels, and values
// nested without bound would exhaust the stack of whatever walks them.
constexpr int kMaxJsonDepth = 64;

// Parses JSON text, refusing values nested deeper than `maxDepth`. Returns "" or the fault, as
// "line L, column C: what is wrong" where the text has a place for it.
std::string parseJsonText(const std::string& text, nlohmann::json& out, int maxDepth = kMaxJsonDepth);

// Reads an integer that an int holds; "" or why not ("expected an integer", "out of range").
std::string readJsonInt(const nlohmann::json& v, int& out);

}  // namespace velmora
