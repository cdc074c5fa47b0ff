/*
 * Fills the engine's type registry with the component classes of the production and bonus panels,
 * then registers the builder of the reward item's template. Classes nested in the bonus panel are
 * registered under the outer name, a plus sign and the inner name. The reward panel looks the item
 * template up during its own Initialize and keeps the result, so this has to run before such a
 * panel is initialized; without the template that panel logs an error and can make no items.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionPanels.h"

#include "features/codex/rooms/ZuUIL_SDRoom_BonusInfoUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionHUDUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardItemUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionUI.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSDRoomProductionPanels() {
    using Bonus = ZuUIL_SDRoom_BonusInfoUI;
    pf::TypeRegistry::Register<ZuUIL_SDRoom_ProductionUI>("ZuUIL_SDRoom_ProductionUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_ProductionHUDUI>("ZuUIL_SDRoom_ProductionHUDUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_ProductionRewardUI>("ZuUIL_SDRoom_ProductionRewardUI");
    pf::TypeRegistry::Register<ZuUIL_SDRoom_ProductionRewardItemUI>("ZuUIL_SDRoom_ProductionRewardItemUI");
    pf::TypeRegistry::Register<Bonus>("ZuUIL_SDRoom_BonusInfoUI");
    pf::TypeRegistry::Register<Bonus::TableItemUI>("ZuUIL_SDRoom_BonusInfoUI+TableItemUI");
    pf::TypeRegistry::Register<Bonus::ProductionUnitTableItemUI, Bonus::TableItemUI>(
        "ZuUIL_SDRoom_BonusInfoUI+ProductionUnitTableItemUI");
    pf::TypeRegistry::Register<Bonus::InagmeBonusTableUI>("ZuUIL_SDRoom_BonusInfoUI+InagmeBonusTableUI");
    pf::TypeRegistry::Register<Bonus::ProductionTimeTableUI>("ZuUIL_SDRoom_BonusInfoUI+ProductionTimeTableUI");
    pf::TypeRegistry::Register<Bonus::ProductionUnitTableUI>("ZuUIL_SDRoom_BonusInfoUI+ProductionUnitTableUI");
    // The name is the constant the reward panel also uses for its lookup, so the two cannot drift
    // apart.
    pf::RegisterTemplate(ZuUIL_SDRoom_ProductionRewardUI::ITEM_TEMPLATE_NAME,
                         &ZuUIL_SDRoom_ProductionRewardUI::BuildItemTemplate);
}
