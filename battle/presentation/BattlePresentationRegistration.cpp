#include "battle/presentation/BattlePresentationRegistration.h"

#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/RigRenderController.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/rig/RigTypes.h"

void RegisterBattlePresentation() {
    pf::TypeRegistry::Register<SkinRenderer>("SkinRenderer");
    // The pictures' rigs: their templates name the rig kit's components.
    pf::rig::RegisterRigTypes();
    pf::TypeRegistry::Register<RigRenderController>("RigRenderController");

    // --- The battle intro: what the HUD asks of it ---
    pf::TypeRegistry::Register<IntroEffect>("IntroEffect");
    const auto live = [] { return IntroEffect::Instance(); };
    auto& hud = dw::IngameHudHooks::Get();
    hud.introEffectExists = [live] { return live() != nullptr; };
    hud.introEffectIsPlaying = [live] { return live() && live()->isPlaying(); };
    hud.introEffectClear = [live](bool fromTitle) {
        if (IntroEffect* intro = live()) intro->Clear(fromTitle);
    };


    RegisterBackground();
    RegisterFightPresentation();
    RegisterEndScreens();
    RegisterLeagueEffects();
    RegisterResultPlayers();
    RegisterSkillEffects();
    RegisterAreaAlerts();
    RegisterBloodEffect();
    RegisterEffects(); // --- the effect layer's overlays ---
    RegisterWidgetAnimations(); // the small widget animations (skin)
    RegisterBanners(); // --- the event banners, the match intro and door ---
}
