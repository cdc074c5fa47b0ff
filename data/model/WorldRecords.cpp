/*
 * Turns decoded battle records into display data: skill texts and colours, the state of each map
 * area, and announcement lines. The effect accessors look up their row by skillId on every call
 * and fall back to an empty value without one. InitFieldStatusSet feeds an effect into an area's
 * filming state or skill marks, which IsEmpty and IsActiveFieldSkill then read. An area has no
 * data until SetFieldInfo creates it. Announcements gather names from the tables, format them, and
 * adjust Korean particles last.
 */
#include "data/model/WorldRecords.h"

#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringExtension.h"
#include "data/model/BattleTableNames.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {


// The separator goes in only when the list already holds text, so adding A and then B gives "A, B"
// with no comma at either end.
void AppendJoined(std::string& list, const std::string& name) {
    if (!list.empty()) list += ", ";
    list += name;
}

} // namespace

// ---- FieldStatusSet ----

const SkillData* FieldStatusSet::skillData() const { return dw::battle_names::Skill(skillId); }

std::string FieldStatusSet::GetIconSprite() const {
    const SkillData* row = skillData();
    return row ? row->GetIconSprite() : std::string();
}

std::string FieldStatusSet::GetName() const {
    const SkillData* row = skillData();
    return row ? row->GetName(false) : std::string();
}

std::string FieldStatusSet::GetDesc() const {
    const SkillData* row = skillData();
    return row ? row->GetDesc(false) : std::string();
}

std::string FieldStatusSet::GetDescAdd() const {
    const SkillData* row = skillData();
    if (!row) return std::string();
    // The caster falls through to the ordinary extra text, so the same effect reads differently
    // for its caster and for other players.
    if (fieldActiveTarget == ZuE_FieldActiveTarget::CASTER_ONLY_INFO_BROADCAST &&
        !StringExtension::IsMine(casterName))
        return row->GetBroadcastDescAdd();
    return row->GetDescAdd(false);
}

bool FieldStatusSet::TryGetActionLog(std::string& actionLog) const {
    const SkillData* row = skillData();
    // The output is overwritten even when the result is false, so text the caller held before does
    // not survive.
    actionLog = row ? row->GetActionLog() : std::string();
    return !actionLog.empty();
}

bool FieldStatusSet::IsShowSkillIcon() const {
    // isShowSkillIcon is ignored for this target kind: the caster sees the icon even when the flag
    // is false, and others do not even when it is true.
    if (fieldEffectTarget == ZuE_FieldEffectTarget::CASTER_ONLY) return StringExtension::IsMine(casterName);
    return isShowSkillIcon;
}

pf::Color FieldStatusSet::GetFrameColor() const {
    const SkillData* row = skillData();
    if (!row) return pf::Color();
    if (fieldActiveTarget == ZuE_FieldActiveTarget::CASTER_ONLY_INFO_BROADCAST) return row->GetFrameColor(casterName);
    return row->GetFrameColor();
}

// ---- MiniMapData ----

void MiniMapData::InitFieldStatusSet(const FieldStatusSet& statusSet) {
    Skill skill = Skill::NONE;
    if (!ZuEnum::TryGetValue<Skill>(statusSet.skillId, skill)) return;
    // The two filming skills change only trailStatus and leave no mark, so IsActiveFieldSkill does
    // not report them after this call. The latest filming effect replaces the state before it.
    if (skill == Skill::TIME_TRAIL_END)
        trailStatus = TimeTrailStatus::FILMING_COMPLETE;
    else if (skill == Skill::TIME_TRAIL_FIRMING)
        trailStatus = TimeTrailStatus::FILMING;
    else
        _activeSkillDic[skill] = true;
}

bool MiniMapData::IsActiveFieldSkill(Skill skill) const {
    // Uses find because operator[] would insert an entry. A skill may also be present but switched
    // off, hence the second test.
    const auto it = _activeSkillDic.find(skill);
    return it != _activeSkillDic.end() && it->second;
}

void MiniMapData::SetActiveFieldSkill(Skill skill, bool isActive) { _activeSkillDic[skill] = isActive; }

void MiniMapData::ClearActiveFieldSkill() {
    for (const auto& [skill, active] : _activeSkillDic) {
        if (active) {
            // Clearing invalidates the iterators of the running loop, so the method must return at
            // once. Filming state is left as it was.
            _activeSkillDic.clear();
            return;
        }
    }
}

bool MiniMapData::IsEmpty() const {
    // A mark set to false counts as absent, so switched-off skills do not keep an area from being
    // empty.
    for (const auto& [skill, active] : _activeSkillDic)
        if (active) return false;
    // The restriction status and userCount take no part: a banned area with players counted can
    // still be empty.
    return mob.empty() && corpse.empty() && slayers.empty() && trailStatus == TimeTrailStatus::NONE &&
           mob_team <= 0 && !dolls && !seekPlace && !torsoPlace;
}

bool MiniMapData::IsForeverRestriction() const {
    // Ban with a count of 0 gives true, Ban with 2 gives false. The ForeverBan status is not
    // consulted.
    return status == FieldStatus::Ban && restrictionRemainCount_ == 0;
}

bool MiniMapData::IsReservedForeverRestriction() const {
    return status == FieldStatus::PreBan && restrictionRemainCount_ == 0;
}

// ---- FieldInformation ----

void FieldInformation::SetFieldInfo(std::int32_t type, FieldStatus status, std::int32_t restrictionRemainCount) {
    const auto it = fieldInfos_.find(type);
    if (it == fieldInfos_.end()) {
        fieldInfos_.emplace(type, MiniMapData(status, restrictionRemainCount));
        return;
    }
    // Only these two values change, so animals, corpses and skill marks already recorded for the
    // area survive a schedule update.
    it->second.status = status;
    it->second.SetRestrictionRemainCount(restrictionRemainCount);
}

MiniMapData* FieldInformation::GetFieldData(std::int32_t fieldType) {
    const auto it = fieldInfos_.find(fieldType);
    // Map nodes do not move, so the pointer stays usable while other areas are added.
    return it == fieldInfos_.end() ? nullptr : &it->second;
}

const MiniMapData* FieldInformation::GetFieldData(std::int32_t fieldType) const {
    const auto it = fieldInfos_.find(fieldType);
    return it == fieldInfos_.end() ? nullptr : &it->second;
}

bool FieldInformation::IsForeverRestriction(std::int32_t field) const {
    if (const MiniMapData* data = GetFieldData(field)) return data->IsForeverRestriction();
    // The caller gets false both here and for an ordinary area; only the warning tells them apart.
    ZuLogger::LogWarning("[FieldInfomation.IsForeverRestricton] field does not exist.");
    return false;
}

bool FieldInformation::IsReservedForeverRestriction(std::int32_t field) const {
    if (const MiniMapData* data = GetFieldData(field)) return data->IsReservedForeverRestriction();
    ZuLogger::LogWarning("[FieldInfomation.IsReservedForeverRestriction] field does not exist.");
    return false;
}

// ---- installed objects, wild animals, announcements ----

const ::ItemData* InstalledTrap::ItemData() const { return dw::battle_names::ItemRow(trap); }

MonsterDebuffResult::MonsterDebuff MonsterDebuffResult::Index() const {
    // Must match the number of enumerators, which run from 0 without gaps: index 6 gives
    // RUVEZAZU_30, 7 gives NONE.
    constexpr std::int32_t kCount = 7;
    if (index < 0 || index >= kCount) return MonsterDebuff::NONE;
    return static_cast<MonsterDebuff>(index);
}

bool MonsterDebuffResult::isShowEffect() const {
    const std::string me = dw::battle_names::MyNickname();
    for (const std::string& name : userList)
        if (name == me) return true;
    return false;
}

std::string GameInfoResult::itemNameList() const {
    std::string list;
    for (std::int32_t code : itemIDList) {
        // Skipping codes without a row keeps blank names out of the list. Repeated codes are
        // listed repeatedly.
        if (!dw::battle_names::ItemRow(code)) continue;
        AppendJoined(list, dw::battle_names::ItemGradeColorName(code));
    }
    return list;
}

std::string GameInfoResult::monsterNameList() const {
    const MonsterDB* monsters = GameDB::monster();
    if (!monsters) return std::string();
    const PlayMode mode = dw::battle_names::CurrentPlayMode();
    std::string list;
    for (std::int32_t monsterClass : monsterList) {
        // The row depends on the play mode as well as the class, so a class without a row for this
        // mode is left out.
        const MonsterData* row = monsters->Find(monsterClass, mode);
        if (!row) continue;
        AppendJoined(list, row->GetName());
    }
    return list;
}

std::string GameInfoResult::GetLabel() const {
    std::string text;
    // Each kind reads only its own fields. An empty name list does not suppress the announcement;
    // the format is still filled in.
    switch (gameInfoType) {
    case GameInfoType::RANDOM_ITEM_DROP: text = LocalizationDB::StringFormat("announce_item_drop", itemNameList()); break;
    case GameInfoType::MONSTER_APPEAR:
        text = LocalizationDB::StringFormat("announce_monster_appear", monsterNameList());
        break;
    case GameInfoType::MONSTER_DEAD: text = LocalizationDB::StringFormat("announce_monster_dead", monsterNameList()); break;
    case GameInfoType::MONSTER_REGEN:
        text = LocalizationDB::StringFormat("announce_monster_regen", monsterNameList());
        break;
    case GameInfoType::MASTERY_ARRIVE:
        text = LocalizationDB::StringFormat("announce_mastery_arrive", VeteranGradeExtension::GetColorName(veteranGrade));
        break;
    case GameInfoType::ARRIVE_LEVEL: text = LocalizationDB::StringFormat("announce_arrive_level", level); break;
    default: return std::string();
    }
    // The names put in may carry particle markers of their own.
    return Korean::ReplaceJosa(text);
}

} // namespace Duskwarden::Model
