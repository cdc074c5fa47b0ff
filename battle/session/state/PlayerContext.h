#pragma once
// The local player in a match: the server's latest character record with its
// ability values, inventory, equipment, wounds, weapon masteries and health
// status, the player's area, and the objects that follow the player's skills,
// item skills and status effects. It stores what it is told, derives the
// weapon kind that counts for mastery, the top mastery and which wounds came
// and went, and announces each change on the session's hub.
//
// Decided: the records are the server's objects themselves, shared, never
// copied: a caller hands the decoded record as a shared_ptr (a part of one,
// such as its ability, as an aliasing shared_ptr into it), and the context
// keeps that object. So an ability record marked applied (isAlreadyUsed)
// through one path is ignored when the same object arrives through another.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/WorldRecords.h"

class IngameEventManager;
class CharacterSkillContext;
class ItemSkillContext;
class StatusEffectContext;
struct SkillData;
struct FieldTypeData;
class GameContext;

namespace Duskwarden::Model {
class MyInfoData;
enum class SkillActivateType : std::int32_t;
enum class Skill : std::int32_t;
} // namespace Duskwarden::Model

class PlayerContext {
public:
    static constexpr const char* kClassName = "PlayerContext";
    using FieldCharacter = Duskwarden::Model::FieldCharacter;
    using CharacterAbility = Duskwarden::Model::CharacterAbility;
    using Inventory = Duskwarden::Model::Inventory;
    using Equipments = Duskwarden::Model::Equipments;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    // A player with an empty character record (its ability, inventory and
    // equipment are the context's own), bare-handed.
    explicit PlayerContext(IngameEventManager& eventManager);
    // The player of a join record; the record is kept, not copied. A record
    // without a character gives the empty one.
    PlayerContext(IngameEventManager& eventManager, std::shared_ptr<Duskwarden::Model::MyInfoData> myInfoData);
    virtual ~PlayerContext();
    PlayerContext(const PlayerContext&) = delete;
    PlayerContext& operator=(const PlayerContext&) = delete;

    IngameEventManager& eventManager;
    std::shared_ptr<FieldCharacter> fieldCharacter; // the latest record, never null
    std::shared_ptr<CharacterAbility> ability;      // the join record's, updated value by value
    std::shared_ptr<Inventory> inventory;
    std::shared_ptr<Equipments> equipments;
    std::vector<Duskwarden::Model::WoundType> woundTypes;
    WeaponType myWeaponType = WeaponType::PUNCH;
    WeaponType topFamiliarityType = WeaponType::NONE;
    std::vector<Duskwarden::Model::FieldStatusSet> fieldStatusSet;
    std::int32_t currentFieldType = 0;
    std::vector<std::unique_ptr<CharacterSkillContext>> characterSkillContextList;
    std::vector<std::unique_ptr<ItemSkillContext>> itemSkillContextList;
    std::vector<std::unique_ptr<StatusEffectContext>> effectContextList;
    int lastWordCount = 2;
    std::string lastAttackTarget;
    // The game context of the same session, set by the session root: the
    // play mode, the map and the area lists the player's rules read. None
    // outside a session (a solo match is assumed, nothing is restricted).
    GameContext* game = nullptr;

    // ---- set-up ----
    // The skill and item-skill contexts: class skills of the session's map,
    // the potential skill, the first level-1 perk's skill, the item skills.
    void Init();
    // A rejoin: the record's character, then its skills' cooldowns.
    virtual void Update(const std::shared_ptr<Duskwarden::Model::MyInfoData>& myInfoData);

    // ---- full and partial updates ----
    virtual void UpdateFieldCharacter(std::shared_ptr<FieldCharacter> record);
    // Null: the error "[UpdateEquipments] Equipments is null", nothing else.
    void UpdateEquipments(std::shared_ptr<Equipments> value);
    void RemoveEquipment(Duskwarden::Model::ItemType type);
    void UpdateInventory(std::shared_ptr<Inventory> value);
    // Applies an ability record once; a record already applied is ignored.
    void UpdateCharacterAbility(std::shared_ptr<CharacterAbility> ab);
    void UpdateLevelAndExp(int level, float expPercent);
    void UpdateOffenceAndDeffence(float offence, float defence);
    // Set operations report a change of 0.
    void UpdateCharacterHealth(float current, float max);
    void UpdateCharacterStamina(float current, float max);
    // Add operations report the amount added; health never ends above its
    // maximum, stamina may.
    void AddHealth(float health, float max);
    void AddStamina(float stamina, float max);
    void UpdateHealthStatus(Duskwarden::Model::HealthStatus status);
    virtual void UpdateBattleAbility(float offence, float defence);
    void AddWound(Duskwarden::Model::WoundType wound);
    void RemoveWound(Duskwarden::Model::WoundType wound);
    void UpdateFamiliarity(WeaponType type, float value);
    // Raises OnFieldUpdate, and in the team modes OnUpdateAllTeamPlayers.
    void SetCurrentFieldType(std::int32_t area);
    void Mute(const std::string& nickname, bool mute);
    bool IsMuteUser(const std::string& userName) const;
    void UpdateMuteList(std::vector<Duskwarden::Model::SilenceSet> muteList);
    void UpdateSkillCooltime(const std::vector<Duskwarden::Model::SkillStatus>& statusList);
    void UpdateSkill();

    // ---- skill, item-skill and status-effect contexts ----
    CharacterSkillContext* FindSkillContext(int skillId,
                                            const std::function<void(CharacterSkillContext&)>& found = {}) const;
    CharacterSkillContext* FindSkillContextByType(Duskwarden::Model::SkillActivateType type,
                                                  const std::function<void(CharacterSkillContext&)>& found = {}) const;
    void FindSkillContextByEverythingLocation(const std::function<void(CharacterSkillContext&)>& found) const;
    // The skill's context takes the status and activates with it; nothing
    // happens for a skill without a context.
    void ActivateSkillContext(int skillId, const Duskwarden::Model::SkillStatus& status);
    // Every search below goes through its list in order and takes the
    // first match.
    void AddItemSkillContext(const Duskwarden::Model::SkillStatus& status);
    // A status for a skill without a context is logged and makes none.
    void UpdateItemSkillContext(const Duskwarden::Model::SkillStatus& status);
    // Deactivates the first context of the id; every one of it leaves.
    void RemoveItemSkillContext(int skillId);
    ItemSkillContext* FindItemSkillContext(int skillId) const;
    bool IsExistItemSkill(int skillId) const { return FindItemSkillContext(skillId) != nullptr; }
    void UpdateEffectContext(const Duskwarden::Model::StatusEffect& effect);
    void RemoveEffectContext(int skillId);
    // Contexts without a skill row are never found.
    StatusEffectContext* FindStatusEffect(int skillId) const;
    bool ContainsStatusEffect(int skillId) const { return FindStatusEffect(skillId) != nullptr; }
    // Whether a status-effect context exists for one of them; none: false.
    bool IsContainEffectAtLeast(const std::vector<std::int32_t>* skillIds) const;
    bool IsContainEffectAtLeast(const std::vector<Duskwarden::Model::Skill>* skills) const;

    // ---- queries ----
    float GetHealth() const { return ability->health; }
    float GetMaxHealth() const { return ability->maxHealth; }
    float GetStamina() const { return ability->stamina; }
    float GetMaxStamina() const { return ability->maxStamina; }
    // Health and stamina as fractions of their maxima for the bars: 0 when
    // the maximum is 0 or less (an empty record), never NaN.
    float GetHealthFraction() const;
    float GetStaminaFraction() const;
    const std::string& GetMyNickname() const { return fieldCharacter->userNickname; }
    std::int64_t GetUserNum() const { return fieldCharacter->userNum; }
    int SkinType() const { return fieldCharacter->activeCharacterSkinType; }
    int GetTotalKill() const { return fieldCharacter->characterKillCount; }
    const std::string& GetWatchWord() const { return fieldCharacter->userWatchword; }
    const std::string& GetLastWord() const { return fieldCharacter->userLastword; }
    std::string voiceName() const { return fieldCharacter->voiceName; }
    // "default" when the record has no emoticon.
    std::string emojiName() const;
    std::string lanternName() const;
    Duskwarden::Model::FieldType CurrentFieldType() const;
    const FieldTypeData* CurrentfieldData() const;
    // The current session's answer for the player's area.
    bool IsInWarningField() const;
    bool IsReservedForeverRestriction() const;
    int LastWordCount() const { return lastWordCount; }
    void LastWordCount(int count) { lastWordCount = count; }
    const Duskwarden::Model::FieldItem* GetEquipedFieldItem(Duskwarden::Model::ItemType type) const;
    // The equipped weapon's kind; PUNCH bare-handed.
    WeaponType GetEquipedWeaponType() const;
    // myWeaponType with a weapon equipped; PUNCH bare-handed.
    WeaponType GetUsedWeaponType() const;
    // The kind whose mastery counts now: an empty bow or gun counts as BLUNT,
    // BLADE_STAB as the better of BLADE and STAB (BLADE on a tie).
    WeaponType GetEquipFamiliarity() const;
    WeaponType GetEquipedWeaponCategory() const;
    float GetFamiliarity(WeaponType type) const { return fieldCharacter->GetFamiliarity(type); }

protected:
    // Adds a context for the row unless one of its id exists (warning
    // "[PlayerContext] Duplciated specialty"); answers the new one.
    CharacterSkillContext* AddSkillContext(const SkillData& row);
    void AddAndInit(const SkillData& row);

private:
    void BuildStatusEffects(const std::vector<Duskwarden::Model::StatusEffect>& effects);
};
