#pragma once
#include <functional>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Rotation settings that scenes pass to the rotation operations; stored, never acted on.
enum class easeType {
    linear, easeInElastic, easeOutElastic, easeInOutElastic, easeInBack, easeOutBack, easeInOutBack,
    easeInBounce, easeOutBounce, easeInOutBounce
};
enum class loopType { loop, none, pingPong };
enum class SelectEffect {
    rotateInLoop, scalePingPong, shakePositionInLoop, shakeScaleInLoop, shakeRotationInLoop, moveRightInLoop,
    moveLeftInLoop, jumpInLoop
};
// Scene files give these by name ("pingPong") or by number.
std::string readValue(const nlohmann::json& v, loopType& out, LoadContext&);
std::string readValue(const nlohmann::json& v, SelectEffect& out, LoadContext&);

// The scene's toolkit of one-line operations. Targets are named and looked up when the
// operation acts; a name nobody carries logs and the operation skips. "After t s" operations
// are routines on the helper's object, so they end with its scene and never act afterwards.
class Helper : public Behaviour {
public:
    SelectEffect currentEffect = SelectEffect::rotateInLoop;
    loopType currentloop = loopType::loop;
    // Empty links take the configured addresses (assets/links.json) when the helper wakes.
    std::string RateLink, PolicyLink, MoreGameLink;

    // The first helper of the scene that is open; null when there is none.
    static Helper* Instance();

    static void describe(Description<Helper>& d) {
        d.field("currentEffect", &Helper::currentEffect)
            .field("currentloop", &Helper::currentloop)
            .field("RateLink", &Helper::RateLink)
            .field("PolicyLink", &Helper::PolicyLink)
            .field("MoreGameLink", &Helper::MoreGameLink)
            .handler("IndicationOn", &Helper::IndicationOn)
            .handler("IndicationOff", &Helper::IndicationOff)
            .handler("CallBackPolicyLink", &Helper::CallBackPolicyLink)
            .handler("CallBackMoreLink", &Helper::CallBackMoreLink)
            .handler("CallBackRateLink", &Helper::CallBackRateLink);
    }
    void awake() override;
    void onDestroy() override;

    void PlaySound(const std::string& s_name, float s_time);
    void StopSound(const std::string& s_name, float s_time);
    void PlayParticle(const std::string& p_name, float p_time);
    void StopParticle(const std::string& p_name, float p_time);
    void SetMeshRenderer(const std::string& g_name, bool flag);
    void SetScale(const std::string& g_name, float scaleX, float scaleY, float time, float setDelay);
    void IndicationOn(const std::string& name);
    void IndicationOff(const std::string& name);
    void MoveObjectX(const std::string& name, float posX, float time, float delay);
    void MoveObjectY(const std::string& name, float posY, float time, float delay);
    void MoveObject(const std::string& name, float posX, float posY, float time, float delay);
    void SetSortingOrder(const std::string& s_name, int SortingOrder, float s_time);
    void SetAlphaColor(const std::string& name, float time, float alpha);
    void enable_disable_collider(const std::string& name, bool flag, float time);
    void enable_disable_objects(ObjectRef go, bool flag, float time);
    void SetParticlePosition(const std::string& ObjectName, const std::string& TargetObjectName);
    void AddScaleBtn(const std::string& name, float time);
    void AddDrag(const std::string& name, float time);
    // Rotations were never wired to anything; scenes still call them.
    void RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop, float rotationX,
                   float rotationY, float rotationZ, float f_time) {}
    void RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop,
                   const std::string& rotationXYZ, float angleXYZ, float f_time, float delay) {}
    void RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop,
                   const std::string& rotationXYZ, float angleXYZ, int speed) {}
    void CallBackPolicyLink();
    void CallBackMoreLink();
    void CallBackRateLink();

private:
    // Waits `seconds` (0: the next frame), then looks `name` up and acts on it.
    void after(float seconds, std::string name, std::function<void(SceneObject&)> act);
    Routine later(float seconds, std::function<void()> act);
    // A local-position tween of `name` to what `target` makes of its local position now.
    void moveTo(const std::string& name, float time, float delay, const char* ease, std::function<Vec3(Vec3)> target);
    void openLink(const std::string& link);
};

}  // namespace velmora
