#include "battle/panels/FieldMapSkillIcon.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterIslandMap() {
    pf::TypeRegistry::Register<FieldMapSkillIcon>("FieldMapSkillIcon");
    pf::RegisterTemplate("UI/FieldMapSkillIcon", FieldMapSkillIcon::BuildTemplate, pf::TemplateRoot::UI);

    dw::BattlePanelsHooks::Get().hudSetCurMapPlace = [](int area) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetCurMapPlace(area);
    };
}
