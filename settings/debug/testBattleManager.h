#pragma once
// The battle test of the developers' test scenes, which no code loads: a
// player and an enemy character that play the fight's attack, hit and mood
// motions on the scene's controls and keys.
//
// - Starting it turns the user's "Live2D" preference on for good, so the
//   test skins show their rigs.
// - Keypad 1 or Right Shift: the enemy's entrance ("encounter" logged);
//   Keypad 2 or Slash: the enemy's touch ("touch" logged); Keypad 3 and 4:
//   the enemy rig's optional parts shown and hidden.
#include <cstdint>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/tween/Tween.h"

class ButtonProperty;
class IngameSkinRenderer;
class SkinRenderer;
namespace pf {
class SceneObject;
}

class testBattleManager : public pf::ScriptBehaviour {
public:
    static constexpr float APPEAR_TIME = 0.25f;
    static constexpr float MOTION_BLEND = 0.03f;

    pf::Ref<SkinRenderer> myCharacter;
    pf::Ref<IngameSkinRenderer> enemyCharacter;
    pf::Ref<pf::SceneObject> live2dmodel;
    int mySkinCode = 0;
    int enemySkinCode = 0;

    void Start() override;
    void Update() override;

    void Encounter();
    void MyAttack(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType);
    void EnemyAttack();
    void Idle();
    void Rest();
    void Success();
    void Failed();
    void Surprise();
    void Exhaustion();
    void Touch();
    void Victory();
    void Dead();
    void ChangeSkin(ButtonProperty* property);
    // Every optional part the rig's parts switch names, shown or hidden.
    void PartsOn();
    void PartsOff();
    void LoadUI() {}

private:
    pf::Routine EncounterRoutine();
    pf::Routine BattleSequence(bool myAttack, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType);
    void PlayMine(const char* state);
    void PlayEnemy(const char* state);
    // False when the rig has no part list.
    bool ShowParts(bool on);

    pf::tween::TweenPtr entering_;
    pf::tween::TweenPtr returning_;
};

// A weapon kind set in the scene; nothing reads it.
class SelectWeaponType : public pf::ScriptBehaviour {
public:
    Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
};

// A marker of the avatar test scene; it holds nothing.
class testSDManager : public pf::ScriptBehaviour {};
