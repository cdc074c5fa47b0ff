/*
 * Registers the small effect components and the basic lantern's template. Components whose methods
 * are called from clips also list those methods by name, while the others are entered by type name
 * alone. The lantern's builder puts together its own animator controller, so its template needs no
 * controller from elsewhere.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include <string>
#include <utility>

#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/ExpEffect.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/effects/SFX_Player.h"
#include "battle/presentation/effects/SleepLoopEffect.h"
#include "battle/presentation/effects/UpDownEffect.h"
#include "battle/presentation/effects/WeaponSoundFX.h"
#include "battle/presentation/effects/random_fx_player.h"
#include "battle/presentation/effects/vivodu_effect.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

void RegisterSmallEffectTypes() {
    pf::TypeRegistry::Register<ExpEffect>("ExpEffect");
    pf::TypeRegistry::Register<UpDownEffect>("UpDownEffect");
    pf::TypeRegistry::Register<SleepLoopEffect>("SleepLoopEffect");
    // Their template's clips call these by name.
    pf::TypeRegistry::Register<WeaponSoundFX>("WeaponSoundFX").Method("weaponfx", &WeaponSoundFX::weaponfx);
    pf::TypeRegistry::Register<SFX_Player>("SFX_Player")
        .Method("sfx_play", &SFX_Player::sfx_play)
        .Method("bgm_play", &SFX_Player::bgm_play);
    // The strings are what a clip looks up. Renaming a C++ method must leave its string as it is,
    // or the clips that use it have to change too.
    pf::TypeRegistry::Register<vivodu_effect>("vivodu_effect")
        .Method("fxstart_target", &vivodu_effect::fxstart_target)
        .Method("fxstop_target", &vivodu_effect::fxstop_target)
        .Method("fxclear_target", &vivodu_effect::fxclear_target);
    // No methods are listed, since this component works from its Start and OnEnable alone.
    pf::TypeRegistry::Register<random_fx_player>("random_fx_player");
}

// The lantern of a player whose character has no lantern product: it swings
// on a looping clip and glows while shown.
void BuildBasicLantern(pf::SceneObject& root) {
    auto* controller = pf::AnimatorController::Create(EffectManager::BasicLantern);
    // As the default state of the only layer set up here, Swing needs no trigger to start.
    controller->Layer(0).AddState("Swing", pf::AnimationClip::Create("Swing", 1.f, true)).defaultState = true;
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
    pf::CreateChild(root, "Glow")->AddComponent<pf::ParticleSystem>();
    // The control comes last, when the Animator and the glow's particle system are already in
    // place.
    root.AddComponent<LanternFX_PlayControl>();
}

} // namespace

void RegisterEffects() {
    RegisterSmallEffectTypes();
    // The same constant names the controller and, behind "FX/", the template.
    pf::RegisterTemplate(std::string("FX/") + EffectManager::BasicLantern, &BuildBasicLantern);
}
