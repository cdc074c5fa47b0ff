#pragma once
// The event hub of one battle session: every change of the battle state that
// the screen follows is one event here, raised through its one raise
// operation. The session makes the hub first and hands it to its contexts;
// the contexts, the facade's replies, the notification receivers and some
// panels raise; the HUD, the panels, the effects and the skill contexts
// subscribe. The hub keeps nothing but its subscriber lists and decides
// nothing.
//
// Each event has the type of its handler type (`XHandler::Event`): the
// events that carry the same announcement share one. The subscription rules
// are those of IngameEvent (pf::Event's, see IngameEvent.h).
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
#include "data/model/WorldRecords.h"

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
    // ---- the handler types: one signature per kind of announcement ----
    // Each is its own type; `X::Event` is the type of the events using it and
    // `X::Function` a callable of it. Parameter names follow in the comments.
    template <class Self, class... Args>
    using HandlerType = dw::battle::HandlerType<Self, Args...>;

    // type, message, emoji
    struct ActionLogHandler : HandlerType<ActionLogHandler, AllLogType, const std::string&, const std::string&> {};
    // clipName
    struct AnimationSkinHandler : HandlerType<AnimationSkinHandler, const std::string&> {};
    // battleMode, enemyInfo (none when the opponent is not known)
    struct BattleEventHandler : HandlerType<BattleEventHandler, BattleMode, const BattleUserInfo*> {};
    struct BattleUpdateEventHandler : HandlerType<BattleUpdateEventHandler> {};
    // data, name, icon
    struct ChangeSkillButtonHandler
        : HandlerType<ChangeSkillButtonHandler, const SkillData&, const std::string&, const std::string&> {};
    // isNight
    struct DayAndNightHandler : HandlerType<DayAndNightHandler, bool> {};
    struct EnemyUpdatedHandler : HandlerType<EnemyUpdatedHandler> {};
    // equipments
    struct EquipmentsUpdatedHandler : HandlerType<EquipmentsUpdatedHandler, const Duskwarden::Model::Equipments&> {};
    // familiarity, value
    struct FamiliarityEvent : HandlerType<FamiliarityEvent, Duskwarden::Model::ZuE_WEAPON_TYPE, float> {};
    struct FieldEffectHandler : HandlerType<FieldEffectHandler> {};
    // skillId
    struct FieldSkillDamagedHandler : HandlerType<FieldSkillDamagedHandler, int> {};
    // fieldStatusNoti
    struct FieldStatusHandler : HandlerType<FieldStatusHandler, const Duskwarden::Model::FieldStatusNoti&> {};
    struct FieldUpdateHandler : HandlerType<FieldUpdateHandler> {};
    // duration
    struct FieldUpdateIconsHandler : HandlerType<FieldUpdateIconsHandler, float> {};
    // itemSkillContext
    struct ItemSkillHandler : HandlerType<ItemSkillHandler, ItemSkillContext&> {};
    // nickName
    struct LeftTeamPlayerHandler : HandlerType<LeftTeamPlayerHandler, const std::string&> {};
    // index
    struct MonsterEffectHandler
        : HandlerType<MonsterEffectHandler, Duskwarden::Model::MonsterDebuffResult::MonsterDebuff> {};
    struct MuteHandler : HandlerType<MuteHandler> {};
    // message
    struct NotiMsgHandler : HandlerType<NotiMsgHandler, const std::string&> {};
    // statusList, effects
    struct ResetStatusHandler : HandlerType<ResetStatusHandler, const std::vector<Duskwarden::Model::SkillStatus>&,
                                            const std::vector<Duskwarden::Model::StatusEffect>&> {};
    // skillId, duration, logNotiType
    struct SpecialtyLogEffectHandler
        : HandlerType<SpecialtyLogEffectHandler, int, float, Duskwarden::Model::SkillLogNotiType> {};
    // data, cooltime, initialCooltime, stack, maxStack
    struct StartSkillCooltimeHandler
        : HandlerType<StartSkillCooltimeHandler, const SkillData&, float, float, int, int> {};
    // data, stack, duration, initialDuration
    struct StartSkillDurationHandler : HandlerType<StartSkillDurationHandler, const SkillData&, int, float, float> {};
    // ctx
    struct StatusEffectHandler : HandlerType<StatusEffectHandler, StatusEffectContext&> {};
    // ctx
    struct StatusEffectTransformHandler : HandlerType<StatusEffectTransformHandler, StatusEffectContext&> {};
    // skillId
    struct StatusEffectTypeHandler : HandlerType<StatusEffectTypeHandler, int> {};
    // deaderNickName, isSlayer, dead
    struct UpdatDeadCountHandler : HandlerType<UpdatDeadCountHandler, const std::string&, bool, int> {};
    // isAliveAllTeamPlayers
    struct UpdateAliveAllTeamPlayersHandler : HandlerType<UpdateAliveAllTeamPlayersHandler, bool> {};
    struct UpdateAllTeamPlayershandler : HandlerType<UpdateAllTeamPlayershandler> {};
    // offence, defence
    struct UpdateBattleAbilityHandler : HandlerType<UpdateBattleAbilityHandler, float, float> {};
    // level, expPercent, isLevelUp
    struct UpdateCharacterLevelHandler : HandlerType<UpdateCharacterLevelHandler, int, float, bool> {};
    // offence, defence
    struct UpdateCharacterOffenceAndDeffenceHandler
        : HandlerType<UpdateCharacterOffenceAndDeffenceHandler, float, float> {};
    // characterStance
    struct UpdateCharacterStanceHandler
        : HandlerType<UpdateCharacterStanceHandler, Duskwarden::Model::CharacterStance> {};
    // delta, current, max
    struct UpdateCharacterVitalHandler : HandlerType<UpdateCharacterVitalHandler, float, float, float> {};
    // healthStatus
    struct UpdateHealthStatusHandler : HandlerType<UpdateHealthStatusHandler, Duskwarden::Model::HealthStatus> {};
    // inventory
    struct UpdateInventoryHandler : HandlerType<UpdateInventoryHandler, const Duskwarden::Model::Inventory&> {};
    // restricted, reserved
    struct UpdateRestrictedFieldHandler
        : HandlerType<UpdateRestrictedFieldHandler, const std::vector<std::int32_t>&, const std::vector<std::int32_t>&> {};
    // progress
    struct UpdateReviveProgressHandler
        : HandlerType<UpdateReviveProgressHandler, const Duskwarden::Model::ReviveProgressNoti&> {};
    // ctx
    struct UpdateSkillAppearanceHandler : HandlerType<UpdateSkillAppearanceHandler, CharacterSkillContext&> {};
    // data, stack, maxStack
    struct UpdateSkillStackHandler : HandlerType<UpdateSkillStackHandler, const SkillData&, int, int> {};
    // ctx
    struct UpdateSkillStatusHandler : HandlerType<UpdateSkillStatusHandler, CharacterSkillContext&> {};
    // inventory
    struct UpdateTeamInventoryHandler
        : HandlerType<UpdateTeamInventoryHandler, const std::vector<Duskwarden::Model::TeamInvenBox>&> {};
    // myTeamScore, otherTeamScore
    struct UpdateTeamScoreHanlder : HandlerType<UpdateTeamScoreHanlder, int, int> {};
    // result
    struct UpdateTeamSearchResultHandler
        : HandlerType<UpdateTeamSearchResultHandler, const Duskwarden::Model::UpdateTeamSearchResultNoti&> {};
    // isSlayer
    struct UpdateTeamSlayerHandler : HandlerType<UpdateTeamSlayerHandler, bool> {};
    // itemData (none for an item the tables do not know), hp, st
    struct UseItemHandler : HandlerType<UseItemHandler, const ItemData*, float, float> {};
    // woundType
    struct WoundEvent : HandlerType<WoundEvent, Duskwarden::Model::WoundType> {};

    IngameEventManager() = default;
    IngameEventManager(const IngameEventManager&) = delete;
    IngameEventManager& operator=(const IngameEventManager&) = delete;

    // ---- the events, in declared order ----
    BattleEventHandler::Event OnStartBattle;
    BattleEventHandler::Event OnEndBattle;
    BattleUpdateEventHandler::Event OnUpdateBattle;
    UseItemHandler::Event OnUseItem;
    UpdateCharacterLevelHandler::Event OnUpdateCharacterLevelAndExp;
    UpdateCharacterOffenceAndDeffenceHandler::Event OnUpdateCharacterOffenceAndDeffence;
    EquipmentsUpdatedHandler::Event OnEquipmentsUpdated;
    UpdateCharacterVitalHandler::Event OnUpdateCharacterHealth;
    UpdateCharacterVitalHandler::Event OnUpdateCharacterStamina;
    UpdateInventoryHandler::Event OnUpdateInventory;
    UpdateHealthStatusHandler::Event OnUpdateHealthStatus;
    UpdateBattleAbilityHandler::Event OnUpdateBattleAbility;
    UpdateCharacterStanceHandler::Event OnUpdateCharacterStance;
    EnemyUpdatedHandler::Event OnEnemyUpdated;
    MuteHandler::Event OnMuteUpdate;
    UpdateRestrictedFieldHandler::Event OnUpdateRestrictedField;
    FieldUpdateHandler::Event OnFieldUpdate;
    FieldUpdateIconsHandler::Event OnFieldUpdateIcons; // always 0
    StartSkillDurationHandler::Event OnStartSkillDuration;
    StartSkillCooltimeHandler::Event OnStartSkillCooltime;
    UpdateSkillStatusHandler::Event OnUpdateSkillStatus;
    ChangeSkillButtonHandler::Event OnChangeSkillButton;
    UpdateSkillStackHandler::Event OnUpdateSkillStack;
    UpdateSkillAppearanceHandler::Event OnUpdateSkillAppearance;
    ItemSkillHandler::Event OnItemSkillActivated;
    ItemSkillHandler::Event OnItemSkillUpdated;
    ItemSkillHandler::Event OnItemSkillDeactivated;
    StatusEffectHandler::Event OnStatusEffectActivated;
    StatusEffectHandler::Event OnStatusEffectUpdated;
    StatusEffectTypeHandler::Event OnStatusEffectDeactivated;
    StatusEffectTransformHandler::Event OnStatusEffectTransform;
    FieldStatusHandler::Event OnFieldStatusActivated;
    FieldStatusHandler::Event OnFieldStatusDeactivated;
    FieldStatusHandler::Event OnFieldEffectDeactivated;
    FieldEffectHandler::Event OnFieldEffectForceDeactivated;
    MonsterEffectHandler::Event OnMonsterEffectActivate;
    SpecialtyLogEffectHandler::Event OnSpecialtyLogEffect;
    WoundEvent::Event OnAddWound;
    WoundEvent::Event OnRemoveWound;
    FamiliarityEvent::Event OnUpdateTopFamiliarity;
    FamiliarityEvent::Event OnUpdateEquipFamiliarity;
    DayAndNightHandler::Event OnDayAndNightUpdated;
    AnimationSkinHandler::Event OnAnimationUpdate;
    AnimationSkinHandler::Event OnAnimationSetTrigger;
    NotiMsgHandler::Event OnSendNotiMsg;
    UpdateTeamSlayerHandler::Event OnUpdateTeamSlayer;
    UpdateAllTeamPlayershandler::Event OnUpdateAllTeamPlayers;
    UpdateAliveAllTeamPlayersHandler::Event OnUpdateAliveAllTeamPlayers;
    LeftTeamPlayerHandler::Event OnLeftTeamPlayer;
    UpdateTeamSearchResultHandler::Event OnUpdateTeamSearchResult;
    UpdateReviveProgressHandler::Event OnUpdateReviveProgress;
    UpdateTeamInventoryHandler::Event OnUpdateTeamInventory;
    UpdateTeamScoreHanlder::Event OnUpdateTeamScore;
    UpdatDeadCountHandler::Event OnUpdateDeadCount;
    ResetStatusHandler::Event OnResetStatus;
    FieldSkillDamagedHandler::Event OnDamaged;
    ActionLogHandler::Event OnActionLog;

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
    void MonsterEffectActivate(Duskwarden::Model::MonsterDebuffResult::MonsterDebuff index);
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
    // A non-empty text line is also written to the game log.
    void MakeActionLog(AllLogType type, const std::string& message, const std::string& emoji = {});
};
