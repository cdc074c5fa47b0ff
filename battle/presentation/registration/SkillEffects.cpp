// The skill visuals: the cut-in's type, the cast-skill effects, the self
// effects of skills that fire on the player and the area-effect visuals.
// Also the rig templates' own effect components, called by name from the
// rigs' animations.
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/presentation/SkeletalSkinEffects.h"
#include "battle/presentation/skills/CastSkillEffect.h"
#include "battle/presentation/skills/FieldSkillEffect.h"
#include "battle/presentation/skills/SkillEffectManager.h"
#include "battle/presentation/skills/StatusSelfEffect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

// Three types here (CastSkillEffect, StatusSelfEffect and FieldSkillEffect) are each registered
// together with a template of the same name. The two rig components at the end list their methods
// by name instead. An animation reaches a method through that string, so a new animation call
// needs an entry here, and renaming a C++ method must leave the string as it is. Each
// ZuSpineModule method is listed next to a second one ending in "Test".
void RegisterSkillEffects() {
    // The manager is entered as a type only; no template path goes with it.
    pf::TypeRegistry::Register<SkillEffectManager>("SkillEffectManager");
    pf::TypeRegistry::Register<CastSkillEffect>("CastSkillEffect");
    // Unlike the overlays registered elsewhere with TemplateRoot::UI, the three templates here
    // name no root kind despite their "UI/" paths, so they get the default of RegisterTemplate.
    pf::RegisterTemplate("UI/CastSkillEffect", &CastSkillEffect::BuildTemplate);
    pf::TypeRegistry::Register<StatusSelfEffect>("StatusSelfEffect");
    pf::RegisterTemplate("UI/StatusSelfEffect", &StatusSelfEffect::BuildTemplate);
    pf::TypeRegistry::Register<FieldSkillEffect>("FieldSkillEffect");
    pf::RegisterTemplate("UI/FieldSkillEffect", &FieldSkillEffect::BuildTemplate);
    // --- skeletal skin and skin colour effects ---
    pf::TypeRegistry::Register<ZuSpineModule>("ZuSpineModule")
        .Method("attack", &ZuSpineModule::attack)
        .Method("damage", &ZuSpineModule::damage)
        .Method("failed", &ZuSpineModule::failed)
        .Method("idle", &ZuSpineModule::idle)
        .Method("low_hp", &ZuSpineModule::low_hp)
        .Method("rest", &ZuSpineModule::rest)
        .Method("success", &ZuSpineModule::success)
        .Method("surprise", &ZuSpineModule::surprise)
        .Method("touch", &ZuSpineModule::touch)
        .Method("victory", &ZuSpineModule::victory)
        .Method("victory_idle", &ZuSpineModule::victory_idle)
        .Method("enemy_damage", &ZuSpineModule::enemy_damage)
        .Method("attackTest", &ZuSpineModule::attackTest)
        .Method("damageTest", &ZuSpineModule::damageTest)
        .Method("failedTest", &ZuSpineModule::failedTest)
        .Method("idleTest", &ZuSpineModule::idleTest)
        .Method("low_hpTest", &ZuSpineModule::low_hpTest)
        .Method("restTest", &ZuSpineModule::restTest)
        .Method("successTest", &ZuSpineModule::successTest)
        .Method("surpriseTest", &ZuSpineModule::surpriseTest)
        .Method("touchTest", &ZuSpineModule::touchTest)
        .Method("victoryTest", &ZuSpineModule::victoryTest)
        .Method("victory_idleTest", &ZuSpineModule::victory_idleTest)
        .Method("enemy_damageTest", &ZuSpineModule::enemy_damageTest);
    // Method entries belong to the Register call they are chained to, so a method of this class
    // goes into this chain and not into the one above.
    pf::TypeRegistry::Register<Voze_Bleeding_Effect>("Voze_Bleeding_Effect")
        .Method("l2d_colorchange", &Voze_Bleeding_Effect::l2d_colorchange)
        .Method("stopcolor", &Voze_Bleeding_Effect::stopcolor);
    // --- end skeletal skin and skin colour effects ---
}
