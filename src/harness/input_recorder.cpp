#include "harness/input_recorder.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "harness/scenario.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/store/prefs_store.h"

namespace velmora {

namespace {

// The stored values that say where a player stands: the balances and the profile's answers.
constexpr std::array kStanding{"Coins", "Gems", "user_name", "User_Age", "country"};

// The shortest text that reads back as the same float: a replayed point is the recorded one.
std::string number(float v) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return std::string(text, ec == std::errc{} ? end : text);
}

std::string point(Vec2 at) { return number(at.x) + " " + number(at.y); }

// What a script can hold between quotes: anything but a quote mark and control characters.
bool quotable(unsigned char c) { return c != '"' && c >= 0x20 && c != 0x7F; }
bool quotable(const std::string& s) {
    for (unsigned char c : s)
        if (!quotable(c)) return false;
    return true;
}

// `pref KEY VALUE` or `expect pref KEY VALUE` for each standing value the store holds.
std::string standingLines(const PrefsStore& prefs, const std::string& lead) {
    std::string out;
    for (const char* key : kStanding) {
        if (!prefs.has(key)) continue;
        const std::string text = prefs.getText(key);
        if (text.empty()) out += lead + key + " " + std::to_string(prefs.getInt(key)) + "\n";
        else if (quotable(text)) out += lead + key + " \"" + text + "\"\n";
        else out += "# " + std::string(key) + " holds a quote mark or a control character, which a script cannot write\n";
    }
    return out;
}

}  // namespace

InputRecorder::InputRecorder(Engine& engine, std::uint32_t seed, std::string startScene)
    : engine_(engine),
      seed_(seed),
      startScene_(std::move(startScene)),
      startFrame_(engine.frameCount()),
      startValues_(standingLines(engine.prefs(), "pref ")) {}

void InputRecorder::add(std::string line) { steps_.push_back({engine_.frameCount(), std::move(line)}); }

void InputRecorder::press(Vec2 screen) {
    down_ = true;
    std::string line = "input press at " + point(screen);
    // What the press lands on, for the reader.
    if (SceneObject* o = engine_.pointer().receiverAt(screen)) line += "  # \"" + o->path() + "\"";
    add(std::move(line));
}

void InputRecorder::move(Vec2 screen) {
    if (down_) add("input move to " + point(screen));  // hovering acts on nothing
}

void InputRecorder::release() {
    if (!down_) return;
    down_ = false;
    add("input release");
}

void InputRecorder::text(const std::string& utf8) {
    // A quote mark or a control character goes on a line of its own, as its code point.
    std::string run;
    auto flush = [&] {
        if (!run.empty()) add("input text \"" + run + "\"");
        run.clear();
    };
    for (unsigned char c : utf8) {
        if (quotable(c)) {
            run += static_cast<char>(c);
            continue;
        }
        flush();
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", c);
        add(std::string("input text ") + code);
    }
    flush();
}

void InputRecorder::key(Key key) { add(key == Key::Backspace ? "input key Backspace" : "input key Enter"); }

std::string InputRecorder::script() const {
    std::string out = "# Recorded in the window with --record; replay with --script. It starts from an empty store\n"
                      "# holding the balances and answers the player had; a recording made with a fresh --data-dir\n"
                      "# starts where the player did in every stored value.\n";
    const bool byIndex = !startScene_.empty() && startScene_.find_first_not_of("0123456789") == std::string::npos;
    out += "seed " + std::to_string(seed_) + "\n" + startValues_;
    out += "scene " + (byIndex ? startScene_ : "\"" + startScene_ + "\"") + "\n";
    std::uint64_t at = startFrame_;
    auto runTo = [&](std::uint64_t frame) {
        for (; at < frame; at += std::min<std::uint64_t>(frame - at, ScenarioRunner::kMaxFrames))
            out += "frames " + std::to_string(std::min<std::uint64_t>(frame - at, ScenarioRunner::kMaxFrames)) + "\n";
    };
    for (const Step& s : steps_) {
        runTo(s.frame);
        out += s.line + "\n";
    }
    runTo(engine_.frameCount());
    out += "# Where the player ended.\n";
    out += "expect scene " + std::to_string(engine_.sceneIndex()) + "  # " + engine_.sceneName() + "\n";
    out += standingLines(engine_.prefs(), "expect pref ");
    return out;
}

bool InputRecorder::save(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << script();
    return static_cast<bool>(out.flush());
}

}  // namespace velmora
