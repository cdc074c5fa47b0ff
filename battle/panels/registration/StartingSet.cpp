#include "battle/panels/NavigatorDetail.h"
#include "battle/panels/NavigatorMaterialDesc.h"
#include "battle/panels/ZuBattleUI.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_StartSetToastMessage.h"
#include "battle/panels/ZuUIB_StartingSetItems.h"
#include "battle/panels/ZuUIB_StartingSetPanel.h"
#include "battle/panels/ZuUIB_WarningMessage.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuGridItem.h"

// The starting set's widgets: the panel of replacements with its rows and
// cells, the HUD's start-item button that opens it, the toast of an accepted
// change; the notice the HUD shows while the match waits for its start; the
// navigator's detail views.
void RegisterStartingSet() {
    pf::TypeRegistry::Register<ZuUIB_StartingSetPanel, ZuBattleUI>("ZuUIB_StartingSetPanel");
    pf::TypeRegistry::Register<ZuUIB_StartingSetTableItem, ZuTableItem>("ZuUIB_StartingSetTableItem");
    pf::TypeRegistry::Register<ZuUIB_StartingSetItem, ZuGridItem>("ZuUIB_StartingSetItem");
    pf::RegisterTemplate(ZuUIB_StartingSetPanel::TemplateName, &ZuUIB_StartingSetPanel::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate("UIB_StartItemPanel_StartingSetTableItem", &ZuUIB_StartingSetTableItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate("UIB_StartItemPanel_StartItem", &ZuUIB_StartingSetItem::BuildTemplate, pf::TemplateRoot::UI);

    pf::TypeRegistry::Register<ZuUIB_StartSetToastMessage, ZuBattleUI>("ZuUIB_StartSetToastMessage");
    pf::RegisterTemplate(ZuUIB_StartSetToastMessage::TemplateName, &ZuUIB_StartSetToastMessage::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIB_WarningMessage, ZuBattleUI>("ZuUIB_WarningMessage");
    pf::RegisterTemplate(ZuUIB_WarningMessage::TemplateName, &ZuUIB_WarningMessage::BuildTemplate,
                         pf::TemplateRoot::UI);

    // The navigator's detail views, for the templates that hold them.
    pf::TypeRegistry::Register<NavigatorDetail>("NavigatorDetail");
    pf::RegisterTemplate("NavigatorDetail", &NavigatorDetail::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<NavigatorMaterialDesc>("NavigatorMaterialDesc");
    pf::RegisterTemplate("NavigatorMaterialDesc", &NavigatorMaterialDesc::BuildTemplate, pf::TemplateRoot::UI);
}
