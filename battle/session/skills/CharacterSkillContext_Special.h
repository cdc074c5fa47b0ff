#pragma once
// The skills whose use, enable check or display differs from the common
// rule of CharacterSkillContext. Each class overrides a few of the base's
// virtual operations; CharacterSkillContextFactory picks the class by the
// row's skill id. They hold no server logic: the server applies every
// effect, and the facade asks these contexts before it sends a use and after
// it applies the reply.
//
// "The player" is the owning player context: its ability values, its area,
// its equipment and inventory, its skill and status-effect contexts.
//
// Decided:
// - A lookup that finds nothing (no weapon, no item row, no area row, no
//   game context) makes the check false, as a missing opponent class does
//   in the base check.
// - An area "reports a trail" when its map data's trailStatus is anything
//   but NONE.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/skills/CharacterSkillContext.h"

// ---- intermediate bases ----

// A skill that opens a choice panel before it is sent. The panel texts are
// text-database keys of the skill id.
class CharacterSkillContext_UsePanel : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool IsUsePanel() override { return true; }
    // Sprite name of the map marker the panel shows; empty.
    virtual std::string GetMapIcon() { return {}; }
    // "Skill_PanelTitle/{id}": its text, or the key when missing.
    virtual std::string GetPanelTitle();
    // "Skill_PanelButton/{id}": its text, or the key when missing.
    std::string GetPanelButton();
    // "Skill_PanelTooltip/{id}": its text, or empty when missing.
    std::string GetPanelTooltip();
    // "Skill_CastCancel/{id}": its text, or the key when missing.
    std::string GetCastingCancelLog();
    // "Skill_CastActive/{id}" formatted with the names of the affected areas.
    std::string GetCastingEndLog(const std::string& params);
    // "Skill_PanelSubheading/{id}_{num}": its text, or the key when missing.
    std::string GetSubHeading(int num);

protected:
    std::string Key(const char* prefix) const;
};

// The panel opens on the server's reply instead of before the request.
class CharacterSkillContext_ResultUsePanel : public CharacterSkillContext_UsePanel {
public:
    using CharacterSkillContext_UsePanel::CharacterSkillContext_UsePanel;
    bool IsResultUsePanel() override { return true; }
};

// The panel lets the player pick an item; the robot panel filters the
// offered items by these (0: no filter).
class CharacterSkillContext_UseItem : public CharacterSkillContext_UsePanel {
public:
    using CharacterSkillContext_UsePanel::CharacterSkillContext_UsePanel;
    virtual int RequireItem() { return 0; }
    virtual int RequireItemType() { return 0; }
    virtual int RequireWeaponType() { return 0; }
};

// Costs stamina and shows the map.
class CharacterSkillContext_UseStamina : public CharacterSkillContext {
public:
    CharacterSkillContext_UseStamina(const SkillData& row, PlayerContext& owner);
    virtual float StaminaAmount() { return 1; }
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

// Finds a given item: usable with a full bag while that item still has a
// stack with room.
class CharacterSkillContext_FindItem : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    virtual int GetFindItem() { return 0; }
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

// Reveals corpses on the map.
class CharacterSkillContext_FieldMinimap : public CharacterSkillContext {
public:
    CharacterSkillContext_FieldMinimap(const SkillData& row, PlayerContext& owner);
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
};

class CharacterSkillContext_ArtisticMaterial_Parent : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
};

// The icon shows the stack count in its sprite name.
class CharacterSkillContext_AppearanceStack : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    // "SkillIcon_{id}_{shown stack}".
    std::string GetSkillIcon() override;
    // The row's initialStack when it equals maxStack, else 0.
    virtual int GetDefaultAppearanceStack();
};

// ---- the members ----

class CharacterSkillContext_Justice : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_DrunkenMaster : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_KeepPain : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_PassiveReference : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_Adjusting : public CharacterSkillContext {
public:
    static constexpr float HEALTH_MIN_COEFFICIENT = 0.8f;
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

// The finish reply only brings stacks: no cooldown follows from it.
class CharacterSkillContext_SilentCleaner : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    void OnFinishCoolTime() override;
};

class CharacterSkillContext_ArtisticMaterial : public CharacterSkillContext_ArtisticMaterial_Parent {
public:
    using CharacterSkillContext_ArtisticMaterial_Parent::CharacterSkillContext_ArtisticMaterial_Parent;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_PeaceZone : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
};

class CharacterSkillContext_FieldMinimapPublic : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
};

class CharacterSkillContext_HideAndSeek : public CharacterSkillContext_FieldMinimap {
public:
    using CharacterSkillContext_FieldMinimap::CharacterSkillContext_FieldMinimap;
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
};

class CharacterSkillContext_Marionette : public CharacterSkillContext_FieldMinimap {
public:
    using CharacterSkillContext_FieldMinimap::CharacterSkillContext_FieldMinimap;
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
};

class CharacterSkillContext_Clairvoyance : public CharacterSkillContext_UseStamina {
public:
    using CharacterSkillContext_UseStamina::CharacterSkillContext_UseStamina;
    float StaminaAmount() override { return 20; }
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
};

class CharacterSkillContext_Sermon : public CharacterSkillContext_UseStamina {
public:
    using CharacterSkillContext_UseStamina::CharacterSkillContext_UseStamina;
    float StaminaAmount() override { return 5; }
};

class CharacterSkillContext_OpenMapSkill : public CharacterSkillContext {
public:
    CharacterSkillContext_OpenMapSkill(const SkillData& row, PlayerContext& owner);
};

class CharacterSkillContext_Drone : public CharacterSkillContext_UseItem {
public:
    using CharacterSkillContext_UseItem::CharacterSkillContext_UseItem;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
    int RequireItemType() override;   // WEAPON
    int RequireWeaponType() override; // GUN
    std::string GetMapIcon() override { return "Ingame_Skillpop_Icon_Turret"; }
};

class CharacterSkillContext_CallOfCadmus : public CharacterSkillContext_UseItem {
public:
    using CharacterSkillContext_UseItem::CharacterSkillContext_UseItem;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
    // "Skill_PanelTitle/{id}_sub" when the weapon evolves into an item that
    // itself evolves no further; otherwise the common title.
    std::string GetPanelTitle() override;
};

class CharacterSkillContext_Transmog : public CharacterSkillContext_UseItem {
public:
    using CharacterSkillContext_UseItem::CharacterSkillContext_UseItem;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_GoSquirrelGo : public CharacterSkillContext_ResultUsePanel {
public:
    using CharacterSkillContext_ResultUsePanel::CharacterSkillContext_ResultUsePanel;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
    // A full bag refuses the use with an action-log line.
    bool CheckBlockCondition() override;
    // A copy of the reply's foundItems (a std::vector<std::int32_t>).
    pf::Box GetSkillResultData(const Duskwarden::Model::UseFieldSkillResult& result) override;
};

// Usable while stacks are left; a duration that ends with time left in the
// reply starts again instead of cooling down.
class CharacterSkillContext_StackAvailable : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
    bool CheckStatusStackType() override { return stack > 0; }
    void OnFinishDuration() override;
};

class CharacterSkillContext_Promotion : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

// Sets a trail once per area per session.
class CharacterSkillContext_TimeTrail : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    // Areas where the player set the trail this session; never shrinks.
    std::vector<std::int32_t> installedFieldTypeList;

    bool IsAvailableTimeTrail();
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
    bool CheckStatusStackType() override { return IsAvailableTimeTrail(); }
    Duskwarden::Model::VarietyLocation GetVarietyLocation() override;
    void OnActivate() override;
};

class CharacterSkillContext_Fishing : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_HauteCoutue : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_StuntAction : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_SpinASpear : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_BreakingBall : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_RevengePlay : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_ExceptThrow : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_DoubleBarreled : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_MissileWeapon : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_FirstContact : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

// Usable while the status strip shows stacks of skill 2023.
class CharacterSkillContext_HotBloodCombination : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_UseHealth : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_BloodyHands : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

class CharacterSkillContext_FindBread : public CharacterSkillContext_FindItem {
public:
    using CharacterSkillContext_FindItem::CharacterSkillContext_FindItem;
    int GetFindItem() override { return 31007; }
};

class CharacterSkillContext_LeeHuazi : public CharacterSkillContext_FindItem {
public:
    using CharacterSkillContext_FindItem::CharacterSkillContext_FindItem;
    int GetFindItem() override { return 32014; }
};

// Usable while the gun (or a bullet trinket) and the trinket together have
// room for more rounds.
class CharacterSkillContext_Bullet_Refill : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

// The same with a bow and arrows.
class CharacterSkillContext_Arrow_Refill : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    bool CheckEnable(const BattleUserInfo* attackTarget) override;
};

// The context of the special class of the row's skill id; none for an id
// that follows the common rule.
std::unique_ptr<CharacterSkillContext> CreateSpecialSkillContext(const SkillData& row, PlayerContext& owner);
