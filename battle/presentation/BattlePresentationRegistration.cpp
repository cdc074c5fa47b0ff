#include "battle/presentation/BattlePresentationRegistration.h"

#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattlePresentation() { pf::TypeRegistry::Register<SkinRenderer>("SkinRenderer"); }
