#include <memory>

#include "battle/facade/IngameActionHooks.h"
#include "battle/panels/CallOfCadmusSubPanel.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/panels/FieldSkillPanelMinimap.h"
#include "battle/panels/RobotSubPanel.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Box.h"

namespace {

template <class F>
void WithPanel(F&& f) {
    if (FieldSkillPanel* panel = FieldSkillPanel::inst()) f(*panel);
}

} // namespace

void RegisterFieldSkillPanel() {
    RegisterIngamePanel<FieldSkillPanel>("FieldSkillPanel");
    pf::TypeRegistry::Register<FieldSkillPanelDefaultFrame>("FieldSkillPanelDefaultFrame");
    pf::TypeRegistry::Register<FieldSkillPanelFlatFrame>("FieldSkillPanelFlatFrame");
    pf::RegisterTemplate("UI/FieldSkillPanel", &FieldSkillPanel::BuildTemplate, pf::TemplateRoot::UI);
    // Sub-panel templates go by their markers' template names.
    pf::TypeRegistry::Register<CallOfCadmusSubPanel, FieldSkillSubPanel>("CallOfCadmusSubPanel");
    pf::TypeRegistry::Register<CallOfCadmusSubPanelItem>("CallOfCadmusSubPanelItem");
    pf::RegisterTemplate(CallOfCadmusSubPanel::kTemplate, &CallOfCadmusSubPanel::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<RobotSubPanel, FieldSkillSubPanel>("RobotSubPanel");
    pf::TypeRegistry::Register<RobotSubPanelItem>("RobotSubPanelItem");
    pf::TypeRegistry::Register<FieldSkillPanelMinimap>("FieldSkillPanelMinimap");
    pf::TypeRegistry::Register<FieldSkillPanelField>("FieldSkillPanelField");
    pf::RegisterTemplate(RobotSubPanel::kTemplate, &RobotSubPanel::BuildTemplate, pf::TemplateRoot::UI);

    auto& actions = dw::IngameActionHooks::Get();
    // A skill whose reply carries the choice: the context boxes the reply's
    // part the sub-panel reads.
    actions.fieldSkillPanelShowResult = [](int skillId,
                                           std::shared_ptr<const Duskwarden::Model::UseFieldSkillResult> result) {
        WithPanel([&](FieldSkillPanel& panel) {
            Ingame* session = Ingame::inst();
            CharacterSkillContext* context =
                session && session->player ? session->player->FindSkillContext(skillId) : nullptr;
            panel.SetSkillId(skillId);
            panel.SetResultData(context && result ? context->GetSkillResultData(*result) : pf::Box());
            panel.openPopup();
        });
    };
    actions.fieldSkillPanelAddOptionParam = [](int skillCode, bool upgradeEquipment) {
        WithPanel([&](FieldSkillPanel& panel) { panel.AddOptionParam(skillCode, upgradeEquipment); });
    };
}
