/*
 * Pairs each shell behaviour listed here with the text name that scene files use for it. The type
 * is the template argument and the name a separate string, so renaming a class leaves its scene
 * name as it was, while editing the string cuts off scenes that still hold the old one.
 */
#include "shell/register_shell.h"

#include "platform/scene/registry.h"
#include "shell/animations/animation_script.h"
#include "shell/animations/blink_animation.h"
#include "shell/animations/inert_effects.h"
#include "shell/animations/move_bg.h"
#include "shell/animations/one_off_tilts.h"
#include "shell/animations/upright.h"
#include "shell/bg_sound_script.h"
#include "shell/kit/celebration.h"
#include "shell/kit/drag.h"
#include "shell/kit/get_scene_object.h"
#include "shell/kit/guidance.h"
#include "shell/kit/helper.h"
#include "shell/kit/page_swipe.h"
#include "shell/kit/press_relay.h"
#include "shell/kit/scroll2.h"
#include "shell/screens/banner_on_direct_entry.h"
#include "shell/screens/homebtn_script.h"
#include "shell/screens/loading_manager.h"
#include "shell/screens/main_menu_script.h"
#include "shell/screens/map_script.h"
#include "shell/screens/popup_script.h"
#include "shell/screens/settings_script.h"
#include "shell/screens/spalsh_manager.h"
#include "shell/screens/splash_script.h"
#include "shell/screens/subselection_script.h"

namespace velmora {

// A new shell behaviour needs its header included above and a line here; without the line this
// function gives it no name.
void registerShell(Registry& r) {
    r.add<Loading_Manager>("Loading_Manager");
    r.add<BgSoundScript>("BgSoundScript");
    // Spalsh_manager and Splash_script are two separate types. The spelling of the first is part
    // of its key, so it must stay as scene files write it.
    r.add<Spalsh_manager>("Spalsh_manager");
    r.add<Splash_script>("Splash_script");
    r.add<MainMenu_script>("MainMenu_script");
    r.add<Settings_script>("Settings_script");
    r.add<popup_script>("popup_script");
    r.add<Helper>("Helper");
    r.add<Drag>("Drag");
    r.add<ScaleBtnEffect>("ScaleBtnEffect");
    r.add<BlinkAnimation>("BlinkAnimation");
    r.add<BlinkAnimation1>("BlinkAnimation1");
    r.add<Animation_script>("Animation_script");
    r.add<PageSwipe>("PageSwipe");
    r.add<Scroll2>("Scroll2");
    r.add<moveBg>("moveBg");
    // Rotation and Rotstion are likewise distinct types, so neither line can stand in for the
    // other.
    r.add<Rotation>("Rotation");
    r.add<Rotstion>("Rotstion");
    r.add<GetSceneObject>("GetSceneObject");
    r.add<GetName>("GetName");
    r.add<DownArrowEffect1>("DownArrowEffect1");
    r.add<RightArrow>("RightArrow");
    r.add<Map_script>("Map_script");
    r.add<Subselection_script>("Subselection_script");
    r.add<Homebtn_script>("Homebtn_script");
    r.add<BannerOnDirectEntry>("BannerOnDirectEntry");
    r.add<Celebration>("Celebration");
    r.add<ButtonFace>("ButtonFace");
    r.add<Upright>("Upright");
    r.add<PointingHand>("PointingHand");
    r.add<PressRelay>("PressRelay");
}

}  // namespace velmora
