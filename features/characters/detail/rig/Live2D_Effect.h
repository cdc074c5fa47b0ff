#pragma once
// The helper on the root of every layered character rig: the player's
// choice of the rig's optional parts, a random blink delay for the rig's
// animator, a short colour flash and the rig's particle effects. The rig's
// animation clips call the lower-case operations by name at their
// keyframes (registered in RegisterType); the screens call the parts switch.
//
// - The parts choice is kept in the plain preference store under the name of
//   the rig's parent followed by "_Switch", as "On" or "Off", so every rig
//   of one character (same parent name) shares it.
// - Each time the rig is shown it restores that choice, except in a match
//   (the battle scene is loaded and the object three levels up is
//   "IngameSkinRenderer"), where every optional part is shown and the stored
//   choice is neither read nor changed.
// - A colour flash turns the rig white after colorchange_time; a backstop
//   of RESET_TIME seconds, counted down every frame, turns it white as well,
//   so a flash whose routine was cut short never sticks.
//
// Decided: the particle operations skip a missing system (no first system,
// no child at the path, a child without one) with a warning naming the
// path, rather than failing the keyframe.
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/lib/Random.h"

namespace pf {
class Animator;
class ParticleSystem;
namespace rig {
class EyeBlink;
class RigModel;
} // namespace rig
} // namespace pf

class Live2D_Effect : public pf::ScriptBehaviour, public dw::ILive2DPartsSwitch {
public:
    static constexpr const char* TYPE_NAME = "Live2D_Effect";
    static constexpr const char* SWITCH_SUFFIX = "_Switch";
    static constexpr const char* SWITCH_ON = "On";
    static constexpr const char* SWITCH_OFF = "Off";
    static constexpr const char* DRAWABLES_FOLDER = "Drawables/";
    static constexpr const char* BLINK_DELAY_PARAMETER = "blinkdelay";
    static constexpr const char* INGAME_RENDERER_NAME = "IngameSkinRenderer";
    static constexpr const char* COLOR_ROUTINE = "startchange";
    static constexpr float RESET_TIME = 0.5f;

    // Registers the type with the operations the clips call by name.
    static void RegisterType();

    // --- the screens ---
    // Toggles the parts and stores the new choice.
    void Parts_Switch();
    void Parts_Switch_On();
    void Parts_Switch_Off();
    // Shows or hides each named optional part (missing ones are skipped);
    // the stored choice is left alone.
    void PartsOnOff(bool on);
    // The choice stored for this rig: "On", "Off", or "" when none.
    std::string StoredChoice() const;

    // --- the room screens' parts switch ---
    bool HasOptionalParts() const override { return parts_check; }
    bool PartsShown() const override { return parts_switch; }
    std::string StoredPartsChoice() const override { return StoredChoice(); }
    void SwitchParts() override { Parts_Switch(); }
    std::vector<std::string> OptionalPartNames() const override { return parts_name; }

    // --- the clips ---
    void blinktime();
    void colorchange();
    pf::Routine startchange();
    void fxstart();
    void fxstop();
    void fxclear();
    void fxstart_target(std::string name);
    void fxstop_target(std::string name);
    void fxclear_target(std::string name);
    void fx_allclear();

    // Seconds left on the flash's backstop; 0 when none runs.
    float p_resetTime() const { return _resetTime; }
    // Draws from this sequence from now on, so a test can repeat the delays.
    void SetRandomSeed(std::uint64_t seed) { random_ = pf::Random(seed); }

    // Names of the optional parts, each a child "Drawables/" + name.
    std::vector<std::string> parts_name;
    bool parts_switch = true;
    bool parts_check = false;
    pf::Ref<pf::Animator> anim;
    pf::Ref<pf::rig::EyeBlink> blink;
    pf::Ref<pf::rig::RigModel> crender;
    float animspeed = 0.f;
    pf::Ref<pf::ParticleSystem> fx;
    pf::Ref<pf::ParticleSystem> target_fx;
    std::vector<pf::Ref<pf::ParticleSystem>> fx_all;
    // The delay is drawn between the two, whichever is the larger.
    float blinktime_min = 0.3f;
    float blinktime_max = 0.05f;
    float colorchange_time = 0.2f;
    pf::Color colorchange_color{0.9f, 0.4f, 0.1f, 1.f};
    std::string cha_num;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool IsShownInMatch() const;
    void SetRenderColor(pf::Color color);
    pf::ParticleSystem* TargetSystem(std::string_view path);

    float _resetTime = 0.f;
    pf::Random random_;
};
