/*
 * Writes small JSON scenes to a scratch folder, loads them through SceneLoader and checks either
 * the fault text that comes back or the objects that were built. An empty string means the load
 * succeeded. Keeper is the script the scenes attach: its described fields show what the file
 * filled in, and its handlers record what a button called. Tests that provoke a fault end by
 * taking the logged failures.
 */
#include "platform/scene/scene_loader.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

// A script with a field of each kind a scene fills and a handler of each argument kind.
class Keeper : public Behaviour {
public:
    int count = 0;
    std::string label;
    ObjectRef partner;
    // Calls in the order they arrived, so a test can check the order of bindings as well as their
    // arguments.
    std::vector<std::string> heard;
    void tapped() { heard.push_back("tapped"); }
    // A null object is recorded as "pick null" rather than dereferenced.
    void pick(SceneObject* o) { heard.push_back("pick " + (o ? o->name : std::string("null"))); }
    void say(const std::string& text) { heard.push_back("say " + text); }
    // These strings are the names scene files use, and they need not match the C++ ones: the file
    // says Keeper.Tapped for tapped(). Renaming one here breaks the scenes that mention it.
    static void describe(Description<Keeper>& d) {
        d.field("count", &Keeper::count).field("label", &Keeper::label).field("partner", &Keeper::partner);
        d.handler("Tapped", &Keeper::tapped).handler("Pick", &Keeper::pick).handler("Say", &Keeper::say);
    }
};

class SceneLoaderTest : public EngineTest {
protected:
    // Returns the loader's fault, empty on success. Keeper must be registered before the load, or
    // the loader would not know the class. Without a parent the objects go under the scene root.
    std::string load(const std::string& file, const std::string& text, SceneObject* parent = nullptr) {
        write(file, text);
        engine().registry().add<Keeper>("Keeper");
        return SceneLoader(engine(), scratch_.path() / "scenes").load(file, parent ? *parent : *engine().sceneRoot());
    }
};

// One object "Box" holding `inside` (its keys after the name), in a scene with a "Partner".
std::string boxScene(const std::string& inside) {
    // The text follows a comma, so it must hold at least one key; an empty one would leave a
    // trailing comma and make the JSON invalid. Faults in the box carry the path Canvas/Box.
    return R"({"name": "Test", "objects": [{"name": "Partner"}, {"name": "Canvas", "children": [{"name": "Box", )" + inside +
           "}]}]}";
}

TEST_F(SceneLoaderTest, EachFaultNamesFileObjectPathAndWhatIsWrong) {
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {boxScene(R"("components": {"sprit": {}})"), "bad.json: Canvas/Box: unknown component \"sprit\""},
        {boxScene(R"("components": {"sprite": {"colour": "#FFFFFF"}})"), "bad.json: Canvas/Box: sprite: unknown key \"colour\""},
        {boxScene(R"("components": {"image": {"enabled": "no"}})"), "bad.json: Canvas/Box: image: enabled: expected true or false"},
        {boxScene(R"("components": {"image": {"border": 10}})"), "bad.json: Canvas/Box: image: a border needs a sprite"},
        {boxScene(R"("components": {"image": {"sprite": "Pill", "border": [10, -1, 10, 10]}})"),
         "bad.json: Canvas/Box: image: border: expected pixels of 0 or more"},
        {boxScene(R"("components": {"image": {"sprite": "Pill", "border": 10, "fillMethod": "horizontal"}})"),
         "bad.json: Canvas/Box: image: a border and a fill method do not go together"},
        {boxScene(R"("components": {"image": {"sprite": "Pill", "border": [200, 10, 100, 10]}})"),
         "bad.json: Canvas/Box: image: the border is larger than the sprite (256x256)"},
        {boxScene(R"("behaviours": [{"class": "Keepr"}])"), "bad.json: Canvas/Box: unknown behaviour \"Keepr\""},
        {boxScene(R"("behaviours": [{"class": "Keeper", "fields": {"cuont": 1}}])"),
         "bad.json: Canvas/Box: Keeper has no field \"cuont\""},
        {boxScene(R"("behaviours": [{"class": "Keeper", "fields": {"count": "three"}}])"),
         "bad.json: Canvas/Box: Keeper.count: expected an integer"},
        {boxScene(R"("behaviours": [{"class": "Keeper", "fields": {"partner": "Nobody"}}])"),
         "bad.json: Canvas/Box: Keeper.partner: no object named \"Nobody\""},
        {boxScene(R"("behaviours": [{"class": "Keeper"}], "components": {"button": {"onClick": {"call": "Keeper.Tap"}}})"),
         "bad.json: Canvas/Box: button: onClick: \"Keeper\" has no handler \"Tap\""},
        {boxScene(R"("behaviours": [{"class": "Keeper"}], "components": {"button": {"onClick": {"call": "Keeper.Pick", "object": "Ghost"}}})"),
         "bad.json: Canvas/Box: no object named \"Ghost\""},
        {boxScene(R"("components": {"button": {"onClick": {"call": "Keeper.Tapped"}}})"),
         "bad.json: Canvas/Box: no Keeper in the scene for this binding"},
        {boxScene(R"("behaviours": [{"class": "Keeper", "enabled": 3}])"), "bad.json: Canvas/Box: "},
        {boxScene(R"("behaviours": [{"class": 7}])"), "bad.json: Canvas/Box: "},
        {boxScene(R"("tweens": [{"kind": "alpha", "to": 0, "ease": "Wobbly"}])"),
         "bad.json: Canvas/Box: tween: unknown easing \"Wobbly\""},
        {boxScene(R"("children": [{"name": "Star"}, {"name": "Star"}])"), "bad.json: Canvas/Box: two children named \"Star\""},
        {boxScene(R"("include": "common/missing.json")"), "bad.json: Canvas: common/missing.json: cannot read the file"},
        {R"({"objects": [{"name": "Box", "postion": [1, 2]}]})", "bad.json: Box: unknown key \"postion\""},
        {R"({"objects": [{"name": "Box"}, {"name": "Box"}]})", "bad.json: (root): two children named \"Box\""},
        {R"({"camera": {"position": "left"}, "objects": []})", "bad.json: camera: position: expected [x, y]"},
        {"{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", "bad.json: line 3, column 18: "},
    };
    // All cases share one engine and reuse the same object names, which works because a failed
    // load removes what it had built.
    for (auto& c : cases) {
        const std::string fault = load("bad.json", c.text);
        // Only the beginning is compared, so an expected message that stops after the object path
        // leaves the rest of the wording open. A fault shorter than expected, even an empty one,
        // simply compares unequal.
        EXPECT_EQ(fault.substr(0, c.message.size()), c.message) << c.text;
        takeFailures();
    }
}

TEST_F(SceneLoaderTest, FieldsAndBindingsAreFilledFromTheFile) {
    // The label ends in a space to show that text is kept exactly as written. The three bindings
    // cover a handler without an argument, one taking an object and one taking text.
    const std::string fault = load("good.json", boxScene(R"(
        "size": [200, 100],
        "behaviours": [{"class": "Keeper", "fields": {"count": 3, "label": "Next ", "partner": "Partner"}}],
        "components": {"image": {"enabled": false}, "button": {"onClick": [
            {"call": "Keeper.Tapped"}, {"call": "Keeper.Pick", "object": "Canvas/Box"}, {"call": "Keeper.Say", "text": "hi"}]}})"));
    ASSERT_EQ(fault, "");
    SceneObject* box = engine().find("Box");
    auto* k = box->get<Keeper>();
    EXPECT_EQ(k->count, 3);
    EXPECT_EQ(k->label, "Next ");
    // The file gives the partner by name, and the loader has turned that name into a reference to
    // the live object.
    EXPECT_EQ(k->partner.lock().get(), engine().find("Partner"));
    EXPECT_FALSE(box->get<UIImage>()->enabled);
    // The file says nothing about the button's enabled state, so this checks the default, next to
    // an image that is switched off explicitly.
    EXPECT_TRUE(box->get<Button>()->enabled);
    // The bindings run inside click() in file order, so the results can be read without running a
    // frame.
    box->get<Button>()->click();
    EXPECT_EQ(k->heard, (std::vector<std::string>{"tapped", "pick Box", "say hi"}));
}

TEST_F(SceneLoaderTest, PiecesFromCommonAreIncludedWithOverrides) {
    // The piece has to exist before the scene that includes it is loaded.
    write("common/badge.json", R"({"objects": [{"name": "Badge", "position": [1, 1], "children": [{"name": "Star"}]}]})");
    const std::string fault = load("scene.json", R"({"objects": [
        {"include": "common/badge.json"},
        {"include": "common/badge.json", "name": "Gold_badge", "position": [5, 6], "active": false}]})");
    ASSERT_EQ(fault, "");
    SceneObject* plain = engine().sceneRoot()->findPath("Badge");
    SceneObject* gold = engine().sceneRoot()->findPath("Gold_badge");
    ASSERT_TRUE(plain && gold);
    // The entry without overrides keeps the piece's own position; a two-number position leaves z
    // at 0.
    EXPECT_EQ(plain->localPosition, (Vec3{1, 1, 0}));
    EXPECT_EQ(gold->localPosition, (Vec3{5, 6, 0}));
    EXPECT_FALSE(gold->activeSelf());
    // Overrides change the top object only, and the piece's children still come along.
    EXPECT_NE(gold->findPath("Star"), nullptr);

    // The scene root already holds a Badge, so this load gets a parent of its own. That leaves the
    // two Golds, one plain and one a renamed include, as the only clash.
    const std::string twice = load("twice.json", R"({"objects": [
        {"include": "common/badge.json"}, {"name": "Gold"}, {"include": "common/badge.json", "name": "Gold"}]})",
                                    engine().create("Elsewhere"));
    // The 22 characters are exactly "twice.json: Elsewhere:", so the path in a fault starts at the
    // parent that was passed in.
    EXPECT_EQ(twice.substr(0, 22), "twice.json: Elsewhere:") << twice;
    EXPECT_NE(twice.find("two children named \"Gold\""), std::string::npos) << twice;
    takeFailures();
}

// One piece serves entries that differ below its first object: "set" patches them by path.
TEST_F(SceneLoaderTest, AnIncludeSetsWhatDiffersBelowThePiece) {
    write("common/entry.json", R"({"objects": [{"name": "Entry", "behaviours": [{"class": "Keeper", "fields": {"count": 1}}],
        "children": [{"name": "Lock", "children": [{"name": "Price", "components": {"text": {"text": "0", "size": 30}}}]}]}]})");
    // Paths in "set" start at the piece's first object: the empty path is that object itself, and
    // Lock/Price is a grandchild of it.
    const std::string fault = load("scene.json", R"({"objects": [
        {"include": "common/entry.json", "name": "Np_1"},
        {"include": "common/entry.json", "name": "Np_2", "set": {"": {"behaviours": [{"class": "Keeper", "fields": {"count": 2}}]},
                                                                  "Lock/Price": {"components": {"text": {"text": "250"}}}}}]})");
    ASSERT_EQ(fault, "");
    SceneObject* first = engine().sceneRoot()->findPath("Np_1");
    SceneObject* second = engine().sceneRoot()->findPath("Np_2");
    ASSERT_TRUE(first && second);
    // The first entry must keep the piece's values, which shows that patching the second did not
    // alter what they share.
    EXPECT_EQ(first->get<Keeper>()->count, 1);
    EXPECT_EQ(second->get<Keeper>()->count, 2);
    EXPECT_EQ(first->findPath("Lock/Price")->get<UIText>()->text, "0");
    EXPECT_EQ(second->findPath("Lock/Price")->get<UIText>()->text, "250");
    EXPECT_EQ(second->findPath("Lock/Price")->get<UIText>()->fontSize, 30) << "a patch keeps what it does not name";

    // A path the piece does not have is a fault even when its patch is empty, so a mistyped path
    // cannot pass unnoticed.
    const std::string missing = load("missing.json", R"({"objects": [{"include": "common/entry.json", "set": {"Lock/Cost": {}}}]})",
                                     engine().create("Elsewhere"));
    EXPECT_NE(missing.find("common/entry.json has no \"Lock/Cost\""), std::string::npos) << missing;
    takeFailures();
}

TEST_F(SceneLoaderTest, AFailedLoadLeavesNothingBehind) {
    // An object from before the load, so that cleaning up by emptying the whole scene root would
    // fail the test.
    engine().create("Existing");
    // A copy, not a reference, so the comparison below is with the camera as it was before the
    // load.
    const Camera before = engine().camera();
    // The fault comes after objects, a behaviour, a tween and the camera were read.
    const std::string fault = load("half.json", R"({"camera": {"halfHeight": 8}, "objects": [
        {"name": "Built", "behaviours": [{"class": "Keeper"}], "tweens": [{"id": "spin", "kind": "localRotation", "to": 90, "autoplay": true}],
         "children": [{"name": "Deep"}]},
        {"name": "Broken", "behaviours": [{"class": "Keeper", "fields": {"partner": "Ghost"}}]}]})");
    ASSERT_NE(fault, "");
    // Leftovers would get the chance to act here: the tween is set to autoplay, and a surviving
    // behaviour would be updated.
    engine().runFrames(2);
    EXPECT_TRUE(engine().all<Keeper>().empty());
    EXPECT_EQ(engine().find("Built", nullptr, false), nullptr);
    EXPECT_EQ(engine().find("Deep", nullptr, false), nullptr);
    EXPECT_FALSE(engine().tweens().exists("spin"));
    EXPECT_EQ(engine().camera().halfHeight, before.halfHeight);
    EXPECT_NE(engine().find("Existing"), nullptr);
    takeFailures();
}

}  // namespace
}  // namespace velmora
