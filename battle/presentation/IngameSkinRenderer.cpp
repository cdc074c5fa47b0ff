#include "battle/presentation/IngameSkinRenderer.h"

#include <utility>

#include "battle/connection/facade/IngameActionHooks.h"
#include "battle/panels/BattleCharacter.h"
#include "battle/panels/DamageEffect.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/state/Ingame.h"
#include "core/app/SlotCalls.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "data/model/Inventory.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TextureWidget.h"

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

void IngameSkinRenderer::ResetDefaultSeconds() {
    firstStepSeconds = 0.15f;
    secondStepSeconds = 0.05f;
    thirdStepSeconds = 0.05f;
    fourthStepSeconds = 0.3f;
    fifthStepSeconds = 0.2f;
}

bool IngameSkinRenderer::ShowsRig() const {
    return skin && skin->GetSkinRenderType() != SkinRenderType::TEXTURE && skin->GetLive2dTransform();
}

pf::Transform* IngameSkinRenderer::RigRoot() const {
    pf::Transform* rig = skin ? skin->GetLive2dTransform() : nullptr;
    return rig ? rig->parent() : nullptr;
}

void IngameSkinRenderer::StopAllTweens() {
    pf::tween::DOKill(transform());
    if (skin && skin->textureSkin) {
        pf::tween::Kill(skin->textureSkin.Get());
        pf::tween::DOKill(skin->textureSkin->transform());
    }
    if (pf::Transform* root = RigRoot()) pf::tween::DOKill(root);
}

void IngameSkinRenderer::ResetCharacterPosition(bool isShow) {
    StopAllTweens();
    transform()->SetLocalPosition(isShow ? pf::Vector3{} : BattleCharacter::CHARACTER_POSITION_HIDE);
    if (skin && skin->textureSkin) {
        skin->textureSkin->transform()->SetLocalPosition({});
        skin->textureSkin->transform()->SetLocalScale(pf::Vector3::one);
    }
    if (ShowsRig())
        if (pf::Transform* root = RigRoot()) {
            root->SetLocalPosition({});
            root->SetLocalScale(pf::Vector3::one);
        }
}

void IngameSkinRenderer::PlayEnemyHitMotion() {
    if (!skin) return;
    pf::AnimatorController* controller = nullptr;
    if (pf::Transform* rig = skin->GetLive2dTransform())
        if (auto* animator = rig->gameObject()->GetComponentInChildren<pf::Animator>(true))
            controller = animator->RuntimeAnimatorController();
    bool hasEnemyHit = false;
    if (controller)
        for (const pf::AnimationClip* clip : controller->AnimationClips())
            if (clip && clip->Name() == "enemy_damage") hasEnemyHit = true;
    if (hasEnemyHit) {
        ZuLogger::LogWarning("stateName (ANIMATION_STATE_ENEMY_HIT)");
        skin->PlayMotion("enemy_damage", 0.f);
    } else {
        ZuLogger::LogWarning("stateName (ANIMATION_STATE_ENEMY_HIT) is Null or Empty");
        skin->PlayMotion("damage", 0.f);
    }
}

void IngameSkinRenderer::EnemySound(const BattleUserInfo& enemy, ZuE_CHARACTER_SITUATION situation) {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    if (enemy.isMonster) sound.PlayMonsterSound(enemy.monsterClass, situation, false);
    else sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, enemy.skinType, situation, {}, false);
}

void IngameSkinRenderer::MySound(ZuE_CHARACTER_SITUATION situation) {
    const Ingame* session = Ingame::inst();
    if (!session || !session->player) return;
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, session->player->SkinType(), situation,
                                         session->player->voiceName(), false);
}

void IngameSkinRenderer::SpectatorMode_Play(bool target, std::string name,
                                            const std::function<void(const std::string&)>& callback) {
    if (ShowsRig()) {
        if (name == "Attack") {
            skin->PlayMotion("attack", 0.03f);
            name = "Live2D_Attack";
        } else if (name == "Damage") {
            PlayEnemyHitMotion();
            if (target) return;
            name = "Live2D_Damage";
        }
    }
    if (callback) callback(name);
}

pf::RoutineHandle IngameSkinRenderer::Hit(const BattleUserInfo& enemy,
                                          const BattleManager::AttackResultAttributes& attributes) {
    if (!gameObject()->ActiveInHierarchy()) return {};
    return StartRoutine(HitRoutine(enemy, attributes), "Hit");
}

pf::RoutineHandle IngameSkinRenderer::EnemyAttack(const BattleUserInfo& enemy,
                                                  const BattleManager::AttackResultAttributes& attributes, bool test) {
    if (!gameObject()->ActiveInHierarchy()) return {};
    return StartRoutine(EnemyAttackRoutine(enemy, attributes, test), "EnemyAttack");
}

pf::Routine IngameSkinRenderer::HitRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes) {
    if (ShowsRig()) {
        PlayEnemyHitMotion();
    } else if (skin && skin->textureSkin) {
        pf::ui::TextureWidget* main = skin->textureSkin.Get();
        main->gameObject()->SetActive(true);
        main->SetColor(CHARACTER_COLOR_1);
        pf::Ref<pf::ui::TextureWidget> ref(main);
        pf::tween::To([ref] { return ref.Get() ? ref.Get()->GetColor() : pf::Color{1.f, 1.f, 1.f, 1.f}; },
                      [ref](pf::Color c) {
                          if (pf::ui::TextureWidget* live = ref.Get()) live->SetColor(c);
                      },
                      pf::Color{1.f, 1.f, 1.f, 1.f}, 1.0f)
            ->SetTarget(main);
        pf::tween::DOPunchPosition(transform(), POSITION_PUNCH, 0.63f, 23, 5.f);
    }
    if (EffectManager* effects = EffectManager::inst()) {
        effects->OnStartHitEffect(false);
        bool silencer = false;
        if (mode == Mode::REAL) {
            const Ingame* session = Ingame::inst();
            silencer = session && session->player && session->player->equipments &&
                       session->player->equipments->IsAvailableSilencer();
        }
        effects->OnStartAttackEffect(attributes.weaponType, silencer);
    }
    if (attributes.showDamage)
        if (DamageEffect* numbers = DamageEffect::inst())
            numbers->SetAttackDamage(attributes.damage, attributes.isCritical, attributes.isHitSuccess);
    co_await pf::WaitForSeconds(kStrikeSeconds);
    ZuSoundManager& sound = ZuSoundManager::Instance();
    if (attributes.isMissed) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_MISS);
    else if (attributes.isCritical) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_CRITICAL);
    else EnemySound(enemy, ZuE_CHARACTER_SITUATION::HIT);
    ResetCharacterPosition(true);
}

pf::Routine IngameSkinRenderer::EnemyAttackRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes,
                                                   bool test) {
    const bool rig = ShowsRig();
    pf::ui::TextureWidget* main = skin && skin->textureSkin ? skin->textureSkin.Get() : nullptr;
    pf::Ref<pf::ui::TextureWidget> mainRef(main);
    double remaining = kEnemyAttackSeconds;
    const auto fade = [mainRef](float from, float to) {
        pf::ui::TextureWidget* live = mainRef.Get();
        if (!live) return;
        live->SetAlpha(from);
        pf::tween::To([mainRef] { return mainRef.Get() ? mainRef.Get()->Alpha() : 0.f; },
                      [mainRef](float a) {
                          if (pf::ui::TextureWidget* w = mainRef.Get()) w->SetAlpha(a);
                      },
                      to, 0.5f)
            ->SetTarget(live);
    };

    // Step 0: the attack voice and the picture coming at the player.
    ZuLogger::Debug("[SkinRenderer] EnemyAttack");
    if (!test) EnemySound(enemy, ZuE_CHARACTER_SITUATION::ATTACK);
    if (rig) {
        skin->PlayMotion("attack", 0.03f);
        if (pf::Transform* root = RigRoot()) pf::tween::DOScale(root, 0.9f, 0.1f);
    } else {
        fade(0.f, 0.65f);
    }
    remaining -= firstStepSeconds;
    co_await pf::WaitForSeconds(firstStepSeconds);

    // Step 1: the zoom.
    if (rig) {
        if (pf::Transform* root = RigRoot()) {
            pf::tween::DOScale(root, 1.15f, 0.1f);
            pf::tween::DOLocalMove(root, {}, 0.1f);
        }
    } else if (pf::ui::TextureWidget* live = mainRef.Get()) {
        pf::tween::DOScale(live->transform(), 1.6f, 0.2f);
        pf::tween::DOLocalMove(live->transform(), {}, 0.1f);
    }
    remaining -= secondStepSeconds;
    co_await pf::WaitForSeconds(secondStepSeconds);

    // Step 2: the hit number and the effect layer's hit flash.
    if (attributes.showDamage)
        if (DamageEffect* numbers = DamageEffect::inst())
            numbers->SetHitDamage(attributes.damage, attributes.isCritical, attributes.isHitSuccess);
    const auto& actions = dw::IngameActionHooks::Get();
    dw::Call(actions.effectManagerOnStartHitEffect, true);
    remaining -= thirdStepSeconds;
    co_await pf::WaitForSeconds(thirdStepSeconds);

    // Step 3: the strong shake and the landing's sound.
    if (!rig) fade(0.65f, 0.f);
    dw::Call(actions.backGroundMapEffectMoveLeftRight, true);
    if (!test) {
        ZuSoundManager& sound = ZuSoundManager::Instance();
        if (attributes.isMissed) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_MISS);
        else if (attributes.isCritical) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_CRITICAL);
        else MySound(ZuE_CHARACTER_SITUATION::HIT);
    }
    remaining -= fourthStepSeconds;
    co_await pf::WaitForSeconds(fourthStepSeconds);

    // Step 4: back to size.
    if (rig)
        if (pf::Transform* root = RigRoot()) pf::tween::DOScale(root, 1.f, 0.2f);
    remaining -= fifthStepSeconds;
    co_await pf::WaitForSeconds(fifthStepSeconds);

    // Step 5: the death voice, the picture back in place.
    if (attributes.isDead) MySound(ZuE_CHARACTER_SITUATION::DIE);
    // The fade-out ends on this very step with the default lengths; it is
    // completed first, so the reset's kill cannot leave a trace of picture.
    if (pf::ui::TextureWidget* live = mainRef.Get()) pf::tween::Kill(live, true);
    ResetCharacterPosition(true);
    if (remaining > 0) co_await pf::WaitForSeconds(static_cast<float>(remaining));
}
