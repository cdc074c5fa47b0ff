/*
 * Registers the supply service and the supply widgets by type name, then the widgets' templates.
 * The drone, the panel and the effect are paired with ZuBattleUI, while the supply item and the
 * category item are paired with list item types.
 */
#include "battle/facade/IngameFailureEffects.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/panels/ZuUIB_SupplyEffect.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/panels/ZuUIB_SupplyPanel.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "data/model/WorldRecords.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuGridItem.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

// The supplies: the schedule the facade hands over, the drone, the failed
// take that sends the drone away, and the widgets' templates.
void RegisterSupplies() {
    // The service is registered with its own type only and has no template, unlike the drone,
    // panel and effect below.
    pf::TypeRegistry::Register<ZuSupplyService>("ZuSupplyService");
    pf::TypeRegistry::Register<ZuUIB_SupplyDrone, ZuBattleUI>("ZuUIB_SupplyDrone");
    pf::TypeRegistry::Register<ZuUIB_SupplyPanel, ZuBattleUI>("ZuUIB_SupplyPanel");
    pf::TypeRegistry::Register<ZuUIB_SupplyEffect, ZuBattleUI>("ZuUIB_SupplyEffect");
    pf::TypeRegistry::Register<ZuUIB_SupplyItem, ZuUIScrollViewItem>("ZuUIB_SupplyItem");
    // The category item is a type without a template in this group.
    pf::TypeRegistry::Register<ZuUIB_SupplyCategoryItem, ZuTableItem>("ZuUIB_SupplyCategoryItem");
    pf::RegisterTemplate("UIB_SupplyDrone", &ZuUIB_SupplyDrone::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UIB_SupplyPanel", &ZuUIB_SupplyPanel::BuildTemplate, pf::TemplateRoot::UI);
    // The name joins the panel's template name and the item's, so it differs from the type name
    // "ZuUIB_SupplyItem"; a rename has to treat the two strings apart.
    pf::RegisterTemplate("UIB_SupplyPanel_SupplyItem", &ZuUIB_SupplyItem::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UIB_SupplyEffect", &ZuUIB_SupplyEffect::BuildTemplate, pf::TemplateRoot::UI);
}
