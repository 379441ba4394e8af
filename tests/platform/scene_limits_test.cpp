// Scene files written to hurt: nesting without end, includes that fan out or reach outside the
// scenes folder, numbers that do not fit. Each is a clear fault, never a crash or a wrapped value.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine_fixture.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

class Counter : public Behaviour {
public:
    int count = 0;
    float size = 0;
    static void describe(Description<Counter>& d) { d.field("count", &Counter::count).field("size", &Counter::size); }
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

}  // namespace
}  // namespace velmora
