/*
 * Registers three field skill sub-panels and their items, each sub-panel paired with
 * FieldSkillSubPanel and its rows with ZuUIScrollViewItem. Every sub-panel has two templates, one
 * for itself and one for its row.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/ConsecrationSubPanel.h"
#include "battle/panels/GoSquirrelGoSubPanel.h"
#include "battle/panels/TransmogSubPanel.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

void RegisterSkillSubPanels() {
    pf::TypeRegistry::Register<ConsecrationSubPanel, FieldSkillSubPanel>("ConsecrationSubPanel");
    pf::TypeRegistry::Register<ConsecrationSubPanelItem, ZuUIScrollViewItem>("ConsecrationSubPanelItem");
    // The template names of this group carry no "UI/" prefix; for this sub-panel they equal the
    // type names.
    pf::RegisterTemplate("ConsecrationSubPanel", &ConsecrationSubPanel::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("ConsecrationSubPanelItem", &ConsecrationSubPanelItem::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<GoSquirrelGoSubPanel, FieldSkillSubPanel>("GoSquirrelGoSubPanel");
    pf::TypeRegistry::Register<GoSquirrelGoSubPanelItem, ZuUIScrollViewItem>("GoSquirrelGoSubPanelItem");
    // Template and type names differ here: the type is "GoSquirrelGoSubPanel" but its template
    // "GoSquirrelPanel", so neither string can be derived from the other.
    pf::RegisterTemplate("GoSquirrelPanel", &GoSquirrelGoSubPanel::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("GoSquirrelPanelItem", &GoSquirrelGoSubPanelItem::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<TransmogSubPanel, FieldSkillSubPanel>("TransmogSubPanel");
    // The grade and progress items name no second type and get no template; of this sub-panel's
    // items only the equipment row has one.
    pf::TypeRegistry::Register<TransmogSubPanelGradeItem>("TransmogSubPanelGradeItem");
    pf::TypeRegistry::Register<TransmogSubPanelProgressItem>("TransmogSubPanelProgressItem");
    pf::TypeRegistry::Register<TransmogSubPanelEquipItem, ZuUIScrollViewItem>("TransmogSubPanelEquipItem");
    pf::RegisterTemplate("TransmogPanel", &TransmogSubPanel::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("TransmogPanelItem", &TransmogSubPanelEquipItem::BuildTemplate, pf::TemplateRoot::UI);
}
