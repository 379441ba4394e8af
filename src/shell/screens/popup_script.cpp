/*
 * Finds the story card for the run record's routing name, dresses it, scales it in and, after 3 s,
 * opens the scene that follows. The card number indexes Text, Story and Activity alike, so the
 * three lists must keep the same order. A missing sprite ends the routine before the scene change,
 * while a missing story or picture costs only that part of the card.
 */
#include "shell/screens/popup_script.h"

#include "platform/art/resources.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/kit/scene_ops.h"
#include "shell/routing.h"

namespace velmora {

void popup_script::start() {
    if (SceneObject* o = find("Man_appear"))
        if (auto* s = o->get<Sound>()) s->play();
    auto card = storyCardFor(GameManager::Instance().Scene_name.value_or(""));
    if (!card) return;  // an unknown name: the scene stays as it is
    startRoutine(showCard(card->card, card->opens));
}

std::string popup_script::checkSetup() const {
    if (Text.size() < kCards) return "popup_script.Text needs " + std::to_string(kCards) + " card sprites";
    if (Story.size() < kCards || Activity.size() < kCards)
        return "popup_script.Story and .Activity need " + std::to_string(kCards) + " entries each";
    auto card = popup.lock();
    if (!card || !card->child(0) || !card->child(0)->get<UIImage>())
        return "popup_script.popup needs a child 0 with a UI image";
    return {};
}

void popup_script::dressCard(SceneObject& face, std::size_t card) {
    std::string story = card < Story.size() ? Story[card] : "";
    PrefsStore& prefs = engine().prefs();
    const std::string name = prefs.getText("user_name");
    // The search resumes after the inserted name, so a name that contains the heroine's is not
    // replaced again. With the name "VelmoraB", a story starting with "Velmora" is searched on
    // from position 8; resuming at 0 would never end.
    if (prefs.getInt("take_name") == 1 && !name.empty())
        for (auto at = story.find(kHeroine); at != std::string::npos; at = story.find(kHeroine, at + name.size()))
            story.replace(at, kHeroine.size(), name);
    ops::writeText(face.child(2), story);
    // With no character chosen yet, child 0 keeps the picture it already has.
    if (const RecordText& girl = GameManager::Instance().Charcter_Name; girl && !girl->empty())
        ops::setSprite(face.child(0), engine().resources().sprite("Velmora/Medical_character/BODY/" + *girl, 512, 512));
    if (card < Activity.size()) ops::setSprite(face.child(1), Activity[card]);
}

Routine popup_script::showCard(int card, int opens) {
    auto box = popup.lock();
    if (!box) co_return;
    // Valid cards run from 0 to Text.size() - 1, so 12 is the last with 13 sprites.
    if (card < 0 || static_cast<std::size_t>(card) >= Text.size()) {
        engine().log().warn("popup_script: no card sprite " + std::to_string(card));
        co_return;
    }
    if (SceneObject* face = box->child(0))
        if (auto* image = face->get<UIImage>()) {
            image->sprite = Text[card];
            image->setNativeSize();
            dressCard(*face, static_cast<std::size_t>(card));
        }
    tweenTo(box.get(), TweenKind::Scale, {1, 1, 0}, 0.5, "OutBounce");
    if (auto* s = box->get<Sound>()) s->play();
    co_await wait(3);
    engine().loadScene(opens, true);
}

}  // namespace velmora
