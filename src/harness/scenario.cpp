#include "harness/scenario.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>

#include "platform/ads/ad_network.h"
#include "platform/render/renderer.h"
#include "platform/store/prefs_store.h"

namespace velmora {

namespace {

// A wait as long as the longest run of frames: a longer step is a typing slip that would never end.
constexpr double kMaxSeconds = 600;
constexpr int kMaxFrames = ScenarioRunner::kMaxFrames;
// Messages quote at most this much of what the script said.
constexpr std::size_t kMaxQuoted = 200;

template <class T>
bool wholeNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size() && !s.empty();
}

bool toInt(const std::string& s, int& out) { return wholeNumber(s, out); }

// A finite decimal number; "inf", "nan" and hexadecimal are not numbers a script writes. Screen
// points read straight into floats, so that a recorded point reads back as the very point.
template <class T>
bool finiteNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return ec == std::errc{} && end == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

bool toDouble(const std::string& s, double& out) { return finiteNumber(s, out); }

// Game time for a step: "" or why the text is not one.
std::string toSeconds(const std::string& s, double& out) {
    if (!toDouble(s, out) || out < 0 || out > kMaxSeconds)
        return "expected seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ", got " + s;
    return {};
}

std::string toFrames(const std::string& s, int& out) {
    if (!toInt(s, out) || out < 0 || out > kMaxFrames)
        return "expected frames from 0 to " + std::to_string(kMaxFrames) + ", got " + s;
    return {};
}

std::string clipped(const std::string& text) {
    if (text.size() <= kMaxQuoted) return text;
    return text.substr(0, kMaxQuoted) + "… (" + std::to_string(text.size()) + " characters)";
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// `at X Y` / `to X Y` from word `i` on: a raw screen point.
bool point(const std::vector<ScenarioRunner::Word>& w, std::size_t i, const char* lead, Vec2& out) {
    return w.size() >= i + 3 && !w[i].quoted && w[i].text == lead && finiteNumber(w[i + 1].text, out.x) &&
           finiteNumber(w[i + 2].text, out.y);
}

// `U+XXXX`: a character a quoted word cannot hold (a quote mark, a control character).
bool asciiCode(const std::string& s, std::string& out) {
    unsigned c = 0;
    if (s.size() != 6 || s.compare(0, 2, "U+") != 0) return false;
    auto [end, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), c, 16);
    if (ec != std::errc{} || end != s.data() + s.size() || c > 0x7F) return false;
    out.assign(1, static_cast<char>(c));
    return true;
}

}  // namespace

std::vector<ScenarioRunner::Word> ScenarioRunner::words(const std::string& line, bool* unclosed) {
    std::vector<Word> out;
    if (unclosed) *unclosed = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos && unclosed) *unclosed = true;
            const std::size_t stop = end == std::string::npos ? line.size() : end;
            out.push_back({line.substr(i + 1, stop - i - 1), true});
            i = stop + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            out.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return out;
}

bool ScenarioRunner::runFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        out_ << file.string() << ": not a scenario file\n";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        out_ << file.string() << ": cannot read the scenario\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!runLine(line, file.string() + ":" + std::to_string(number))) return false;
    }
    return true;
}

bool ScenarioRunner::fail(const std::string& where, const std::string& message) {
    out_ << where << ": " << clipped(message) << "\n";
    return false;
}

bool ScenarioRunner::runLine(const std::string& line, const std::string& where) {
    bool unclosed = false;
    const auto w = words(line, &unclosed);
    if (unclosed) return fail(where, "a quote is not closed: " + line);
    if (w.empty()) return true;
    const std::string& verb = w[0].text;
    auto arg = [&](std::size_t i) -> const std::string& {
        static const std::string none;
        return i < w.size() ? w[i].text : none;
    };
    auto need = [&](std::size_t n) { return w.size() >= n; };
    bool ok = true;
    double seconds = 0;
    int number = 0;
    Vec2 at;

    if (verb == "scene" && need(2)) {
        if (!w[1].quoted && toInt(arg(1), number)) h_.openScene(number);
        else h_.openScene(arg(1));
    } else if (verb == "record" && need(3)) {
        h_.setRecord(arg(1), arg(2));
    } else if (verb == "pref" && need(3)) {
        if (!w[2].quoted && toInt(arg(2), number)) h_.setPref(arg(1), number);
        else h_.setPref(arg(1), arg(2));
    } else if (std::uint32_t seed = 0; verb == "seed" && need(2) && wholeNumber(arg(1), seed)) {
        h_.engine().random().reseed(seed);
    } else if (verb == "wait" && w.size() == 2) {
        if (auto err = toSeconds(arg(1), seconds); !err.empty()) return fail(where, "wait: " + err);
        h_.wait(seconds);
    } else if (verb == "frames" && w.size() == 2) {
        if (auto err = toFrames(arg(1), number); !err.empty()) return fail(where, "frames: " + err);
        h_.frames(number);
    } else if (verb == "tap" && w.size() == 4 && point(w, 1, "at", at)) {
        h_.tapAt(at);
    } else if (verb == "press" && w.size() == 4 && point(w, 1, "at", at)) {
        h_.pressAt(at);
    } else if (verb == "move" && w.size() == 6 && point(w, 1, "to", at) && arg(4) == "in" && toDouble(arg(5), seconds)) {
        h_.moveTo(at, seconds);
    } else if (verb == "tap" && need(2)) {
        ok = h_.tap(arg(1));
    } else if (verb == "press" && need(2)) {
        ok = h_.press(arg(1));
    } else if (verb == "move" && w.size() == 4 && arg(2) == "in") {
        if (auto err = toSeconds(arg(3), seconds); !err.empty()) return fail(where, "move: " + err);
        ok = h_.move(arg(1), seconds);
    } else if (verb == "release") {
        h_.release();
    } else if (verb == "drag" && w.size() == 6 && arg(2) == "to" && arg(4) == "in") {
        if (auto err = toSeconds(arg(5), seconds); !err.empty()) return fail(where, "drag: " + err);
        ok = h_.drag(arg(1), arg(3), seconds);
    } else if (verb == "rub" && w.size() == 6 && arg(2) == "over" && arg(4) == "for") {
        if (auto err = toSeconds(arg(5), seconds); !err.empty()) return fail(where, "rub: " + err);
        ok = h_.rub(arg(1), arg(3), seconds);
    } else if (verb == "type" && need(3)) {
        ok = h_.type(arg(1), arg(2));
    } else if (verb == "expect" && need(2)) {
        if (!expect(w, where)) return false;
    } else if (verb == "print" && need(3)) {
        if (!print(w, where)) return false;
    } else if (verb == "ads" && need(2)) {
        if (!ads(w, where)) return false;
    } else if (verb == "input" && need(2)) {
        if (!input(w, where)) return false;
    } else if (verb == "shot" && need(2)) {
        if (!shots_) return true;
        std::filesystem::path file = arg(1);
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        Renderer& renderer = h_.engine().renderer();
        // A script may read the picture on its next line, so it waits for the file.
        if (!renderer.saveShot(file) || !renderer.finishPictures())
            return fail(where, "cannot write the picture " + file.string());
    } else {
        return fail(where, "cannot read the line: " + line);
    }
    const auto failures = h_.failures();
    if (!ok || !failures.empty()) {
        const std::string first = failures.empty() ? "the step could not run" : failures.front();
        h_.clearFailures();
        return fail(where, first);
    }
    return true;
}

bool ScenarioRunner::expect(const std::vector<Word>& w, const std::string& where) {
    auto arg = [&](std::size_t i) -> const std::string& {
        static const std::string none;
        return i < w.size() ? w[i].text : none;
    };
    const std::string& what = arg(1);
    auto mismatch = [&](const std::string& expected, const std::string& got) {
        return fail(where, "expected " + expected + ", got " + got);
    };
    Engine& e = h_.engine();

    if (what == "scene" && w.size() == 3) {
        int index = 0;
        const bool byIndex = !w[2].quoted && toInt(arg(2), index);
        const std::string got = std::to_string(e.sceneIndex()) + " " + quote(e.sceneName());
        if (byIndex ? e.sceneIndex() != index : e.sceneName() != arg(2))
            return mismatch("scene " + (byIndex ? arg(2) : quote(arg(2))), "scene " + got);
        return true;
    }
    if (what == "record" && w.size() == 4) {
        auto got = h_.record(arg(2));
        if (!h_.failures().empty()) return fail(where, h_.failures().front());
        if (got != arg(3)) return mismatch(arg(2) + " " + quote(arg(3)), got ? quote(*got) : "nothing");
        return true;
    }
    if (what == "pref" && w.size() >= 4) {
        const std::string& key = arg(2);
        const bool text = e.prefs().has(key) && !e.prefs().getText(key).empty();
        const std::string got =
            text ? quote(e.prefs().getText(key)) : std::to_string(e.prefs().getInt(key));
        int lo = 0, hi = 0;
        if (arg(3) == "between" && w.size() == 6 && toInt(arg(4), lo) && toInt(arg(5), hi)) {
            const int v = e.prefs().getInt(key);
            if (text || v < lo || v > hi) return mismatch(key + " between " + arg(4) + " and " + arg(5), got);
            return true;
        }
        if (w.size() != 4) return fail(where, "cannot read the expectation");
        int want = 0;
        if (!w[3].quoted && toInt(arg(3), want)) {
            if (text || e.prefs().getInt(key) != want) return mismatch(key + " " + arg(3), got);
        } else if (e.prefs().getText(key) != arg(3)) {
            return mismatch(key + " " + quote(arg(3)), got);
        }
        return true;
    }
    if (what == "log" && w.size() == 3) {
        if (!e.log().contains(arg(2))) return mismatch("a log line with " + quote(arg(2)), "none");
        return true;
    }
    if (w.size() < 3) return fail(where, "cannot read the expectation");
    SceneObject* o = h_.resolve(arg(2));
    if (!o) {
        const auto failures = h_.failures();
        h_.clearFailures();
        return fail(where, failures.empty() ? "no object " + quote(arg(2)) : failures.front());
    }
    auto flag = [&](bool want, bool got, const char* yes, const char* no) {
        if (want == got) return true;
        return mismatch(quote(arg(2)) + " " + (want ? yes : no), got ? yes : no);
    };
    if (what == "active" && w.size() == 3) return flag(true, o->activeInHierarchy(), "active", "inactive");
    if (what == "inactive" && w.size() == 3) return flag(false, o->activeInHierarchy(), "active", "inactive");
    if (what == "visible" && w.size() == 3) return flag(true, h_.visible(*o), "visible", "hidden");
    if (what == "hidden" && w.size() == 3) return flag(false, h_.visible(*o), "visible", "hidden");
    if (what == "playing" && w.size() == 3) return flag(true, h_.playing(*o), "playing", "silent");
    if (what == "silent" && w.size() == 3) return flag(false, h_.playing(*o), "playing", "silent");
    if (what == "text" && w.size() == 4) {
        const std::string got = h_.textOf(*o);
        return got == arg(3) || mismatch("text " + quote(arg(3)), quote(got));
    }
    if (what == "sprite" && w.size() == 4) {
        const std::string got = h_.spriteOf(*o);
        return got == arg(3) || mismatch("sprite " + quote(arg(3)), quote(got));
    }
    return fail(where, "cannot read the expectation");
}

bool ScenarioRunner::print(const std::vector<Word>& w, const std::string& where) {
    const std::string& what = w[1].text;
    const std::string& name = w[2].text;
    if (what == "pref") {
        auto& prefs = h_.engine().prefs();
        const std::string text = prefs.getText(name);
        out_ << "pref " << name << " = " << (text.empty() ? std::to_string(prefs.getInt(name)) : quote(text)) << "\n";
    } else if (what == "record") {
        auto got = h_.record(name);
        out_ << "record " << name << " = " << (got ? quote(*got) : "nothing") << "\n";
    } else if (what == "text") {
        SceneObject* o = h_.resolve(name);
        if (!o) return fail(where, "no object " + quote(name));
        out_ << "text " << quote(name) << " = " << quote(h_.textOf(*o)) << "\n";
    } else {
        return fail(where, "cannot read the line");
    }
    return true;
}

bool ScenarioRunner::ads(const std::vector<Word>& w, const std::string& where) {
    AdNetwork& net = h_.engine().ads();
    if (w[1].text == "close" && w.size() == 2) {
        net.closeNow();
        return true;
    }
    // ads fill F delay D length L
    double fill = net.settings().fillRate, delay = net.settings().loadDelaySeconds, length = net.settings().lengthSeconds;
    for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
        double v = 0;
        const std::string& key = w[i].text;
        if (key == "fill") {
            if (!toDouble(w[i + 1].text, v) || v < 0 || v > 1) return fail(where, "ads: fill: expected a share from 0 to 1");
            fill = v;
        } else if (key == "delay" || key == "length") {
            if (auto err = toSeconds(w[i + 1].text, v); !err.empty()) return fail(where, "ads: " + key + ": " + err);
            (key == "delay" ? delay : length) = v;
        } else {
            return fail(where, "cannot read the line");
        }
    }
    if (w.size() % 2 == 0) return fail(where, "cannot read the line");
    net.configure(fill, delay, length);
    return true;
}

// `input press at X Y`, `input move to X Y`, `input release`, `input text "…"` (or `U+XXXX` for a
// quote mark or a control character), `input key Backspace|Enter`: what the window hands the game
// between two frames. Pointer events wait for the next frame; text and keys act on the focused
// field at once.
bool ScenarioRunner::input(const std::vector<Word>& w, const std::string& where) {
    const std::string& what = w[1].text;
    Vec2 at;
    std::string text;
    if (w[1].quoted) return fail(where, "cannot read the input");
    if (what == "press" && w.size() == 5 && point(w, 2, "at", at)) input_.press(at);
    else if (what == "move" && w.size() == 5 && point(w, 2, "to", at)) input_.move(at);
    else if (what == "release" && w.size() == 2) input_.release();
    else if (what == "text" && w.size() == 3 && w[2].quoted) input_.text(w[2].text);
    else if (what == "text" && w.size() == 3 && !w[2].quoted && asciiCode(w[2].text, text)) input_.text(text);
    else if (what == "key" && w.size() == 3 && w[2].text == "Backspace") input_.backspace();
    else if (what == "key" && w.size() == 3 && w[2].text == "Enter") input_.enter();
    else return fail(where, "cannot read the input");
    return true;
}

}  // namespace velmora
