#include "command_line.h"

#include <charconv>
#include <cstdio>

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
    "  --size WxH         window size, or picture size when headless (default 1280x720 / 1920x1080)\n"
    "  --script FILE      run a scenario script headless and strict; exit 0 when every line holds\n"
    "  --autoplay         play the story by itself, headless\n"
    "  --shots DIR        write a PNG of each scene entered into DIR\n"
    "  --check-scenes     load every scene file and report each fault; exit 1 on any\n"
    "  --layout           with --check-scenes: also report scene files not in the scene layout\n"
    "  --format-scenes    rewrite every scene file in the scene layout\n"
    "  --list-scenes      list the scenes of the build\n"
    "  --version          the version, and the build's git commit\n"
    "  --help             this text\n";

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine c;
    auto value = [&](int& i) -> const char* {
        if (i + 1 >= argc) {
            c.error = std::string(argv[i]) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc && c.error.empty(); ++i) {
        const std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--headless") c.headless = true;
        else if (a == "--autoplay") c.autoplay = true;
        else if (a == "--check-scenes") c.checkScenes = true;
        else if (a == "--layout") c.layout = true;
        else if (a == "--format-scenes") c.formatScenes = true;
        else if (a == "--list-scenes") c.listScenes = true;
        else if (a == "--help" || a == "-h") c.help = true;
        else if (a == "--version") c.version = true;
        else if (a == "--seed") {
            if ((v = value(i))) {
                auto [end, ec] = std::from_chars(v, v + std::char_traits<char>::length(v), c.seed);
                if (ec != std::errc{} || *end) c.error = "--seed needs a whole number";
            }
        } else if (a == "--data-dir") {
            if ((v = value(i))) c.dataDir = v;
        } else if (a == "--data-root") {
            if ((v = value(i))) c.dataRoot = v;
        } else if (a == "--scene") {
            if ((v = value(i))) c.scene = v;
        } else if (a == "--size") {
            if ((v = value(i)) && (std::sscanf(v, "%dx%d", &c.width, &c.height) != 2 || c.width < 16 || c.height < 16))
                c.error = "--size needs WxH, such as 1280x720";
        } else if (a == "--script") {
            if ((v = value(i))) c.script = v;
        } else if (a == "--shots") {
            if ((v = value(i))) c.shots = v;
        } else {
            c.error = "unknown option " + a;
        }
    }
    return c;
}

}  // namespace velmora
