/*
 * Runs a persistent singleton through scene changes and on-demand creation. SetUp writes three
 * small scenes and registers the behaviours under the class names those scenes use; the tests then
 * open scenes in turn and compare the instance's address, its place under the persistent root and
 * its start count.
 */
#include "platform/scene/persistent_singleton.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace velmora {
namespace {

class Service : public PersistentSingleton<Service> {
public:
    // The scene files use the same object name, so a lookup by name would also meet a leftover
    // copy.
    static constexpr const char* kObjectName = "Services";
    int starts = 0;
    void start() override { ++starts; }
    static void describe(Description<Service>&) {}
};

// Asks for the service in its own awake, before the service's object has woken.
class EarlyAsker : public Behaviour {
public:
    void awake() override { Service::Instance(); }
    static void describe(Description<EarlyAsker>&) {}
};

class PersistentSingletonTest : public EngineTest {
protected:
    void SetUp() override {
        write("scenes.json", R"({"scenes": [{"index": 0, "name": "First", "file": "first.json"},
                                            {"index": 1, "name": "Second", "file": "second.json"},
                                            {"index": 2, "name": "Third", "file": "third.json"}]})");
        const std::string service = R"({"name": "Services", "behaviours": [{"class": "Service"}]})";
        // The asker is listed ahead of the service, so its awake asks for an instance while the
        // scene's own is still to wake.
        write("first.json", R"({"objects": [{"name": "Asker", "behaviours": [{"class": "EarlyAsker"}]}, )" + service + "]}");
        write("second.json", R"({"objects": [)" + service + "]}");
        write("third.json", R"({"objects": []})");
        engine().registry().add<Service>("Service");
        engine().registry().add<EarlyAsker>("EarlyAsker");
    }
    void open(int index) {
        engine().loadScene(index);
        engine().frame();
    }
};

TEST_F(PersistentSingletonTest, TheFirstStaysAndALaterCopyRemovesItsOwnObjectAtOnce) {
    open(0);
    Service* first = &Service::Instance();
    EXPECT_TRUE(first->object().isDescendantOf(engine().persistentRoot()));

    open(1);  // the second scene brings its own copy
    EXPECT_EQ(&Service::Instance(), first);
    // One frame after the load the duplicate must already be gone, not merely outnumbered.
    EXPECT_EQ(engine().all<Service>(), std::vector<Service*>{first});
    EXPECT_EQ(engine().find("Services"), &first->object());

    open(2);
    // Extra frames in a scene without a service give a repeated start or a late removal time to
    // show.
    engine().runFrames(2);
    EXPECT_EQ(&Service::Instance(), first);
    EXPECT_EQ(first->starts, 1);
}

TEST_F(PersistentSingletonTest, AFreshEngineStartsWithoutAnInstance) {
    // This has to come before Instance(), which would create the object.
    EXPECT_EQ(Service::InstanceIfAny(), nullptr);
    Service& made = Service::Instance();  // made on demand, and kept
    EXPECT_TRUE(made.object().isDescendantOf(engine().persistentRoot()));
    EXPECT_EQ(made.object().name, "Services");
}

}  // namespace
}  // namespace velmora
