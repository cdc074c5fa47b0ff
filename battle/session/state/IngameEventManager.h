#pragma once
// The event hub of one battle session: every change of the battle state that
// the screen follows is one event here, raised through its one raise
// operation. The session makes the hub first and hands it to its contexts;
// the contexts, the facade's replies, the notification receivers and some
// panels raise; the HUD, the panels, the effects and the skill contexts
// subscribe (see IngameEvent.h for the subscription rules). The hub keeps
// nothing but its subscriber lists and decides nothing.
//
// A few raise operations write a trace line (category "IngameEventManager")
// first; the four status-effect raises write theirs only when the event has
// a handler. Raising an event without handlers does nothing else.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/session/state/IngameEvent.h"
#include "data/model/SurvivorEnums.h"

class ItemData;
struct SkillData;
class BattleUserInfo;
enum class BattleMode : std::int32_t;
class CharacterSkillContext;
class ItemSkillContext;
class StatusEffectContext;

namespace Duskwarden::Model {
enum class ZuE_WEAPON_TYPE : std::int32_t;
enum class CharacterStance : std::int32_t;
enum class SkillLogNotiType : std::int32_t;
struct Equipments;
struct Inventory;
struct TeamInvenBox;
struct SkillStatus;
struct StatusEffect;
struct FieldStatusNoti;
struct UpdateTeamSearchResultNoti;
struct ReviveProgressNoti;
} // namespace Duskwarden::Model

// What an action-log line is: text or a chat emoji.
enum class AllLogType : std::int32_t { LOG = 0, EMOJI = 1 };

// The values that fill "{0}" to "{7}" of an action-log text format.
class ActionLog_Param {
public:
    std::string param0, param1, param2, param3, param4, param5, param6, param7;

    // The eight values in order, param0 first.
    std::array<std::string, 8> GetParams();

private:
    std::vector<std::string> working_;
};

class IngameEventManager {
public:
    template <class... Args>
    using Event = dw::battle::IngameEvent<Args...>;

    IngameEventManager() = default;
    IngameEventManager(const IngameEventManager&) = delete;
    IngameEventManager& operator=(const IngameEventManager&) = delete;

    // ---- the events, in declared order ----
    Event<BattleMode, const BattleUserInfo*> OnStartBattle;                      // 1
    Event<BattleMode, const BattleUserInfo*> OnEndBattle;                        // 2
    Event<> OnUpdateBattle;                                                      // 3
    Event<const ItemData*, float, float> OnUseItem;                              // 4 item, hp, st
    Event<int, float, bool> OnUpdateCharacterLevelAndExp;                        // 5 level, expPercent, isLevelUp
    Event<float, float> OnUpdateCharacterOffenceAndDeffence;                     // 6
    Event<const Duskwarden::Model::Equipments&> OnEquipmentsUpdated;             // 7
    Event<float, float, float> OnUpdateCharacterHealth;                          // 8 delta, current, max
    Event<float, float, float> OnUpdateCharacterStamina;                         // 9 delta, current, max
    Event<const Duskwarden::Model::Inventory&> OnUpdateInventory;                // 10
    Event<Duskwarden::Model::HealthStatus> OnUpdateHealthStatus;                 // 11
    Event<float, float> OnUpdateBattleAbility;                                   // 12 offence, defence
    Event<Duskwarden::Model::CharacterStance> OnUpdateCharacterStance;           // 13
    Event<> OnEnemyUpdated;                                                      // 14
    Event<> OnMuteUpdate;                                                        // 15
    Event<const std::vector<std::int32_t>&, const std::vector<std::int32_t>&> OnUpdateRestrictedField; // 16
    Event<> OnFieldUpdate;                                                       // 17
    Event<float> OnFieldUpdateIcons;                                             // 18 always 0
    Event<const SkillData&, int, float, float> OnStartSkillDuration;             // 19 stack, duration, initial
    Event<const SkillData&, float, float, int, int> OnStartSkillCooltime;        // 20 cool, initial, stack, max
    Event<CharacterSkillContext&> OnUpdateSkillStatus;                           // 21
    Event<const SkillData&, const std::string&, const std::string&> OnChangeSkillButton; // 22 name, icon
    Event<const SkillData&, int, int> OnUpdateSkillStack;                        // 23 stack, maxStack
    Event<CharacterSkillContext&> OnUpdateSkillAppearance;                       // 24
    Event<ItemSkillContext&> OnItemSkillActivated;                               // 25
    Event<ItemSkillContext&> OnItemSkillUpdated;                                 // 26
    Event<ItemSkillContext&> OnItemSkillDeactivated;                             // 27
    Event<StatusEffectContext&> OnStatusEffectActivated;                         // 28
    Event<StatusEffectContext&> OnStatusEffectUpdated;                           // 29
    Event<int> OnStatusEffectDeactivated;                                        // 30 skillId
    Event<StatusEffectContext&> OnStatusEffectTransform;                         // 31
    Event<const Duskwarden::Model::FieldStatusNoti&> OnFieldStatusActivated;     // 32
    Event<const Duskwarden::Model::FieldStatusNoti&> OnFieldStatusDeactivated;   // 33
    Event<const Duskwarden::Model::FieldStatusNoti&> OnFieldEffectDeactivated;   // 34
    Event<> OnFieldEffectForceDeactivated;                                       // 35
    Event<int> OnMonsterEffectActivate;                                          // 36 index
    Event<int, float, Duskwarden::Model::SkillLogNotiType> OnSpecialtyLogEffect; // 37 skillId, duration, kind
    Event<Duskwarden::Model::WoundType> OnAddWound;                              // 38
    Event<Duskwarden::Model::WoundType> OnRemoveWound;                           // 39
    Event<Duskwarden::Model::ZuE_WEAPON_TYPE, float> OnUpdateTopFamiliarity;     // 40
    Event<Duskwarden::Model::ZuE_WEAPON_TYPE, float> OnUpdateEquipFamiliarity;   // 41
    Event<bool> OnDayAndNightUpdated;                                            // 42 isNight
    Event<const std::string&> OnAnimationUpdate;                                 // 43 clip
    Event<const std::string&> OnAnimationSetTrigger;                             // 44 trigger
    Event<const std::string&> OnSendNotiMsg;                                     // 45 message
    Event<bool> OnUpdateTeamSlayer;                                              // 46
    Event<> OnUpdateAllTeamPlayers;                                              // 47
    Event<bool> OnUpdateAliveAllTeamPlayers;                                     // 48
    Event<const std::string&> OnLeftTeamPlayer;                                  // 49
    Event<const Duskwarden::Model::UpdateTeamSearchResultNoti&> OnUpdateTeamSearchResult; // 50
    Event<const Duskwarden::Model::ReviveProgressNoti&> OnUpdateReviveProgress;  // 51
    Event<const std::vector<Duskwarden::Model::TeamInvenBox>&> OnUpdateTeamInventory; // 52
    Event<int, int> OnUpdateTeamScore;                                           // 53 mine, other
    Event<const std::string&, bool, int> OnUpdateDeadCount;                      // 54 nickName, isSlayer, dead
    Event<const std::vector<Duskwarden::Model::SkillStatus>&,
          const std::vector<Duskwarden::Model::StatusEffect>&> OnResetStatus;    // 55
    Event<int> OnDamaged;                                                        // 56 skillId
    Event<AllLogType, const std::string&, const std::string&> OnActionLog;       // 57 type, message, emoji

    // ---- the raise operations, one per event ----
    void StartBattle(BattleMode battleMode, const BattleUserInfo* enemyInfo);
    void EndBattle(BattleMode battleMode, const BattleUserInfo* enemyInfo);
    void UpdateBattle();
    void UseItem(const ItemData* itemData, float hp, float st);
    void UpdateCharacterLevelAndExp(int level, float expPercent, bool isLevelUp);
    void UpdateCharacterOffenceAndDeffence(float offence, float defence);
    void EquipmentsUpdated(const Duskwarden::Model::Equipments& equipments);
    void UpdateCharacterHealth(float delta, float current, float max);
    void UpdateCharacterStamina(float delta, float current, float max);
    void UpdateInventory(const Duskwarden::Model::Inventory& inventory);
    void UpdateHealthStatus(Duskwarden::Model::HealthStatus healthStatus);
    void UpdateBattleAbility(float offence, float defence);
    void UpdateCharacterStance(Duskwarden::Model::CharacterStance characterStance);
    void EnemyUpdated();
    void MuteUpdate();
    void UpdateRestrictedField(const std::vector<std::int32_t>& restricted, const std::vector<std::int32_t>& reserved);
    void UpdateField();
    void UpdateFieldIcons(float duration = 0);
    void StartSkillDuration(const SkillData& data, int stack, float duration, float initialDuration);
    void StartSkillCoolTime(const SkillData& data, float cooltime, float initialCooltime, int stack, int maxStack);
    void UpdateSkillStatus(CharacterSkillContext& ctx);
    void ChangeSkillButton(const SkillData& data, const std::string& name, const std::string& icon);
    void UpdateSkillStack(const SkillData& data, int stack, int maxStack);
    void UpdateSkillAppearance(CharacterSkillContext& ctx);
    void ItemSkillActivated(ItemSkillContext& itemSkillContext);
    void ItemSkillUpdated(ItemSkillContext& itemSkillContext);
    void ItemSkillDeactivated(ItemSkillContext& itemSkillContext);
    void StatusEffectActivated(StatusEffectContext& ctx);
    void StatusEffectUpdated(StatusEffectContext& ctx);
    void StatusEffectDeactivated(int skillId);
    void StatusEffectTransform(StatusEffectContext& ctx);
    void FieldStatusActivated(const Duskwarden::Model::FieldStatusNoti& fieldStatusNoti);
    void FieldStatusDeactivated(const Duskwarden::Model::FieldStatusNoti& fieldStatusNoti);
    void FieldEffectDeactivated(const Duskwarden::Model::FieldStatusNoti& fieldStatusNoti);
    void FieldEffectForceDeactivated();
    void MonsterEffectActivate(int index);
    void SpecialtyLogEffect(int skillId, float duration, Duskwarden::Model::SkillLogNotiType logNotiType);
    void AddWound(Duskwarden::Model::WoundType woundType);
    void RemoveWound(Duskwarden::Model::WoundType woundType);
    void UpdateTopFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE familiarity, float value);
    void UpdateEquipFamiliarity(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, float value);
    void DayAndNightUpdated(bool isNight);
    void AnimationUpdate(const std::string& clipName);
    void AnimationSetTrigger(const std::string& triggerName);
    void SendNotiMsg(const std::string& message);
    void UpdateTeamSlayer(bool isSlayer);
    void UpdateTamPlayerStatus();
    void UpdateAliveAllTeamPlayers(bool isAliveAllTeamPlayers);
    void LeftTeamPlayer(const std::string& nickName);
    void UpdateTeamSearchResult(const Duskwarden::Model::UpdateTeamSearchResultNoti& result);
    void UpdateReviveProgress(const Duskwarden::Model::ReviveProgressNoti& progress);
    void UpdateTeamInventory(const std::vector<Duskwarden::Model::TeamInvenBox>& inventory);
    void UpdateTeamScore(int myTeamScore, int otherTeamScore);
    void UpdateDeadCount(const std::string& nickName, bool isSlayer, int dead);
    void ResetStatus(const std::vector<Duskwarden::Model::SkillStatus>& statusList,
                     const std::vector<Duskwarden::Model::StatusEffect>& effects);
    void Damaged(int skillId);
    // Text lines use LOG with an empty emoji, chat emojis EMOJI with the
    // emoji's name. An empty message is raised too (the log window skips it).
    void MakeActionLog(AllLogType type, const std::string& message, const std::string& emoji = {});
};
