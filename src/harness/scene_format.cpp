/*
 * Turns scene JSON into one canonical text, then rewrites the files that differ from it or only
 * reports them. Both public file functions go through eachSceneFile, which reads and parses a
 * file, hands its raw and canonical text to a callback and adds up the faults. The text is built
 * by Layout, which measures the one-line form made by compact and breaks a value only when that
 * form does not fit. Lists of scene objects take a separate path through nodes and node. The
 * ordered JSON type keeps the keys in file order.
 */
#include "harness/scene_format.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <vector>

#include "platform/core/regular_file.h"

namespace velmora {

namespace {

using Json = nlohmann::ordered_json;

// Counted in bytes of UTF-8, not in visible characters. A line of exactly 120 still fits.
constexpr std::size_t kWidest = 120;

// An empty list, or one with a single non-object entry, is laid out as an ordinary value. The
// empty test is needed because all_of is true for an empty range.
bool isNodeList(const std::string& key, const Json& v) {
    return (key == "objects" || key == "children") && v.is_array() && !v.empty() &&
           std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_object(); });
}

std::string pad(std::size_t indent) { return std::string(indent, ' '); }

// Also quotes and escapes the keys. Non-ASCII text stays as it is, and invalid UTF-8 throws.
std::string scalar(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::strict); }

// Writes a space after each colon and comma, which dump without an indent does not: {"a": [1, 2]}.
// Empty objects and arrays fall through to scalar and become {} or [].
std::string compact(const Json& v) {
    if (v.is_object() && !v.empty()) {
        std::string s = "{";
        for (auto it = v.begin(); it != v.end(); ++it)
            s += (it == v.begin() ? "" : ", ") + scalar(it.key()) + ": " + compact(it.value());
        return s + "}";
    }
    if (v.is_array() && !v.empty()) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + compact(v[i]);
        return s + "]";
    }
    return scalar(v);
}

// Only ever appends to the text, so the callers must pass the indent, the column reached and the
// characters still to come.
class Layout {
public:
    std::string text;

    // A value that starts at column `column` and is followed by `tail` characters on its line.
    void value(const std::string& key, const Json& v, std::size_t indent, std::size_t column, std::size_t tail) {
        // Tested before any measuring, so a list of scene objects is broken up even when it would
        // fit on one line.
        if (isNodeList(key, v)) return nodeList(v, indent);
        const std::string line = compact(v);
        // At column 10 with a comma to follow, 109 characters fit (10 + 109 + 1 = 120) and 110 do
        // not. Scalars and empty containers have nothing to break at, so they may pass the limit.
        if (column + line.size() + tail <= kWidest || !(v.is_object() || v.is_array()) || v.empty()) {
            text += line;
            return;
        }
        const bool object = v.is_object();
        text += object ? "{\n" : "[\n";
        std::size_t i = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++i) {
            // The comma after an entry is part of its line, so it is passed down as the tail and
            // counts towards the width.
            const std::size_t comma = i + 1 < v.size() ? 1 : 0;
            text += pad(indent + 2);
            // Array entries get an empty key instead, so an array directly inside an array is
            // never taken for a list of scene objects.
            if (object) property(it.key(), it.value(), indent + 2, comma);
            else value("", *it, indent + 2, indent + 2, comma);
            text += comma ? ",\n" : "\n";
        }
        text += pad(indent) + (object ? "}" : "]");
    }

    // A scene object: its own properties on one line when they fit, its children below it.
    void node(const Json& o, std::size_t indent, std::size_t tail) {
        std::string head = "{";
        const Json* list = nullptr;
        std::string listKey;
        for (auto it = o.begin(); it != o.end(); ++it) {
            // The child list is held back and written after the other properties, wherever it
            // stood among the keys.
            if (isNodeList(it.key(), it.value())) {
                list = &it.value();
                listKey = it.key();
                continue;
            }
            head += (head.size() > 1 ? ", " : "") + scalar(it.key()) + ": " + compact(it.value());
        }
        // With children the line stays open, as in {"name": "a", "children": [ and without them it
        // is closed here. A head of one character is just the brace, so no comma is due.
        const std::string opening = list ? head + (head.size() > 1 ? ", " : "") + scalar(listKey) + ": [" : head + "}";
        // The tail counts only when the object closes on this line; otherwise the comma follows
        // the closing brackets further down.
        if (indent + opening.size() + (list ? 0 : tail) <= kWidest) {
            text += opening;
            if (!list) return;
            text += "\n";
            nodes(*list, indent + 2);
            text += pad(indent) + "]}";
            return;
        }
        // The whole object is at least as long as the opening that just failed to fit, so value is
        // sure to break it into one property per line. Its child list then comes back through
        // property and nodeList.
        value("", o, indent, indent, tail);
    }

private:
    // The value is measured from behind the name, but its closing bracket lines up with the name
    // itself.
    void property(const std::string& key, const Json& v, std::size_t indent, std::size_t tail) {
        const std::string name = scalar(key) + ": ";
        text += name;
        value(key, v, indent, indent + name.size(), tail);
    }

    void nodeList(const Json& list, std::size_t indent) {
        text += "[\n";
        nodes(list, indent + 2);
        text += pad(indent) + "]";
    }

    void nodes(const Json& list, std::size_t indent) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool comma = i + 1 < list.size();
            text += pad(indent);
            node(list[i], indent, comma ? 1 : 0);
            text += comma ? ",\n" : "\n";
        }
    }
};

// Sorted because directory iteration has no fixed order, and reports should come out the same each
// time. A walk that fails ends there and keeps what it has found; a missing directory gives an
// empty list.
std::vector<std::filesystem::path> sceneFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != decltype(it){}; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

// The file's text and its canonical layout; false (and a line to `out`) when it cannot be read.
bool readBoth(const std::filesystem::path& file, std::string& text, std::string& canonical, std::ostream& out) {
    if (auto why = readRegularFile(file, text); !why.empty()) {
        out << file.string() << ": cannot read the scene file: " << why << "\n";
        return false;
    }
    // Catches malformed JSON from the parser as well as errors thrown while laying out, so one bad
    // file does not stop the run.
    try {
        canonical = canonicalLayout(Json::parse(text));
        return true;
    } catch (const std::exception& e) {
        out << file.string() << ": cannot read the scene file: " << e.what() << "\n";
        return false;
    }
}

}  // namespace

// The top level is broken up even when short: {"a":1,"objects":[{"name":"x"}]} gets "a" on its own
// line at indent 2, the object at indent 4 and the closing bracket at indent 2. The text ends with
// a newline.
std::string canonicalLayout(const Json& document) {
    Layout layout;
    if (!document.is_object() || document.empty()) {
        layout.value("", document, 0, 0, 0);
        return layout.text + "\n";
    }
    // The document itself: one property per line.
    layout.text += "{\n";
    std::size_t i = 0;
    for (auto it = document.begin(); it != document.end(); ++it, ++i) {
        const std::size_t comma = i + 1 < document.size() ? 1 : 0;
        const std::string name = "  " + scalar(it.key()) + ": ";
        layout.text += name;
        layout.value(it.key(), it.value(), 2, name.size(), comma);
        layout.text += comma ? ",\n" : "\n";
    }
    return layout.text + "}\n";
}

namespace {

// Reads each scene file under `dir` with its canonical layout and counts the faults `visit` finds
// (a file that cannot be read is one).
template <class Visit>
int eachSceneFile(const std::filesystem::path& dir, std::ostream& out, Visit visit) {
    int faults = 0;
    for (const auto& file : sceneFiles(dir)) {
        std::string text, canonical;
        // The visit is skipped when reading failed, since the canonical text is then not usable.
        // Either way a file adds at most one fault.
        faults += !readBoth(file, text, canonical, out) || visit(file, text, canonical);
    }
    return faults;
}

}  // namespace

int formatSceneFiles(const std::filesystem::path& dir, std::ostream& out) {
    return eachSceneFile(dir, out, [&](const auto& file, const std::string& text, const std::string& canonical) {
        if (text == canonical) return false;
        // Binary mode keeps the line ends as \n on every platform; the comparison above is byte
        // for byte.
        std::ofstream write(file, std::ios::binary | std::ios::trunc);
        write << canonical;
        // Closing flushes the buffer, so the state tested below also covers a write that fails
        // only at the end.
        write.close();
        out << file.string() << (write ? ": rewritten\n" : ": cannot write the scene file\n");
        return !write;
    });
}

// Writes nothing to the files. Unreadable files count in the result too.
int checkSceneLayout(const std::filesystem::path& dir, std::ostream& out) {
    return eachSceneFile(dir, out, [&](const auto& file, const std::string& text, const std::string& canonical) {
        if (text == canonical) return false;
        out << std::filesystem::relative(file, dir).string()
            << ": not in the scene layout (velmora --format-scenes rewrites it)\n";
        return true;
    });
}

}  // namespace velmora
