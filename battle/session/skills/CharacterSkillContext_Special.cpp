/*
 * Decides on the client whether a special skill may be used now, which texts, icon and map marker
 * it shows, and what happens when its cooldown or duration ends. CreateSpecialSkillContext maps a
 * row's skill id to a class and builds it for the owning player. Most checks add one condition on
 * stacks, equipment, health, bag or area to the base CheckEnable, while a few replace the base
 * check entirely. The checks read live state through owner_ and the inherited stack fields, so an
 * answer holds only for the moment of the call. Finish handlers clear their local flags, then
 * apply the status that SendFinish hands back.
 */
#include "battle/session/skills/CharacterSkillContext_Special.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/Inventory.h"
#include "data/model/LoadableType.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

constexpr const char* kSpecialCategory = "CharacterSkillContext";
constexpr std::int32_t kLaboratory = 11; // FieldType::LABORATORY
// PeaceZone refuses to run in this area and in kLaboratory; both are compared with
// owner_.currentFieldType as plain integers.
constexpr std::int32_t kSpecialPrisonCamp = 23; // FieldType::RIZERAD

// Folds a null item, an empty item and a missing row into one null result, so callers test a
// single pointer. The IsEmpty test must stay ahead of GetItemData.
const ItemData* RowOf(const FieldItem* item) { return item && !item->IsEmpty() ? item->GetItemData() : nullptr; }

// Null when the item table is not available or the code is unknown, so a caller needs no separate
// test for the table.
const ItemData* ItemRow(std::int32_t code) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    return items && items->TryFind(code, row) ? row : nullptr;
}

// Loaded rounds of both slots below their capacities together; a missing
// item counts 0 on both sides.
bool HasRoomForRounds(const FieldItem* weapon, const FieldItem* trinket) {
    // The slots are summed rather than compared one by one: a weapon at 5 of 6 with a trinket at
    // 10 of 10 gives 15 < 16, so there is room. With neither item the test is 0 < 0, which is
    // false.
    int loaded = 0, capacity = 0;
    for (const FieldItem* item : {weapon, trinket}) {
        const ItemData* row = RowOf(item);
        if (!row) continue;
        loaded += item->loadingQuantity;
        capacity += row->loadingCapacity;
    }
    return loaded < capacity;
}

} // namespace

// ---- intermediate bases ----

std::string CharacterSkillContext_UsePanel::Key(const char* prefix) const {
    // Skill 2013 with prefix "Skill_PanelTitle" gives "Skill_PanelTitle/2013". The text database
    // must hold entries under exactly this form.
    return pf::Format("{0}/{1}", prefix, GetSkillId());
}

std::string CharacterSkillContext_UsePanel::GetPanelTitle() { return LocalizationDB::Dynamic(Key("Skill_PanelTitle")); }
std::string CharacterSkillContext_UsePanel::GetPanelButton() {
    return LocalizationDB::Dynamic(Key("Skill_PanelButton"));
}
std::string CharacterSkillContext_UsePanel::GetPanelTooltip() {
    return LocalizationDB::IgnoreDynamic(Key("Skill_PanelTooltip"));
}
std::string CharacterSkillContext_UsePanel::GetCastingCancelLog() {
    return LocalizationDB::Dynamic(Key("Skill_CastCancel"));
}
std::string CharacterSkillContext_UsePanel::GetCastingEndLog(const std::string& params) {
    return LocalizationDB::StringFormat(Key("Skill_CastActive"), params);
}
std::string CharacterSkillContext_UsePanel::GetSubHeading(int num) {
    // Builds its key by hand because Key has no place for the number: skill 2035 with num 1 gives
    // "Skill_PanelSubheading/2035_1".
    return LocalizationDB::Dynamic(pf::Format("Skill_PanelSubheading/{0}_{1}", GetSkillId(), num));
}

CharacterSkillContext_UseStamina::CharacterSkillContext_UseStamina(const SkillData& row, PlayerContext& owner)
    : CharacterSkillContext(row, owner) {
    isUsingMap = true;
}

bool CharacterSkillContext_UseStamina::CheckEnable(const BattleUserInfo* attackTarget) {
    // The cost is virtual, so a subclass changes only StaminaAmount: 1 here, 5 for Sermon, 20 for
    // Clairvoyance. Having exactly the cost is enough: with a cost of 20, 20 stamina goes on to
    // the base check and 19 is refused.
    if (owner_.GetStamina() < StaminaAmount()) return false;
    return CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_FindItem::CheckEnable(const BattleUserInfo* attackTarget) {
    Inventory& bag = *owner_.inventory;
    // A free slot can take any found item, so the base check decides alone. With a full bag the
    // answer depends on the item: its code must have a row, the bag must hold it, and
    // FindAvailableItem must return a stack.
    if (bag.hasEmptyInven()) return CharacterSkillContext::CheckEnable(attackTarget);
    const int code = GetFindItem();
    return ItemRow(code) && bag.Find(code) && bag.FindAvailableItem(code);
}

CharacterSkillContext_FieldMinimap::CharacterSkillContext_FieldMinimap(const SkillData& row, PlayerContext& owner)
    : CharacterSkillContext(row, owner) {
    // HideAndSeek and Marionette inherit this flag and change only the marker location.
    // FieldMinimapPublic derives straight from the base class and does not pass through here.
    isUsingMap = true;
}

VarietyLocation CharacterSkillContext_FieldMinimap::GetVarietyLocation() { return VarietyLocation::Corpse; }

VarietyLocation CharacterSkillContext_ArtisticMaterial_Parent::GetVarietyLocation() {
    return VarietyLocation::ArtisticMaterial;
}

int CharacterSkillContext_AppearanceStack::GetDefaultAppearanceStack() {
    // With maxStack 3, an initialStack of 3 gives 3, while an initialStack of 1 gives 0.
    return skillData.initialStack == maxStack ? skillData.initialStack : 0;
}

std::string CharacterSkillContext_AppearanceStack::GetSkillIcon() {
    int shown = stack;
    // Empty and full stacks share the default sprite. With maxStack 3 and initialStack 3, stacks 0
    // and 3 both show 3 and stack 2 shows 2; with initialStack 0, stacks 0 and 3 both show 0.
    if (stack == 0 || stack == maxStack) {
        shown = GetDefaultAppearanceStack();
    } else if (stack > maxStack) {
        // A count above the maximum is logged and drawn as maxStack, so the sprite name stays
        // within the range of known stacks. The stack field itself is not changed.
        ZuLogger::LogError(pf::Format("{0} is Over || {1} < {2}", "stack", maxStack, stack));
        shown = maxStack;
    }
    return pf::Format("SkillIcon_{0}_{1}", GetSkillId(), shown);
}

// ---- the members ----

bool CharacterSkillContext_Justice::CheckEnable(const BattleUserInfo* attackTarget) {
    // One stack is enough here, unlike Promotion, which needs a full set. The maxStack test also
    // refuses a skill that has no stacks at all.
    if (maxStack < 1 || stack < 1) return false;
    return CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_DrunkenMaster::CheckEnable(const BattleUserInfo* attackTarget) {
    // Needs exactly maxStack. A skill with maxStack 0 and stack 0 passes this comparison, whereas
    // Promotion refuses it.
    return CharacterSkillContext::CheckEnable(attackTarget) && stack == maxStack;
}

bool CharacterSkillContext_KeepPain::CheckEnable(const BattleUserInfo* attackTarget) {
    // The passive-reference skill reads this skill's stacks.
    if (CharacterSkillContext* reference = owner_.FindSkillContext(static_cast<int>(Skill::RELEASE)))
        reference->UpdateStatus();
    return CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_PassiveReference::CheckEnable(const BattleUserInfo* attackTarget) {
    const bool team = owner_.game && PlayModeExtension::IsTeamMode(static_cast<PlayMode>(owner_.game->mode));
    // Team modes use a separate skill id for the same role, so the stacks must be read from the
    // variant that matches the current mode. Without a game context the non-team id is used.
    const Skill referenced = team ? Skill::KEEP_PAIN_TEAM : Skill::KEEP_PAIN;
    // The stack test applies only when the player has the referenced skill; otherwise the base
    // check decides.
    if (const CharacterSkillContext* keepPain = owner_.FindSkillContext(static_cast<int>(referenced)))
        if (keepPain->stack < 1) return false;
    return CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_Adjusting::CheckEnable(const BattleUserInfo* attackTarget) {
    // The limit scales with maximum health: at a maximum of 1000, a health of 700 is refused and
    // 900 goes on to the base check.
    if (owner_.GetHealth() < owner_.GetMaxHealth() * HEALTH_MIN_COEFFICIENT) return false;
    return CharacterSkillContext::CheckEnable(attackTarget);
}

void CharacterSkillContext_SilentCleaner::OnFinishCoolTime() {
    ZuLogger::LogTrace(kSpecialCategory, "OnFinishCoolTime", "OnFinishCooltime");
    // The cooldown state is cleared before the request goes out, so the skill does not count as
    // cooling down while the reply is pending.
    isCoolTimeRunning = false;
    cooltime = 0;
    // The status may be null, in which case the stacks stay as they are and only UpdateStatus
    // runs. The callback captures this, so the context must still exist when it is called.
    SendFinish([this](const SkillStatus* status) {
        if (status) UpdateStack(*status);
        UpdateStatus();
    });
}

bool CharacterSkillContext_ArtisticMaterial::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    // Night is the whole condition; the base check is not consulted. Without a game context the
    // skill stays disabled.
    return owner_.game && owner_.game->IsNight();
}

bool CharacterSkillContext_PeaceZone::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    // Only the area counts: the base check is not called, so rules added there do not reach this
    // skill.
    return owner_.currentFieldType != kLaboratory && owner_.currentFieldType != kSpecialPrisonCamp;
}

VarietyLocation CharacterSkillContext_PeaceZone::GetVarietyLocation() { return VarietyLocation::PublicMark; }
VarietyLocation CharacterSkillContext_FieldMinimapPublic::GetVarietyLocation() { return VarietyLocation::PublicMark; }
VarietyLocation CharacterSkillContext_HideAndSeek::GetVarietyLocation() { return VarietyLocation::Seeker; }
VarietyLocation CharacterSkillContext_Marionette::GetVarietyLocation() { return VarietyLocation::Install_Doll; }
VarietyLocation CharacterSkillContext_Clairvoyance::GetVarietyLocation() { return VarietyLocation::Monster; }

CharacterSkillContext_OpenMapSkill::CharacterSkillContext_OpenMapSkill(const SkillData& row, PlayerContext& owner)
    : CharacterSkillContext(row, owner) {
    isUsingMap = true;
}

bool CharacterSkillContext_Drone::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    // Looks through the inventory for the weapon type, not at the equipped weapon. It uses the
    // same RequireWeaponType that the item panel filters by, so the check and the offered items
    // stay in step.
    return owner_.inventory->HaveWeaponType(static_cast<ZuE_WEAPON_TYPE>(RequireWeaponType()));
}
int CharacterSkillContext_Drone::RequireItemType() { return static_cast<int>(ItemType::WEAPON); }
int CharacterSkillContext_Drone::RequireWeaponType() { return static_cast<int>(ZuE_WEAPON_TYPE::GUN); }

bool CharacterSkillContext_CallOfCadmus::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    const ItemData* weapon = RowOf(owner_.GetEquipedFieldItem(ItemType::WEAPON));
    // An empty childItemList means the weapon evolves into nothing, which leaves the skill without
    // a use.
    if (!weapon || weapon->childItemList.empty()) return false;
    // The base check gets no target, so the caller's target plays no part in the answer.
    return CharacterSkillContext::CheckEnable(nullptr);
}

std::string CharacterSkillContext_CallOfCadmus::GetPanelTitle() {
    const ItemData* weapon = RowOf(owner_.GetEquipedFieldItem(ItemType::WEAPON));
    if (weapon && !weapon->childItemList.empty()) {
        // Only the first child is looked at. If the weapon leads to B and B has no children, the
        // "_sub" title is used; if B leads on to C, or B has no row, the common title is used.
        const ItemData* child = ItemRow(weapon->childItemList.front());
        if (child && child->childItemList.empty())
            return LocalizationDB::Dynamic(pf::Format("Skill_PanelTitle/{0}_sub", GetSkillId()));
    }
    return CharacterSkillContext_UseItem::GetPanelTitle();
}

bool CharacterSkillContext_Transmog::CheckEnable(const BattleUserInfo* attackTarget) {
    return CharacterSkillContext::CheckEnable(attackTarget) && owner_.GetEquipedWeaponType() == ZuE_WEAPON_TYPE::GUN;
}

bool CharacterSkillContext_GoSquirrelGo::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    // A full stack is the whole condition here. Bag space is tested separately in
    // CheckBlockCondition, so the skill can be enabled and still be refused with a message.
    return stack == maxStack;
}

bool CharacterSkillContext_GoSquirrelGo::CheckBlockCondition() {
    // False means the use is not blocked. A full bag returns true and also writes a log line, so
    // calling this merely to query the state would show the message to the player.
    if (owner_.inventory->hasEmptyInven()) return false;
    eventManager_.MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic("ExtensionActionLog_2035_2"));
    return true;
}

pf::Box CharacterSkillContext_GoSquirrelGo::GetSkillResultData(const UseFieldSkillResult& result) {
    return pf::Box(result.foundItems);
}

bool CharacterSkillContext_StackAvailable::CheckEnable(const BattleUserInfo* attackTarget) {
    // Uses the base's area and target rules together with isAvailableStack in place of the full
    // base CheckEnable.
    return PassesAreaAndTargetRules(attackTarget) && isAvailableStack;
}

void CharacterSkillContext_StackAvailable::OnFinishDuration() {
    // Both flags drop before the finish request, so that a StartDuration in the reply begins from
    // a stopped state and is not undone afterwards.
    isActivate = false;
    isDurationRunning = false;
    SendFinish([this](const SkillStatus* status) {
        if (status) {
            // Stacks are updated before the duration restarts. A reply with 3.5 left starts a new
            // duration of 3.5 with the reply's stack count; with 0 left nothing restarts.
            UpdateStack(*status);
            const float remain = status->remainDuration();
            if (remain > 0) StartDuration(status->stackCount, remain);
        }
        // Runs last and also on a null status, so the refresh sees the final stacks and duration.
        UpdateStatus();
    });
}

bool CharacterSkillContext_Promotion::CheckEnable(const BattleUserInfo* attackTarget) {
    // Needs every stack: with maxStack 3, a stack of 2 is refused. A maxStack of 0 is refused
    // first, because 0 of 0 would otherwise count as full.
    if (maxStack < 1 || stack < maxStack) return false;
    return CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_TimeTrail::IsAvailableTimeTrail() {
    const std::int32_t area = owner_.currentFieldType;
    // Two sources can rule an area out: the player's own list, filled by OnActivate, and the map
    // data of the current area. The list refuses a second trail even when the map data reports
    // none.
    if (std::find(installedFieldTypeList.begin(), installedFieldTypeList.end(), area) != installedFieldTypeList.end())
        return false;
    const MiniMapData* data = owner_.game ? owner_.game->GetCurrentFieldData() : nullptr;
    // Missing map data counts as an area without a trail, so only the player's own list can refuse
    // there.
    return !data || data->trailStatus == TimeTrailStatus::NONE;
}

bool CharacterSkillContext_TimeTrail::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    return CharacterSkillContext::CheckEnable(nullptr) && IsAvailableTimeTrail();
}

VarietyLocation CharacterSkillContext_TimeTrail::GetVarietyLocation() { return VarietyLocation::TimeTrail; }

void CharacterSkillContext_TimeTrail::OnActivate() {
    const std::int32_t area = owner_.currentFieldType;
    // Keeps each area in the list once, however often the skill is activated there.
    // IsAvailableTimeTrail refuses the area from this point on.
    if (std::find(installedFieldTypeList.begin(), installedFieldTypeList.end(), area) == installedFieldTypeList.end())
        installedFieldTypeList.push_back(area);
}

bool CharacterSkillContext_Fishing::CheckEnable(const BattleUserInfo* attackTarget) {
    // A full bag is refused first, whatever the area.
    if (!owner_.inventory->hasEmptyInven()) return false;
    const FieldTypeData* area = owner_.CurrentfieldData();
    // The null test on area must stay first, since EnableFishing is called through that pointer.
    return area && CharacterSkillContext::CheckEnable(attackTarget) && area->EnableFishing();
}

bool CharacterSkillContext_HauteCoutue::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    // When the player has the pattern skill, it must hold at least one stack. Without that skill
    // this test is skipped and the chest item alone decides.
    if (const CharacterSkillContext* pattern = owner_.FindSkillContext(static_cast<int>(Skill::PATTERN_COLLECT)))
        if (pattern->stack < 1) return false;
    return RowOf(owner_.GetEquipedFieldItem(ItemType::CHEST_PROTECTOR)) != nullptr;
}

// Needs at least 4 stacks, whatever maxStack is; the base check is not consulted.
bool CharacterSkillContext_StuntAction::CheckEnable(const BattleUserInfo* /*attackTarget*/) { return stack > 3; }

bool CharacterSkillContext_SpinASpear::CheckEnable(const BattleUserInfo* attackTarget) {
    // The skill is blocked for as long as the player carries this status effect, even when the
    // base check passes.
    return CharacterSkillContext::CheckEnable(attackTarget) &&
           !owner_.FindStatusEffect(static_cast<int>(Skill::PROVOKE_TEAM_E));
}

bool CharacterSkillContext_BreakingBall::CheckEnable(const BattleUserInfo* attackTarget) {
    return CharacterSkillContext::CheckEnable(attackTarget) && owner_.GetEquipedWeaponType() == ZuE_WEAPON_TYPE::THROW;
}

bool CharacterSkillContext_RevengePlay::CheckEnable(const BattleUserInfo* attackTarget) {
    ZuLogger::LogTrace(kSpecialCategory, "CheckEnable", "LadtAttackTarget: " + owner_.lastAttackTarget);
    // The null test must come before the name comparison. Only the opponent whose nickname equals
    // the player's lastAttackTarget qualifies.
    return CharacterSkillContext::CheckEnable(attackTarget) && attackTarget &&
           owner_.lastAttackTarget == attackTarget->nickname;
}

bool CharacterSkillContext_ExceptThrow::CheckEnable(const BattleUserInfo* attackTarget) {
    // The row test makes sure a weapon is actually held; a type other than THROW would not show
    // that by itself.
    return CharacterSkillContext::CheckEnable(attackTarget) && RowOf(owner_.GetEquipedFieldItem(ItemType::WEAPON)) &&
           owner_.GetEquipedWeaponType() != ZuE_WEAPON_TYPE::THROW;
}

bool CharacterSkillContext_DoubleBarreled::CheckEnable(const BattleUserInfo* attackTarget) {
    if (!CharacterSkillContext::CheckEnable(attackTarget)) return false;
    const ItemData* weapon = RowOf(owner_.GetEquipedFieldItem(ItemType::WEAPON));
    if (!weapon || owner_.GetEquipedWeaponType() != ZuE_WEAPON_TYPE::GUN) return false;
    // A gun without a magazine passes with no count of its rounds. A magazine gun needs at least
    // two: 1 is refused and 2 passes.
    return !weapon->IsMagazineItem() || owner_.equipments->GetProjectileQuantity() > 1;
}

bool CharacterSkillContext_MissileWeapon::CheckEnable(const BattleUserInfo* attackTarget) {
    if (!CharacterSkillContext::CheckEnable(attackTarget)) return false;
    const ItemData* weapon = RowOf(owner_.GetEquipedFieldItem(ItemType::WEAPON));
    if (!weapon) return false;
    const int rounds = owner_.equipments->GetProjectileQuantity();
    // A magazine gun or a bow needs one round, while a gun without a magazine and a thrown weapon
    // need none. A new weapon type is refused until it gets its own case.
    switch (owner_.GetEquipedWeaponType()) {
    case ZuE_WEAPON_TYPE::GUN: return !weapon->IsMagazineItem() || rounds > 0;
    case ZuE_WEAPON_TYPE::BOW: return rounds > 0;
    case ZuE_WEAPON_TYPE::THROW: return true;
    default: return false;
    }
}

bool CharacterSkillContext_FirstContact::CheckEnable(const BattleUserInfo* attackTarget) {
    // Refuses a repeat on the same opponent: the target's BattleTargetName must differ from
    // lastTarget. A missing target is refused before its name is read.
    return CharacterSkillContext::CheckEnable(attackTarget) && attackTarget &&
           lastTarget != attackTarget->BattleTargetName();
}

bool CharacterSkillContext_HotBloodCombination::CheckEnable(const BattleUserInfo* attackTarget) {
    PanelStatusIcon* strip = PanelStatusIcon::inst();
    // The answer comes from the status strip rather than from a skill context, so the skill stays
    // disabled while no strip exists.
    if (!strip || !strip->IsAvailableStackDefaultSkills(static_cast<int>(Skill::OCTAGON_FEVER))) return false;
    return CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_UseHealth::CheckEnable(const BattleUserInfo* attackTarget) {
    // Needs more than 10 health: 10 is refused and 11 goes on to the base check.
    if (owner_.GetHealth() <= 10) return false;
    return CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_BloodyHands::CheckEnable(const BattleUserInfo* /*attackTarget*/) {
    if (const StatusEffectContext* drops = owner_.FindStatusEffect(static_cast<int>(Skill::BLOOD_DROP_E)))
        if (owner_.GetHealth() < 2.0f * static_cast<float>(drops->stackCount)) return false;
    return CharacterSkillContext::CheckEnable(nullptr);
}

namespace {

// Shared by both refill skills, which differ only in weapon type and ammunition. Either the
// equipped weapon or the trinket may match, so a bullet trinket qualifies without a gun;
// HasRoomForRounds then counts both slots.
bool CheckRefill(PlayerContext& player, ZuE_WEAPON_TYPE weaponType, LoadableType ammunition) {
    const FieldItem* weapon = player.GetEquipedFieldItem(ItemType::WEAPON);
    const FieldItem* trinket = player.GetEquipedFieldItem(ItemType::TRINKET);
    const ItemData* trinketRow = RowOf(trinket);
    const bool fits = player.GetEquipedWeaponType() == weaponType ||
                      (trinketRow && trinketRow->loadableType == ammunition);
    return fits && HasRoomForRounds(weapon, trinket);
}

} // namespace

bool CharacterSkillContext_Bullet_Refill::CheckEnable(const BattleUserInfo* attackTarget) {
    return CheckRefill(owner_, ZuE_WEAPON_TYPE::GUN, LoadableType::BULLET) &&
           CharacterSkillContext::CheckEnable(attackTarget);
}

bool CharacterSkillContext_Arrow_Refill::CheckEnable(const BattleUserInfo* attackTarget) {
    return CheckRefill(owner_, ZuE_WEAPON_TYPE::BOW, LoadableType::ARROW) &&
           CharacterSkillContext::CheckEnable(attackTarget);
}

// ---- the factory's table ----

std::unique_ptr<CharacterSkillContext> CreateSpecialSkillContext(const SkillData& row, PlayerContext& owner) {
    using Make = std::unique_ptr<CharacterSkillContext> (*)(const SkillData&, PlayerContext&);
    // Built once, on the first call, and only read afterwards. The entries are plain function
    // pointers, which works because the inner lambda captures nothing.
    static const std::unordered_map<int, Make> kClasses = [] {
        std::unordered_map<int, Make> table;
        // The null pointer argument only carries the type T and is never dereferenced. An id
        // listed twice would silently keep the class added last, so each id belongs in one line.
        const auto add = [&table]<class T>(std::initializer_list<int> ids, T*) {
            for (int id : ids)
                table[id] = [](const SkillData& r, PlayerContext& o) -> std::unique_ptr<CharacterSkillContext> {
                    return std::make_unique<T>(r, o);
                };
        };
        add({1013}, static_cast<CharacterSkillContext_Justice*>(nullptr));
        add({1018}, static_cast<CharacterSkillContext_DrunkenMaster*>(nullptr));
        add({1023}, static_cast<CharacterSkillContext_KeepPain*>(nullptr));
        add({1025}, static_cast<CharacterSkillContext_Adjusting*>(nullptr));
        add({1027}, static_cast<CharacterSkillContext_SilentCleaner*>(nullptr));
        add({1028}, static_cast<CharacterSkillContext_ArtisticMaterial*>(nullptr));
        add({1528}, static_cast<CharacterSkillContext_ArtisticMaterial_Parent*>(nullptr));
        add({2001, 2501}, static_cast<CharacterSkillContext_PeaceZone*>(nullptr));
        add({2002, 2018}, static_cast<CharacterSkillContext_FieldMinimapPublic*>(nullptr));
        add({2003}, static_cast<CharacterSkillContext_FieldMinimap*>(nullptr));
        add({2004, 2504}, static_cast<CharacterSkillContext_Clairvoyance*>(nullptr));
        add({2006}, static_cast<CharacterSkillContext_HideAndSeek*>(nullptr));
        add({2013, 2513}, static_cast<CharacterSkillContext_Drone*>(nullptr));
        add({2014}, static_cast<CharacterSkillContext_StackAvailable*>(nullptr));
        add({2016}, static_cast<CharacterSkillContext_PassiveReference*>(nullptr));
        add({2017}, static_cast<CharacterSkillContext_Promotion*>(nullptr));
        add({2019, 2519}, static_cast<CharacterSkillContext_TimeTrail*>(nullptr));
        add({2020, 2520}, static_cast<CharacterSkillContext_Fishing*>(nullptr));
        add({2022}, static_cast<CharacterSkillContext_HauteCoutue*>(nullptr));
        // Registered directly, so the default cost of 1 stamina applies.
        add({2026}, static_cast<CharacterSkillContext_UseStamina*>(nullptr));
        add({2029}, static_cast<CharacterSkillContext_StuntAction*>(nullptr));
        add({2030}, static_cast<CharacterSkillContext_CallOfCadmus*>(nullptr));
        add({2032}, static_cast<CharacterSkillContext_Marionette*>(nullptr));
        // Registered directly, so all three item requirements stay 0 and the panel filters
        // nothing.
        add({2033}, static_cast<CharacterSkillContext_UseItem*>(nullptr));
        add({2034}, static_cast<CharacterSkillContext_Transmog*>(nullptr));
        add({2035}, static_cast<CharacterSkillContext_GoSquirrelGo*>(nullptr));
        add({2036}, static_cast<CharacterSkillContext_SpinASpear*>(nullptr));
        add({2503}, static_cast<CharacterSkillContext_OpenMapSkill*>(nullptr));
        add({3001}, static_cast<CharacterSkillContext_BreakingBall*>(nullptr));
        add({3003}, static_cast<CharacterSkillContext_RevengePlay*>(nullptr));
        add({3011, 3511}, static_cast<CharacterSkillContext_ExceptThrow*>(nullptr));
        add({3012}, static_cast<CharacterSkillContext_DoubleBarreled*>(nullptr));
        add({3014, 3026}, static_cast<CharacterSkillContext_FirstContact*>(nullptr));
        add({3016, 3024}, static_cast<CharacterSkillContext_MissileWeapon*>(nullptr));
        add({3022}, static_cast<CharacterSkillContext_HotBloodCombination*>(nullptr));
        add({3027}, static_cast<CharacterSkillContext_UseHealth*>(nullptr));
        add({3031}, static_cast<CharacterSkillContext_BloodyHands*>(nullptr));
        add({3033}, static_cast<CharacterSkillContext_Sermon*>(nullptr));
        add({3037}, static_cast<CharacterSkillContext_AppearanceStack*>(nullptr));
        add({6001}, static_cast<CharacterSkillContext_FindBread*>(nullptr));
        add({6006}, static_cast<CharacterSkillContext_Bullet_Refill*>(nullptr));
        add({6007}, static_cast<CharacterSkillContext_Arrow_Refill*>(nullptr));
        return table;
    }();
    const auto found = kClasses.find(row.skillId);
    // A null result tells the caller that the id has no special class. A new special class takes
    // effect only once its id is added to the table above.
    return found == kClasses.end() ? nullptr : found->second(row, owner);
}
