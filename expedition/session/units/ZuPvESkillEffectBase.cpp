/*
 * Turns one skill row into the stat changes and timed actions of an effect held by a unit.
 * Initialize stores the record first and then sets the turns, the stacks and the stat map, since
 * those steps read the row through the record. A raised step or a received hit ends in the private
 * Execute, which makes a behaviour for the row's sub type and lets it decide whether the effect
 * acted. Behaviours reach the giver, the holder and the row through the effect. Giver and holder
 * are weak references, so either may come back null.
 */
#include "expedition/session/units/ZuPvESkillEffectBase.h"

#include <algorithm>
#include <utility>

#include "core/sound/ZuSoundManager.h"
#include "expedition/battle/skills/effects/ZuPvEEffectSkillTypes.h"
#include "expedition/session/tables/ZuPvESkillDetailDB.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

ZuPvESkillEffectSimpleData::ZuPvESkillEffectSimpleData(const std::shared_ptr<ZuPvECharacter>& giveUser,
                                                       const std::shared_ptr<ZuPvECharacter>& target,
                                                       ExpeditionSkillData skillData, pf::Box param)
    : _giveUser(giveUser), _target(target), _skillData(std::move(skillData)), _param(std::move(param)) {}

// ---- behaviour base ----

std::shared_ptr<ZuPvECharacter> ZuPvEEffectSkillTypeBase::p_target() const {
    return _data ? _data->p_target() : nullptr;
}

std::shared_ptr<ZuPvECharacter> ZuPvEEffectSkillTypeBase::p_giveUser() const {
    return _data ? _data->p_giveUser() : nullptr;
}

const ExpeditionSkillData& ZuPvEEffectSkillTypeBase::p_skillData() const {
    // Static because the function returns a reference: a behaviour without an effect still needs a
    // row that outlives the call.
    static const ExpeditionSkillData kNoRow;
    return _data ? _data->p_skillData() : kNoRow;
}

// ---- effect ----

ZuPvESkillEffectBase::ZuPvESkillEffectBase(ExpeditionSkillData skillData) {
    // During construction virtual calls stay in this class, so a stack row reads the base
    // GetStackCount here and not a derived class's override.
    Initialize(ZuPvESkillEffectSimpleData(nullptr, nullptr, std::move(skillData)));
}

void ZuPvESkillEffectBase::Initialize(ZuPvESkillEffectSimpleData data) {
    _data = std::move(data);
    _turnCount = p_skillData().duration;
    _stackCount = p_skillData().initialStack;
    // Must follow the stack count, which a stack effect multiplies by: 3 stacks of 0.5 store 1.5.
    SetCharacterStatus();
}

void ZuPvESkillEffectBase::SetCharacterStatus() {
    SetCharacterStatus(p_skillData().subParam1);
    // subParam2 can be a second stat keyword or only a qualifier such as FOOD or LOSE_MY_HP_RATE;
    // a qualifier matches no keyword and lands under NONE.
    SetCharacterStatus(p_skillData().subParam2);
}

namespace {

using StatusKey = ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;

// One stat keyword with its key for a gain and its key for a loss.
struct StatusKeyword {
    const char* text;
    StatusKey plus;
    StatusKey minus;
};

constexpr StatusKeyword kStatusKeywords[] = {
    {"CRITICAL_HAPPEN", StatusKey::PLUS_CRITICAL_RATE, StatusKey::MINUS_CRITICAL_RATE},
    {"CRITICAL_DAMAGE_RATE", StatusKey::PLUS_CRITICAL_DAMAGE_RATE, StatusKey::MINUS_CRITICAL_DAMAGE_RATE},
    {"TOP_MASTERY", StatusKey::PLUS_MASTERY_RATE, StatusKey::MINUS_MASTERY_RATE},
    {"GUARD_RATE", StatusKey::PLUS_GUARD_RATE, StatusKey::MINUS_GUARD_RATE},
    {"DECR_DMG_RATE", StatusKey::PLUS_DECR_DMG_RATE, StatusKey::MINUS_DECR_DMG_RATE},
    {"FINISH_AP_RESULT_STATIC", StatusKey::PLUS_FINAL_OFFENCE, StatusKey::MINUS_FINAL_OFFENCE},
    {"FINISH_AP_RESULT", StatusKey::PLUS_FINAL_OFFENCE_RATE, StatusKey::MINUS_FINAL_OFFENCE_RATE},
    {"FINISH_DP_RESULT_STATIC", StatusKey::PLUS_FINAL_DEFENCE, StatusKey::MINUS_FINAL_DEFENCE},
    {"FINISH_DP_RESULT", StatusKey::PLUS_FINAL_DEFENCE_RATE, StatusKey::MINUS_FINAL_DEFENCE_RATE},
};

// Keywords are compared exactly; a text the table lacks stores under NONE,
// which no stat reads.
StatusKey StatusKeyOf(const std::string& text, const std::string& subParam2, float value) {
    if (text == "ITEM_CATEGORY") return subParam2 == "FOOD" ? StatusKey::PLUS_FOOD_EFFECT_INCREASE : StatusKey::NONE;
    // The sign picks the key and stays in the value: GUARD_RATE with -0.1 stores -0.1 under
    // MINUS_GUARD_RATE. Exactly 0 also takes the minus key.
    for (const StatusKeyword& keyword : kStatusKeywords)
        if (text == keyword.text) return value > 0 ? keyword.plus : keyword.minus;
    return StatusKey::NONE;
}

} // namespace

void ZuPvESkillEffectBase::SetCharacterStatus(const std::string& text) {
    const ExpeditionSkillData& row = p_skillData();
    if (row.skillSubType != kStatusSubType && row.skillSubType != kDecrDmgRateSubType &&
        row.skillSubType != kAddGuardRateSubType)
        return;
    if (text.empty()) return;

    float value = row.effectValue;
    if (row.subParam2 == "LOSE_MY_HP_RATE") {
        // A zero divisor gives no share at all rather than an infinite or
        // undefined stat.
        const std::shared_ptr<ZuPvECharacter> holder = p_target();
        // With the holder gone, the row's plain effectValue stays in use.
        if (holder) {
            const float maxHP = holder->p_MaxHP;
            // The share of HP lost, divided by effectValue: at 50 of 200 HP the share is 0.75, and
            // an effectValue of 0.5 makes it 1.5.
            value = (maxHP > 0 && row.effectValue != 0) ? ((maxHP - holder->p_CurHP()) / maxHP) / row.effectValue : 0.f;
        }
    }
    // Only a boxed int32 scales the amount; an empty box or one holding a list of units leaves it
    // alone.
    if (const std::int32_t* multiplier = p_param().TryValue<std::int32_t>())
        value = value * static_cast<float>(*multiplier);
    // Starts again from effectValue, so the lost-HP share and the boxed multiplier play no part in
    // a stack effect.
    if (IsStackEffect()) value = row.effectValue * static_cast<float>(GetStackCount());

    const StatusKey key = StatusKeyOf(text, row.subParam2, value);
    p_dicCharacterStatus.Set(key, value);
}

void ZuPvESkillEffectBase::AddStack(std::int32_t count) {
    _stackCount += count;
    // At 4 stacks with a maxStack of 5, adding 3 gives 5.
    if (_stackCount >= p_skillData().maxStack) _stackCount = p_skillData().maxStack;
    SetCharacterStatus();
}

void ZuPvESkillEffectBase::RemvoeOneTurn() {
    if (_turnCount > 0) --_turnCount;
}

bool ZuPvESkillEffectBase::Execute(ExpeditionSkillStep step) {
    if (step != p_step()) return false;
    return Execute();
}

bool ZuPvESkillEffectBase::Execute(const ZuPvEDamageData* damageData) {
    if (!damageData) return false;
    _damageData = *damageData;
    return Execute();
}

bool ZuPvESkillEffectBase::Execute() {
    if (_turnCount < 1) return false;
    const std::unique_ptr<ZuPvEEffectSkillTypeBase> behaviour = GetSkillType();
    // A sub type without a behaviour still counts as acting; a behaviour that refuses ends the run
    // before the class's action and the sound.
    if (behaviour && !behaviour->ExecuteEffectSkill()) return false;
    _Action();
    // The sound follows the giver's class, not the holder's. A monster giver, or one that no
    // longer exists, plays none.
    if (const std::shared_ptr<ZuPvECharacter> giver = p_giveUser(); giver && !giver->p_IsMonster())
        ZuSoundManager::Instance().PlayPvESkillSound(static_cast<int>(giver->p_Class), p_id());
    return true;
}

float ZuPvESkillEffectBase::GetCharacterStatusValue(StatusType type) const {
    // The stored key is a gate: GetEffectStatusValue is not asked for a key the map lacks, so an
    // override alone cannot add a stat.
    const float* stored = p_dicCharacterStatus.Find(type);
    if (!stored) return 0;
    const float computed = GetEffectStatusValue(type);
    return computed != 0 ? computed : *stored;
}

std::unique_ptr<ZuPvEEffectSkillTypeBase> ZuPvESkillEffectBase::GetSkillType() {
    std::unique_ptr<ZuPvEEffectSkillTypeBase> behaviour = CreateEffectSkillType(p_skillSubType());
    if (behaviour) behaviour->SetData(this);
    return behaviour;
}

std::string ZuPvESkillEffectBase::GetIconName() const {
    const ZuPvESkillDetailData* detail = ZuPvESkillDetailDB::Instance().FindFromEffectID(p_id());
    return detail ? detail->skillIconSpriteName : std::string();
}

std::string ZuPvESkillEffectBase::GetSkillName() const {
    const ZuPvESkillDetailData* detail = ZuPvESkillDetailDB::Instance().FindFromEffectID(p_id());
    return detail ? detail->GetSkillName() : std::string();
}

std::string ZuPvESkillEffectBase::GetSkillDesc() const {
    const ZuPvESkillDetailData* detail = ZuPvESkillDetailDB::Instance().FindFromEffectID(p_id());
    return detail ? detail->GetSkillDesc() : std::string();
}

std::optional<ZuPvETeam::TeamID> ZuPvESkillEffectBase::p_giveTeamID() const {
    const std::shared_ptr<ZuPvECharacter> giver = p_giveUser();
    if (!giver) return std::nullopt;
    return giver->p_teamID;
}

} // namespace Duskwarden::PvE
