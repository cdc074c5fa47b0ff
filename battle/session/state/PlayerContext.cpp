/*
 * Keeps a player's battle state and reports changes to it as events on eventManager. The
 * constructors take the state from a join record or start it empty, Init then builds the skill
 * contexts, and later records come in through Update or the narrower update methods.
 * fieldCharacter is the record held; ability, inventory and equipments are separate pointers that
 * may lead into it or into an earlier record, which their shared ownership keeps alive.
 * UpdateFieldCharacter compares a new record with the held one before it takes its place, so the
 * order of its steps matters.
 */
#include "battle/session/state/PlayerContext.h"

#include <algorithm>
#include <cmath>

#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/ItemSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"
#include "data/model/MatchSideRecords.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {

// Null stands both for a skill table that is not there and for an id without a row, so callers
// need one check.
const SkillData* SkillRow(std::int32_t id) {
    const SkillDB* table = GameDB::skill();
    return table ? table->Find(id) : nullptr;
}

// A part of a shared record as a pointer that keeps the whole record alive.
template <class Part, class Whole>
std::shared_ptr<Part> PartOf(const std::shared_ptr<Whole>& whole, std::optional<Part>& part) {
    if (!part) return nullptr;
    // The pointer leads into the optional's own storage. Assigning a new value to a filled
    // optional overwrites that object in place, but emptying the optional would leave the pointer
    // dangling.
    return std::shared_ptr<Part>(whole, &*part);
}

// Gives 30 of 120 as 0.25. The negated test sends a zero, negative or NaN max to 0, and the finite
// check does the same for a NaN value. The result is not clamped: 150 of 100 is 1.5.
float Fraction(float value, float max) {
    if (!(max > 0)) return 0;
    const float fraction = value / max;
    return std::isfinite(fraction) ? fraction : 0;
}

} // namespace

// The three parts are filled before PartOf runs, because it returns null for an empty optional and
// the other methods dereference these pointers unchecked.
PlayerContext::PlayerContext(IngameEventManager& hub) : eventManager(hub) {
    fieldCharacter = std::make_shared<FieldCharacter>();
    fieldCharacter->characterAbility.emplace();
    fieldCharacter->inventory.emplace();
    fieldCharacter->equipments.emplace();
    ability = PartOf(fieldCharacter, fieldCharacter->characterAbility);
    inventory = PartOf(fieldCharacter, fieldCharacter->inventory);
    equipments = PartOf(fieldCharacter, fieldCharacter->equipments);
}

// Parts the record carries are shared with it, not copied, so changes through ability or
// equipments show in the record too. A missing part gets an object of its own that fieldCharacter
// does not know of.
PlayerContext::PlayerContext(IngameEventManager& hub, std::shared_ptr<MyInfoData> myInfoData) : eventManager(hub) {
    if (myInfoData && myInfoData->fieldCharacter)
        fieldCharacter = PartOf(myInfoData, myInfoData->fieldCharacter);
    else
        fieldCharacter = std::make_shared<FieldCharacter>();
    FieldCharacter& character = *fieldCharacter;
    ability = PartOf(fieldCharacter, character.characterAbility);
    if (!ability) ability = std::make_shared<CharacterAbility>();
    inventory = PartOf(fieldCharacter, character.inventory);
    if (!inventory) inventory = std::make_shared<Inventory>();
    equipments = PartOf(fieldCharacter, character.equipments);
    if (!equipments) equipments = std::make_shared<Equipments>();

    // The wounds are copied into the context's own list, which UpdateFieldCharacter later compares
    // with each new record.
    woundTypes = character.woundTypes;
    topFamiliarityType = character.GetTopFamiliarityType();
    myWeaponType = character.myWeaponType;
    if (myInfoData) {
        currentFieldType = myInfoData->fieldType;
        fieldStatusSet = myInfoData->fieldStatusSet;
        BuildStatusEffects(myInfoData->statusEffects);
    }
}

PlayerContext::~PlayerContext() = default;

// Effects that come with the join record are taken over with UpdateStatus; one that first appears
// later goes through Activate in UpdateEffectContext. An effect without a skill row is logged and
// left out, and the rest are still built.
void PlayerContext::BuildStatusEffects(const std::vector<StatusEffect>& effects) {
    for (const StatusEffect& effect : effects) {
        const SkillData* row = SkillRow(effect.skillId);
        if (!row) {
            ZuLogger::LogError(pf::Format("[PlayerContext] status effect {0} has no skill row", effect.skillId));
            continue;
        }
        std::unique_ptr<StatusEffectContext> context = StatusEffectContextFactory::Create(*row, eventManager, this);
        context->UpdateStatus(effect);
        effectContextList.push_back(std::move(context));
    }
}

// ---- set-up ----

void PlayerContext::Init() {
    // Clearing both lists lets Init run again without doubling contexts. The status effects are
    // left alone, since the constructor builds them.
    characterSkillContextList.clear();
    itemSkillContextList.clear();
    // Without a game only rows for MapType::NONE or ALL pass the filter below, so game has to be
    // set before Init for skills bound to a map to appear.
    const MapType mapType = game ? game->mapType : MapType::NONE;

    if (const CharacterDB* characters = GameDB::character()) {
        for (const SkillData* row : characters->FindSkillData(fieldCharacter->characterClass)) {
            if (!row) continue;
            const bool onThisMap = row->mapType == mapType || row->mapType == MapType::ALL;
            const bool ownSkill = row->holder == SkillHolder::CHARACTER || row->holder == SkillHolder::POTENTIAL;
            if (onThisMap && ownSkill) AddAndInit(*row);
        }
    }
    // The potential skill is added whatever its map. If the class rows already brought it in,
    // AddSkillContext refuses the second one and the first stays.
    if (const SkillData* potential = SkillRow(fieldCharacter->potentialSkillId)) AddAndInit(*potential);
    if (const PerkDB* perks = GameDB::perk()) {
        for (int perkId : fieldCharacter->perkIdList) {
            const PerkData* perk = perks->GetPerkData(perkId);
            // One perk at most adds a skill: the first of level 1 that has a skill row. With
            // levels 2, 1, 1 the second perk is taken and the third is not looked at, unless the
            // second has no row.
            if (!perk || perk->level != 1) continue;
            const SkillData* row = SkillRow(perk->skill_id);
            if (!row) continue;
            AddAndInit(*row);
            break;
        }
    }
    // Item skills come from the character's status list, not from the class rows, because
    // AddItemSkillContext needs a status to activate the context with.
    for (const SkillStatus& status : fieldCharacter->skillStatusList) {
        const SkillData* row = status.skillData();
        if (row && row->holder == SkillHolder::ITEM) AddItemSkillContext(status);
    }
}

// The list owns the context, and the returned pointer is good only while the list keeps it. Null
// means the skill is already there, so a skill id occurs at most once among the contexts added
// here.
CharacterSkillContext* PlayerContext::AddSkillContext(const SkillData& row) {
    if (FindSkillContext(row.skillId)) {
        ZuLogger::LogWarning("[PlayerContext] Duplciated specialty");
        return nullptr;
    }
    characterSkillContextList.push_back(CharacterSkillContextFactory::Create(row, *this));
    return characterSkillContextList.back().get();
}

// A skill with no status in the held character still gets its context, but without the Init call;
// a later record that lists the skill reaches it through FindSkillContext.
void PlayerContext::AddAndInit(const SkillData& row) {
    CharacterSkillContext* context = AddSkillContext(row);
    if (!context) return;
    if (const SkillStatus* status = fieldCharacter->FindSkillStatus(row.skillId)) context->Init(status);
}

void PlayerContext::Update(const std::shared_ptr<MyInfoData>& myInfoData) {
    if (!myInfoData || !myInfoData->fieldCharacter) {
        ZuLogger::LogError("[PlayerContext.Update] the record carries no character");
        return;
    }
    std::shared_ptr<FieldCharacter> character = PartOf(myInfoData, myInfoData->fieldCharacter);
    // The skill list is used twice: UpdateFieldCharacter hands each status to its context, and
    // after that UpdateSkillCooltime passes on the remaining cooltime.
    UpdateFieldCharacter(character);
    UpdateSkillCooltime(character->skillStatusList);
}

// ---- full and partial updates ----

void PlayerContext::UpdateFieldCharacter(std::shared_ptr<FieldCharacter> record) {
    if (!record) {
        ZuLogger::LogError("[PlayerContext.UpdateFieldCharacter] FieldCharacter is null");
        return;
    }
    // fieldCharacter stays the old record until all comparisons are done, since health status,
    // stance and masteries are checked against the old values. Until then the methods called here
    // that write to fieldCharacter write to the old record.
    const std::shared_ptr<FieldCharacter> held = fieldCharacter;

    // A part the record leaves out is skipped, and the context goes on using the one it had, even
    // after fieldCharacter has moved to the new record.
    if (record->equipments) UpdateEquipments(PartOf(record, record->equipments));
    if (record->inventory) UpdateInventory(PartOf(record, record->inventory));
    if (record->characterAbility) UpdateCharacterAbility(PartOf(record, record->characterAbility));
    if (record->characterHealthStatus != held->characterHealthStatus)
        UpdateHealthStatus(record->characterHealthStatus);
    UpdateBattleAbility(record->CharacterOffence, record->CharacterDefence);

    // One wound leaves and one comes per update, as the server's records
    // are read; further differences follow with the next records.
    const std::vector<WoundType>& incoming = record->woundTypes;
    // With A and B held and C and D incoming, A is removed and C added, which leaves B and C. The
    // next record with C and D then removes B and adds D.
    auto lost = std::find_if(woundTypes.begin(), woundTypes.end(), [&](WoundType w) {
        return std::find(incoming.begin(), incoming.end(), w) == incoming.end();
    });
    if (lost != woundTypes.end()) RemoveWound(*lost);
    auto gained = std::find_if(incoming.begin(), incoming.end(), [&](WoundType w) {
        return std::find(woundTypes.begin(), woundTypes.end(), w) == woundTypes.end();
    });
    if (gained != incoming.end()) AddWound(*gained);

    if (record->characterStance != held->characterStance) eventManager.UpdateCharacterStance(record->characterStance);

    // The masteries reported here are those of the record held before.
    const WeaponType top = record->GetTopFamiliarityType();
    if (top != topFamiliarityType) {
        topFamiliarityType = top;
        eventManager.UpdateTopFamiliarity(top, held->GetFamiliarity(top));
    }
    // Has to be set before GetEquipFamiliarity, which reads it through GetUsedWeaponType. The
    // equipments it also reads were already replaced above if the record carried them.
    myWeaponType = record->myWeaponType;
    const WeaponType counted = GetEquipFamiliarity();
    UpdateFamiliarity(counted, held->GetFamiliarity(counted));

    // The new record's remembered items stand whole, also when it only adds
    // to the list held: keeping that list would lose the added items.
    fieldCharacter = record;
    lastAttackTarget = record->lastFightUserNickName;
    // Statuses whose skill has no context are passed over; a record does not create skill
    // contexts, only Init does through AddAndInit.
    for (const SkillStatus& status : record->skillStatusList)
        if (CharacterSkillContext* context = FindSkillContext(status.skillId)) context->Update(status);
    eventManager.UpdateHealthStatus(record->characterHealthStatus);
}

// Refusing null here, together with the constructors, keeps equipments non-null, which
// RemoveEquipment and the weapon queries rely on.
void PlayerContext::UpdateEquipments(std::shared_ptr<Equipments> value) {
    if (!value) {
        ZuLogger::LogError("[UpdateEquipments] Equipments is null");
        return;
    }
    equipments = std::move(value);
    // The held record gets a copy unless the pointer already leads to its own equipments, in which
    // case there is nothing to copy.
    if (!fieldCharacter->equipments || &*fieldCharacter->equipments != equipments.get())
        fieldCharacter->equipments = *equipments;
    eventManager.EquipmentsUpdated(*equipments);
}

void PlayerContext::RemoveEquipment(ItemType type) {
    ZuLogger::Log("[PlayerContext.RemoveEquipment] " + PfEnumTable(type).ToString(type));
    // The item type's number is the key of the slot. The event below goes out whether or not the
    // slot held anything.
    equipments->RemoveEquipItem(static_cast<std::int32_t>(type));
    eventManager.EquipmentsUpdated(*equipments);
}

// A null value leaves the inventory held before in place, so the pointer stays non-null.
void PlayerContext::UpdateInventory(std::shared_ptr<Inventory> value) {
    if (!value) {
        ZuLogger::LogError("[UpdateInventory] Inventory is null");
        return;
    }
    inventory = std::move(value);
    eventManager.UpdateInventory(*inventory);
}

// Copies the values into the ability object the context already has instead of taking over the
// pointer, so ability stays the same object throughout. A record marked as used is ignored, which
// keeps one ability from being applied and announced twice.
void PlayerContext::UpdateCharacterAbility(std::shared_ptr<CharacterAbility> ab) {
    if (!ab || ab->isAlreadyUsed) return;
    // Set before the calls below, because those raise events and a listener may read the ability.
    ability->inherentMaxHealth = ab->inherentMaxHealth;
    UpdateLevelAndExp(ab->level, ab->exp);
    UpdateOffenceAndDeffence(ab->offence, ab->defence);
    UpdateCharacterHealth(ab->health, ab->maxHealth);
    UpdateCharacterStamina(ab->stamina, ab->maxStamina);
    // The held record takes the new ability, except where that record's
    // ability is the context's own (the join record's): that one keeps
    // being updated value by value.
    CharacterAbility* heldAbility = fieldCharacter->characterAbility ? &*fieldCharacter->characterAbility : nullptr;
    if (heldAbility != ab.get() && heldAbility != ability.get()) fieldCharacter->characterAbility = *ab;
    // Marked last, so the copy just made for the held record keeps the flag unset, while a second
    // call with this same object returns at the top.
    ab->isAlreadyUsed = true;
}

void PlayerContext::UpdateLevelAndExp(int level, float expPercent) {
    // Compared before the level is overwritten, or it would never be true. Going from 4 to 5 is a
    // level-up; the same or a lower level is not.
    const bool isLevelUp = ability->level < level;
    ZuLogger::Debug(std::string(isLevelUp ? "True" : "False") + " ab.level " + std::to_string(ability->level) + ", " +
                    std::to_string(level));
    ability->level = level;
    eventManager.UpdateCharacterLevelAndExp(level, expPercent, isLevelUp);
}

void PlayerContext::UpdateOffenceAndDeffence(float offence, float defence) {
    ability->offence = offence;
    ability->defence = defence;
    eventManager.UpdateCharacterOffenceAndDeffence(offence, defence);
}

void PlayerContext::UpdateCharacterHealth(float current, float max) {
    ability->health = current;
    ability->maxHealth = max;
    // The first argument is the amount of change. It is 0 here because absolute values were set;
    // AddHealth passes its amount instead.
    eventManager.UpdateCharacterHealth(0, ability->health, ability->maxHealth);
}

void PlayerContext::UpdateCharacterStamina(float current, float max) {
    ability->stamina = current;
    ability->maxStamina = max;
    eventManager.UpdateCharacterStamina(0, ability->stamina, ability->maxStamina);
}

// The maximum is raised first, so the cap uses the new one. At 90 of 100, adding 30 health and 10
// maximum gives 120, cut to 110 of 110; the event still carries the 30 asked for. There is no
// lower bound for negative amounts.
void PlayerContext::AddHealth(float health, float max) {
    ability->health += health;
    ability->maxHealth += max;
    if (ability->health > ability->maxHealth) ability->health = ability->maxHealth;
    eventManager.UpdateCharacterHealth(health, ability->health, ability->maxHealth);
}

void PlayerContext::AddStamina(float stamina, float max) {
    ability->stamina += stamina;
    ability->maxStamina += max;
    eventManager.UpdateCharacterStamina(stamina, ability->stamina, ability->maxStamina);
}

void PlayerContext::UpdateHealthStatus(HealthStatus status) {
    fieldCharacter->characterHealthStatus = status;
    eventManager.UpdateHealthStatus(status);
}

// These values are only passed on as an event. The offence and defence kept in ability are set by
// UpdateOffenceAndDeffence.
void PlayerContext::UpdateBattleAbility(float offence, float defence) {
    eventManager.UpdateBattleAbility(offence, defence);
}

// NONE and wounds already held are dropped without an event, so woundTypes gains no duplicates
// here and listeners hear only of real additions.
void PlayerContext::AddWound(WoundType wound) {
    if (wound == WoundType::NONE) return;
    if (std::find(woundTypes.begin(), woundTypes.end(), wound) != woundTypes.end()) return;
    woundTypes.push_back(wound);
    eventManager.AddWound(wound);
}

// The wound is taken by value for a reason: UpdateFieldCharacter passes an element of woundTypes
// itself, and a reference to it would no longer name this wound after the erase, when the event
// needs it.
void PlayerContext::RemoveWound(WoundType wound) {
    auto held = std::find(woundTypes.begin(), woundTypes.end(), wound);
    if (held == woundTypes.end()) return;
    woundTypes.erase(held);
    eventManager.RemoveWound(wound);
}

void PlayerContext::UpdateFamiliarity(WeaponType type, float value) {
    fieldCharacter->SetFamilarityValue(type, value);
    eventManager.UpdateEquipFamiliarity(type, value);
}

void PlayerContext::SetCurrentFieldType(std::int32_t area) {
    // Stored before the events, so a listener that asks for the current field already gets the new
    // area.
    currentFieldType = area;
    eventManager.UpdateField();
    // Without a game the mode counts as NONE.
    const int mode = game ? game->mode : static_cast<int>(Duskwarden::Model::PlayMode::NONE);
    if (PlayModeExtension::IsTeamMode(static_cast<Duskwarden::Model::PlayMode>(mode)))
        eventManager.UpdateTamPlayerStatus();
}

void PlayerContext::Mute(const std::string& nickname, bool mute) {
    // The list belongs to fieldCharacter, so the next full record puts its own list in place of
    // this one.
    std::vector<SilenceSet>& list = fieldCharacter->muteList;
    auto entry = std::find_if(list.begin(), list.end(), [&](const SilenceSet& s) { return s.userName == nickname; });
    // The iterator is taken from insert because growing the vector can invalidate the old one.
    // Unmuting keeps the entry with mute set to false, which is why IsMuteUser checks the flag as
    // well as the name.
    if (entry == list.end()) entry = list.insert(list.end(), SilenceSet(nickname, mute));
    entry->mute = mute;
    eventManager.MuteUpdate();
}

bool PlayerContext::IsMuteUser(const std::string& userName) const {
    const std::vector<SilenceSet>& list = fieldCharacter->muteList;
    return std::any_of(list.begin(), list.end(),
                       [&](const SilenceSet& s) { return s.userName == userName && s.mute; });
}

void PlayerContext::UpdateMuteList(std::vector<SilenceSet> muteList) {
    fieldCharacter->muteList = std::move(muteList);
    eventManager.MuteUpdate();
}

void PlayerContext::UpdateSkillCooltime(const std::vector<SkillStatus>& statusList) {
    for (const SkillStatus& status : statusList) {
        // An id of 0 is skipped before any lookup, so it never reaches a context.
        if (status.skillId == 0) continue;
        if (CharacterSkillContext* context = FindSkillContext(status.skillId))
            context->RetryCoolTime(status.remainCoolTime());
    }
}

void PlayerContext::UpdateSkill() {
    for (const auto& context : characterSkillContextList) context->UpdateStatus();
}

// ---- skill, item-skill and status-effect contexts ----

CharacterSkillContext* PlayerContext::FindSkillContext(int skillId,
                                                       const std::function<void(CharacterSkillContext&)>& found) const {
    for (const auto& context : characterSkillContextList) {
        if (context->skillData.skillId != skillId) continue;
        // The callback must not add or remove skill contexts: the reference to the list element is
        // read once more after it returns.
        if (found) found(*context);
        return context.get();
    }
    return nullptr;
}

// Several contexts can share an activation type; the first in list order wins. After Init that
// order is class skills, then the potential skill, then the perk skill.
CharacterSkillContext* PlayerContext::FindSkillContextByType(
    SkillActivateType type, const std::function<void(CharacterSkillContext&)>& found) const {
    for (const auto& context : characterSkillContextList) {
        if (context->GetActivateType() != type) continue;
        if (found) found(*context);
        return context.get();
    }
    return nullptr;
}

void PlayerContext::ActivateSkillContext(int skillId, const SkillStatus& status) {
    CharacterSkillContext* skill = FindSkillContext(skillId);
    if (!skill) return;
    // The status is stored through Update first, so the context is current when it is activated.
    // An id without a context is ignored silently.
    skill->Update(status);
    skill->Activate(status);
}

// Only the first context that has a location is handed over, and nothing is returned, so a call
// without a callback has no effect.
void PlayerContext::FindSkillContextByEverythingLocation(
    const std::function<void(CharacterSkillContext&)>& found) const {
    for (const auto& context : characterSkillContextList) {
        if (context->GetVarietyLocation() == VarietyLocation::None) continue;
        if (found) found(*context);
        return;
    }
}

void PlayerContext::AddItemSkillContext(const SkillStatus& status) {
    std::unique_ptr<ItemSkillContext> context = ItemSkillContextFactory::Create(status.skillData(), eventManager);
    // Activated before it joins the list, so FindItemSkillContext does not find it while Activate
    // runs.
    context->Activate(status);
    itemSkillContextList.push_back(std::move(context));
}

// An unknown item skill is only logged and never created here, unlike an unknown effect in
// UpdateEffectContext.
void PlayerContext::UpdateItemSkillContext(const SkillStatus& status) {
    ItemSkillContext* context = FindItemSkillContext(status.skillId);
    if (!context) {
        ZuLogger::LogWarning(pf::Format("[PlayerContext] No item skill {0} to update", status.skillId));
        return;
    }
    context->Update(status);
}

void PlayerContext::RemoveItemSkillContext(int skillId) {
    ItemSkillContext* context = FindItemSkillContext(skillId);
    if (!context) return;
    // Deactivate has to come before the erase, which destroys the context.
    context->Deactivate();
    std::erase_if(itemSkillContextList, [skillId](const std::unique_ptr<ItemSkillContext>& c) {
        return (c->data ? c->data->skillId : c->skillId) == skillId;
    });
}

// The id of the table row counts, and the context's own skillId stands in only when it has no row.
// RemoveItemSkillContext applies the same rule when erasing, and the two must stay alike or a
// context could be deactivated but kept.
ItemSkillContext* PlayerContext::FindItemSkillContext(int skillId) const {
    for (const auto& context : itemSkillContextList)
        if ((context->data ? context->data->skillId : context->skillId) == skillId) return context.get();
    return nullptr;
}

void PlayerContext::UpdateEffectContext(const StatusEffect& effect) {
    if (StatusEffectContext* context = FindStatusEffect(effect.skillId)) {
        context->Update(effect);
        return;
    }
    const SkillData* row = SkillRow(effect.skillId);
    if (!row) {
        ZuLogger::LogError(pf::Format("[PlayerContext.UpdateEffectContext] status effect {0} has no skill row", effect.skillId));
        return;
    }
    // The context joins the list before Activate, so code that runs during activation and asks
    // FindStatusEffect already finds the effect.
    effectContextList.push_back(StatusEffectContextFactory::Create(*row, eventManager, this));
    effectContextList.back()->Activate(effect);
}

void PlayerContext::RemoveEffectContext(int skillId) {
    StatusEffectContext* context = FindStatusEffect(skillId);
    if (!context) return;
    // The context is still in the list while Remove runs, so the effect counts as present until
    // the erase below.
    context->Remove();
    std::erase_if(effectContextList, [skillId](const std::unique_ptr<StatusEffectContext>& c) {
        return c->data && c->data->skillId == skillId;
    });
}

// A context without a table row is never matched, whatever id is asked for.
StatusEffectContext* PlayerContext::FindStatusEffect(int skillId) const {
    for (const auto& context : effectContextList)
        if (context->data && context->data->skillId == skillId) return context.get();
    return nullptr;
}

// True when at least one listed effect is active: with effect 7 active, the list 3, 7 gives true.
// A null list and an empty one both give false.
bool PlayerContext::IsContainEffectAtLeast(const std::vector<std::int32_t>* skillIds) const {
    if (!skillIds) return false;
    return std::any_of(skillIds->begin(), skillIds->end(), [this](std::int32_t id) { return FindStatusEffect(id); });
}

bool PlayerContext::IsContainEffectAtLeast(const std::vector<Skill>* skills) const {
    if (!skills) return false;
    // The Skill values are used directly as skill ids.
    return std::any_of(skills->begin(), skills->end(),
                       [this](Skill skill) { return FindStatusEffect(static_cast<std::int32_t>(skill)); });
}

// ---- queries ----

float PlayerContext::GetHealthFraction() const { return Fraction(ability->health, ability->maxHealth); }
float PlayerContext::GetStaminaFraction() const { return Fraction(ability->stamina, ability->maxStamina); }

std::string PlayerContext::emojiName() const {
    return fieldCharacter->activeEmoticon.empty() ? std::string("default") : fieldCharacter->activeEmoticon;
}

// The lantern rows are not among the product table's lookups yet: no
// lantern is named.
std::string PlayerContext::lanternName() const { return {}; }

// currentFieldType is a plain number, so one the enum does not define becomes NONE instead of an
// invalid enum value. CurrentfieldData looks up the plain number and does not go through this
// check.
FieldType PlayerContext::CurrentFieldType() const {
    const auto type = static_cast<FieldType>(currentFieldType);
    return PfEnumTable(type).IsDefined(type) ? type : FieldType::NONE;
}

const FieldTypeData* PlayerContext::CurrentfieldData() const {
    const FieldTypeDB* table = GameDB::fieldType();
    return table ? table->Find(currentFieldType) : nullptr;
}

bool PlayerContext::IsInWarningField() const { return game && game->IsWarningField(currentFieldType); }

bool PlayerContext::IsReservedForeverRestriction() const {
    return game && game->IsReservedForeverRestriction(currentFieldType);
}

const FieldItem* PlayerContext::GetEquipedFieldItem(ItemType type) const { return equipments->GetEquipItem(type); }

PlayerContext::WeaponType PlayerContext::GetEquipedWeaponType() const { return equipments->GetEquipFixWeaponType(); }

// An empty weapon slot means PUNCH, whatever weapon type the last record reported.
// GetEquipedWeaponType differs in that it asks the equipments alone.
PlayerContext::WeaponType PlayerContext::GetUsedWeaponType() const {
    return equipments->GetEquipItem(ItemType::WEAPON) ? myWeaponType : WeaponType::PUNCH;
}

// Picks the weapon type whose mastery counts at this moment. A bow whose row loads arrows counts
// as BOW with 12 projectiles and as BLUNT with 0, and a gun with bullets works the same way.
PlayerContext::WeaponType PlayerContext::GetEquipFamiliarity() const {
    const WeaponType used = GetUsedWeaponType();
    const FieldItem* weapon = equipments->GetEquipItem(ItemType::WEAPON);
    const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
    // A weapon without a row gets NONE, which matches neither ammunition test, so it keeps its own
    // type even with no projectiles.
    const LoadableType loads = row ? row->loadableType : LoadableType::NONE;
    switch (used) {
    case WeaponType::BOW:
        return loads == LoadableType::ARROW && equipments->GetProjectileQuantity() == 0 ? WeaponType::BLUNT
                                                                                         : WeaponType::BOW;
    case WeaponType::GUN:
        return loads == LoadableType::BULLET && equipments->GetProjectileQuantity() == 0 ? WeaponType::BLUNT
                                                                                          : WeaponType::GUN;
    case WeaponType::BLADE_STAB:
        // The better mastery decides, and a tie goes to BLADE: 40 and 40 gives BLADE, 40 and 41
        // gives STAB.
        return GetFamiliarity(WeaponType::BLADE) >= GetFamiliarity(WeaponType::STAB) ? WeaponType::BLADE
                                                                                      : WeaponType::STAB;
    default: return used;
    }
}

// Resolves BLADE_STAB by mastery as GetEquipFamiliarity does, but starts from the equipped type
// and ignores ammunition, so a gun without bullets is still GUN here.
PlayerContext::WeaponType PlayerContext::GetEquipedWeaponCategory() const {
    const WeaponType type = GetEquipedWeaponType();
    if (type != WeaponType::BLADE_STAB) return type;
    return GetFamiliarity(WeaponType::BLADE) >= GetFamiliarity(WeaponType::STAB) ? WeaponType::BLADE
                                                                                  : WeaponType::STAB;
}
