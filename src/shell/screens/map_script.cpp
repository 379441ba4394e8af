/*
 * Writes the balances when the map starts, then either opens city 2 or locks it and points at city
 * 1. A finished story is stored in the "city2" preference, so the city stays open on later visits
 * even if a story flag no longer reads 1. The city buttons store the chosen number and open
 * character selection directly, while the activities button goes through the Loading scene with a
 * routing name.
 */
#include "shell/screens/map_script.h"

#include <array>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"

namespace velmora {

namespace {

// The whole story done: every activity flag, and one of the two art scenes.
bool storyDone(const PrefsStore& prefs) {
    constexpr std::array kAll{"Dressup_scene", "Makeup_scene", "Hall_scene", "Quiz_scene",
                              "Footspa_scene", "Medical_scene", "cooking_scene", "Vs"};
    for (const char* key : kAll)
        if (prefs.getInt(key) != 1) return false;
    // Either art scene will do: with the eight flags above at 1, Nailart_scene at 1 is enough even
    // if Footart_scene is 0.
    return prefs.getInt("Footart_scene") == 1 || prefs.getInt("Nailart_scene") == 1;
}

void writeText(SceneObject* bar, int value) {
    if (!bar) return;
    if (SceneObject* label = bar->child(0))
        if (auto* text = label->get<UIText>()) text->text = std::to_string(value);
}

}  // namespace

void Map_script::start() {
    writeBars();
    PrefsStore& prefs = engine().prefs();
    if (storyDone(prefs)) {
        openCity2();
        prefs.setInt("city2", 1);
    }
    // Also true on the visit that completes the story, as the block above has just stored the 1.
    // Running openCity2 again then only sets the same values.
    if (prefs.getInt("city2") == 1) {
        openCity2();
        return;
    }
    if (SceneObject* city = find("City2")) guide::lockPlace(*city, *city, "Finish the whole story first");
    // The one open city is the next thing to press.
    guide::lightNext(find("City1"));
}

std::string Map_script::checkSetup() const {
    if (cities_Array.empty()) return "Map_script.cities_Array needs the open look of city 2";
    return {};
}

void Map_script::writeBars() {
    writeText(find("MainGemBar"), engine().prefs().getInt("Gems"));
    writeText(find("MainCoinBar"), engine().prefs().getInt("Coins"));
}

void Map_script::openCity2() {
    SceneObject* city = find("City2");
    if (!city) return;
    // Tested before anything is changed, so without the open look the city keeps its present
    // state.
    if (cities_Array.empty()) {
        engine().log().warn("Map_script: no open look for city 2 in cities_Array");
        return;
    }
    if (auto* image = city->get<UIImage>()) image->sprite = cities_Array[0];
    // The locked look is the grey copy of the city art and of its name plate.
    if (auto* grey = city->get<Grayscale>()) grey->enabled = false;
    // Only direct children are visited; a Grayscale deeper down would stay on.
    for (const auto& part : city->children())
        if (auto* grey = part->get<Grayscale>()) grey->enabled = false;
    if (SceneObject* mark = city->child(0)) {
        mark->setActive(true);
        if (auto* image = mark->get<UIImage>()) image->enabled = true;
    }
    if (auto* button = city->get<Button>()) button->interactable = true;
}

void Map_script::Wheel_btn() {
    if (auto wheel = Luckywheel.lock()) wheel->setActive(true);
    if (SceneObject* o = find("Popup_sound"))
        if (auto* s = o->get<Sound>()) s->play();
}

void Map_script::chooseCity(int city) {
    engine().loadScene("Characterselection");
    engine().prefs().setInt("city", city);
}

void Map_script::City1_fun() { chooseCity(1); }
void Map_script::City2_fun() { chooseCity(2); }

void Map_script::Activities_btn() {
    engine().loadScene(2);
    GameManager::Instance().Scene_name = "Sub_selction";
}

}  // namespace velmora
