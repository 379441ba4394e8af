#include "activities/health/measurement_script.h"

#include <charconv>

#include "activities/health/measurement_route.h"
#include "activities/health/report_portrait.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/animations/blink_animation.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/hint.h"
#include "shell/kit/scene_ops.h"
#include "shell/palette.h"

namespace velmora {

namespace {

constexpr double kToolEntrySeconds = 0.8;  // a tape's slide to its place

// The blink of a read-out ends for good, at once: a frame it had due this frame never shows
// over what the step writes next.
void removeBlink(SceneObject* o) {
    if (!o) return;
    Behaviour* blink = o->get<BlinkAnimation>();
    // A read-out may carry either of two blink classes; the second is looked for only when the
    // first is absent.
    if (!blink) blink = o->get<BlinkAnimation1>();
    if (!blink) return;
    o->engine().routines().stopAll(blink);
    o->removeComponent(blink);
}

// The whole number a read-out picture's name starts with ("48 kg" reads 48); 0 without one.
int leadingNumber(const std::string& name) {
    // from_chars leaves value alone when the text does not start with a number, so the 0 set here
    // is the fallback. It skips no spaces: " 48" also reads 0.
    int value = 0;
    std::from_chars(name.data(), name.data() + name.size(), value);
    return value;
}

// A tool of the row: its button with its own grey look, and the grey look of its icon (child 0),
// so that a closed tool's yellow disc never looks lit beside the one on offer.
void setToolOpen(SceneObject* tool, bool open) {
    if (!tool) return;
    ops::offerButton(tool, open);
    // Grey is the reverse of open. An icon without a Grayscale is left as it is.
    if (auto* g = tool->child(0) ? tool->child(0)->get<Grayscale>() : nullptr) g->enabled = !open;
    if (open) guide::lightNext(tool);
}

// A tool whose measurement is taken closes with its tick, as the check-up's tools do.
void setToolDone(SceneObject* tool) {
    setToolOpen(tool, false);
    if (tool) guide::tickCanvasTool(*tool);
}


// The fill of a tape's scale runs to full as the tape unrolls.
void fillUp(SceneObject* meter) { tweenTo(meter, TweenKind::Fill, {1, 0, 0}, 1); }

// A report row shows its tick (the row's own image) or its cross (child 0); both wait unseen.
void showRow(SceneObject* page, std::size_t row, bool abnormal) {
    SceneObject* r = page ? page->child(row) : nullptr;
    // A missing row gives null and nothing is shown. With abnormal set, only the cross in child 0
    // is made visible and the row's own tick stays unseen.
    if (SceneObject* mark = r && abnormal ? r->child(0) : r) {
        if (auto* s = mark->get<SpriteRenderer>()) s->setAlpha(1);
        if (auto* i = mark->get<UIImage>()) i->setAlpha(1);
    }
}

}  // namespace

std::string Measurement_script::checkSetup() const {
    // weightRoutine indexes this list with 0, 3 and 2, so the size must cover index 3 even though
    // entry 1 is not used.
    if (weight.size() < 4) return "weight needs 4 read-outs (entries 0, 2 and 3 are shown)";
    return {};
}

void Measurement_script::play(const std::string& soundName) { ops::playSound(find(soundName)); }

void Measurement_script::highlight(const std::string& toolName) {
    guide::lightInUse(find(toolName));
}

void Measurement_script::slideContainer() {
    SceneObject* c = find("Conatiner");
    // The target is a fixed local position, not a step from the current one, so repeated calls end
    // at the same place.
    tweenTo(c, TweenKind::LocalPosition, {-1161, 1207.333f, 0}, 0.5);
    ops::playSound(c);
}

void Measurement_script::start() {
    guide::lightNext(find("Measurement"));  // the first tool is the one on offer
    Charcters_fun();
}

void Measurement_script::Charcters_fun() {
    const RecordText& name = GameManager::Instance().Charcter_Name;
    // Without a chosen character the scene keeps the pictures it was laid out with.
    if (!name) return;
    SceneObject* character = find("Character");
    if (!character) return;
    // The name is the file name in each part's folder, so every character needs a picture in Body,
    // eyelids, Hairs and eyebrows. The children are taken by position: 0 hair, 1 eyebrows, 2
    // eyelids.
    auto art = [&](const std::string& prefix) { return engine().resources().sprite("Velmora/Height_characters/" + prefix + *name); };
    ops::setSprite(character, art("Body/"));
    ops::setSprite(character->child(2), art("eyelids/"));
    ops::setSprite(character->child(0), art("Hairs/"));
    ops::setSprite(character->child(1), art("eyebrows/"));
}

// Differs only by a capital from Next_Btn, which leaves the scene. Both names are registered as
// handlers, so a button must be bound with the exact case.
void Measurement_script::Next_btn() {
    ops::show(ops::live(Checkup_obj), false);
    SceneObject* title = ops::live(obj2);
    ops::show(title, true);
    ops::playSound(title);
    ops::show(ops::live(Measurement_obj), true);
    guide::lightNext(find("Measurement"));  // the check-up's tools are done: the tape is on offer
}

// ---- tape ----------------------------------------------------------------------------------

void Measurement_script::Measurement() {
    // This press only brings the tape in; the measuring starts with Tape_btn.
    highlight("Measurement");
    stopHint(*this, "m_ind");
    SceneObject* tape = find("Tape");
    SceneObject* rest = find("Tape_ref");
    if (tape && rest) tweenTo(tape, TweenKind::Position, rest->position(), kToolEntrySeconds, "InOutBack");
    play("Tool_Entry");
    // The flag is passed as a member pointer so that showPull reads it after its wait, not now.
    startRoutine(showPull("Tape", "Tape_end", &Measurement_script::tape_bool));
}

// Once the tape lies in its place, a hand shows the pull along it until the player measures.
Routine Measurement_script::showPull(const char* tape, const char* end, bool Measurement_script::*measured) {
    // Lasts as long as the tape's slide, so the hand starts from the resting place. A player who
    // measures during the wait has set the flag, and no hand appears.
    co_await wait(kToolEntrySeconds);
    SceneObject* from = find(tape);
    SceneObject* to = find(end);
    if (from && to && !(this->*measured)) guide::traceDrag(*from, *to);
}

void Measurement_script::endPull(const char* tape) {
    if (SceneObject* t = find(tape)) guide::endTrace(*t);
}

void Measurement_script::Tape_btn() {
    // Set at the first press and never cleared here, so only one tapeRoutine runs; showPull reads
    // the same flag.
    if (tape_bool) return;
    tape_bool = true;
    endPull("Tape");
    engine().tweens().pause("t_ind");
    stopHint(*this, "t1_ind");
    fillUp(find("Meter"));
    play("Tape");
    startRoutine(tapeRoutine());
}

Routine Measurement_script::tapeRoutine() {
    // Outlasts the one-second fill, so the number appears on a full scale. Counted from the press,
    // the later steps fall at 6.1, 7.1, 8.1 and 11.7 seconds.
    co_await wait(1.1);
    SceneObject* readout = ops::live(display);
    SceneObject* number = readout ? readout->child(0) : nullptr;
    ops::show(readout, true);
    ops::show(number, true);  // its blink starts as it shows
    play("TapeNumber_sound");
    co_await wait(5);
    ops::stopSound(find("TapeNumber_sound"));
    // The number stops blinking here but stays up for two more seconds, until the read-out is
    // hidden.
    removeBlink(number);
    ops::showImage(find("Meter"), false);
    ops::showImage(find("Tape"), false);
    startHint(*this, "h1_ind");
    co_await wait(1);
    ops::playEffect(find("StarExplosionGreen"));
    co_await wait(1);
    ops::show(readout, false);
    ops::show(number, false);
    // Only now, 8.1 seconds after the press, can the height tape be chosen; its reminder hand
    // waits another 3.6 seconds.
    setToolOpen(find("Height"), true);
    setToolDone(find("Measurement"));
    co_await wait(3.6);
    // The hand over the height tape is for a player who has not pressed it yet.
    if (!height_bool) startHint(*this, "h_ind");
}

// ---- height --------------------------------------------------------------------------------

void Measurement_script::Height() {
    stopHint(*this, "t1_ind");
    // tapeRoutine started this hint before the tool opened. The later one, h_ind, is stopped by
    // heightRoutine instead.
    stopHint(*this, "h1_ind");
    highlight("Height");
    SceneObject* tape = find("Tape1");
    SceneObject* rest = find("Tape1_ref");
    if (tape && rest) tweenTo(tape, TweenKind::Position, rest->position(), kToolEntrySeconds, "InOutBack");
    play("Tool_Entry");
    startRoutine(showPull("Tape1", "Tape1_end", &Measurement_script::height_bool));
}

void Measurement_script::Tape1_btn() {
    if (height_bool) return;
    // Also tells tapeRoutine, which may still be waiting, not to start its reminder hint.
    height_bool = true;
    endPull("Tape1");
    fillUp(find("Meter1"));
    play("Tape1");
    // Unlike the first tape's read-out, this one shows at once, while the scale is still filling.
    ops::show(ops::live(display1), true);
    startRoutine(heightRoutine());
}

Routine Measurement_script::heightRoutine() {
    SceneObject* readout = ops::live(display1);
    SceneObject* number = readout ? readout->child(0) : nullptr;
    ops::show(number, true);
    stopHint(*this, "h_ind");
    co_await wait(3);
    // After three seconds of blinking the number stands still for the remaining 4.1, then the
    // read-out goes and the scale is offered.
    removeBlink(number);
    co_await wait(3.1);
    ops::showImage(find("Meter1"), false);
    ops::showImage(find("Tape1"), false);
    co_await wait(1);
    ops::playEffect(find("StarExplosionGreen"));
    ops::show(readout, false);
    ops::show(number, false);
    setToolDone(find("Height"));
    setToolOpen(find("Weight"), true);
    slideContainer();
    startHint(*this, "w_ind");
}

// ---- scale ---------------------------------------------------------------------------------

void Measurement_script::Weight() {
    if (weight_bool) return;
    weight_bool = true;
    highlight("Weight");
    SceneObject* scale = ops::live(weight_obj);
    ops::show(scale, true);
    ops::playSound(scale);
    // The tools stay hidden while the scale is in use; weightRoutine brings the panel back.
    ops::show(ops::live(Measurement_obj), false);
    if (const RecordText& name = GameManager::Instance().Charcter_Name) {
        if (SceneObject* legs = find("Legs")) {
            ops::setSprite(legs, engine().resources().sprite("Velmora/Weight/foot left/" + *name));
            ops::setSprite(legs->child(0), engine().resources().sprite("Velmora/Weight/foot right/" + *name));
        }
    }
    stopHint(*this, "w_ind");
    startRoutine(weightRoutine());
}

Routine Measurement_script::weightRoutine() {
    co_await wait(0.3);
    SceneObject* scale = ops::live(weight_obj);
    auto* animation = scale && scale->child(1) ? scale->child(1)->get<Animator>() : nullptr;
    // The scale's movement is switched on for the three seconds of weighing only.
    if (animation) animation->enabled = true;
    SceneObject* caption = ops::live(display2);
    ops::show(caption, true);
    ops::playSound(caption);
    co_await wait(3);
    if (animation) animation->enabled = false;
    ops::stopSound(caption);
    SceneObject* readout = scale && scale->child(0) ? scale->child(0)->child(0) : nullptr;
    // The blink goes before the result is set, or it could write its own picture over it.
    removeBlink(readout);
    const int result = engine().random().range(0, 2);
    // Maps the result to its picture: 0 shows weight[0], 1 shows weight[3] and 2 shows weight[2].
    // The stored value is the result, not this index.
    static constexpr std::size_t kReadoutFor[] = {0, 3, 2};
    ops::setSprite(readout, weight[kReadoutFor[result]]);
    // The number to count to comes from the picture's name, so renaming a read-out picture changes
    // what is counted.
    startRoutine(countUp(readout, leadingNumber(spriteName(weight[kReadoutFor[result]]))));
    // The count takes about a second, so the stars come once the final picture is back.
    co_await wait(1.5);
    ops::playEffect(find("StarExplosionGreen"));
    co_await wait(1.6);
    ops::show(scale, false);
    ops::show(ops::live(Measurement_obj), true);
    setToolOpen(find("Report"), true);
    setToolDone(find("Weight"));
    if (result == 0) {
        // A normal result writes nothing: an earlier abnormal one still routes the story.
        slideContainer();
    } else {
        startHint(*this, "r_ind");
        // Read back by reportRoutine for the weight row and the verdict, and by Next_Btn for the
        // route.
        engine().prefs().setInt("weight", result);
    }
}

Routine Measurement_script::countUp(SceneObject* readout, int weight) {
    SceneObject* count = readout ? readout->child(0) : nullptr;
    // A picture name without a leading number gives 0; the read-out then simply stays in view with
    // no count.
    if (!count || weight <= 0) co_return;
    // The count is a child of the read-out, so only the picture is hidden and the object stays
    // active.
    ops::showImage(readout, false);
    ops::show(count);
    constexpr double kSeconds = 1.0;
    for (double t = 0; t < kSeconds; t += 1.0 / 30) {
        // The cast drops the fraction: for 48, a tenth of a second in, 4.8 is written as 4. The
        // full value is left to the picture shown afterwards.
        ops::writeText(count, std::to_string(static_cast<int>(weight * t / kSeconds)));
        co_await wait(1.0 / 30);
    }
    ops::show(count, false);
    ops::showImage(readout);
}

// ---- report --------------------------------------------------------------------------------

// Each test the check-up made is on the report with what it found: a fine reading in green, one
// that is not (a fever, a fast heart, a broken bone, a weight off the mark) in red. The temperature
// and the pulse come from the check-up's tests, when this stage has them.
void Measurement_script::writeReadings() {
    auto textOf = [](SceneObject* o) -> std::string {
        auto* t = o ? o->get<UIText>() : nullptr;
        return t ? t->text : "";
    };
    auto pictureOf = [](SceneObject* o) -> std::string {
        auto* i = o ? o->get<UIImage>() : nullptr;
        return i ? spriteName(i->sprite) : "";
    };
    auto childOf = [](SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; };
    PrefsStore& prefs = engine().prefs();
    const std::string temperature = textOf(childOf(findQuiet("Display"), 0));
    const bool fever = temperature == "103";
    const int pulse = leadingNumber(textOf(childOf(findQuiet("Machine"), 5)));
    const bool fast = pulse == 125;
    const bool broken = prefs.getInt("xray") == 1;
    const int weightResult = prefs.getInt("weight");
    const struct {
        SceneObject* row;
        std::string value;
        bool fine;
    } readings[] = {
        {childOf(ops::live(r_text2), 0), temperature.empty() ? "" : temperature + " °F" + (fever ? "  fever" : ""), !fever},
        {childOf(ops::live(r_text2), 1), pulse > 0 ? std::to_string(pulse) + " bpm" + (fast ? "  fast" : "") : "", !fast},
        {childOf(ops::live(r_text2), 2), broken ? "broken" : "fine", !broken},
        {childOf(ops::live(r_text3), 1), pictureOf(childOf(find("Tape_display"), 0)), true},
        {childOf(ops::live(r_text3), 2), pictureOf(childOf(find("Height_display"), 0)), true},
        {childOf(ops::live(r_text3), 3), pictureOf(find("Readout")), weightResult != 1 && weightResult != 2},
    };
    for (const auto& [row, value, fine] : readings) {
        SceneObject* text = childOf(row, 2);
        if (!ops::writeText(text, value)) continue;
        text->get<UIText>()->color = fine ? palette::kFine : palette::kUnwell;
    }
}

void Measurement_script::Report_fun() {
    if (report_bool) return;
    report_bool = true;
    startRoutine(reportRoutine());
}

Routine Measurement_script::reportRoutine() {
    PrefsStore& prefs = engine().prefs();
    highlight("Report");
    stopHint(*this, "r_ind");
    startHint(*this, "w_ind");
    SceneObject* card = ops::live(Report);
    SceneObject* page = card ? card->child(0) : nullptr;
    SceneObject* nameSprite = page ? page->child(0) : nullptr;
    ops::show(card, true);
    ops::playSound(card);
    SceneObject* nameText = find("Name_Text");
    if (prefs.getInt("take_name") == 1 && nameText) {
        nameText->setActive(true);
        if (auto* t = nameText->get<UIText>()) t->text = prefs.getText("user_name");
    }
    ops::show(nameSprite, true);
    // Filled in before either page of rows is shown, so the values are there when the ticks start.
    writeReadings();
    showPortrait(find("Character"), find("Report_girl"));
    co_await wait(0.5);
    ops::show(ops::live(Measurement_obj), false);
    co_await wait(1);

    ops::show(nameSprite, false);
    ops::show(nameText, false);
    SceneObject* first = ops::live(r_text2);
    ops::show(first, true);
    ops::playSound(page);
    const bool brokenBone = prefs.getInt("xray") == 1;
    // The bone row, 2, is the only one here that can get a cross. The first five rows are 0.7
    // seconds apart and the last holds the page for 2, making 5.5 in all.
    for (std::size_t row = 0; row < 6; ++row) {
        showRow(first, row, row == 2 && brokenBone);
        play("Tick_cross_sound");
        co_await wait(row < 5 ? 0.7 : 2);
    }

    ops::show(first, false);
    SceneObject* second = ops::live(r_text3);
    ops::show(second, true);
    ops::playSound(page);
    co_await wait(0.7);
    const int weightResult = prefs.getInt("weight");
    // Row 4 is left out of the loop because it is the verdict and depends on both results.
    for (std::size_t row = 0; row < 4; ++row) {
        showRow(second, row, row == 3 && (weightResult == 1 || weightResult == 2));
        play("Tick_cross_sound");
        co_await wait(0.7);
    }
    // Result 2 puts a cross on the weight row but does not by itself turn the verdict; a broken
    // bone or result 1 does.
    const bool needsCare = brokenBone || weightResult == 1;
    if (needsCare) prefs.setInt("report", 1);
    showRow(second, 4, needsCare);
    ops::playSound(second ? second->child(4) : nullptr);
    co_await wait(2.5);

    for (const char* effect : {"p2", "p3"}) ops::playEffect(find(effect));
    play("Finsish_particle");
    co_await wait(0.4);
    // The button reaches full size only after both pages have been read out.
    tweenTo(find("Next_btn"), TweenKind::Scale, {1, 1, 1}, 0.3);
    play("Btn_appear");
    // The report asked for the scale's hint again; with the report read it has done its job.
    stopHint(*this, "w_ind");
}

void Measurement_script::Next_Btn() {
    PrefsStore& prefs = engine().prefs();
    prefs.setInt("sound", 1);
    prefs.setInt("Medical_scene", 1);  // the check-up is done: the hub opens the kitchen
    engine().loadScene(2);
    // The x-ray outranks the weight: weight 2 with xray 1 gives popup2, while weight 2 with xray 0
    // gives popup4. When no route fits, Scene_name keeps its earlier value.
    if (auto route = routeAfterMeasurement(prefs.getInt("weight"), prefs.getInt("xray")))
        GameManager::Instance().Scene_name = *route;
}

}  // namespace velmora
