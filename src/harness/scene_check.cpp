#include "harness/scene_check.h"

#include <ostream>
#include <cmath>
#include <functional>
#include <set>

#include "harness/lookup_check.h"
#include "platform/core/engine.h"
#include "platform/render/fonts.h"
#include "platform/scene/components.h"
#include "platform/scene/scene_loader.h"

namespace velmora {

namespace {

constexpr float kPopInScale = 0.6f;

void reportSmallText(SceneObject& o, const std::string& file, const std::function<void(const std::string&)>& report) {
    if (auto* t = o.get<UIText>(); t && !t->text.empty()) {
        // A piece that starts far below full size (a title or card that pops in) grows when it is
        // shown; a file cannot say to what, so such a scale counts as full size.
        float scale = 1;
        for (const SceneObject* p = &o; p; p = p->parent())
            if (std::abs(p->localScale.y) >= kPopInScale) scale *= std::abs(p->localScale.y);
        const float drawn = static_cast<float>(t->fontSize) * scale;
        if (drawn < kSmallestTextPx)
            report(file + ": " + o.path().substr(o.path().find('/') + 1) + ": text drawn at " +
                   std::to_string(static_cast<int>(drawn)) + " px, under " +
                   std::to_string(static_cast<int>(kSmallestTextPx)));
    }
    for (auto& c : o.children()) reportSmallText(*c, file, report);
}

bool isControl(const SceneObject& o) { return o.get<Button>() || o.get<Toggle>() || o.get<InputField>(); }

// A point of `o`'s own space in the space of its ancestor `to`, through the local transforms in
// between only: a card kept at scale 0 until it pops in still has its labels where they will show.
Vec2 inSpaceOf(const SceneObject& o, const SceneObject& to, Vec2 at) {
    for (const SceneObject* p = &o; p && p != &to; p = p->parent()) {
        const float r = p->localRotation * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
        const Vec2 scaled{at.x * p->localScale.x, at.y * p->localScale.y};
        at = {p->localPosition.x + c * scaled.x - s * scaled.y, p->localPosition.y + s * scaled.x + c * scaled.y};
    }
    return at;
}

// Whether a press at the label's centre lands on `o` itself, as the pointer sees it.
bool takesPressAt(const SceneObject& o, const SceneObject& label) {
    const auto* image = o.get<UIImage>();
    const auto* text = o.get<UIText>();
    const bool takes = isControl(o) || (image && image->enabled && image->raycastTarget) ||
                       (text && text->enabled && text->raycastTarget);
    if (!takes) return false;
    const Vec2 local = &o == &label ? Vec2{0, 0} : inSpaceOf(label, o, {0, 0});
    return std::abs(local.x) <= o.size.x / 2 && std::abs(local.y) <= o.size.y / 2;
}

// A text inside a button reads as that button's label, so a player taps it: its centre must land
// on the button or on a piece between them that takes presses (the press then reaches the button).
void reportLabelOutsidePress(SceneObject& o, const std::string& file, const std::function<void(const std::string&)>& report) {
    if (auto* t = o.get<UIText>(); t && t->enabled && !t->text.empty()) {
        const SceneObject* control = nullptr;
        for (const SceneObject* p = o.parent(); p && !p->get<Canvas>() && !control; p = p->parent())
            if (isControl(*p)) control = p;
        if (control) {
            bool pressed = false;
            for (const SceneObject* p = &o; p && !pressed; p = p == control ? nullptr : p->parent())
                pressed = takesPressAt(*p, o);
            auto local = [](const SceneObject& x) { return x.path().substr(x.path().find('/') + 1); };
            if (!pressed)
                report(file + ": " + local(o) + ": label \"" + t->text + "\" lies outside its button " + local(*control) +
                       ", so a press on it does nothing");
        }
    }
    for (auto& c : o.children()) reportLabelOutsidePress(*c, file, report);
}

}  // namespace

int checkScenes(Engine& engine, std::ostream& out) {
    const auto dir = engine.options().scenesDir;
    int faults = 0;
    auto report = [&](const std::string& fault) {
        out << fault << "\n";
        ++faults;
    };
    if (!engine.sceneTable().fault().empty()) report(engine.sceneTable().fault());
    else if (engine.sceneTable().entries().empty()) report((dir / "scenes.json").string() + ": no scenes");

    std::set<std::string> files;
    std::set<int> indices;
    for (const auto& entry : engine.sceneTable().entries()) {
        if (entry.index >= 0 && !indices.insert(entry.index).second)
            report("scenes.json: build index " + std::to_string(entry.index) + " is listed twice");
        // Opening by name takes the first: a second of one name could never be opened by it.
        if (const SceneEntry* first = engine.sceneTable().byName(entry.name); first && first != &entry)
            report("scenes.json: build index " + std::to_string(entry.index) + ": name: \"" + entry.name +
                   "\" is listed twice (also build index " + std::to_string(first->index) + ")");
        if (entry.placeholder) continue;
        if (entry.file.empty()) report("scenes.json: scene " + std::to_string(entry.index) + " has no file");
        else files.insert(entry.file);
    }
    if (!engine.sceneTable().entries().empty() && !engine.sceneTable().byIndex(0))
        report("scenes.json: index: no scene at build index 0, where the game starts");
    // A piece that is not a regular file (a FIFO) is listed too: the loader refuses it unread.
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dir / "common", ec))
        if (f.path().extension() == ".json") files.insert("common/" + f.path().filename().string());

    for (const auto& file : files) {
        // Each file loads under a scratch object, which goes again before the next.
        SceneObject* scratch = engine.create("(check)");
        SceneLoader loader(engine, dir);
        if (auto err = loader.load(file, *scratch); !err.empty()) report(err);
        else {
            for (auto& c : scratch->children()) {
                reportSmallText(*c, file, report);
                reportLabelOutsidePress(*c, file, report);
            }
            // A shared piece is held to its lookups inside the scenes that include it.
            if (!file.starts_with("common/")) reportMissingLookups(engine, *scratch, file, report);
        }
        scratch->destroy();
        engine.runFrames(1);
    }
    return faults;
}

}  // namespace velmora
