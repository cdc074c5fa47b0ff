#include "battle/presentation/BattlePresentationRegistration.h"

#include "battle/presentation/RigRenderController.h"
#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/rig/RigTypes.h"

void RegisterBattlePresentation() {
    pf::TypeRegistry::Register<SkinRenderer>("SkinRenderer");
    // The pictures' rigs: their templates name the rig kit's components.
    pf::rig::RegisterRigTypes();
    pf::TypeRegistry::Register<RigRenderController>("RigRenderController");
}
