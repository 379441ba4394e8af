/*
 * Plays scenes with random input and counts what was done in each. runMonkey picks the scenes and
 * opens them in turn; one Monkey with one random generator serves the whole run, choosing an
 * input, letting some frames pass and adding to the tally of the scene that was showing. The
 * engine's scene-entered hook tells it of entries while it plays. printTallies turns the result
 * into a line per scene and a total.
 */
#include "harness/monkey.h"

#include <charconv>
#include <ostream>
#include <random>

#include "platform/input/pointer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"
#include "platform/scene/scene_table.h"

namespace velmora {

namespace {

constexpr float kScreenWidth = 1920, kScreenHeight = 1080;
constexpr double kAwaySeconds = 4;  // how long the monkey plays on in a scene a press led to

// What a player could press now: controls, colliders, UI objects with pointer handlers, and any
// UI picture that takes the press (a strip of a bar counts as much as a button).
std::vector<SceneObject*> pressables(Engine& engine) {
    std::vector<SceneObject*> out;
    engine.forEachObject([&](SceneObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        const auto* box = o.get<BoxCollider>();
        const auto* image = o.get<UIImage>();
        // A behaviour alone counts only on a UI object; elsewhere it takes a control, an enabled
        // collider or an enabled picture that takes the press.
        if (o.get<Button>() || o.get<Toggle>() || o.get<InputField>() || (box && box->enabled) ||
            (o.ui && o.get<Behaviour>()) || (image && image->enabled && image->raycastTarget))
            out.push_back(&o);
    });
    return out;
}

// Reads the text as an index only when the number takes up all of it: "12" is index 12, "12a" is a
// name. runMonkey tests the result for null.
const SceneEntry* entryFor(const SceneTable& table, const std::string& scene) {
    int index = 0;
    auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (ec == std::errc{} && end == scene.data() + scene.size()) return table.byIndex(index);
    return table.byName(scene);
}

class Monkey {
public:
    Monkey(Harness& harness, std::uint32_t seed) : h_(harness), random_(seed) {}

    // Plays in `home` for a while: a press that leads elsewhere plays on there for a few seconds,
    // then the monkey comes back, so that each scene gets its share.
    void playFor(int home, double seconds) {
        Engine& e = h_.engine();
        // Game seconds into whole frames: with a step of 20000 µs, 4 seconds are 200 frames.
        const auto framesFor = [&](double s) { return static_cast<std::uint64_t>(s * 1e6 / e.stepUs()); };
        const auto end = e.frameCount() + framesFor(seconds);
        std::uint64_t leftAt = 0;
        while (e.frameCount() < end) {
            if (e.sceneIndex() == home) {
                leftAt = 0;
            } else if (!leftAt) {
                // The first turn away only notes the frame. Moving on to a third scene does not
                // restart the count; being back home does.
                leftAt = e.frameCount();
            } else if (e.frameCount() - leftAt > framesFor(kAwaySeconds)) {
                h_.openScene(home);
                h_.clearFailures();
                leftAt = 0;
            }
            // The reference points into tallies_, so no new tally may be added before the turn
            // ends. The input counts for the scene it was made in, even when it leads elsewhere.
            MonkeyTally& tally = tallyFor(e.sceneName());
            const int before = e.sceneIndex();
            const std::uint64_t entered = entries_;
            act(tally);
            h_.frames(between(0, 30));  // a pause between moves, so that the scene's timed steps run
            // The entry count catches a scene that is entered again, where the index stays the
            // same. Several entries in one turn count as one change.
            if (e.sceneIndex() != before || entries_ != entered) ++tally.sceneChanges;
            h_.clearFailures();
        }
    }
    void sceneEntered() { ++entries_; }
    std::vector<MonkeyTally> tallies() const { return tallies_; }
    MonkeyTally& tallyFor(const std::string& scene) {
        for (auto& t : tallies_)
            if (t.scene == scene) return t;
        MonkeyTally& tally = tallies_.emplace_back();
        tally.scene = scene;
        return tally;
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    double seconds(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    Vec2 anywhere() {
        return {static_cast<float>(seconds(0, kScreenWidth)), static_cast<float>(seconds(0, kScreenHeight))};
    }

    void act(MonkeyTally& tally) {
        const auto targets = pressables(h_.engine());
        Pointer& pointer = h_.engine().pointer();
        auto pick = [&]() -> SceneObject& { return *targets[between(0, static_cast<int>(targets.size()) - 1)]; };
        const int roll = between(0, 99);
        // The roll from 0 to 99 shares out the inputs: below 20 a raw press, 20 to 59 a tap, 60 to
        // 84 a drag, the rest a rub. With nothing to press, every roll ends up here, which keeps
        // pick from drawing out of an empty list.
        if (targets.empty() || roll < 20) {
            if (roll % 2) {
                h_.tapAt(anywhere());
            } else {
                h_.pressAt(anywhere());
                h_.moveTo(anywhere(), seconds(0.05, 0.6));
                h_.release();
            }
            ++tally.rawPresses;
        } else if (roll < 60) {
            h_.tapAt(pointer.screenPositionOf(pick()));
            ++tally.taps;
        } else if (roll < 85) {
            const Vec2 from = pointer.screenPositionOf(pick());
            // A roll of 71 is odd and ends on a pressable object, perhaps the same one; 72 is even
            // and ends at a random point. Both ends are fixed before the press, so the drag needs
            // no object pointer once input has begun.
            const Vec2 to = roll % 2 ? pointer.screenPositionOf(pick()) : anywhere();
            h_.pressAt(from);
            h_.moveTo(to, seconds(0.1, 1.2));
            h_.release();
            ++tally.drags;
        } else {
            const Vec2 tool = pointer.screenPositionOf(pick());
            h_.rubOver(tool, pick(), seconds(0.3, 2));
            ++tally.rubs;
        }
    }

    Harness& h_;
    std::mt19937 random_;
    std::vector<MonkeyTally> tallies_;
    std::uint64_t entries_ = 0;
};

}  // namespace

std::vector<MonkeyTally> runMonkey(Harness& harness, const MonkeyOptions& options) {
    Engine& engine = harness.engine();
    Monkey monkey(harness, options.seed);
    engine.onSceneEntered = [&](int, const std::string&) { monkey.sceneEntered(); };
    std::vector<const SceneEntry*> scenes;
    if (options.scene) {
        // Text that matches no entry leaves the list empty, and so the result. A scene asked for
        // is taken even if it is a placeholder, while the full run skips those.
        if (const SceneEntry* e = entryFor(engine.sceneTable(), *options.scene)) scenes.push_back(e);
    } else {
        for (const auto& e : engine.sceneTable().entries())
            if (!e.placeholder) scenes.push_back(&e);
    }
    for (const SceneEntry* e : scenes) {
        harness.openScene(e->index);
        harness.clearFailures();
        if (const std::string& fault = engine.sceneFault(); !fault.empty()) monkey.tallyFor(engine.sceneName()).fault = fault;
        else monkey.playFor(e->index, options.seconds);
    }
    // The hook refers to the local monkey, so it must be gone before this function returns.
    engine.onSceneEntered = nullptr;
    return monkey.tallies();
}

void printTallies(std::ostream& out, const std::vector<MonkeyTally>& tallies) {
    MonkeyTally total;
    total.scene = "all scenes";
    auto line = [&](const MonkeyTally& t) {
        out << t.scene << ": " << t.inputs() << " inputs (" << t.taps << " taps, " << t.drags << " drags, " << t.rubs
            << " rubs, " << t.rawPresses << " raw presses), " << t.sceneChanges << " scene changes\n";
    };
    for (const auto& t : tallies) {
        // A scene with a fault shows its reason in place of counts and adds nothing to the total.
        if (!t.fault.empty()) {
            out << t.scene << ": cannot be built: " << t.fault << "\n";
            continue;
        }
        line(t);
        total.taps += t.taps;
        total.drags += t.drags;
        total.rubs += t.rubs;
        total.rawPresses += t.rawPresses;
        total.sceneChanges += t.sceneChanges;
    }
    line(total);
}

}  // namespace velmora
