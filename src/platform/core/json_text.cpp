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

// Builds the value as the plain parser does, stopping at the first list or object nested too
// deep. A check of its own rather than the parser's per-value callback, which costs a large scene
// file a fifth of its parse.
class DepthGuarded : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    DepthGuarded(nlohmann::json& out, int maxDepth) : json_sax_dom_parser(out, true), maxDepth_(maxDepth) {}

    bool start_object(std::size_t size) {
        enter();
        return json_sax_dom_parser::start_object(size);
    }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) {
        enter();
        return json_sax_dom_parser::start_array(size);
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

private:
    void enter() {
        if (depth_++ >= maxDepth_) throw TooDeep{};
    }

    int maxDepth_;
    int depth_ = 0;  // lists and objects open around the value being read
};

}  // namespace

std::string parseJsonText(const std::string& text, nlohmann::json& out, int maxDepth) {
    try {
        DepthGuarded built(out, maxDepth);
        nlohmann::json::sax_parse(text, &built);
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
