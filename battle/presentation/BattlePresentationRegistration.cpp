#include "battle/presentation/BattlePresentationRegistration.h"

#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/RigRenderController.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/rig/RigTypes.h"

void RegisterBattlePresentation() {
    pf::TypeRegistry::Register<SkinRenderer>("SkinRenderer");
    // The pictures' rigs: their templates name the rig kit's components.
    pf::rig::RegisterRigTypes();
    pf::TypeRegistry::Register<RigRenderController>("RigRenderController");

    // --- The battle intro ---
    pf::TypeRegistry::Register<IntroEffect>("IntroEffect");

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
