/*
 * Plays fight motions on two characters of a test scene. Start dresses both in their test skins
 * and finds the enemy's Live2D model, on which ShowParts works later. The attack controls start
 * motions by name and leave the enemy's share to BattleSequence, a routine that waits for each
 * step, while the entrance is a routine followed by two chained tweens. Either character may be
 * unset, so each use is tested first.
 */
#include "settings/debug/testBattleManager.h"

#include <string>
#include <vector>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/panels/BattleManager.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "ui/base/ButtonProperty.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;

void testBattleManager::Start() {
    ZuUserConfig::Instance().SetLive2DOption(true);
    if (myCharacter) mySkinCode = myCharacter->TestSetSkin();
    if (enemyCharacter) {
        enemySkinCode = enemyCharacter->TestSetSkin();
        // The model sits under Live2D, then its first child, then AnimationCharacter. A missing
        // link at any level leaves live2dmodel empty, and ShowParts then answers false.
        pf::Transform* holder = enemyCharacter->transform()->Find("Live2D");
        pf::Transform* first = holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
        pf::Transform* model = first ? first->Find("AnimationCharacter") : nullptr;
        live2dmodel = pf::Ref<pf::SceneObject>(model ? model->gameObject() : nullptr);
    }
}

void testBattleManager::Update() {
    if (pf::Input::GetKeyDown(pf::KeyCode::Keypad1) || pf::Input::GetKeyDown(pf::KeyCode::RightShift)) {
        Encounter();
        ZuLogger::Log("encounter");
    }
    if (pf::Input::GetKeyDown(pf::KeyCode::Keypad2) || pf::Input::GetKeyDown(pf::KeyCode::Slash)) {
        Touch();
        ZuLogger::Log("touch");
    }
    if (pf::Input::GetKeyDown(pf::KeyCode::Keypad3)) ShowParts(true);
    if (pf::Input::GetKeyDown(pf::KeyCode::Keypad4)) ShowParts(false);
}

// Takes the names from the first component that implements the parts switch, then sets the child
// of Drawables with each name. The answer depends on the list alone: with two names listed and one
// absent from the model, the other is switched and the result is still true.
bool testBattleManager::ShowParts(bool on) {
    pf::SceneObject* model = live2dmodel.Get();
    if (!model) return false;
    std::vector<std::string> names;
    for (pf::Component* component : model->GetComponents<pf::Component>())
        if (auto* parts = dynamic_cast<dw::ILive2DPartsSwitch*>(component)) {
            names = parts->OptionalPartNames();
            break;
        }
    for (const std::string& name : names)
        if (pf::Transform* part = model->transform()->Find("Drawables/" + name)) part->gameObject()->SetActive(on);
    return !names.empty();
}

void testBattleManager::PartsOn() {
    if (!ShowParts(true)) ZuLogger::Log("파츠 설정이 되어있지 않습니다");
}

void testBattleManager::PartsOff() { ShowParts(false); }

void testBattleManager::Encounter() {
    if (!enemyCharacter) return;
    enemyCharacter->ResetCharacterPosition(false);
    // An earlier entrance may still be in its 0.1 s wait with no tween made yet, so its routine is
    // stopped as well as its tweens.
    StopRoutine("Encounter");
    // A new entrance takes over from one still moving.
    for (pf::tween::TweenPtr* moving : {&entering_, &returning_})
        if (*moving) (*moving)->Kill();
    StartRoutine(EncounterRoutine(), "Encounter");
}

// Waits 0.1 s, slides the enemy to x = -20 over APPEAR_TIME (0.25 s) and back to 0 over 0.3 s,
// about 0.65 s in all. The tweens are kept in members so that Encounter can kill them.
pf::Routine testBattleManager::EncounterRoutine() {
    co_await pf::WaitForSeconds(0.1f);
    if (!enemyCharacter) co_return;
    pf::Ref<IngameSkinRenderer> enemy = enemyCharacter;
    pf::Ref<testBattleManager> me(this);
    entering_ = pf::tween::DOLocalMoveX(enemy->transform(), -20.0f, APPEAR_TIME, true);
    entering_->OnComplete([enemy, me] {
        // This runs after the routine has ended, so both objects are tested again through the
        // captured references.
        if (enemy && me) me->returning_ = pf::tween::DOLocalMoveX(enemy->transform(), 0.0f, 0.3f, true);
    });
}

void testBattleManager::MyAttack(ZuE_WEAPON_TYPE weaponType) {
    PlayMine("attack");
    PlayEnemy("enemy_damage");
    StartRoutine(BattleSequence(true, weaponType), "BattleSequence");
}

void testBattleManager::EnemyAttack() {
    PlayMine("damage");
    StartRoutine(BattleSequence(false, ZuE_WEAPON_TYPE::PUNCH), "BattleSequence");
}

// Each co_await holds until the enemy's Hit or EnemyAttack is done; the pause after it is 0.15 +
// 0.1 s for a player's attack and 0.15 s for the enemy's.
pf::Routine testBattleManager::BattleSequence(bool myAttack, ZuE_WEAPON_TYPE weaponType) {
    const BattleManager::AttackResultAttributes mine(true, true, weaponType);
    const BattleManager::AttackResultAttributes theirs(false, true, weaponType);
    if (!enemyCharacter) co_return;
    const BattleUserInfo enemy = BattleUserInfo::FromSkin(enemySkinCode);
    if (myAttack) {
        co_await enemyCharacter->Hit(enemy, mine);
        co_await pf::WaitForSeconds(0.15f);
        co_await pf::WaitForSeconds(0.1f);
    } else {
        co_await enemyCharacter->EnemyAttack(enemy, theirs, true);
        co_await pf::WaitForSeconds(0.15f);
    }
}

void testBattleManager::PlayMine(const char* state) {
    if (myCharacter) myCharacter->PlayMotion(state, MOTION_BLEND);
}

void testBattleManager::PlayEnemy(const char* state) {
    if (enemyCharacter) enemyCharacter->PlayMotion(state, MOTION_BLEND);
}

void testBattleManager::Idle() {
    if (myCharacter) myCharacter->SetTri("idle");
}
void testBattleManager::Rest() {
    if (myCharacter) myCharacter->SetTri("rest");
}
void testBattleManager::Success() { PlayMine("E_success"); }
void testBattleManager::Failed() { PlayMine("E_failed"); }
void testBattleManager::Surprise() { PlayMine("E_surprise"); }
void testBattleManager::Exhaustion() { PlayMine("exhaustion"); }
void testBattleManager::Touch() { PlayEnemy("touch"); }
void testBattleManager::Victory() { PlayEnemy("victory"); }
void testBattleManager::Dead() { PlayEnemy("dead"); }

// Without a property, or with a text other than "texture", the Live2D variant is chosen. Both use
// the code TestSetSkin returned in Start.
void testBattleManager::ChangeSkin(ButtonProperty* property) {
    if (!enemyCharacter) return;
    if (property && property->optionText == "texture") enemyCharacter->SetTextureSkin(enemySkinCode, true, false);
    else enemyCharacter->SetLive2DSkin(enemySkinCode, true, false);
}
