#include "battle/panels/ZuBattleUI.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_Casting.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// The battle UI service: its panel and template, which the battle scene
// places, and the casting bar's template.
void RegisterUiService() {
    RegisterIngamePanel<ZuBattleUIService>("ZuBattleUIService");
    pf::RegisterTemplate("UI/ZuBattleUIService", &ZuBattleUIService::BuildTemplate, pf::TemplateRoot::UI);

    pf::TypeRegistry::Register<ZuUIB_Casting, ZuBattleUI>("ZuUIB_Casting");
    pf::RegisterTemplate("UIB_Casting", &ZuUIB_Casting::BuildTemplate, pf::TemplateRoot::UI);
}
