#include "shell/register_shell.h"

#include "platform/scene/registry.h"
#include "shell/animation_script.h"
#include "shell/banner_on_direct_entry.h"
#include "shell/bg_sound_script.h"
#include "shell/blink_animation.h"
#include "shell/celebration.h"
#include "shell/drag.h"
#include "shell/get_scene_object.h"
#include "shell/guidance.h"
#include "shell/helper.h"
#include "shell/homebtn_script.h"
#include "shell/inert_effects.h"
#include "shell/loading_manager.h"
#include "shell/main_menu_script.h"
#include "shell/map_script.h"
#include "shell/move_bg.h"
#include "shell/one_off_tilts.h"
#include "shell/page_swipe.h"
#include "shell/popup_script.h"
#include "shell/scroll2.h"
#include "shell/settings_script.h"
#include "shell/spalsh_manager.h"
#include "shell/splash_script.h"
#include "shell/subselection_script.h"
#include "shell/upright.h"

namespace velmora {

void registerShell(Registry& r) {
    r.add<Loading_Manager>("Loading_Manager");
    r.add<BgSoundScript>("BgSoundScript");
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
}

}  // namespace velmora
