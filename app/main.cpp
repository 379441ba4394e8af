/*
 * Starts the program, chooses the one run that the command line asks for and turns its outcome
 * into an exit code. main settles everything that can fail early, in order: the arguments, the
 * data root, the start scene and the picture folder. It then calls play, which sends the run to
 * the scene tools, a headless Harness or the window. Exit code 2 means a usage fault, 1 a run that
 * failed and kStoreUnavailable a store that could not be used.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "command_line.h"
#include "harness/autoplay.h"
#include "harness/data_root.h"
#include "harness/game.h"
#include "harness/harness.h"
#include "harness/monkey.h"
#include "harness/prepare_art.h"
#include "harness/scenario.h"
#include "harness/scene_check.h"
#include "harness/scene_format.h"
#include "large_blocks.h"
#include "platform/render/renderer.h"
#include "version.h"
#include "window.h"

using namespace velmora;

namespace {

// The exit code of a game whose data folder's saves cannot be read (another copy uses them, say).
constexpr int kStoreUnavailable = 3;

// A variable that is set but empty counts as unset. This is a guess from the environment, so play
// still handles a window that fails to open.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (x && *x) || (wayland && *wayland) || (driver && *driver && std::string(driver) != "dummy");
}

// The settings shared by the runs that use a Harness. Of the callers here, runScript alone asks
// for strict.
HarnessOptions harnessOptions(const CommandLine& c, const std::filesystem::path& dataRoot, bool strict) {
    HarnessOptions h;
    h.dataRoot = dataRoot;
    h.seed = c.seed;
    h.strict = strict;
    h.echoLog = true;
    h.dataDir = c.dataDir;
    // A width of 0 means no --size was given, and HarnessOptions then keeps its own default size.
    // Both sides are set together, so testing one is enough.
    if (c.width) {
        h.width = c.width;
        h.height = c.height;
    }
    return h;
}

int listScenes(const std::filesystem::path& dataRoot) {
    EngineOptions o;
    useDataRoot(o, dataRoot);
    auto engine = makeGameEngine(o);
    // Fields are separated by tabs, and a scene without a name prints "-" so that its title stays
    // in the third column.
    for (const auto& e : engine->sceneTable().entries())
        std::cout << e.index << "\t" << (e.name.empty() ? "-" : e.name) << "\t" << e.title
                  << (e.placeholder ? "\t(not built yet)" : "") << "\n";
    return 0;
}

int checkAllScenes(const std::filesystem::path& dataRoot, bool layout) {
    EngineOptions o;
    o.echoLog = false;
    useDataRoot(o, dataRoot);
    auto engine = makeGameEngine(o);
    int faults = checkScenes(*engine, std::cout);
    // Layout faults join the same count, so a file that is merely laid out wrongly also makes the
    // run exit 1.
    if (layout) faults += checkSceneLayout(engine->options().scenesDir, std::cout);
    std::cout << engine->sceneTable().entries().size() << " scenes checked, " << faults << " fault"
              << (faults == 1 ? "" : "s") << "\n";
    return faults ? 1 : 0;
}

int formatAllScenes(const std::filesystem::path& dataRoot) {
    EngineOptions o;
    // useDataRoot fills in scenesDir, which the next line reads; no engine is needed to rewrite
    // the files.
    useDataRoot(o, dataRoot);
    return formatSceneFiles(o.scenesDir, std::cout) ? 1 : 0;
}

int runScript(const CommandLine& c, const std::filesystem::path& dataRoot) {
    Harness harness(harnessOptions(c, dataRoot, true));
    ScenarioRunner runner(harness, std::cerr);
    // Every step covers every scene, so its pictures stand in for the one a scene.
    if (c.shots && c.everyStep) runner.pictureEveryStep(*c.shots);
    else if (c.shots) pictureEachScene(harness.engine(), *c.shots);
    // A picture that fails makes the run exit 1 even if every line of the script held, so "passed"
    // is printed only after the pictures are finished.
    if (!runner.runFile(*c.script) || !harness.engine().renderer().finishPictures()) return 1;
    std::cout << c.script->string() << ": passed\n";
    return 0;
}

// The folder the pictures go into, made if need be: "" or why it cannot hold them.
std::string pictureFolderFault(const std::filesystem::path& folder) {
    // With an error_code, a folder that cannot be made comes back as a message instead of an
    // exception. A folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec)) return {};
    return "cannot put pictures in " + folder.string() + ": " + (ec ? ec.message() : "not a folder");
}

// The folder is passed apart from c.shots because play may supply a default one. Without --scene
// the whole story is played and autoplay gives the exit code.
int runHeadless(const CommandLine& c, const std::filesystem::path& dataRoot, std::optional<std::filesystem::path> shots) {
    if (!c.scene) return autoplay(harnessOptions(c, dataRoot, false), shots, std::cout);
    // One scene on its own: open it, let it run a while, picture it if asked.
    Harness harness(harnessOptions(c, dataRoot, false));
    // Set up before the scene is opened, so that this scene is pictured too.
    if (shots) pictureEachScene(harness.engine(), *shots);
    ScenarioRunner runner(harness, std::cerr);
    // Digits alone go in bare as an index, anything else in quotes as a name: 3 becomes scene 3,
    // and kitchen becomes scene "kitchen".
    const bool quoted = c.scene->find_first_not_of("0123456789") != std::string::npos;
    if (!runner.runLine("scene " + (quoted ? "\"" + *c.scene + "\"" : *c.scene), "--scene")) return 1;
    // The scene line can succeed although the scene could not be built, so the engine's own fault
    // is asked for as well.
    if (const std::string& fault = harness.engine().sceneFault(); !fault.empty()) {
        std::cerr << "velmora: scene " << *c.scene << " cannot be built: " << fault << "\n";
        return 1;
    }
    harness.wait(5);
    if (!harness.engine().renderer().finishPictures()) {
        std::cerr << "velmora: a picture could not be written\n";
        return 1;
    }
    return 0;
}

// Needs c.monkey to be set, which play has checked.
int runMonkeyFor(const CommandLine& c, const std::filesystem::path& dataRoot) {
    HarnessOptions h = harnessOptions(c, dataRoot, false);
    h.echoLog = false;  // a careless player's misses say nothing new
    Harness harness(h);
    const auto tallies = runMonkey(harness, {*c.monkey, c.seed, c.scene});
    // No tallies means that no scene matched, which counts as a usage fault and exits 2.
    if (tallies.empty()) {
        std::cerr << "velmora: no scene " << c.scene.value_or("") << "\n";
        return 2;
    }
    printTallies(std::cout, tallies);
    const bool unbuilt = std::any_of(tallies.begin(), tallies.end(), [](const MonkeyTally& t) { return !t.fault.empty(); });
    return unbuilt ? 1 : 0;
}

// Runs what the command line asks for.
int play(const CommandLine& c, const std::filesystem::path& root) {
    // clash lets at most one action through, so the order among the actions does not matter.
    // --headless is tested after them because it may accompany one: --headless --script FILE must
    // run the script.
    if (c.listScenes) return listScenes(root);
    if (c.prepareArt) return prepareArt(harnessOptions(c, root, false), std::cout) ? 0 : 1;
    if (c.checkScenes) return checkAllScenes(root, c.layout);
    if (c.formatScenes) return formatAllScenes(root);
    if (c.monkey) return runMonkeyFor(c, root);
    if (c.script) return runScript(c, root);
    if (c.autoplay || c.headless) return runHeadless(c, root, c.shots);
    if (hasDisplay()) {
        const int code = playInWindow(c, root);
        // A negative code means that no window could be opened, and the run goes on headless
        // below; 0 or more is the exit code of a finished game.
        if (code >= 0) return code;
        std::cerr << "velmora: no window could be opened (" << SDL_GetError() << "); playing headless\n";
    }
    std::cout << "velmora: no display; playing the story headless, pictures in "
              << c.shots.value_or("shots").string() << "\n";
    return runHeadless(c, root, c.shots.value_or("shots"));
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first so that the setting is in place before any picture is allocated.
    keepLargeBlocksApart();
    const CommandLine c = readCommandLine(argc, argv);
    if (!c.error.empty()) {
        std::cerr << "velmora: " << c.error << "\n" << kUsage;
        return 2;
    }
    // Help and version are answered before the search for the data root, so they work without the
    // game's data, but after the error check: --help with an unknown option exits 2.
    if (c.help) {
        std::cout << kUsage;
        return 0;
    }
    if (c.version) {
        std::cout << versionText() << "\n";
        return 0;
    }
    const DataRootSearch data = findDataRoot(dataRootCandidates(c.dataRoot));
    if (!data.found) {
        std::cerr << data.failure();
        return 1;
    }
    const std::filesystem::path& root = *data.found;
    if (const std::string fault = checkStartScene(c, root); !fault.empty()) {
        std::cerr << "velmora: " << fault << "\n";
        return 2;
    }
    // Of the runs that take pictures, only the window has none to take.
    if (c.shots && !c.script && !c.autoplay && !c.headless && hasDisplay()) {
        // Without a display the same options are accepted, because play then takes the headless
        // path, which does make pictures.
        std::cerr << "velmora: --shots goes with --headless, --autoplay or --script: the window takes no pictures\n";
        return 2;
    }
    if (c.shots) {
        // Tested before play starts, so a folder that cannot be used ends the run at once rather
        // than after the story has been played.
        if (const std::string fault = pictureFolderFault(*c.shots); !fault.empty()) {
            std::cerr << "velmora: " << fault << "\n";
            return 1;
        }
    }
    // playInWindow shows this failure in a message box and throws it again, so that it ends here
    // with its own exit code.
    try {
        return play(c, root);
    } catch (const StoreUnavailable& failure) {
        std::cerr << "velmora: " << failure.what() << "\n";
        return kStoreUnavailable;
    }
}
