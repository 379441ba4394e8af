#include "harness/scenario.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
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
    // The range is looked at only after the text has parsed, and both ends are allowed: 0 and 600
    // pass, 600.5 does not.
    if (!toDouble(s, out) || out < 0 || out > kMaxSeconds)
        return "expected seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ", got " + s;
    return {};
}

// Works like toSeconds but takes whole numbers only, so "1.5" is refused rather than rounded.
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

// Quotes and `#` have a meaning only where a word starts: `a#b` and `a"b` are single words. There
// is no escape, so a quoted word cannot hold a quote mark. `""` gives an empty quoted word, which
// is how a script writes an empty text.
std::vector<ScenarioRunner::Word> ScenarioRunner::words(const std::string& line, bool* unclosed) {
    std::vector<Word> out;
    if (unclosed) *unclosed = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Carriage returns count as blanks, so scripts with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos && unclosed) *unclosed = true;
            const std::size_t stop = end == std::string::npos ? line.size() : end;
            out.push_back({line.substr(i + 1, stop - i - 1), true});
            // For an open quote this goes one past the end of the line, which the loop condition
            // still handles.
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
        if (stepPictures_ && acted_ && !pictureStep(file, number)) return false;
    }
    return true;
}

// Always returns false, so that a caller can report and stop in one `return`.
bool ScenarioRunner::fail(const std::string& where, const std::string& message) {
    out_ << where << ": " << clipped(message) << "\n";
    return false;
}

namespace {

// One line as its verb reads it.
struct Line {
    const std::vector<ScenarioRunner::Word>& w;
    const std::string& where;
    const std::string& arg(std::size_t i) const {
        static const std::string none;
        return i < w.size() ? w[i].text : none;
    }
    bool need(std::size_t n) const { return w.size() >= n; }
    // A verb takes its words and no more: a line that says more than the verb reads would run its
    // first part and silently drop the rest.
    bool exactly(std::size_t n) const { return w.size() == n; }
};

// What a verb made of its line.
enum class Step {
    Ran,         // the harness ran it: its failures decide the line
    NotRun,      // the harness could not run it
    Done,        // nothing for the harness to answer (a picture the runner leaves to its owner)
    Failed,      // the line failed, its message written
    Unreadable,  // the words fit none of the verb's forms
};

Step ran(bool ok) { return ok ? Step::Ran : Step::NotRun; }

// `expect KIND "object"`: a yes/no reading of one object, with the words for yes and no.
struct FlagReading {
    std::string_view kind;
    bool want;
    bool (*read)(const Harness&, SceneObject&);
    const char* yes;
    const char* no;
};
bool activeOf(const Harness&, SceneObject& o) { return o.activeInHierarchy(); }
bool visibleOf(const Harness& h, SceneObject& o) { return h.visible(o); }
bool playingOf(const Harness& h, SceneObject& o) { return h.playing(o); }
constexpr FlagReading kFlagReadings[] = {
    {"active", true, activeOf, "active", "inactive"},     {"inactive", false, activeOf, "active", "inactive"},
    {"visible", true, visibleOf, "visible", "hidden"},    {"hidden", false, visibleOf, "visible", "hidden"},
    {"playing", true, playingOf, "playing", "silent"},    {"silent", false, playingOf, "playing", "silent"},
};

// `expect KIND "object" "TEXT"`: a text that one object shows.
struct TextReading {
    std::string_view kind;
    std::string (*read)(const Harness&, SceneObject&);
};
constexpr TextReading kTextReadings[] = {
    {"text", [](const Harness& h, SceneObject& o) { return h.textOf(o); }},
    {"sprite", [](const Harness& h, SceneObject& o) { return h.spriteOf(o); }},
};

constexpr std::size_t kAnyLength = static_cast<std::size_t>(-1);

}  // namespace

// Each verb's forms, tried in the order the verb lists them; the tables below are what a line's
// first word is looked up in.
struct ScenarioRunner::Verbs {
    using Run = Step (*)(ScenarioRunner&, const Line&);
    struct Row {
        std::string_view verb;
        Run run;
        bool acts = false;  // it moves the game on (time, input, a scene): a step worth a picture
    };
    static const Row kRows[];

    // `expect KIND ...` on the game as a whole, for lines of `fewest` to `most` words; a line of
    // another length reads an object.
    struct Reading {
        std::string_view kind;
        std::size_t fewest, most;
        bool (*check)(ScenarioRunner&, const Line&);
    };
    static const Reading kReadings[];

    static Step failed(ScenarioRunner& r, const Line& l, const std::string& message) {
        r.fail(l.where, message);
        return Step::Failed;
    }
    static bool mismatch(ScenarioRunner& r, const Line& l, const std::string& expected, const std::string& got) {
        return r.fail(l.where, "expected " + expected + ", got " + got);
    }

    static Step scene(ScenarioRunner& r, const Line& l) {
        if (!l.exactly(2)) return Step::Unreadable;
        if (int number = 0; !l.w[1].quoted && toInt(l.arg(1), number)) r.h_.openScene(number);
        else r.h_.openScene(l.arg(1));
        return Step::Ran;
    }
    static Step record(ScenarioRunner& r, const Line& l) {
        if (!l.exactly(3)) return Step::Unreadable;
        r.h_.setRecord(l.arg(1), l.arg(2));
        return Step::Ran;
    }
    static Step pref(ScenarioRunner& r, const Line& l) {
        if (!l.exactly(3)) return Step::Unreadable;
        if (int number = 0; !l.w[2].quoted && toInt(l.arg(2), number)) r.h_.setPref(l.arg(1), number);
        else r.h_.setPref(l.arg(1), l.arg(2));
        return Step::Ran;
    }
    static Step seed(ScenarioRunner& r, const Line& l) {
        std::uint32_t number = 0;
        if (!l.exactly(2) || !wholeNumber(l.arg(1), number)) return Step::Unreadable;
        r.h_.engine().random().reseed(number);
        return Step::Ran;
    }
    // `VERB AMOUNT`: game time passes, in seconds or in frames.
    template <typename T>
    static Step pass(ScenarioRunner& r, const Line& l, std::string (*read)(const std::string&, T&),
                     void (Harness::*run)(T)) {
        T amount{};
        if (l.w.size() != 2) return Step::Unreadable;
        if (auto err = read(l.arg(1), amount); !err.empty()) return failed(r, l, l.arg(0) + ": " + err);
        (r.h_.*run)(amount);
        return Step::Ran;
    }
    static Step wait(ScenarioRunner& r, const Line& l) { return pass<double>(r, l, toSeconds, &Harness::wait); }
    static Step frames(ScenarioRunner& r, const Line& l) { return pass<int>(r, l, toFrames, &Harness::frames); }
    // `VERB at X Y` on a raw screen point, else `VERB "object"`.
    static Step touch(ScenarioRunner& r, const Line& l, void (Harness::*atPoint)(Vec2),
                      bool (Harness::*onObject)(const std::string&)) {
        Vec2 at;
        if (l.w.size() == 4 && point(l.w, 1, "at", at)) {
            (r.h_.*atPoint)(at);
            return Step::Ran;
        }
        return l.exactly(2) ? ran((r.h_.*onObject)(l.arg(1))) : Step::Unreadable;
    }
    static Step tap(ScenarioRunner& r, const Line& l) { return touch(r, l, &Harness::tapAt, &Harness::tap); }
    static Step press(ScenarioRunner& r, const Line& l) { return touch(r, l, &Harness::pressAt, &Harness::press); }
    static Step move(ScenarioRunner& r, const Line& l) {
        Vec2 at;
        double seconds = 0;
        if (l.w.size() == 6 && point(l.w, 1, "to", at) && l.arg(4) == "in") {
            if (auto err = toSeconds(l.arg(5), seconds); !err.empty()) return failed(r, l, "move: " + err);
            r.h_.moveTo(at, seconds);
            return Step::Ran;
        }
        if (l.w.size() != 4 || l.arg(2) != "in") return Step::Unreadable;
        if (auto err = toSeconds(l.arg(3), seconds); !err.empty()) return failed(r, l, "move: " + err);
        return ran(r.h_.move(l.arg(1), seconds));
    }
    static Step release(ScenarioRunner& r, const Line& l) {
        if (!l.exactly(1)) return Step::Unreadable;
        r.h_.release();
        return Step::Ran;
    }
    // `VERB "from" LINK "to" FOR SECONDS`: a finger from one object to another for a while.
    static Step stroke(ScenarioRunner& r, const Line& l, const char* link, const char* forWord,
                       bool (Harness::*run)(const std::string&, const std::string&, double)) {
        double seconds = 0;
        if (l.w.size() != 6 || l.arg(2) != link || l.arg(4) != forWord) return Step::Unreadable;
        if (auto err = toSeconds(l.arg(5), seconds); !err.empty()) return failed(r, l, l.arg(0) + ": " + err);
        return ran((r.h_.*run)(l.arg(1), l.arg(3), seconds));
    }
    static Step drag(ScenarioRunner& r, const Line& l) { return stroke(r, l, "to", "in", &Harness::drag); }
    static Step rub(ScenarioRunner& r, const Line& l) { return stroke(r, l, "over", "for", &Harness::rub); }
    static Step type(ScenarioRunner& r, const Line& l) {
        return l.exactly(3) ? ran(r.h_.type(l.arg(1), l.arg(2))) : Step::Unreadable;
    }
    // A verb whose line the runner's own reader takes, from `fewest` words up to `most`.
    template <std::size_t fewest, std::size_t most, bool (ScenarioRunner::*read)(const std::vector<Word>&, const std::string&)>
    static Step readBy(ScenarioRunner& r, const Line& l) {
        if (!l.need(fewest) || l.w.size() > most) return Step::Unreadable;
        return (r.*read)(l.w, l.where) ? Step::Ran : Step::Failed;
    }
    static Step shot(ScenarioRunner& r, const Line& l) {
        if (!l.exactly(2)) return Step::Unreadable;
        if (!r.shots_) return Step::Done;
        std::filesystem::path file = l.arg(1);
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        Renderer& renderer = r.h_.engine().renderer();
        // A script may read the picture on its next line, so it waits for the file.
        if (!renderer.saveShot(file) || !renderer.finishPictures())
            return failed(r, l, "cannot write the picture " + file.string());
        return Step::Ran;
    }

    static bool expectScene(ScenarioRunner& r, const Line& l) {
        const Engine& e = r.h_.engine();
        int index = 0;
        const bool byIndex = !l.w[2].quoted && toInt(l.arg(2), index);
        const std::string got = std::to_string(e.sceneIndex()) + " " + quote(e.sceneName());
        if (byIndex ? e.sceneIndex() != index : e.sceneName() != l.arg(2))
            return mismatch(r, l, "scene " + (byIndex ? l.arg(2) : quote(l.arg(2))), "scene " + got);
        return true;
    }
    static bool expectRecord(ScenarioRunner& r, const Line& l) {
        auto got = r.h_.record(l.arg(2));
        if (!r.h_.failures().empty()) return r.fail(l.where, r.h_.failures().front());
        if (got != l.arg(3)) return mismatch(r, l, l.arg(2) + " " + quote(l.arg(3)), got ? quote(*got) : "nothing");
        return true;
    }
    static bool expectPref(ScenarioRunner& r, const Line& l) {
        PrefsStore& prefs = r.h_.engine().prefs();
        const std::string& key = l.arg(2);
        const bool text = prefs.has(key) && !prefs.getText(key).empty();
        const std::string got = text ? quote(prefs.getText(key)) : std::to_string(prefs.getInt(key));
        int lo = 0, hi = 0;
        if (l.arg(3) == "between" && l.w.size() == 6 && toInt(l.arg(4), lo) && toInt(l.arg(5), hi)) {
            const int v = prefs.getInt(key);
            if (text || v < lo || v > hi) return mismatch(r, l, key + " between " + l.arg(4) + " and " + l.arg(5), got);
            return true;
        }
        if (l.w.size() != 4) return r.fail(l.where, "cannot read the expectation");
        int want = 0;
        if (!l.w[3].quoted && toInt(l.arg(3), want)) {
            if (text || prefs.getInt(key) != want) return mismatch(r, l, key + " " + l.arg(3), got);
        } else if (prefs.getText(key) != l.arg(3)) {
            return mismatch(r, l, key + " " + quote(l.arg(3)), got);
        }
        return true;
    }
    static bool expectLog(ScenarioRunner& r, const Line& l) {
        if (!r.h_.engine().log().contains(l.arg(2))) return mismatch(r, l, "a log line with " + quote(l.arg(2)), "none");
        return true;
    }
    // `expect KIND "object" ...`, after the readings of the game as a whole.
    static bool expectOfObject(ScenarioRunner& r, const Line& l) {
        const std::string& what = l.arg(1);
        // A state takes three words and a value four; anything else is refused before the lookup.
        const bool state = std::ranges::any_of(kFlagReadings, [&](const FlagReading& f) { return what == f.kind; });
        const bool value = std::ranges::any_of(kTextReadings, [&](const TextReading& t) { return what == t.kind; });
        if (!(state && l.w.size() == 3) && !(value && l.w.size() == 4)) return r.fail(l.where, "cannot read the expectation");
        SceneObject* o = r.h_.resolve(l.arg(2));
        if (!o) {
            const auto failures = r.h_.failures();
            r.h_.clearFailures();
            return r.fail(l.where, failures.empty() ? "no object " + quote(l.arg(2)) : failures.front());
        }
        for (const FlagReading& f : kFlagReadings) {
            if (what != f.kind || l.w.size() != 3) continue;
            const bool got = f.read(r.h_, *o);
            return got == f.want || mismatch(r, l, quote(l.arg(2)) + " " + (f.want ? f.yes : f.no), got ? f.yes : f.no);
        }
        for (const TextReading& t : kTextReadings) {
            if (what != t.kind || l.w.size() != 4) continue;
            const std::string got = t.read(r.h_, *o);
            return got == l.arg(3) || mismatch(r, l, std::string(t.kind) + " " + quote(l.arg(3)), quote(got));
        }
        return r.fail(l.where, "cannot read the expectation");
    }
};

const ScenarioRunner::Verbs::Row ScenarioRunner::Verbs::kRows[] = {
    {"scene", scene, true},   {"record", record},       {"pref", pref},         {"seed", seed},
    {"wait", wait, true},     {"frames", frames, true}, {"tap", tap, true},     {"press", press, true},
    {"move", move, true},     {"release", release, true}, {"drag", drag, true}, {"rub", rub, true},
    {"type", type, true},
    {"expect", readBy<2, kAnyLength, &ScenarioRunner::expect>},
    {"print", readBy<3, 3, &ScenarioRunner::print>},
    {"ads", readBy<2, kAnyLength, &ScenarioRunner::ads>},
    {"input", readBy<2, kAnyLength, &ScenarioRunner::input>},
    {"shot", shot},
};

const ScenarioRunner::Verbs::Reading ScenarioRunner::Verbs::kReadings[] = {
    {"scene", 3, 3, expectScene},
    {"record", 4, 4, expectRecord},
    {"pref", 4, kAnyLength, expectPref},
    {"log", 3, 3, expectLog},
};

std::vector<std::string_view> ScenarioRunner::verbs() {
    std::vector<std::string_view> out;
    for (const Verbs::Row& row : Verbs::kRows) out.push_back(row.verb);
    return out;
}

std::vector<std::string_view> ScenarioRunner::expectations() {
    std::vector<std::string_view> out;
    for (const Verbs::Reading& r : Verbs::kReadings) out.push_back(r.kind);
    for (const FlagReading& f : kFlagReadings) out.push_back(f.kind);
    for (const TextReading& t : kTextReadings) out.push_back(t.kind);
    return out;
}

bool ScenarioRunner::runLine(const std::string& line, const std::string& where) {
    acted_ = false;
    bool unclosed = false;
    const auto w = words(line, &unclosed);
    if (unclosed) return fail(where, "a quote is not closed: " + line);
    if (w.empty()) return true;
    const auto row = std::ranges::find(Verbs::kRows, w[0].text, &Verbs::Row::verb);
    const Step step = row == std::end(Verbs::kRows) ? Step::Unreadable : row->run(*this, Line{w, where});
    switch (step) {
        case Step::Done: return true;
        case Step::Failed: return false;
        case Step::Unreadable: return fail(where, "cannot read the line: " + line);
        case Step::Ran:
        case Step::NotRun: break;
    }
    const auto failures = h_.failures();
    if (step == Step::NotRun || !failures.empty()) {
        const std::string first = failures.empty() ? "the step could not run" : failures.front();
        h_.clearFailures();
        return fail(where, first);
    }
    acted_ = row->acts;
    verb_ = row->verb;
    return true;
}

bool ScenarioRunner::pictureStep(const std::filesystem::path& file, int line) {
    char number[16];
    std::snprintf(number, sizeof number, "_%03d_", line);
    const auto picture = *stepPictures_ / (file.stem().string() + number + std::string(verb_) + ".png");
    std::error_code ec;
    std::filesystem::create_directories(*stepPictures_, ec);
    if (h_.engine().renderer().saveShot(picture)) return true;
    return fail(file.string() + ":" + std::to_string(line), "cannot write the picture " + picture.string());
}

bool ScenarioRunner::expect(const std::vector<Word>& w, const std::string& where) {
    const Line l{w, where};
    for (const Verbs::Reading& r : Verbs::kReadings)
        if (w[1].text == r.kind && w.size() >= r.fewest && w.size() <= r.most) return r.check(*this, l);
    return Verbs::expectOfObject(*this, l);
}

// Needs at least three words, which runLine has checked. A preference without text is shown as its
// number, without quotes.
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
    // Takes key and value in pairs from word 1 on; when a key is repeated, the last value wins.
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
    // The verb plus whole pairs makes an odd count, so an even one means a key without its value,
    // as in `ads fill 1 delay`. Since configure comes after every check, a bad line changes no
    // setting.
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
