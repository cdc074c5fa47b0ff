/*
 * Registers the field skill panel with its two frames, then the Cadmus and robot sub-panels with
 * their items and the minimap types. The panel and the two sub-panels each get a template, while
 * the frames, items and minimap types are registered by name alone.
 */
#include "battle/panels/CallOfCadmusSubPanel.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/panels/FieldSkillPanelMinimap.h"
#include "battle/panels/RobotSubPanel.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterFieldSkillPanel() {
    RegisterIngamePanel<FieldSkillPanel>("FieldSkillPanel");
    pf::TypeRegistry::Register<FieldSkillPanelDefaultFrame>("FieldSkillPanelDefaultFrame");
    pf::TypeRegistry::Register<FieldSkillPanelFlatFrame>("FieldSkillPanelFlatFrame");
    pf::RegisterTemplate("UI/FieldSkillPanel", &FieldSkillPanel::BuildTemplate, pf::TemplateRoot::UI);
    // Sub-panel templates go by their markers' template names.
    pf::TypeRegistry::Register<CallOfCadmusSubPanel, FieldSkillSubPanel>("CallOfCadmusSubPanel");
    pf::TypeRegistry::Register<CallOfCadmusSubPanelItem>("CallOfCadmusSubPanelItem");
    // The name comes from the class's own constant, so code that uses kTemplate follows a change
    // of its value without an edit here.
    pf::RegisterTemplate(CallOfCadmusSubPanel::kTemplate, &CallOfCadmusSubPanel::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<RobotSubPanel, FieldSkillSubPanel>("RobotSubPanel");
    pf::TypeRegistry::Register<RobotSubPanelItem>("RobotSubPanelItem");
    pf::TypeRegistry::Register<FieldSkillPanelMinimap>("FieldSkillPanelMinimap");
    pf::TypeRegistry::Register<FieldSkillPanelField>("FieldSkillPanelField");
    pf::RegisterTemplate(RobotSubPanel::kTemplate, &RobotSubPanel::BuildTemplate, pf::TemplateRoot::UI);

}
