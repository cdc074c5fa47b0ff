#include "expedition/explore/bag/BagRegistration.h"

#include "expedition/explore/admin/ZuUIP_AdminUnit.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp.h"
#include "platform/engine/TypeRegistry.h"

void RegisterExpeditionBag() {
    using namespace Duskwarden::PvE;
    pf::TypeRegistry::Register<ZuUIP_Expedition_BagPopUp, ZuUIComponent>("ZuUIP_Expedition_BagPopUp");
    // Registered in every build; outside developer builds the panel removes
    // itself when initialised.
    pf::TypeRegistry::Register<ZuUIP_AdminUnit, ZuUIComponent>("ZuUIP_AdminUnit");
    pf::TypeRegistry::Register<ZuUIP_AdminUnit::UnitClasssItem, ZuUIComponent>("ZuUIP_AdminUnit+UnitClasssItem");
}
