#include "busts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The folders whose "<girl>" sprite is the girl's bust; each keeps its own copy, as art is found by path.
constexpr const char* kBustFolders[] = {"Velmora/Medical_character/BODY", "Velmora/cooking_character/Body",
                                        "Velmora/Height_characters/Body"};

int channel(const std::string& hex, int at) { return std::stoi(hex.substr(1 + 2 * at, 2), nullptr, 16); }

float luminance(const std::string& hex) {
    return 0.2126f * channel(hex, 0) + 0.7152f * channel(hex, 1) + 0.0722f * channel(hex, 2);
}

// The hair's colours, darkest to lightest, become the same places between the two shades, so the
// hair keeps its light and shadow in the new colour.
std::string recoloured(std::string svg, const std::vector<std::string>& hair, const std::string& dark, const std::string& light) {
    float lo = 255, hi = 0;
    for (const auto& c : hair) lo = std::min(lo, luminance(c)), hi = std::max(hi, luminance(c));
    for (const auto& c : hair) {
        const float t = hi > lo ? (luminance(c) - lo) / (hi - lo) : 0;
        char shade[8];
        std::snprintf(shade, sizeof shade, "#%02X%02X%02X", static_cast<int>(std::lround(channel(dark, 0) + t * (channel(light, 0) - channel(dark, 0)))),
                      static_cast<int>(std::lround(channel(dark, 1) + t * (channel(light, 1) - channel(dark, 1)))),
                      static_cast<int>(std::lround(channel(dark, 2) + t * (channel(light, 2) - channel(dark, 2)))));
        for (std::size_t at = 0; (at = svg.find(c, at)) != std::string::npos; at += 7) svg.replace(at, 7, shade);
    }
    return svg;
}

// One element of an SVG text: where it starts and ends, and where its content lies.
struct Element {
    std::size_t begin = 0, end = 0, innerBegin = 0, innerEnd = 0;
    std::string tag;
};

// The end of the tag that opens at `at` (past its '>'), skipping quoted attribute values.
std::size_t tagEnd(const std::string& svg, std::size_t at) {
    char quote = 0;
    for (; at < svg.size(); ++at) {
        const char c = svg[at];
        if (quote) quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'') quote = c;
        else if (c == '>') return at + 1;
    }
    return std::string::npos;
}

// The elements directly inside [from, to) of the text, in order; none if the markup is broken.
std::optional<std::vector<Element>> children(const std::string& svg, std::size_t from, std::size_t to) {
    std::vector<Element> found;
    int depth = 0;
    for (std::size_t at = svg.find('<', from); at < to; at = svg.find('<', at)) {
        if (svg.compare(at, 4, "<!--") == 0) {
            at = svg.find("-->", at);
            if (at == std::string::npos) return std::nullopt;
            continue;
        }
        const std::size_t end = tagEnd(svg, at);
        if (end == std::string::npos || end > to) return std::nullopt;
        if (svg[at + 1] == '?' || svg[at + 1] == '!') {
            at = end;
            continue;
        }
        if (svg[at + 1] == '/') {
            if (--depth < 0) return std::nullopt;
            if (depth == 0) found.back().innerEnd = at, found.back().end = end;
        } else {
            const bool empty = svg[end - 2] == '/';
            if (depth == 0) {
                Element e;
                e.begin = at;
                e.innerBegin = e.innerEnd = e.end = end;
                e.tag = svg.substr(at + 1, svg.find_first_of(" \t\r\n/>", at + 1) - at - 1);
                found.push_back(e);
            }
            if (!empty) ++depth;
        }
        at = end;
    }
    if (depth != 0) return std::nullopt;
    return found;
}

// A picture as the set draws it: <svg> holding its <defs> and one group of drawing parts.
struct Picture {
    std::string text;
    Element drawing;                  // the group
    std::vector<Element> parts;       // its children, drawn in order
    std::vector<std::string> defines; // the <defs> found beside or inside it
};

std::optional<Picture> picture(std::string text) {
    Picture p{std::move(text), {}, {}, {}};
    const auto top = children(p.text, 0, p.text.size());
    if (!top) return std::nullopt;
    const auto root = std::find_if(top->begin(), top->end(), [](const Element& e) { return e.tag == "svg"; });
    if (root == top->end()) return std::nullopt;
    const auto inRoot = children(p.text, root->innerBegin, root->innerEnd);
    if (!inRoot) return std::nullopt;
    const auto group = std::find_if(inRoot->begin(), inRoot->end(), [](const Element& e) { return e.tag == "g"; });
    if (group == inRoot->end()) return std::nullopt;
    p.drawing = *group;
    auto parts = children(p.text, group->innerBegin, group->innerEnd);
    if (!parts) return std::nullopt;
    p.parts = *parts;
    for (const std::vector<Element>* level : std::initializer_list<const std::vector<Element>*>{&*inRoot, &p.parts})
        for (const Element& e : *level)
            if (e.tag == "defs") p.defines.push_back(p.text.substr(e.begin, e.end - e.begin));
    return p;
}

// Gives every id of a picture a prefix, and every reference to one, so that two pictures' ids
// cannot meet in one file.
std::string prefixedIds(std::string svg, const std::string& prefix) {
    for (const char* mark : {"id=\"", "url(#", "href=\"#"}) {
        const std::string m = mark;
        for (std::size_t at = 0; (at = svg.find(m, at)) != std::string::npos; at += m.size() + prefix.size())
            svg.insert(at + m.size(), prefix);
    }
    return svg;
}

std::optional<std::string> readPicture(const fs::path& vectorDir, const std::string& name, Log& log) {
    std::ifstream in(vectorDir / (name + ".svg"), std::ios::binary);
    std::stringstream text;
    if (!(text << in.rdbuf())) return log.error("no " + name + ".svg in " + vectorDir.string()), std::nullopt;
    return text.str();
}

// The princess with ranges of her parts replaced by ranges of another picture's, which is drawn
// at the place and scale that set its head on hers.
std::optional<std::string> grafted(const std::string& base, const std::string& donor, const nlohmann::json& how, Log& log) {
    const auto to = picture(base), from = picture(prefixedIds(donor, "graft_"));
    if (!to || !from) return log.error("a bust's picture is not one drawing group"), std::nullopt;
    const auto at = how.at("at").get<std::vector<double>>();
    if (at.size() != 3) return log.error("\"at\" is [x, y, scale]"), std::nullopt;
    char place[96];
    std::snprintf(place, sizeof place, "<g transform=\"translate(%g %g) scale(%g)\">", at[0], at[1], at[2]);

    std::vector<std::string> drawn(to->parts.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        drawn[i] = to->text.substr(to->parts[i].begin, to->parts[i].end - to->parts[i].begin);
    for (const auto& [what, swap] : how.at("swap").items()) {
        const auto out = swap.at("out").get<std::vector<std::size_t>>(), in = swap.at("in").get<std::vector<std::size_t>>();
        if (out.size() != 2 || in.size() != 2 || out[0] > out[1] || in[0] > in[1] || out[1] >= to->parts.size() ||
            in[1] >= from->parts.size())
            return log.error("swap \"" + what + "\": parts out of range"), std::nullopt;
        std::string with = place;
        for (std::size_t i = in[0]; i <= in[1]; ++i) with += from->text.substr(from->parts[i].begin, from->parts[i].end - from->parts[i].begin);
        with += "</g>";
        for (std::size_t i = out[0]; i <= out[1]; ++i) drawn[i].clear();
        drawn[out[0]] = with;
    }
    std::string svg = base.substr(0, to->drawing.innerBegin);
    for (const auto& part : drawn) svg += part;
    for (const auto& defines : from->defines) svg += defines;
    svg += base.substr(to->drawing.innerEnd);
    return svg;
}

}  // namespace

bool drawBusts(const fs::path& out, const fs::path& table, const fs::path& vectorDir, Log& log) {
    std::ifstream in(table);
    const auto girls = nlohmann::json::parse(in, nullptr, false);
    if (!girls.is_object()) return log.error(table.string() + ": not a table of girls"), false;
    for (const auto& [girl, hair] : girls.items()) {
        auto svg = readPicture(vectorDir, hair.at("from").get<std::string>(), log);
        if (!svg) return false;
        if (hair.contains("head")) {
            const auto donor = readPicture(vectorDir, hair.at("head").get<std::string>(), log);
            if (!donor || !(svg = grafted(*svg, *donor, hair, log))) return false;
        }
        if (hair.contains("hair"))
            svg = recoloured(*svg, hair.at("hair").get<std::vector<std::string>>(), hair.at("shades").at(0).get<std::string>(),
                             hair.at("shades").at(1).get<std::string>());
        for (const char* folder : kBustFolders) {
            fs::create_directories(out / folder);
            if (!(std::ofstream(out / folder / (girl + ".svg"), std::ios::binary) << *svg))
                return log.error("cannot write " + (out / folder / (girl + ".svg")).string()), false;
        }
    }
    return true;
}

}  // namespace velmora
