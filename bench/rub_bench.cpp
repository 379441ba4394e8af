// How long each rub step of the built scenes takes a real hand: the seconds of steady rubbing from
// the tool's first stroke until the scene counts the step done. Each scene is played by its scenario
// up to the step's first rub, and the step is then rubbed as a player does it, the finger down the
// whole time:
// - strokes back and forth at kSwipeSpeed, each running the tool across the mark until its contact
//   (the smaller side of its drawn bounds) has cleared the mark on both sides; over a mark or a
//   painted area taller than the contact, in rows that far apart, each pass shifted a little;
// - the marks in turn, in the order the hint hand leads through them, each scrubbed until it looks
//   clean (its alpha at the step's threshold), the finger carried to the next at a quick swipe;
// - a mark that faded as the tool was leaving it counts only on one more stroke over it: the
//   player then follows the hint hand to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "activities/cleaning/stage_cleaning_script.h"
#include "activities/health/medical_script.h"
#include "activities/nailart/nail_studio.h"
#include "activities/spa/footspa_script.h"
#include "activities/spa/hand_spa_script1.h"
#include "harness/harness.h"
#include "harness/scenario.h"
#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"
#include "platform/scene/screen_box.h"
#include "scenario_replay.h"
#include "shell/kit/guidance.h"

namespace velmora {
namespace {

// Reference pixels a second on the 1920×1080 screen: a steady scrub, two strokes of a hand's
// width each way a second.
constexpr float kSwipeSpeed = 1000;
constexpr double kGiveUpSeconds = 40;

struct Mark {
    const char* name;
    float threshold;  // the alpha at which the mark reads clean
};

struct RubStep {
    const char* label;
    const char* scenario;
    const char* tool;
    int rubLine;              // the step starts at the tool's rubLine-th `rub` line (1: the first)
    std::vector<Mark> marks;  // rubbed in turn; a coverage step names the area it rubs, threshold -1
    std::function<bool(Engine&)> done;
};

template <class T>
T* only(Engine& e) {
    auto found = e.all<T>();
    return found.size() == 1 ? found.front() : nullptr;
}
template <class T>
std::function<bool(Engine&)> flag(bool T::*member) {
    return [member](Engine& e) { T* t = only<T>(e); return t && t->*member; };
}
// A coverage step is done when a layer's driver has finished its `step`-th step.
std::function<bool(Engine&)> layerStep(bool EarseController::*member) {
    return [member](Engine& e) {
        for (EarseController* c : e.all<EarseController>())
            if (c->*member) return true;
        return false;
    };
}

const std::vector<RubStep>& steps() {
    static const std::vector<RubStep> table{
        {"treatment: wound pad", "treatment.txt", "med bruise", 1, {{"neck wound", 0}, {"head wound", 0}},
         [](Engine& e) { auto* m = only<Medical_script>(e); return m && m->bruises_bool1 && m->bruises_bool2; }},
        {"hall: confetti cleaner", "hall_cleaning.txt", "Cleaner", 1,
         {{"particle2", 0}, {"particle3", 0}, {"particle4", 0}, {"d2", 0}}, flag(&StageCleaning_Script::Main_helper)},
        {"hall: mop over water and dust", "hall_cleaning.txt", "Cleaner1", 1,
         {{"water1", 0}, {"water2", 0}, {"dust1", 0}, {"dust2", 0}, {"dust3", 0}, {"dust4", 0}, {"dust5", 0},
          {"dust6", 0}, {"dust7", 0}, {"dust8", 0}},
         flag(&StageCleaning_Script::Main_helper1)},
        {"hall: duster over stains", "hall_cleaning.txt", "Duster", 1, {{"wed1", 0}, {"wed2", 0}, {"dirt", 0}},
         flag(&StageCleaning_Script::Main_helper2)},
        {"face spa: soap", "face_spa.txt", "Soap", 1, {{"dirt", -1}}, layerStep(&EarseController::helper)},
        {"face spa: towel", "face_spa.txt", "Towel", 1, {{"dirt", -1}}, layerStep(&EarseController::helper1)},
        {"face spa: face mask", "face_spa.txt", "Mask", 1, {{"pimples", -1}}, layerStep(&EarseController::helper2)},
        {"face spa: second towel", "face_spa.txt", "Towel", 2, {{"pimples", -1}}, layerStep(&EarseController::helper3)},
        {"hand spa: soap", "hand_spa.txt", "soap", 1, {{"hand-cracks-copy", -1}}, layerStep(&EarseController::helper)},
        {"hand spa: towel", "hand_spa.txt", "towel", 1, {{"hand-cracks-copy", -1}}, layerStep(&EarseController::helper1)},
        {"hand spa: cotton over polish", "hand_spa.txt", "cotton", 1,
         {{"NailPaint_Nails1", 0}, {"NailPaint_Nails4", 0}, {"NailPaint_Nails3", 0}, {"NailPaint_Nails5", 0},
          {"NailPaint_Nails2", 0}},
         flag(&HandSpa_script1::Nailpaint_bool)},
        {"foot spa: nail file", "foot_spa.txt", "Nailfiler", 1,
         {{"Dirt1", 0.2f}, {"Dirt2", 0.2f}, {"Dirt3", 0.2f}, {"Dirt4", 0.2f}, {"Dirt5", 0.2f}, {"Dirt6", 0.2f},
          {"Dirt7", 0.2f}, {"Dirt8", 0.2f}, {"Dirt9", 0.2f}, {"Dirt10", 0.2f}},
         flag(&Footspa_script::Maindirt_helper)},
        {"foot spa: skin rasp", "foot_spa.txt", "Remover", 1, {{"Crack2", 0.01f}, {"Crack1", 0.01f}},
         flag(&Footspa_script::Maincrck_helper)},
        {"foot spa: brush", "foot_spa.txt", "Rubbing_brush", 1,
         {{"Dust_mask1", 0.1f}, {"Dust_mask2", 0.1f}, {"Dust_mask3", 0.1f}, {"Dust_mask4", 0.1f}},
         flag(&Footspa_script::Maindust_helper)},
        {"nail art: cuticles", "nail_art.txt", "Cuticle_remover", 1,
         {{"thumb", 0}, {"forefinger", 0}, {"middle-finger", 0}, {"ring-finger", 0}, {"little finger", 0}},
         flag(&NailStudio::Mainhelper)},
        {"foot art: cuticles", "foot_art.txt", "Cuticle_remover", 1,
         {{"thumb", 0.25f}, {"forefinger", 0.25f}, {"middle-finger", 0.25f}, {"ring-finger", 0.25f},
          {"little finger", 0.2f}},
         flag(&NailStudio::Mainhelper)},
        {"makeup: blush", "makeup.txt", "Brush", 1, {{"Blush_area", -1}}, layerStep(&EarseController::helper)},
        {"makeup: eye shadow", "makeup.txt", "Eyeshade_brush", 1, {{"Eyeshade_area", -1}},
         layerStep(&EarseController::helper1)},
        {"makeup: mascara", "makeup.txt", "Mascara_icon", 1, {{"Mascara_area", -1}}, layerStep(&EarseController::helper2)},
        {"makeup: lipstick", "makeup.txt", "Lipstick_icon", 1, {{"Lips_area", -1}}, layerStep(&EarseController::helper3)},
    };
    return table;
}

// Plays `file` up to, not including, the tool's `nth` rub line.
bool playUpTo(Harness& h, const std::string& file, const std::string& tool, int nth, std::string& why) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/scenarios/" + file);
    std::ostringstream out;
    ScenarioRunner runner(h, out);
    runner.skipShots();
    const std::string rubLine = "rub \"" + tool + "\"";
    std::string line;
    int number = 0, seen = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind(rubLine, 0) == 0 && ++seen == nth) return true;
        if (!runner.runLine(line, file + ":" + std::to_string(number))) {
            why = out.str();
            return false;
        }
    }
    why = file + " has no " + rubLine + " line";
    return false;
}

// The finger, held down, and the clock of the step.
class Hand {
public:
    Hand(Harness& h, const RubStep& step) : h_(h), step_(step) {}

    double frames() const { return frames_; }
    bool done() { return step_.done(h_.engine()); }
    bool givenUp() const { return frames_ * stepSeconds() > kGiveUpSeconds; }

    // Carries the finger to `to` at `speed`; false once the step is done.
    bool carry(Vec2 to, float speed = Harness::kFingerSpeed) {
        const Vec2 from = h_.engine().pointer().position();
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        const int n = std::max(1, static_cast<int>(std::ceil(length / (speed * static_cast<float>(stepSeconds())))));
        for (int i = 1; i <= n; ++i) {
            h_.engine().pointer().move(from + (to - from) * (static_cast<float>(i) / n));
            h_.engine().runFrames(1);
            ++frames_;
            if (done() || givenUp()) return false;
        }
        return true;
    }

    // Strokes over `box` until `clean` holds at the end of a stroke: rows `contact` apart, each
    // running the contact's width past both sides, back and forth along a single row. False once
    // the step is done.
    bool scrub(const ScreenBox& box, float contact, const std::function<bool()>& clean) {
        const float height = box.max.y - box.min.y;
        const int rows = std::max(1, static_cast<int>(std::ceil(height / contact)));
        const float left = box.min.x - contact / 2, right = box.max.x + contact / 2;
        // Each pass shifts its rows (by the golden ratio's part of their spacing), so later passes
        // run over what a brush narrower than the tool left between earlier rows.
        auto rowY = [&](int row, int pass) {
            const float shift = rows > 1 ? std::fmod(0.5f + static_cast<float>(pass) * 0.618034f, 1.f) : 0.5f;
            return box.min.y + height * (static_cast<float>(row) + shift) / static_cast<float>(rows);
        };
        if (!carry({left, rowY(0, 0)})) return false;
        for (int stroke = 0;; ++stroke) {
            // Down the rows, then back up them.
            const int pass = stroke / rows;
            const int row = pass % 2 ? rows - 1 - stroke % rows : stroke % rows;
            const float to = stroke % 2 ? left : right;
            const float y = rowY(row, pass);
            if (!carry({h_.engine().pointer().position().x, y}, kSwipeSpeed) || !carry({to, y}, kSwipeSpeed))
                return false;
            if (clean()) return true;
        }
    }

private:
    double stepSeconds() const { return h_.engine().stepUs() / 1e6; }

    Harness& h_;
    const RubStep& step_;
    double frames_ = 0;
};

// Where a player rubs: a mark's drawn bounds, or for a coverage step the area its layer counts.
ScreenBox areaOf(Engine& e, SceneObject& mark, bool coverage) {
    if (!coverage) return screenBoxOf(e, mark);
    ScreenBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (EarseController* layer : e.all<EarseController>()) {
        // A layer whose driver is switched off (a finished makeup layer) counts no more.
        if (!layer->object().activeInHierarchy() || !layer->enabled || !layer->checker()) continue;
        for (Vec2 p : layer->checker()->checkData.checkPoints) {
            const Vec2 s = e.camera().worldToScreen(layer->object().transformPoint(p));
            box.min = {std::min(box.min.x, s.x), std::min(box.min.y, s.y)};
            box.max = {std::max(box.max.x, s.x), std::max(box.max.y, s.y)};
        }
    }
    return box.min.x < box.max.x ? box : screenBoxOf(e, mark);
}

// The mark of the step that the hint hand leads `tool` to, if one does.
SceneObject* hintedMark(Engine& e, SceneObject& tool, const RubStep& step) {
    for (DragTrace* trace : e.all<DragTrace>())
        if (auto from = trace->from.lock(); from.get() == &tool && trace->object().activeSelf())
            if (auto to = trace->to.lock())
                for (const Mark& m : step.marks)
                    if (to->name == m.name) return to.get();
    return nullptr;
}

float alphaOf(SceneObject& o) {
    auto* sprite = o.get<SpriteRenderer>();
    return sprite ? sprite->color.a() : 0.f;
}

// The seconds the step takes, or a negative number with `why` set.
double rubSeconds(const RubStep& step, std::string& why) {
    Harness h(quiet());
    startUp(h);
    if (!playUpTo(h, step.scenario, step.tool, step.rubLine, why)) return -1;
    SceneObject* tool = h.resolve(step.tool);
    if (!tool) {
        why = std::string("no tool \"") + step.tool + "\"";
        return -1;
    }
    const ScreenBox toolBox = screenBoxOf(h.engine(), *tool);
    const float contact = std::max(8.f, std::min(toolBox.max.x - toolBox.min.x, toolBox.max.y - toolBox.min.y));
    h.pressAt(h.engine().pointer().screenPositionOf(*tool));
    Hand hand(h, step);
    // Carrying the tool from its rest to the first mark is not rubbing yet.
    SceneObject* first = h.resolve(step.marks.front().name);
    if (!first) return -1;
    const ScreenBox b = areaOf(h.engine(), *first, step.marks.front().threshold < 0);
    const float y = (b.min.y + b.max.y) / 2;
    hand.carry({b.min.x - contact / 2, b.max.y > b.min.y + contact ? b.min.y + contact / 2 : y});
    const double before = hand.frames();
    // First each mark that still shows is scrubbed until it looks clean. A mark that faded while
    // the tool was leaving it still wants one more stroke to count: the player then follows the
    // hint hand to it, or strokes across each mark in turn where the scene draws no hand.
    for (const Mark& m : step.marks) {
        SceneObject* mark = h.resolve(m.name);
        if (!mark) return -1;
        const bool coverage = m.threshold < 0;
        auto clean = [&] { return !coverage && alphaOf(*mark) <= m.threshold + 1e-4f; };
        if (!clean() && !hand.scrub(areaOf(h.engine(), *mark, coverage), contact, clean)) break;
    }
    for (std::size_t turn = 0; !hand.done() && !hand.givenUp(); ++turn) {
        SceneObject* next = hintedMark(h.engine(), *tool, step);
        if (!next) next = h.resolve(step.marks[turn % step.marks.size()].name);
        if (!next || !hand.scrub(areaOf(h.engine(), *next, false), contact, [] { return true; })) break;
    }
    h.release();
    if (!hand.done()) {
        why = "not done after " + std::to_string(static_cast<int>(kGiveUpSeconds)) + " s";
        return -1;
    }
    return (hand.frames() - before) * (h.engine().stepUs() / 1e6);
}

void BM_RubStep(benchmark::State& state) {
    const RubStep& step = steps()[static_cast<std::size_t>(state.range(0))];
    double seconds = 0;
    for (auto _ : state) {
        std::string why;
        seconds = rubSeconds(step, why);
        if (seconds < 0) state.SkipWithError((std::string(step.label) + ": " + why).c_str());
    }
    state.counters["rub_s"] = seconds;
    state.SetLabel(std::string(step.label) + (seconds >= 2 && seconds <= 4 ? "" : "  (outside 2-4 s)"));
}
BENCHMARK(BM_RubStep)->DenseRange(0, static_cast<int>(steps().size()) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
