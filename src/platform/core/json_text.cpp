#include "platform/core/json_text.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace velmora {

namespace {

std::string lineAndColumn(const std::string& text, std::size_t byte) {
    int line = 1, col = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

struct TooDeep {};

}  // namespace

std::string parseJsonText(const std::string& text, nlohmann::json& out, int maxDepth) {
    auto guard = [maxDepth](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) throw TooDeep{};
        return true;
    };
    try {
        out = nlohmann::json::parse(text, guard);
    } catch (const nlohmann::json::parse_error& ex) {
        out = nullptr;
        return lineAndColumn(text, ex.byte) + ": " + ex.what();
    } catch (const nlohmann::json::exception& ex) {
        // A number too large for a double comes as this, not as a parse error.
        out = nullptr;
        return ex.what();
    } catch (const TooDeep&) {
        out = nullptr;
        return "values nested deeper than " + std::to_string(maxDepth) + " levels";
    }
    return {};
}

std::string readJsonInt(const nlohmann::json& v, int& out) {
    if (!v.is_number_integer()) return "expected an integer";
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                             : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
    if (!fits) return v.dump() + " is out of range for an integer";
    out = static_cast<int>(v.get<std::int64_t>());
    return {};
}

}  // namespace velmora
