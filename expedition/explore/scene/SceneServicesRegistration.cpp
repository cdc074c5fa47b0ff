/*
 * Makes the scene's UI and effect types known to the type registry by name, then resets the
 * guide's static state and hooks that reset into the engine.
 */
#include "expedition/explore/scene/SceneServicesRegistration.h"

#include <string>
#include <utility>

#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/explore/scene/ZuUIP_MsgUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSceneServices() {
    using namespace Duskwarden::PvE;
    pf::TypeRegistry::Register<ZuUIP_MsgUI, ZuUIComponent>("ZuUIP_MsgUI");
    pf::TypeRegistry::Register<ZuUIP_ToastMsgUI, ZuUIComponent>("ZuUIP_ToastMsgUI");
    pf::TypeRegistry::Register<ZuUIP_TutorialGuideUI, ZuUIComponent>("ZuUIP_TutorialGuideUI");
    pf::TypeRegistry::Register<ZuPvEEffectManager>("ZuPvEEffectManager");
    pf::TypeRegistry::Register<ZuUIP_EffectRecycle>("ZuUIP_EffectRecycle");
    // Names ZuUIP_EffectRecycle, registered just above, as its base.
    pf::TypeRegistry::Register<ZuUIP_EffectRecycle_Particle, ZuUIP_EffectRecycle>("ZuUIP_EffectRecycle_Particle");
    ZuUIP_TutorialGuideUI::ResetStatics();
    // A local static is initialized only once, so calling this function again repeats the
    // registrations and the reset but adds no second hook.
    static const bool guideResetAdded = [] {
        pf::Engine::AddStaticResetHook(&ZuUIP_TutorialGuideUI::ResetStatics);
        return true;
    }();
    (void)guideResetAdded;
}
