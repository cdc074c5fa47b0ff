/*
 * Plays the scenes of the detail view: the followed player's figure, an opponent's figure, and the
 * effects for searches, fights, traps, kills and messages. Battle log entries come in through
 * methods such as StartSearch, Attack and Hit, which look up players in the spectator context and
 * monsters, skills and items in the game tables, then pose the two figures. A search runs in two
 * steps, since the lantern's callback leads to SearchResult. Scenes share the figures, so ToRest
 * returns them to a known state between them. Parts are found by child name on first use, and a
 * missing part skips its share of a scene.
 */
#include "features/spectator/views/SpectateDetailCenterUI.h"

#include <any>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "battle/presentation/effects/ExpEffect.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResultEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/KillEffect.h"
#include "features/spectator/views/PlayerRenderer.h"
#include "features/spectator/views/SpectatorViewResources.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/EnumTable.h"
#include "platform/rig/RigModel.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/OvikSprite.h"

using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::BattleSearchResultType;
using Duskwarden::Model::BattleSearchResultTypeExtension;
using Duskwarden::Model::FightAddtionalEffect;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::PlayModeExtension;
using Duskwarden::Model::SkillActivateType;
using Duskwarden::Model::TopItemType;
using Duskwarden::Model::Trigger;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {

SpectatorContext* SpectateCenterContext() {
    Spectator* spectator = Spectator::inst();
    return spectator ? &spectator->context() : nullptr;
}

// A user number of 0 means no player. Callers rely on the null result to fall through to the
// monster class of the same entry.
SpectatorPlayerInformation* SpectateCenterPlayer(std::int64_t userNum) {
    SpectatorContext* context = SpectateCenterContext();
    return context && userNum != 0 ? context->GetPlayerInfo(userNum) : nullptr;
}

SpectatorPlayerInformation* SpectateCenterFollowed() {
    SpectatorContext* context = SpectateCenterContext();
    return context ? context->current() : nullptr;
}

// The local x of a figure; y kept, z 0.
void SpectateCenterPlace(pf::Component* figure, float x) {
    // Accepts null, so callers can pass a figure reference that may be empty without checking it
    // first.
    if (!figure) return;
    pf::Vector3 at = figure->transform()->LocalPosition();
    at.x = x;
    at.z = 0.f;
    figure->transform()->SetLocalPosition(at);
}

// The parameter is a variant. Anything other than an additional effect, such as a plain number,
// counts as NONE. It is kept in a local because get_if returns a pointer into it.
FightAddtionalEffect SpectateCenterEffect(const Duskwarden::Model::BattleActionSet& set) {
    const Duskwarden::Model::BattleActionParam param = set.Param1();
    const auto* effect = std::get_if<FightAddtionalEffect>(&param);
    return effect ? *effect : FightAddtionalEffect::NONE;
}

// Fractions are dropped, so a damage of 12.9 is shown as 12.
int SpectateCenterDamage(const Duskwarden::Model::BattleActionSet& set) {
    return static_cast<int>(std::floor(set.damage));
}

// An unknown skill id or a missing skill table counts as not a field skill, so the action is then
// treated as an ordinary attack.
bool SpectateCenterFieldSkill(std::int32_t skillId) {
    const SkillDB* skills = GameDB::skill();
    const SkillData* skill = skills ? skills->Find(skillId) : nullptr;
    return skill && skill->skillActivateType() == SkillActivateType::Field;
}

// The atlas is loaded by the name of its enum value. A value without a name gives a null atlas,
// but the sprite name is still passed on. The result is an std::any because the message box takes
// either a sprite or a texture.
std::any SpectateCenterSkillIcon(const SkillData& skill) {
    const SkillSprite sprite = skill.GetOvikSprite();
    const auto atlasName = PfEnumTable(ZuE_ATLAS_TYPE{}).NameOf(sprite.atlas);
    pf::ui::Atlas* atlas = atlasName ? spectator_views::LoadKitAtlas(std::string(*atlasName)) : nullptr;
    return OvikSprite(atlas, sprite.spriteName);
}

// Sets both the speed of the search lantern and the map type by which monsters are looked up.
Duskwarden::Model::PlayMode SpectateCenterPlayMode() {
    Spectator* spectator = Spectator::inst();
    return spectator ? spectator->playMode() : Duskwarden::Model::PlayMode::NONE;
}

} // namespace

// --- SpectatePlayerEffect ---

void SpectatePlayerEffect::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    // FindParts looks up "LanternRoot", "ExpCoin" and "Attack_Trap" by these exact names.
    CreateChild(root, "LanternRoot", TemplateRoot::UI);
    // Made hidden so that the coins do not play at their first show.
    pf::SceneObject* coins = CreateChild(root, "ExpCoin", TemplateRoot::UI);
    coins->SetActive(false);
    auto* controller = pf::AnimatorController::Create("SpectateExpCoin");
    // The idle clip is the default state, so the coins rest until ExpEffect asks for its play
    // state.
    controller->Layer(0).AddState("Idle", pf::AnimationClip::Create("Idle", 1.f, true)).defaultState = true;
    controller->Layer(0).AddState(ExpEffect::PLAY, pf::AnimationClip::Create(ExpEffect::PLAY, 1.f));
    auto* animator = coins->AddComponent<pf::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* particles = coins->AddComponent<pf::ParticleSystem>();
    particles->Main().playOnAwake = false;
    auto* coinEffect = coins->AddComponent<ExpEffect>();
    coinEffect->animator = pf::Ref<pf::Animator>(animator);
    coinEffect->particle = pf::Ref<pf::ParticleSystem>(particles);
    // Switched on only after the animator, the particles and their references in ExpEffect are in
    // place, so the first activation finds a complete object.
    coins->SetActive(true);
    pf::SceneObject* trap = CreateChild(root, "Attack_Trap", TemplateRoot::UI);
    trap->AddComponent<pf::ui::Sprite>();
    trap->SetActive(false);
    root.AddComponent<SpectatorFieldEffect>();
    root.AddComponent<SpectatePlayerEffect>();
}

// The field effect is looked up on each call until it is found, but the children only once: the
// flag is set before the search, so a child that was absent then is not searched for again.
void SpectatePlayerEffect::FindParts() {
    if (!fieldEffect) fieldEffect = pf::Ref<SpectatorFieldEffect>(gameObject()->GetComponent<SpectatorFieldEffect>());
    if (partsFound_) return;
    partsFound_ = true;
    const auto part = [this](const char* name) -> pf::SceneObject* {
        pf::Transform* found = transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    };
    if (pf::SceneObject* found = part("LanternRoot")) lanternRoot = pf::Ref<pf::SceneObject>(found);
    if (pf::SceneObject* found = part("ExpCoin")) expEffect = pf::Ref<ExpEffect>(found->GetComponent<ExpEffect>());
    if (pf::SceneObject* found = part("Attack_Trap")) Attack_Trap = pf::Ref<pf::SceneObject>(found);
}

void SpectatePlayerEffect::Reset() {
    FindParts();
    InitLantern();
    if (ExpEffect* coins = expEffect.Get()) coins->Stop();
    if (pf::SceneObject* trap = Attack_Trap.Get()) trap->SetActive(false);
}

// Builds the lantern under its root the first time and reuses it afterwards. If the template or
// the root was missing, the next call tries again. It ends with a stop in either case, so Reset
// can use it to silence a running lantern.
void SpectatePlayerEffect::InitLantern() {
    FindParts();
    if (!lantern) {
        pf::SceneObject* root = lanternRoot.Get();
        const pf::Template* made = root ? spectator_views::LoadTemplate(BASIC_LANTERN) : nullptr;
        if (pf::SceneObject* object = made ? pf::BuildTemplate(made, root) : nullptr)
            lantern = pf::Ref<LanternFX_PlayControl>(object->GetComponent<LanternFX_PlayControl>());
    }
    StopLantern();
}

void SpectatePlayerEffect::StopLantern() {
    if (LanternFX_PlayControl* live = lantern.Get()) live->Stop();
}

// Stops a search that is still running before the new one starts. Without a lantern it returns
// without calling the callback, so the step that waits for it does not happen.
void SpectatePlayerEffect::PlayLantern(float lanternTimeScale, std::function<void()> callback, bool trap) {
    LanternFX_PlayControl* live = lantern.Get();
    if (!live) return;
    live->Stop();
    live->Play_Spectator(lanternTimeScale, std::move(callback), trap);
}

// The trap picture stays up for the sum of the three waits, and the sound plays after the first
// two. The reference is read again at the end because the object may have been destroyed during
// the waits.
pf::Routine SpectatePlayerEffect::ShowTrapEffect() {
    if (pf::SceneObject* trap = Attack_Trap.Get()) trap->SetActive(true);
    co_await pf::WaitForSeconds(TRAP_FIRST_WAIT);
    co_await pf::WaitForSeconds(TRAP_SECOND_WAIT);
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH_TRAP);
    co_await pf::WaitForSeconds(TRAP_LAST_WAIT);
    if (pf::SceneObject* trap = Attack_Trap.Get()) trap->SetActive(false);
}

// Starts the routine only while the layer is active in the hierarchy, so a trap met while the view
// is hidden shows no picture and plays no sound.
void SpectatePlayerEffect::OnStartTrapEffect() {
    FindParts();
    if (gameObject()->ActiveInHierarchy()) StartRoutine(ShowTrapEffect(), "ShowTrapEffect");
}

void SpectatePlayerEffect::PlayeExp() {
    FindParts();
    if (ExpEffect* coins = expEffect.Get()) coins->Play();
}

void SpectatePlayerEffect::OnDestroy() {
    if (pf::SceneObject* trap = Attack_Trap.Get())
        for (pf::rig::RigModel* rig : trap->GetComponentsInChildren<pf::rig::RigModel>(true)) rig->ReleaseMaskTextures();
}

// --- SpectateDetailCenterUI: parts and rest ---

void SpectateDetailCenterUI::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    SpectatePlayerEffect::BuildTemplate(*CreateChild(root, "Effect", TemplateRoot::UI));
    PlayerRenderer::BuildTemplate(*CreateChild(root, "Target", TemplateRoot::UI), PlayerRenderer::Side::Target);
    pf::SceneObject* other = CreateChild(root, "Enemy", TemplateRoot::UI);
    // The opponent is built at the same resting place that ToRest uses, so it is out of the fight
    // position before the first scene.
    other->transform()->SetLocalPosition({ENEMY_REST_X, 0.f, 0.f});
    PlayerRenderer::BuildTemplate(*other, PlayerRenderer::Side::Enemy);
    KillEffect::BuildTemplate(*CreateChild(root, "Kill", TemplateRoot::UI));
    pf::SceneObject* assist = CreateChild(root, "Assist", TemplateRoot::UI);
    auto* controller = pf::AnimatorController::Create("SpectateAssist");
    controller->Layer(0).AddState("Idle", pf::AnimationClip::Create("Idle", 1.f, true)).defaultState = true;
    controller->Layer(0).AddState("Assist", pf::AnimationClip::Create("Assist", 1.f));
    assist->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
    // Hidden until ShowAssist activates it.
    assist->SetActive(false);
    root.AddComponent<SpectateDetailCenterUI>();
}

// The scene methods call this on entry, so they work whichever of them comes first. The search is
// done once, and parts that were not found stay empty.
void SpectateDetailCenterUI::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    const auto part = [this](const char* name) -> pf::SceneObject* {
        pf::Transform* found = transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    };
    if (pf::SceneObject* found = part("Effect")) effect = pf::Ref<SpectatePlayerEffect>(found->GetComponent<SpectatePlayerEffect>());
    if (pf::SceneObject* found = part("Target"))
        target = pf::Ref<TargetPlayerRenderer>(found->GetComponent<TargetPlayerRenderer>());
    if (pf::SceneObject* found = part("Enemy")) enemy = pf::Ref<EnemyPlayerRenderer>(found->GetComponent<EnemyPlayerRenderer>());
    if (pf::SceneObject* found = part("Kill")) kill = pf::Ref<KillEffect>(found->GetComponent<KillEffect>());
    if (pf::SceneObject* found = part("Assist")) assistAnimator = pf::Ref<pf::Animator>(found->GetComponent<pf::Animator>());
}

// Every enable starts from the resting pose. The flag prevents a second subscription, and if no
// spectator exists yet the next enable tries again.
void SpectateDetailCenterUI::OnEnable() {
    ToRest();
    if (Spectator* spectator = Spectator::inst(); spectator && !listening_) {
        spectator->eventManager().OnFieldUpdate.Add(this, &SpectateDetailCenterUI::ChangeField);
        listening_ = true;
    }
}

void SpectateDetailCenterUI::OnDisable() {
    if (!listening_) return;
    // Cleared even when the spectator is already gone, so that a later enable can subscribe to a
    // new one.
    listening_ = false;
    if (Spectator* spectator = Spectator::inst())
        spectator->eventManager().OnFieldUpdate.Remove(this, &SpectateDetailCenterUI::ChangeField);
}

// Changing the skin and returning to rest happen only when the followed player changes, so a
// repeated call does not cut off a running scene. Health is refreshed on every call, provided the
// ability record exists.
void SpectateDetailCenterUI::Init() {
    FindParts();
    SpectatorPlayerInformation* player = SpectateCenterFollowed();
    if (!player) return;
    if (player->userNum != targetUserNum) {
        targetUserNum = player->userNum;
        if (TargetPlayerRenderer* figure = target.Get()) figure->SetSkin(player->skinType, player->activeLive2D, player->isDead);
        ToRest();
    }
    if (TargetPlayerRenderer* figure = target.Get(); figure && player->characterAbility)
        figure->UpdateHealthStatus(player->characterAbility->health, player->characterAbility->maxHealth);
}

// Called by the view switch on the way back to the default view. The counter records how often
// this has happened.
void SpectateDetailCenterUI::AniReset() {
    ++aniResets;
    ToRest();
}

// The full return to rest: positions, the effect layer, both figures, the kill animation and last
// the trigger. Compare Reset, which sets only the trigger and leaves poses and places alone.
void SpectateDetailCenterUI::ToRest() {
    FindParts();
    SpectateCenterPlace(target.Get(), TARGET_REST_X);
    SpectateCenterPlace(enemy.Get(), ENEMY_REST_X);
    if (SpectatePlayerEffect* layer = effect.Get()) layer->Reset();
    if (TargetPlayerRenderer* figure = target.Get()) figure->Reset();
    if (EnemyPlayerRenderer* figure = enemy.Get()) figure->Reset();
    if (KillEffect* animation = kill.Get()) animation->Reset();
    Reset(Trigger::NONE);
}

// Gives both figures the same trigger. Fight scenes call it first with a value that tells who
// struck: TARGET_COUNTER when the followed player attacks, ENEMY_COUNTER when a monster does, and
// UNKNOWN when only the followed figure is hit.
void SpectateDetailCenterUI::Reset(Trigger trigger) {
    FindParts();
    if (TargetPlayerRenderer* figure = target.Get()) figure->SetTrigger(trigger);
    if (EnemyPlayerRenderer* figure = enemy.Get()) figure->SetTrigger(trigger);
}

// The field number is not needed: whatever the new field is, the old scene and its message box no
// longer apply.
void SpectateDetailCenterUI::ChangeField(std::int32_t) {
    FindParts();
    if (TargetPlayerRenderer* figure = target.Get()) figure->CloseMessageBox();
    ToRest();
}

void SpectateDetailCenterUI::FightPositions() {
    SpectateCenterPlace(target.Get(), TARGET_FIGHT_X);
    SpectateCenterPlace(enemy.Get(), ENEMY_FIGHT_X);
}

// --- search ---

void SpectateDetailCenterUI::StartSearch(const BattleActionSet& set) {
    // The result is known when the search starts, but it is shown only after the lantern has
    // finished. The action is therefore captured by value, since the caller's reference need not
    // outlive this call.
    FindParts();
    ToRest();
    const BattleSearchResultType kind = BattleSearchResultTypeExtension::FindType(set.subParam1);
    SpectatePlayerEffect* layer = effect.Get();
    if (!layer) return;
    pf::Ref<SpectateDetailCenterUI> self(this);
    layer->PlayLantern(
        PlayModeExtension::GetSearchTimeScale(SpectateCenterPlayMode()),
        [self, set] {
            // The view may have been destroyed while the lantern was running; the result is then
            // dropped.
            if (SpectateDetailCenterUI* live = self.Get()) live->SearchResult(set);
        },
        kind == BattleSearchResultType::TRAP);
}

void SpectateDetailCenterUI::SearchResult(const BattleActionSet& set) {
    const BattleSearchResultType kind = BattleSearchResultTypeExtension::FindType(set.subParam1);
    const Duskwarden::Model::BattleActionParam second = set.Param2();
    const auto* secondNumber = std::get_if<std::int32_t>(&second);
    // An encounter is shown only for exactly one opponent and a second parameter that is not the
    // number 2. One opponent with 1, or with a parameter that is no number, passes; one opponent
    // with 2, or two opponents, do not.
    const bool oneMet = set.enemyInfoList.size() == 1 && !(secondNumber && *secondNumber == 2);
    switch (kind) {
    case BattleSearchResultType::TRAP:
        // The damage scene and the trap picture start together; the trap's sound follows later
        // from the routine.
        TargetTrap(SpectateCenterDamage(set));
        if (SpectatePlayerEffect* layer = effect.Get()) layer->OnStartTrapEffect();
        break;
    case BattleSearchResultType::ENCOUNTER_ENEMY: {
        if (!oneMet) break;
        const SpectatorPlayerInformation* met = SpectateCenterPlayer(set.enemyInfoList[0].userNum);
        // Dead players are ruled out here, which is why SetSkin below can pass false for its dead
        // flag.
        if (!met || met->isDead) break;
        if (EnemyPlayerRenderer* figure = enemy.Get()) {
            figure->SetSkin(met->skinType, met->activeLive2D, false);
            if (met->characterAbility)
                figure->UpdateHealthStatus(met->characterAbility->health, met->characterAbility->maxHealth);
        }
        Encounter(false, met->userNum);
        break;
    }
    case BattleSearchResultType::ENCOUNTER_MONSTER: {
        if (!oneMet) break;
        const std::int32_t monsterClass = set.enemyInfoList[0].monsterClass;
        const MonsterDB* monsters = GameDB::monster();
        // The monster has to exist in the table for the map of the current play mode; otherwise
        // the opponent's figure is left as it is.
        if (!monsters || !monsters->Find(monsterClass, PlayModeExtension::GetMapType(SpectateCenterPlayMode()))) break;
        if (EnemyPlayerRenderer* figure = enemy.Get()) figure->SetMonsterSkin(monsterClass);
        Encounter(true, monsterClass);
        break;
    }
    case BattleSearchResultType::EXP_ACQUISITION:
        if (SpectatePlayerEffect* layer = effect.Get()) layer->PlayeExp();
        break;
    default: break;
    }
}

// The code is a monster class or a user number, depending on the flag. If the lookup fails the
// name is set blank, so the previous opponent's name does not remain.
void SpectateDetailCenterUI::ShowEnemyName(bool isMonster, std::int64_t code) {
    EnemyPlayerRenderer* figure = enemy.Get();
    if (!figure) return;
    std::string name;
    if (isMonster) {
        if (const MonsterDB* monsters = GameDB::monster()) name = monsters->GetName(static_cast<std::int32_t>(code));
    } else if (const SpectatorPlayerInformation* player = SpectateCenterPlayer(code)) {
        name = player->userNickname;
    }
    figure->SetName(name);
}

// A meeting without a blow: the trigger is NONE, no damage is set and the figures are not moved to
// the fight positions. The caller has to set the opponent's skin beforehand.
void SpectateDetailCenterUI::Encounter(bool isMonster, std::int64_t code) {
    FindParts();
    Reset(Trigger::NONE);
    ShowEnemyName(isMonster, code);
    if (TargetPlayerRenderer* figure = target.Get()) figure->Play(false, targetUserNum, "Encounter", nullptr);
    if (EnemyPlayerRenderer* figure = enemy.Get()) {
        if (isMonster) figure->Play(true, code, "Encounter", nullptr);
        else figure->Play("Encounter", nullptr);
    }
}

// --- fights ---

bool SpectateDetailCenterUI::GetNoWeaponMotion(const BattleActionSet& set) {
    // A bomb trap or a field skill harms from afar, so Hit drops the weapon and the hit effect for
    // these.
    return set.battleActionType == BattleActionType::TRAP_BOMB || SpectateCenterFieldSkill(set.skillId);
}

// A known player wins over a monster class. An entry with neither leaves the present skin in
// place.
void SpectateDetailCenterUI::ChangeEnemySkin(const UnitInfo& entry) {
    FindParts();
    EnemyPlayerRenderer* figure = enemy.Get();
    if (!figure) return;
    if (const SpectatorPlayerInformation* player = SpectateCenterPlayer(entry.userNum))
        figure->SetSkin(player->skinType, player->activeLive2D, player->isDead);
    else if (entry.monsterClass != 0)
        figure->SetMonsterSkin(entry.monsterClass);
}

void SpectateDetailCenterUI::Attack(const BattleActionSet& set) {
    FindParts();
    // Field skills and actions with no or several opponents have no duel to show.
    if (set.enemyInfoList.size() != 1 || SpectateCenterFieldSkill(set.skillId)) return;
    const UnitInfo& entry = set.enemyInfoList[0];
    ChangeEnemySkin(entry);
    const SpectatorPlayerInformation* followed = SpectateCenterFollowed();
    if (!followed) return;
    bool isMonster = false;
    std::int64_t code = 0;
    if (const SpectatorPlayerInformation* player = SpectateCenterPlayer(entry.userNum)) {
        // A player who has already moved to another field was missed, so the scene shows an escape
        // instead of a hit. Monsters are not checked this way.
        if (player->currentFieldType != followed->currentFieldType) {
            TargetAttackFailed();
            return;
        }
        code = player->userNum;
    } else if (entry.monsterClass != 0) {
        // An entry with user number 0 and monster class 8 finds no player and ends up here, so the
        // scene runs with isMonster true and code 8.
        isMonster = true;
        code = entry.monsterClass;
    } else {
        return;
    }
    TargetAttackSuccess(isMonster, code, SpectateCenterDamage(set), SpectateCenterEffect(set), followed->weaponType);
}

// The followed figure returns while the opponent exits. No damage is set on either.
void SpectateDetailCenterUI::TargetAttackFailed() {
    FindParts();
    Reset(Trigger::NONE);
    FightPositions();
    if (TargetPlayerRenderer* figure = target.Get()) figure->Play(false, targetUserNum, "Return", nullptr);
    if (EnemyPlayerRenderer* figure = enemy.Get()) figure->Play("Exit", nullptr);
}

// The opponent takes the hit and carries the damage number, while the weapon is that of the
// followed player. Critical and guard come from one effect value, so at most one of them is true.
// The last argument of SetDamage is true when there was no weapon.
void SpectateDetailCenterUI::TargetAttackSuccess(bool isMonster, std::int64_t code, int damage,
                                                 FightAddtionalEffect hitEffect, WeaponType weaponType) {
    FindParts();
    Reset(Trigger::TARGET_COUNTER);
    FightPositions();
    if (TargetPlayerRenderer* figure = target.Get()) figure->Play(false, targetUserNum, "Attack", nullptr);
    if (EnemyPlayerRenderer* figure = enemy.Get()) {
        if (isMonster) figure->Play(true, code, "Damage", nullptr);
        else figure->Play("Damage", nullptr);
        figure->SetDamage(damage, hitEffect == FightAddtionalEffect::CRITICAL,
                          hitEffect == FightAddtionalEffect::GUARD_ATTACK, weaponType, weaponType == ZuE_WEAPON_TYPE::NONE);
    }
}

void SpectateDetailCenterUI::Hit(const BattleActionSet& set) {
    FindParts();
    if (!set.myInfo) return;
    // In a hit the action's own side is the attacker and the followed player is the one struck.
    const UnitInfo& actor = *set.myInfo;
    if (actor.monsterClass != 0) {
        if (EnemyPlayerRenderer* figure = enemy.Get()) figure->SetMonsterSkin(actor.monsterClass);
        // Monsters have no weapon record, so it is derived from the class: 9 gives GUN, 8 gives
        // STAB, and any other class gives NONE.
        const WeaponType weapon = actor.monsterClass == 9   ? ZuE_WEAPON_TYPE::GUN
                                  : actor.monsterClass == 8 ? ZuE_WEAPON_TYPE::STAB
                                                            : ZuE_WEAPON_TYPE::NONE;
        EnemyAmbush(true, actor.monsterClass, SpectateCenterDamage(set), SpectateCenterEffect(set), weapon);
        return;
    }
    const SpectatorPlayerInformation* attacker = SpectateCenterPlayer(actor.userNum);
    if (!attacker) return;
    // For example, a critical hit by a gun carrier through a field skill is passed on with effect
    // NONE and weapon NONE. Player attackers go to TargetDamaged, which leaves the opponent's
    // figure where it is.
    const bool noWeapon = GetNoWeaponMotion(set);
    TargetDamaged(SpectateCenterDamage(set), noWeapon ? FightAddtionalEffect::NONE : SpectateCenterEffect(set),
                  noWeapon ? ZuE_WEAPON_TYPE::NONE : attacker->weaponType);
}

// The mirror of TargetAttackSuccess: the opponent attacks, and the damage number goes to the
// followed figure. Hit sets the monster's skin before calling this.
void SpectateDetailCenterUI::EnemyAmbush(bool isMonster, std::int64_t code, int damage, FightAddtionalEffect hitEffect,
                                         WeaponType weaponType) {
    FindParts();
    Reset(Trigger::ENEMY_COUNTER);
    FightPositions();
    ShowEnemyName(isMonster, code);
    TargetPlayerRenderer* figure = target.Get();
    if (figure) figure->Play(false, targetUserNum, "Damage", nullptr);
    if (EnemyPlayerRenderer* other = enemy.Get()) other->Play(isMonster, code, "Attack", nullptr);
    if (figure)
        figure->SetDamage(damage, hitEffect == FightAddtionalEffect::CRITICAL,
                          hitEffect == FightAddtionalEffect::GUARD_ATTACK, weaponType, weaponType == ZuE_WEAPON_TYPE::NONE);
}

// Only the followed figure plays. The opponent receives the trigger but is neither moved nor
// animated, since the attacker is not shown.
void SpectateDetailCenterUI::TargetDamaged(int damage, FightAddtionalEffect hitEffect, WeaponType weaponType) {
    FindParts();
    Reset(Trigger::UNKNOWN);
    TargetPlayerRenderer* figure = target.Get();
    if (!figure) return;
    figure->Play(false, targetUserNum, "Damage", nullptr);
    figure->SetDamage(damage, hitEffect == FightAddtionalEffect::CRITICAL, hitEffect == FightAddtionalEffect::GUARD_ATTACK,
                      weaponType, weaponType == ZuE_WEAPON_TYPE::NONE);
}

// Like TargetDamaged, but with a fixed outcome: never critical, never guarded, and always without
// a weapon.
void SpectateDetailCenterUI::TargetTrap(int damage) {
    FindParts();
    Reset(Trigger::UNKNOWN);
    TargetPlayerRenderer* figure = target.Get();
    if (!figure) return;
    figure->Play(false, targetUserNum, "Damage", nullptr);
    figure->SetDamage(damage, false, false, ZuE_WEAPON_TYPE::NONE, true);
}

// Unlike TargetAttackFailed, this leaves the trigger and the positions as the last scene set them.
void SpectateDetailCenterUI::TargetExit() {
    FindParts();
    if (EnemyPlayerRenderer* figure = enemy.Get()) {
        figure->Play(false, 0, "Chase", nullptr);
        figure->Play("Exit", nullptr);
    }
    if (TargetPlayerRenderer* figure = target.Get()) figure->Play("Return", nullptr);
}

void SpectateDetailCenterUI::Dead() {
    FindParts();
    ToRest();
    // The grey comes after ToRest because that resets the figure; in the other order the reset
    // could undo it.
    if (TargetPlayerRenderer* figure = target.Get()) figure->GrayScale(true);
    if (const SpectatorPlayerInformation* player = SpectateCenterFollowed())
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, player->characterClass,
                                             ZuE_CHARACTER_SITUATION::DIE, player->voiceName, false);
}

// --- message-box scenes ---

void SpectateDetailCenterUI::StartRest(int code) {
    FindParts();
    // Only these three casting codes have their own message. Any other code is passed as 0.
    const bool kept = code == static_cast<int>(Duskwarden::Model::CastingType::BANDAGE) ||
                      code == static_cast<int>(Duskwarden::Model::CastingType::HP_CURE) ||
                      code == static_cast<int>(Duskwarden::Model::CastingType::ST_CURE);
    if (TargetPlayerRenderer* figure = target.Get()) figure->ShowMessageBox(kept ? code : 0);
}

void SpectateDetailCenterUI::TryHacking() {
    FindParts();
    TargetPlayerRenderer* figure = target.Get();
    if (!figure) return;
    const SkillDB* skills = GameDB::skill();
    const SkillData* skill = skills ? skills->Find(HACKING_SKILL) : nullptr;
    // If the skill is not in the table the box still opens with its text and an empty icon,
    // whereas ActiveSkill shows nothing for an unknown skill.
    figure->ShowMessageBox(skill ? SpectateCenterSkillIcon(*skill) : std::any(OvikSprite()),
                           LocalizationDB::Dynamic("SB_OM_013"));
}

void SpectateDetailCenterUI::ActiveSkill(int skillId) {
    FindParts();
    TargetPlayerRenderer* figure = target.Get();
    const SkillDB* skills = GameDB::skill();
    const SkillData* skill = skills ? skills->Find(skillId) : nullptr;
    if (!figure || !skill) return;
    figure->ShowMessageBox(SpectateCenterSkillIcon(*skill), LocalizationDB::StringFormat("SB_OM_011", skill->GetName(false)));
}

void SpectateDetailCenterUI::UseItem(int itemCode) {
    FindParts();
    TargetPlayerRenderer* figure = target.Get();
    const ItemDB* items = GameDB::item();
    const ItemData* item = nullptr;
    if (!figure || !items || !items->TryFind(itemCode, item) || !item) return;
    const TopItemType top = item->GetTopCategory();
    // Weapons and protectors open no message box.
    if (top == TopItemType::PROTECTOR || top == TopItemType::WEAPON) return;
    const bool trap = item->itemTypeCode == static_cast<std::int32_t>(ItemType::TRAP);
    // The cast fixes the type stored in std::any, which can be read back only as exactly that
    // pointer type. Trap items get their own sentence; everything else shares the one used for
    // skills.
    figure->ShowMessageBox(std::any(static_cast<pf::Texture*>(item->GetIconTexture())),
                           LocalizationDB::StringFormat(trap ? "SB_OM_012" : "SB_OM_011", item->GetItemColorName()));
}

// --- kill and assist ---

void SpectateDetailCenterUI::ShowAssist() {
    FindParts();
    pf::Animator* live = assistAnimator.Get();
    if (!live) return;
    // The object is built hidden, so it is activated before its animator is asked to play.
    live->gameObject()->SetActive(true);
    live->Play("Assist");
}

void SpectateDetailCenterUI::StartKillEffect() {
    FindParts();
    if (KillEffect* animation = kill.Get()) animation->Play();
}

// Passes the kill count and the monster flag on to the animation; the overload without arguments
// starts it without them.
void SpectateDetailCenterUI::StartKillEffect(int killCount, bool isMonster) {
    FindParts();
    if (KillEffect* animation = kill.Get()) animation->Play(killCount, isMonster);
}
