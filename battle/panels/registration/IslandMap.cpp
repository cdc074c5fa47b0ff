#include "battle/facade/IngameActionHooks.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/panels/FieldMapSkillIcon.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterIslandMap() {
    pf::TypeRegistry::Register<FieldMapSkillIcon>("FieldMapSkillIcon");
    pf::RegisterTemplate(Ingame_MiniMap::kIconTemplate, FieldMapSkillIcon::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<MiniMapTeamCountView>("MiniMapTeamCountView");
    RegisterIngamePanel<Ingame_MiniMap>("Ingame_MiniMap");
    pf::RegisterTemplate("UI/Ingame_MiniMap", &Ingame_MiniMap::BuildTemplate, pf::TemplateRoot::UI);

    dw::BattlePanelsHooks::Get().hudSetCurMapPlace = [](int area) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetCurMapPlace(area);
    };
    // The crafting panel's drop places move towards the area that holds the item.
    dw::BattlePanelsHooks::Get().miniMapMoveMap = [](int fieldCode) {
        const FieldTypeDB* areas = GameDB::fieldType();
        const FieldTypeData* area = areas ? areas->Find(fieldCode) : nullptr;
        Ingame_MiniMap* map = Ingame_MiniMap::inst();
        if (map && area) map->MoveMap(area);
    };

    // The HUD's countdown.
    dw::IngameHudHooks::Get().miniMapSetSafetyEffectSeconds = [](int seconds) {
        if (Ingame_MiniMap* map = Ingame_MiniMap::inst()) map->SetSafetyEffect(seconds);
    };
    dw::IngameActionHooks::Get().miniMapSetAiPosition =
        [](const std::vector<Duskwarden::Model::EnemyInfomation>& enemies) {
            if (Ingame_MiniMap* map = Ingame_MiniMap::inst()) map->SetAiPosition(enemies);
        };
}
