#include "battle/presentation/IngameSkinRenderer.h"

#include <utility>

#include "battle/connection/facade/IngameActionHooks.h"
#include "battle/panels/BattleCharacter.h"
#include "battle/panels/DamageEffect.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/session/state/Ingame.h"
#include "core/app/SlotCalls.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/TextureWidget.h"

namespace {

// The strike's sound as it lands: a miss, a critical, or the victim's cry.
void LandingSound(const BattleManager::AttackResultAttributes& a, const BattleUserInfo* victim) {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    if (a.isMissed) {
        sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_MISS);
        return;
    }
    if (a.isCritical) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_CRITICAL);
    if (!victim) {
        const Ingame* session = Ingame::inst();
        if (session && session->player)
            sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, session->player->SkinType(), ZuE_CHARACTER_SITUATION::HIT,
                            session->player->voiceName());
    } else if (victim->isMonster) {
        sound.PlayMonsterSound(victim->monsterClass, ZuE_CHARACTER_SITUATION::HIT, false);
    } else {
        sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, victim->skinType, ZuE_CHARACTER_SITUATION::HIT, {});
    }
}

} // namespace

void IngameSkinRenderer::Awake() {
    if (!skin) skin = pf::Ref<SkinRenderer>(GetComponent<SkinRenderer>());
}

void IngameSkinRenderer::SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) {
    if (skin) skin->SetSkin(skinCode, isLive2D, transformMode, fullTexture);
}

void IngameSkinRenderer::SetMonsterSkin(int monsterClass) {
    const MonsterDB* monsters = GameDB::monster();
    pf::Texture* picture = monsters ? monsters->GetFullTexture(monsterClass) : nullptr;
    if (!picture) ZuLogger::LogWarning(pf::Format("[IngameSkinRenderer] no picture of the wild animal {0}", monsterClass));
    if (skin && skin->textureSkin) skin->textureSkin->SetMainTexture(picture);
}

void IngameSkinRenderer::ResetCharacterPosition(bool isShow) {
    transform()->SetLocalPosition(isShow ? pf::Vector3{} : BattleCharacter::CHARACTER_POSITION_HIDE);
}

pf::RoutineHandle IngameSkinRenderer::Hit(const BattleUserInfo& enemy,
                                          const BattleManager::AttackResultAttributes& attributes) {
    if (!gameObject()->ActiveInHierarchy()) return {};
    return StartRoutine(HitRoutine(enemy, attributes), "Hit");
}

pf::RoutineHandle IngameSkinRenderer::EnemyAttack(const BattleUserInfo&,
                                                  const BattleManager::AttackResultAttributes& attributes, bool) {
    if (!gameObject()->ActiveInHierarchy()) return {};
    return StartRoutine(EnemyAttackRoutine(attributes), "EnemyAttack");
}

pf::Routine IngameSkinRenderer::HitRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes) {
    if (attributes.showDamage)
        if (DamageEffect* numbers = DamageEffect::inst())
            numbers->SetAttackDamage(attributes.damage, attributes.isCritical, attributes.isHitSuccess);
    co_await pf::WaitForSeconds(kStrikeSeconds);
    LandingSound(attributes, &enemy);
}

pf::Routine IngameSkinRenderer::EnemyAttackRoutine(BattleManager::AttackResultAttributes attributes) {
    if (attributes.showDamage)
        if (DamageEffect* numbers = DamageEffect::inst())
            numbers->SetHitDamage(attributes.damage, attributes.isCritical, attributes.isHitSuccess);
    const auto& actions = dw::IngameActionHooks::Get();
    if (!attributes.isMissed) {
        dw::Call(actions.effectManagerOnStartHitEffect, true);
        dw::Call(actions.backGroundMapEffectMoveLeftRight, attributes.isCritical);
    }
    co_await pf::WaitForSeconds(kStrikeSeconds);
    LandingSound(attributes, nullptr);
}
