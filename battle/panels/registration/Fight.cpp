/*
 * Registers the types that draw a fight: the character figure and its effect, the enemy panel with
 * its status grid and icons, and the damage effect with its numbers. The figure, the enemy panel
 * and the damage effect also get templates.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/BattleCharacter.h"
#include "battle/panels/DamageEffect.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterFight() {
    pf::TypeRegistry::Register<BattleCharacter>("BattleCharacter");
    pf::TypeRegistry::Register<BattleCharacterEffect>("BattleCharacterEffect");
    // This type and DamageUILabel below are registered together with a platform UI type, here the
    // grid and there the label.
    pf::TypeRegistry::Register<EnemyStatusGrid, pf::ui::Grid>("EnemyStatusGrid");
    pf::TypeRegistry::Register<EnemyStatusIcon>("EnemyStatusIcon");
    RegisterIngamePanel<Ingame_EnemyInfo>("Ingame_EnemyInfo");
    pf::TypeRegistry::Register<DamageEffect>("DamageEffect");
    pf::TypeRegistry::Register<DamageNumber>("DamageNumber");
    pf::TypeRegistry::Register<DamageUILabel, pf::ui::Label>("DamageUILabel");
    // The battle scene places them under its camera.
    pf::RegisterTemplate("UI/BattleCharacter", &BattleCharacter::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_EnemyInfo", &Ingame_EnemyInfo::BuildTemplate, pf::TemplateRoot::UI);
    // DamageNumber and DamageUILabel get no template of their own beside this one.
    pf::RegisterTemplate("UI/DamageEffect", &DamageEffect::BuildTemplate, pf::TemplateRoot::UI);
}
