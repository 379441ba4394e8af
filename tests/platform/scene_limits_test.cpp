// Scene files written to hurt: nesting without end, includes that fan out or reach outside the
// scenes folder, numbers that do not fit. Each is a clear fault, never a crash or a wrapped value.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine_fixture.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

class Counter : public Behaviour {
public:
    int count = 0;
    float size = 0;
    std::string label;
    static void describe(Description<Counter>& d) {
        d.field("count", &Counter::count).field("size", &Counter::size).field("label", &Counter::label);
    }
};

class SceneLimitsTest : public EngineTest {
protected:
    void prepare(Engine& e) override { e.registry().add<Counter>("Counter"); }
    // The fault of loading `text` as "scene.json"; logged faults are the case's own.
    std::string faultOf(const std::string& text) {
        const std::string fault = loadPieceAs("scene.json", text);
        takeFailures();
        return fault;
    }
    // Loads into a fresh engine each time, so no objects carry over from the case before. Returns
    // the loader's fault, which is empty when the load succeeds.
    std::string loadPieceAs(const std::string& file, const std::string& text) {
        dropEngine();
        write(file, text);
        prepare(engine());
        return SceneLoader(engine(), scratch_.path() / "scenes").load(file, *engine().sceneRoot());
    }
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// `levels` objects, each the only child of the one before; the innermost holds `inside`.
std::string tower(int levels, const std::string& inside = "{\"name\": \"Top\"}") {
    // Each level adds two levels of JSON nesting, an object and its children array, but only one
    // level of scene objects. tower(2) is a Level holding a Level holding Top, so three objects
    // deep.
    return repeat("{\"name\": \"Level\", \"children\": [", levels) + inside + repeat("]}", levels);
}

std::string counter(const std::string& fields) {
    return R"({"objects": [{"name": "Box", "behaviours": [{"class": "Counter", "fields": )" + fields + "}]}]}";
}

TEST_F(SceneLimitsTest, DeepFanningOrForeignFilesAreFaults) {
    // A fan: each piece includes the next ten times, 10^6 objects at the top.
    for (int i = 0; i < 6; ++i) {
        std::string includes;
        for (int k = 0; k < 10; ++k)
            includes += std::string(k ? ", " : "") + R"({"include": "common/fan)" + std::to_string(i + 1) +
                        R"(.json", "name": "F)" + std::to_string(k) + "\"}";
        write("common/fan" + std::to_string(i) + ".json", R"({"objects": [{"name": "Fan", "children": [)" + includes + "]}]}");
    }
    write("common/fan6.json", R"({"objects": [{"name": "Leaf"}]})");
    write("common/tower.json", "{\"objects\": [" + tower(20) + "]}");
    const ScratchFolder outside;
    std::ofstream(outside.path() / "foreign.json") << R"({"objects": [{"name": "Foreign"}]})";
    std::filesystem::create_symlink(outside.path() / "foreign.json", scratch_.path() / "scenes" / "common" / "link.json");
    const std::string foreign = (outside.path() / "foreign.json").string();
    const std::string climb = std::filesystem::relative(outside.path() / "foreign.json", scratch_.path() / "scenes").string();

    struct Case {
        std::string text;
        std::string fault;
    } cases[] = {
        {R"({"objects": [], "comment": )" + repeat("[", 100000) + repeat("]", 100000) + "}",
         "scene.json: values nested deeper than 64 levels"},
        {"{\"objects\": [" + tower(20000) + "]}", "scene.json: values nested deeper than 64 levels"},
        {"{\"objects\": [" + tower(20, R"({"include": "common/tower.json"})") + "]}",
         "scene.json: " + repeat("Level/", 31) + "Level: objects nested deeper than 32 levels"},
        {R"({"objects": [{"include": "common/fan0.json"}]})", "scene.json: Fan/F0: common/fan2.json: expands to more than 5000 objects"},
        {R"({"objects": [{"include": ")" + foreign + R"("}]})", "scene.json: (root): " + foreign + ": not a file under the scenes folder"},
        {R"({"objects": [{"include": ")" + climb + R"("}]})", "scene.json: (root): " + climb + ": not a file under the scenes folder"},
        {R"({"objects": [{"include": "common/link.json"}]})", "scene.json: (root): common/link.json: not a file under the scenes folder"},
        {counter(R"({"count": -2147483649})"), "scene.json: Box: Counter.count: -2147483649 is out of range for an integer"},
        {counter(R"({"count": 4294967297})"), "scene.json: Box: Counter.count: 4294967297 is out of range for an integer"},
        {counter(R"({"count": 18446744073709551615})"), "scene.json: Box: Counter.count: 18446744073709551615 is out of range for an integer"},
        {counter(R"({"size": 1e300})"), "scene.json: Box: Counter.size: 1e+300 is out of range for a number"},
        {R"({"objects": [], "comment": 1e999})", "scene.json: [json.exception.out_of_range.406] number overflow"},
        {R"({"objects": [{"name": "Box", "position": [1e39, 0]}]})", "scene.json: Box: position: 1e+39 is out of range for a number"},
        {R"({"objects": [{"name": "Box", "scale": -1e39}]})", "scene.json: Box: scale: -1e+39 is out of range for a number"},
    };
    for (auto& c : cases) {
        const std::string fault = faultOf(c.text);
        EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << c.text.substr(0, 200);
    }
    // What stays inside the limits still loads, ".." in a name included.
    write("common/a..b.json", R"({"objects": [{"name": "Dots"}]})");
    EXPECT_EQ(faultOf("{\"objects\": [" + tower(30) + R"(, {"include": "common/a..b.json"}, {"include": "common/fan5.json"}]})"), "");
}

// One object "Box" on a canvas with the given components; `more` adds keys of the object.
std::string box(const std::string& components, const std::string& more = "") {
    return R"({"objects": [{"name": "Canvas", "components": {"canvas": {}}, "children": [{"name": "Box", "components": )" +
           components + more + "}]}]}";
}
std::string animator(const std::string& state) {
    return box(R"({"image": {}, "animator": {"states": {"idle": )" + state + "}}}");
}

// Each kind of value has the range the game can draw and time; past it, the file and the field
// are named, and nothing of the value reaches the frame loop.
TEST_F(SceneLimitsTest, ValuesPastWhatTheGameDrawsAreFaultsNamingTheField) {
    const std::string longText(128 * 1024, 'a'), longPath = "Velmora/" + std::string(70 * 1024, 'p');
    struct Case {
        std::string text;
        std::string fault;
    } cases[] = {
        // Times: a huge duration overflowed the tween's microseconds.
        {box("{}", R"(, "tweens": [{"kind": "alpha", "to": 0, "duration": 5e12, "loop": "yoyo"}])"),
         "scene.json: Canvas/Box: tween duration: 5e+12 is out of range for seconds (0 to 86400)"},
        {box("{}", R"(, "tweens": [{"kind": "alpha", "to": 0, "delay": -1}])"),
         "scene.json: Canvas/Box: tween delay: -1 is out of range for seconds (0 to 86400)"},
        {box("{}", R"(, "tweens": [{"kind": "alpha", "to": 1e39}])"),
         "scene.json: Canvas/Box: tween to: 1e+39 is out of range for a number"},
        // Numbers past a float in particle and animator fields.
        {box(R"({"particles": {"rate": 1e300}})"), "scene.json: Canvas/Box: particles: rate: 1e+300 is out of range for a number (0 to 1000000)"},
        {box(R"({"particles": {"lifetime": 1e39}})"), "scene.json: Canvas/Box: particles: lifetime: 1e+39 is out of range for seconds"},
        {box(R"({"particles": {"size": 16777217}})"), "scene.json: Canvas/Box: particles: size: 16777217 is out of range for a size (0 to 4096)"},
        {box(R"({"particles": {"burst": 2147483647}})"), "scene.json: Canvas/Box: particles: burst: 2147483647 is out of range for a count (0 to 1000)"},
        {animator(R"({"keys": [{"time": 0, "rotation": 1e300}]})"),
         "scene.json: Canvas/Box: animator: states: \"idle\": keys: key 0: rotation: 1e+300 is out of range for a number"},
        {animator(R"({"keys": [{"time": 0, "alpha": 1e300}]})"),
         "scene.json: Canvas/Box: animator: states: \"idle\": keys: key 0: alpha: 1e+300 is out of range for a number (0 to 1)"},
        {animator(R"({"keys": [{"time": 1e300, "alpha": 1}]})"),
         "scene.json: Canvas/Box: animator: states: \"idle\": keys: key 0: time: 1e+300 is out of range for seconds"},
        {animator(R"({"frames": ["Pill"], "fps": 1e300})"),
         "scene.json: Canvas/Box: animator: states: \"idle\": fps: 1e+300 is out of range for a number (0.001 to 1000000)"},
        // Sizes: 16,777,217 px made one picture of 6.5 GiB; past the int range the conversion was undefined.
        {box("{}", R"(, "size": [16777217, 100])"), "scene.json: Canvas/Box: size: 16777217 is out of range for a size (0 to 4096)"},
        {box("{}", R"(, "size": [100, 3e9])"), "scene.json: Canvas/Box: size: 3000000000 is out of range for a size"},
        {box("{}", R"(, "size": [-5, 100])"), "scene.json: Canvas/Box: size: -5 is out of range for a size"},
        {box(R"({"sprite": {"size": [1e10, 1]}})"), "scene.json: Canvas/Box: sprite: size: 1e+10 is out of range for a size"},
        {box(R"({"image": {"sprite": "Pill", "border": 1e39}})"), "scene.json: Canvas/Box: image: border: expected pixels of 0 or more, up to 4096"},
        {box(R"({"collider": {"size": [1e39, 1]}})"), "scene.json: Canvas/Box: collider: size: 1e+39 is out of range for a size"},
        {box(R"({"text": {"text": "Hi", "size": 16777217}})"), "scene.json: Canvas/Box: text: size: 16777217 is out of range for a font size (1 to 256)"},
        {box(R"({"text": {"text": "Hi", "size": 0}})"), "scene.json: Canvas/Box: text: size: 0 is out of range for a font size"},
        {box(R"({"text": {"text": "Hi", "size": 40.5}})"), "scene.json: Canvas/Box: text: size: expected a font size, a whole number"},
        // Texts: 128 KB took 25 s to draw in one frame. A path of 70 KB stalled the checker.
        {box(R"({"text": {"text": ")" + longText + "\"}}"), "scene.json: Canvas/Box: text: text: a text of 131072 bytes, over 1024"},
        {counter(R"({"label": ")" + longText + "\"}"), "scene.json: Box: Counter.label: a text of 131072 bytes, over 1024"},
        {box(R"({"sprite": {"sprite": ")" + longPath + "\"}}"), "scene.json: Canvas/Box: sprite: sprite: a sprite path of 71688 bytes, over 256"},
        // Paths outside the assets folder, names a path cannot reach, colours that are not hex.
        {box(R"({"sprite": {"sprite": "../../etc/passwd"}})"),
         "scene.json: Canvas/Box: sprite: sprite: \"../../etc/passwd\" is not a path inside the assets folder"},
        {box(R"({"image": {"sprite": "/etc/passwd"}})"), "scene.json: Canvas/Box: image: sprite: \"/etc/passwd\" is not a path inside the assets folder"},
        {box(R"({"image": {}, "animator": {"states": {"idle": {"frames": ["Pill", "Velmora/../../../x"]}}}})"),
         "scene.json: Canvas/Box: animator: states: \"idle\": frames: item 1: \"Velmora/../../../x\" is not a path inside the assets folder"},
        {box(R"({"sprite": {"color": "#ZZZZZZ"}})"), "scene.json: Canvas/Box: sprite: color: expected \"#RRGGBB\" or \"#RRGGBBAA\" in hex digits"},
        {box(R"({"text": {"color": "FFFFFFF"}})"), "scene.json: Canvas/Box: text: color: expected \"#RRGGBB\""},
        {R"({"objects": [{"name": "a/b"}]})", "scene.json: (root): name: \"a/b\": a name may not hold \"/\""},
        {R"({"objects": [{"name": ""}]})", "scene.json: (root): name: a name may not be empty"},
        {R"({"objects": [{"name": ")" + std::string(200, 'n') + R"("}]})", "scene.json: (root): name: a name of 200 bytes, over 128"},
        {R"({"objects": [{"include": "common/leaf.json", "name": "x/y"}]})", "scene.json: (root): name: \"x/y\": a name may not hold"},
        // The scene's own name and build index.
        {R"({"name": "Test", "index": "3", "objects": []})", "scene.json: index: expected an integer"},
        {R"({"name": "Test", "index": -1, "objects": []})", "scene.json: index: expected 0 or more"},
        {R"({"name": 3, "index": 1, "objects": []})", "scene.json: name: expected a text"},
        {R"({"name": "", "index": 1, "objects": []})", "scene.json: name: a name may not be empty"},
    };
    write("common/leaf.json", R"({"objects": [{"name": "Leaf"}]})");
    for (auto& c : cases) {
        const std::string fault = faultOf(c.text);
        EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << c.text.substr(0, 200);
    }
    // Each range's edge still loads.
    const std::string edges = box(
        R"({"image": {"sprite": ")" + std::string(256, 'p') + R"("}, "text": {"text": ")" + std::string(1024, 't') +
            R"(", "size": 256}, "animator": {"states": {"idle": {"keys": [{"time": 86400, "alpha": 1}]}}}})",
        R"(, "size": [4096, 4096], "position": [-1000000, 1000000], "tweens": [{"kind": "alpha", "to": 0, "duration": 86400}])");
    EXPECT_EQ(faultOf(edges), "");
}

// A shared piece that is a FIFO (or any file but a regular one) is refused at once: opening one
// to read waits for a writer that never comes.
TEST_F(SceneLimitsTest, APieceThatIsNotARegularFileIsRefusedUnread) {
    write("common/leaf.json", "{}");
    const auto pipe = scratch_.path() / "scenes" / "common" / "pipe.json";
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(faultOf(R"({"objects": [{"include": "common/pipe.json"}]})"),
              "scene.json: (root): common/pipe.json: cannot read the file: not a regular file");
    EXPECT_EQ(faultOf(R"({"objects": [{"include": "common"}]})"),
              "scene.json: (root): common: cannot read the file: not a regular file");
}

}  // namespace
}  // namespace velmora
