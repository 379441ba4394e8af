/*
 * Turns the program's arguments into a CommandLine and refuses values or combinations that a run
 * could not honour. readCommandLine reads the arguments from left to right and stops at the first
 * fault; if there is none, clash judges the options together. checkStartScene is a separate, later
 * step because it needs the scene table, which lies under a data root that is not known until the
 * arguments have been read. Faults travel as text, in the error field or as a returned string, and
 * an empty string means there is none.
 */
#include "command_line.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_table.h"

namespace velmora {

const char* const kUsage =
    "usage: velmora [options]\n"
    "  (no option)        play in a window; with no display, play the story headless and\n"
    "                     write a picture of each scene into shots/\n"
    "  --headless         run without a window, sound or web pages\n"
    "  --seed N           seed of the random numbers (default 1)\n"
    "  --data-dir DIR     where prefs, the photo and the save file live\n"
    "  --data-root DIR    where the scenes, assets and art are (default: installed beside the\n"
    "                     executable, else the source folder of the build)\n"
    "  --scene N|NAME     start at this scene (build index or name) instead of the splash\n"
    "  --size WxH         window size, or picture size when headless (default 1280x720 / 1920x1080;\n"
    "                     16x16 to 8192x8192)\n"
    "  --script FILE      run a scenario script headless and strict; exit 0 when every line holds\n"
    "  --autoplay         play the story by itself, headless\n"
    "  --shots DIR        write a PNG of each scene entered into DIR\n"
    "  --every-step       with --script and --shots: a PNG after every line of the script that\n"
    "                     moves the game on (a scene, a wait, a press, a drag, a rub, typing),\n"
    "                     named by the script and its line (kitchen_042_tap.png)\n"
    "  --monkey SECONDS   random taps, drags, rubs and raw presses for SECONDS of game time in\n"
    "                     each built scene in turn (or in --scene), headless; prints what it did\n"
    "  --record FILE      in the window, write what the player does as a scenario script\n"
    "                     (replay it with --script FILE)\n"
    "  --check-scenes     load every scene file and report each fault; exit 1 on any\n"
    "  --layout           with --check-scenes: also report scene files not in the scene layout\n"
    "  --format-scenes    rewrite every scene file in the scene layout\n"
    "  --list-scenes      list the scenes of the build\n"
    "  --prepare-art      take the vector emoji the game uses out of the installed set and draw\n"
    "                     every scene once at 1920x1080 and 1280x720, filling the art cache\n"
    "  --version          the version, and the build's git commit\n"
    "  --help             this text\n"
    "A usage error (an unknown option, a bad value, options that do not go together) exits 2;\n"
    "a run that cannot do what it was asked (a scene that cannot be built, a picture that cannot\n"
    "be written, a failed script line) exits 1.\n";

namespace {

// A whole decimal number of the type, nothing before or after it.
template <class T>
bool wholeNumber(std::string_view text, T& out) {
    // from_chars skips no spaces, takes no plus sign and reports a number too large for the type
    // as an error. For "12x" it succeeds with end at the x, so out already holds 12 when the
    // function returns false: use out only after a true result.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// "WxH" within what the renderer can hold.
bool readSize(std::string_view text, int& width, int& height) {
    // Splits at the first x, so "1x2x3" leaves "2x3" for the height, which wholeNumber refuses.
    const auto x = text.find('x');
    // The npos test must come first: npos + 1 wraps to 0, so a bare "720" would otherwise be read
    // as 720 by 720.
    if (x == std::string_view::npos || !wholeNumber(text.substr(0, x), width) || !wholeNumber(text.substr(x + 1), height))
        return false;
    // The lower bound also refuses the negative numbers that an int accepts, and it keeps 0 free
    // to mean that no size was given.
    return width >= 16 && height >= 16 && width <= Renderer::kMaxSide && height <= Renderer::kMaxSide;
}

// Why options that each do something cannot run together, or "": a run does one thing, and an
// option it would pass over is refused rather than dropped.
std::string clash(const CommandLine& c) {
    // One row for each option that decides what the run does. --headless has no row because it may
    // accompany these, as in --headless --script FILE.
    struct Action {
        const char* option;
        bool given;
        const char* whyNoScene;  // null when it can start at --scene
        // Whether --shots may be given along with this option.
        bool takesPictures;
    };
    const Action actions[] = {
        {"--list-scenes", c.listScenes, "it plays no scene", false},
        {"--check-scenes", c.checkScenes, "it checks every scene", false},
        {"--format-scenes", c.formatScenes, "it plays no scene", false},
        {"--prepare-art", c.prepareArt, "it draws every scene", false},
        {"--monkey", c.monkey.has_value(), nullptr, false},
        {"--script", c.script.has_value(), "the script opens its own scenes", true},
        {"--autoplay", c.autoplay, "the story starts at the splash", true},
    };
    const Action* chosen = nullptr;
    // Finds the one action given, or names the first two in table order, whatever their order on
    // the command line: --autoplay --script FILE is reported as "--script cannot go with
    // --autoplay".
    for (const Action& a : actions) {
        if (!a.given) continue;
        if (chosen) return std::string(chosen->option) + " cannot go with " + a.option + ": give one at a time";
        chosen = &a;
    }
    // The modifiers are checked before the return for "no action", or a lone --layout or
    // --every-step would pass unnoticed.
    if (c.layout && !c.checkScenes) return "--layout goes only with --check-scenes";
    if (c.everyStep && !(c.script && c.shots))
        return "--every-step needs --script FILE and --shots DIR: it pictures the steps of a script";
    // When an action and --headless are both given, the message names the action.
    if (c.record && (chosen || c.headless))
        return std::string("--record cannot go with ") + (chosen ? chosen->option : "--headless") +
               ": only the window records";
    // With no action, --scene and --shots pass here; main decides about --shots once it knows
    // whether there is a display.
    if (!chosen) return {};
    // Of the rows above, --monkey alone has a null reason, so it is the one action that accepts
    // --scene.
    if (c.scene && chosen->whyNoScene) return std::string("--scene cannot go with ") + chosen->option + ": " + chosen->whyNoScene;
    if (c.shots && !chosen->takesPictures) return std::string("--shots cannot go with ") + chosen->option + ": it takes no pictures";
    return {};
}

}  // namespace

std::string checkStartScene(const CommandLine& c, const std::filesystem::path& dataRoot) {
    // Without --scene the table is not loaded at all.
    if (!c.scene) return {};
    SceneTable table;
    Log quiet;
    quiet.setEcho(false);
    table.load(dataRoot / "scenes" / "scenes.json", quiet);
    int index = -1;
    // Text that reads wholly as an int is looked up as a build index, anything else as a name:
    // "12" is an index, "12a" a name. A scene named with digits alone therefore cannot be reached
    // by its name.
    const bool known = wholeNumber(*c.scene, index) ? table.byIndex(index) != nullptr : table.byName(*c.scene) != nullptr;
    return known ? "" : "no scene " + *c.scene + " in the build (--list-scenes lists them)";
}

// An option given twice keeps its last value: --seed 1 --seed 2 leaves 2. --help and --version do
// not end the reading, so a fault after them is still found.
CommandLine readCommandLine(int argc, char** argv) {
    CommandLine c;
    // Fetches the value of the option at i and moves the caller's i onto it, so that the loop does
    // not read the value as an option. The next argument is taken whatever it looks like, even
    // with leading dashes.
    auto value = [&](int& i) -> const char* {
        if (i + 1 >= argc) {
            c.error = std::string(argv[i]) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    // Starts after the program's name and ends at the first error, so a later fault cannot replace
    // the message.
    for (int i = 1; i < argc && c.error.empty(); ++i) {
        const std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--headless") c.headless = true;
        else if (a == "--autoplay") c.autoplay = true;
        else if (a == "--check-scenes") c.checkScenes = true;
        else if (a == "--layout") c.layout = true;
        else if (a == "--every-step") c.everyStep = true;
        else if (a == "--format-scenes") c.formatScenes = true;
        else if (a == "--list-scenes") c.listScenes = true;
        else if (a == "--prepare-art") c.prepareArt = true;
        else if (a == "--help" || a == "-h") c.help = true;
        else if (a == "--version") c.version = true;
        else if (a == "--seed") {
            // A missing value gives null, which skips the number check and keeps the "needs a
            // value" message. The field is unsigned and 32 bits wide, so "-1" and "4294967296" are
            // both refused.
            if ((v = value(i)) && !wholeNumber(v, c.seed)) c.error = "--seed needs a whole number from 0 to 4294967295";
        } else if (a == "--data-dir") {
            // An empty path is how CommandLine says that no folder was given, so an explicit empty
            // value is refused rather than confused with that.
            if ((v = value(i)) && !*v) c.error = "--data-dir needs a folder";
            else if (v) c.dataDir = v;
        } else if (a == "--data-root") {
            if ((v = value(i))) c.dataRoot = v;
        } else if (a == "--scene") {
            // Kept as text; checkStartScene later decides whether it is an index or a name, and
            // whether it exists.
            if ((v = value(i))) c.scene = v;
        } else if (a == "--size") {
            if ((v = value(i)) && !readSize(v, c.width, c.height))
                c.error = "--size needs WxH from 16x16 to " + std::to_string(Renderer::kMaxSide) + "x" +
                          std::to_string(Renderer::kMaxSide) + ", such as 1280x720";
        } else if (a == "--script") {
            if ((v = value(i)) && !*v) c.error = "--script needs a file";
            else if (v) c.script = v;
        } else if (a == "--monkey") {
            if ((v = value(i))) {
                char* end = nullptr;
                const double seconds = std::strtod(v, &end);
                // Refuses text with no number in it and text with something after the number. The
                // range test is written as a negation so that "nan", which strtod accepts, fails
                // too: every comparison with it is false. 0 is refused, 86400 is accepted.
                if (end == v || *end || !(seconds > 0 && seconds <= 86400))
                    c.error = "--monkey needs a number of seconds from 0 to 86400";
                else c.monkey = seconds;
            }
        } else if (a == "--record") {
            if ((v = value(i))) c.record = v;
        } else if (a == "--shots") {
            if ((v = value(i)) && !*v) c.error = "--shots needs a folder";
            else if (v) c.shots = v;
        } else {
            c.error = "unknown option " + a;
        }
    }
    // Combinations are judged only after clean reading, since options after a fault have not been
    // seen.
    if (c.error.empty()) c.error = clash(c);
    return c;
}

}  // namespace velmora
