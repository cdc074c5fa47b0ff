/*
 * Turns the battle server's fight and death records into the text and flags the battle log shows.
 * A fight holds two optional sides, and most answers start by asking whether a side's name equals
 * the local player's nickname, since that decides wording, number colour and which side effects
 * are listed. The action log line is built from attack wording, damage text and details of both
 * sides, each of which can be asked for alone. Skill, monster and item names come from the battle
 * tables, and sentences from the localization database. Lookups that find nothing mostly give an
 * empty text, 0 or null, which callers use to leave a part out.
 */
#include "data/model/FightRecords.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/model/BattleTableNames.h"
#include "data/tables/GameDB.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Format.h"
#include "platform/ui/Markup.h"

namespace Duskwarden::Model {

namespace {

// Looked for by id in a side's hit skills; isMANLESS_ROBOT needs no skill row for it.
constexpr std::int32_t kUnmannedRobotSkill = 2013;  // ACTIVATE_TURRET
constexpr std::int32_t kAttackOrderSkill = 13531;   // ATTACK_ORDER_E: a cast whatever its row says
// RRGGBB digits without brackets, because GetDamage puts them inside the bracket mark-up. The
// choice follows who attacked, not who was hurt: a hit by the local player uses this one, every
// other hit uses the next.
constexpr std::string_view kMyNumberColour = "FCF967";
constexpr std::string_view kEnemyNumberColour = "FF4500";

// Damage as the log shows it: truncated toward zero. Decided: the values
// come from the server; a NaN shows 0 and a value beyond int's range its
// nearest end, where a plain conversion would be undefined.
std::int32_t TruncatedDamage(float value) {
    // Must come before the range checks: comparisons with NaN are false, so it would fall through
    // both of them to the cast.
    if (std::isnan(value)) return 0;
    // The work is done in double because float cannot hold 2147483647 and would round the limit up
    // to 2147483648. For example 12.9 gives 12, -0.5 gives 0 and 3e9 stops at 2147483647.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(truncated);
}

bool Holds(const std::vector<FightAddtionalEffect>& list, FightAddtionalEffect effect) {
    for (FightAddtionalEffect e : list)
        if (e == effect) return true;
    return false;
}

// Rests on GetWoundType, so a wound kind added to that switch is at once treated as a wound by the
// tag texts and the log filters.
bool IsWound(FightAddtionalEffect effect) {
    return FightAddtionalEffectExtension::GetWoundType(effect) != WoundType::NONE;
}

// Empty parts add no separator, so callers can pass texts that may be missing: "A", then "", then
// "B" gives "A, B".
void Join(std::string& list, const std::string& part) {
    if (part.empty()) return;
    if (!list.empty()) list += ", ";
    list += part;
}

// Without a skill table the name is empty. The id is passed on unchecked, including the 0 that
// CombatSkillCode and CastSkillCode answer when they find no skill.
std::string SkillName(std::int32_t id) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->GetName(id) : std::string();
}

// The holder-coloured names of the rows the filter keeps, in list order.
template <class Keep>
std::string ColouredSkillNames(const std::vector<std::int32_t>& ids, Keep keep) {
    // An id listed twice is named twice; ids without a row are passed over.
    std::string names;
    for (std::int32_t id : ids) {
        const SkillData* row = dw::battle_names::Skill(id);
        if (!row || !keep(*row)) continue;
        const std::string name = row->GetName(false);
        // Tested before colouring, because the colour mark-up could make an empty name look like
        // text and Join would then add it.
        if (name.empty()) continue;
        Join(names, SkillHolderExtension::GetColor(row->holder, name));
    }
    return names;
}

// A side's details of the exchange: its skills, then its side effects.
std::string SideDetails(const FightUnitInfo& side, const std::string& skills) {
    // Both texts may be empty; only when both are does the side get no line at all. The leading
    // line break puts each side on its own line under the attack sentence: skills "A", effects "B"
    // and the name "N" give "(N: A, B)".
    std::string details = skills;
    Join(details, side.GetAddActionLog());
    if (details.empty()) return std::string();
    // A player picks their own nickname: it is shown as written, never as mark-up.
    return "\n" + pf::Format("({1}: {0})", details, pf::ui::Markup::EscapeSymbols(side.GetName()));
}

} // namespace

// ---- extensions ----

bool FightAttackTypeExtension::IsBattle(FightAttackType type) {
    // Skill and Trap fights do not count, which is how myFightResult and enemyFightResult pass
    // over casts and traps.
    return type == FightAttackType::Normal || type == FightAttackType::Combat;
}

// Effects without a case, CRITICAL among them, give an empty text that Join then drops; a critical
// hit is worded by GetDamage instead.
std::string FightAddtionalEffectExtension::GetAddActionLog(FightAddtionalEffect effect) {
    std::string_view key;
    switch (effect) {
    case FightAddtionalEffect::UNSHAPENED: key = "actionlog/myattack/added_weapon_weak"; break;
    case FightAddtionalEffect::HALF_BROKEN: key = "무기 파괴 위험"; break;
    case FightAddtionalEffect::COMPLETE_BROKEN: key = "무기 완전 파괴"; break;
    case FightAddtionalEffect::EXAUST_WEAPON: key = "actionlog/myattack/added_weapon_runout"; break;
    case FightAddtionalEffect::WOUND_HEAD: key = "Concept/Status_Name/300030"; break;
    case FightAddtionalEffect::WOUND_ARM: key = "Concept/Status_Name/300050"; break;
    case FightAddtionalEffect::WOUND_CHEST: key = "Concept/Status_Name/300040"; break;
    case FightAddtionalEffect::WOUND_LEG: key = "Concept/Status_Name/300060"; break;
    default: return std::string();
    }
    return LocalizationDB::LoadText(key);
}

// Has to name the same effects as SimpleTagText: a kind accepted here but missing there would show
// an empty tag.
bool FightAddtionalEffectExtension::IsViewSimpleTag(FightAddtionalEffect effect) {
    return effect == FightAddtionalEffect::HALF_BROKEN || effect == FightAddtionalEffect::COMPLETE_BROKEN ||
           IsWound(effect);
}

// The four wounds share one text; which part was hurt is told by GetAddActionLog or GetWoundType.
std::string FightAddtionalEffectExtension::SimpleTagText(FightAddtionalEffect effect) {
    if (effect == FightAddtionalEffect::HALF_BROKEN) return LocalizationDB::Dynamic("무기파괴 위험!");
    if (effect == FightAddtionalEffect::COMPLETE_BROKEN) return LocalizationDB::Dynamic("무기가 파괴되었다.");
    if (IsWound(effect)) return LocalizationDB::Dynamic("부상 당했다");
    return std::string();
}

// The single place that ties effects to wounds. NONE doubles as the answer "not a wound", which
// IsWound and woundList test for.
WoundType FightAddtionalEffectExtension::GetWoundType(FightAddtionalEffect effect) {
    switch (effect) {
    case FightAddtionalEffect::WOUND_HEAD: return WoundType::HEAD;
    case FightAddtionalEffect::WOUND_ARM: return WoundType::ARM;
    case FightAddtionalEffect::WOUND_CHEST: return WoundType::CHEST;
    case FightAddtionalEffect::WOUND_LEG: return WoundType::LEG;
    default: return WoundType::NONE;
    }
}

// FightUnitInfo::GetAddActionLog applies the same rule through IsWound without calling this, so
// the two have to change together.
bool FightAddtionalEffectExtension::OnlyMyLogView(FightAddtionalEffect effect) { return !IsWound(effect); }

// ---- DeadReasonResult ----

bool DeadReasonResult::IsDeadAlone() const {
    // Unknown counts as dying alone; kinds not listed, such as Monster and SkillDamage, do not.
    switch (type) {
    case Type::Unknown:
    case Type::BurnOut:
    case Type::Trap:
    case Type::RestrictedField:
    case Type::Wound:
    case Type::HackingFailed:
    case Type::NoAction:
    case Type::GiveUp: return true;
    default: return false;
    }
}

// Answers a key, not the finished text. Kinds without a case give an empty key, and that includes
// Unknown, although IsDeadAlone holds for it.
std::string DeadReasonResult::GetDeadReasonObserver(Type type) {
    switch (type) {
    case Type::BurnOut: return "observer_log_002";
    case Type::Trap: return "observer_log_015";
    case Type::RestrictedField: return "observer_log_004";
    case Type::Wound: return "observer_log_016";
    case Type::HackingFailed: return "observer_log_017";
    case Type::NoAction: return "observer_log_018";
    case Type::GiveUp: return "observer_log_003";
    default: return std::string();
    }
}

// Picks the text group from the message kind and the sentence from the death kind, then fills in
// the names. The placeholders are {0} the dead player, {1} the killer, {2} the weapon and {3} the
// skill.
std::string DeadReasonResult::GetDeadReasonString(MsgType msgType, std::string_view deadPlayer) const {
    std::string_view path;
    std::string dead(deadPlayer);
    switch (msgType) {
    case MsgType::EnemyDied: path = "enemy_dead"; break;
    case MsgType::PlayerDied:
        path = "player_dead";
        // The caller's deadPlayer is ignored for this message; the name comes from the running
        // battle.
        dead = dw::battle_names::MyNickname();
        break;
    case MsgType::GameOverMessage: path = "gameover"; break;
    default: return std::string();
    }

    // The lookup key is the enum entry's name in lower case, so renaming an entry in the enum
    // table also changes which text is found.
    const std::string key = pf::ToLowerInvariant(PfEnumTable(type).ToString(type));
    std::string text;
    // Monster and skill deaths first try a sentence of their own, with the class or skill id added
    // to the key: class 3 looks for the key followed by "_3".
    if (type == Type::Monster)
        text = LocalizationDB::DeadReason(path, key + "_" + std::to_string(killerMonsterClass));
    else if (type == Type::SkillDamage)
        text = LocalizationDB::DeadReason(path, key + "_" + std::to_string(skillId));
    // Reached with an empty text both by the other death kinds and when the specific sentence does
    // not exist, so a new monster or skill still gets the general wording.
    if (text.empty()) text = LocalizationDB::DeadReason(path, key);

    std::string killer;
    // A monster class wins over a nickname. Only the nickname is escaped, as it is text a player
    // typed; with neither, a general word stands in for the killer.
    if (killerMonsterClass != 0)
        killer = dw::battle_names::MonsterName(killerMonsterClass);
    else if (!killerNickName.empty())
        killer = pf::ui::Markup::EscapeSymbols(killerNickName);
    else
        killer = LocalizationDB::Dynamic("누군가");
    const std::string weapon = item != 0 ? dw::battle_names::ItemName(item) : LocalizationDB::Dynamic("주먹");
    std::string skill;
    // Skill 0 leaves the argument empty, while an id without a row gets a fallback word, so the
    // sentence does not show a gap for an unknown skill.
    if (skillId != 0)
        skill = dw::battle_names::Skill(skillId) ? SkillName(skillId) : LocalizationDB::Dynamic("알 수 없는 스킬");

    // The sentence goes to markup labels: players' names arrive as they typed them.
    dead = pf::ui::Markup::EscapeSymbols(dead);
    // The order is fixed by the placeholder numbers in the localized sentences; swapping two
    // entries would swap names in every language.
    const std::array<pf::FormatArg, 4> args{dead, killer, weapon, skill};
    // The sentence comes from the text database, so its placeholders may not fit. A failure is
    // logged and the unfilled sentence is returned rather than letting the exception reach the
    // caller.
    try {
        // Particles are settled after formatting, because the right Korean form depends on the
        // final sound of the name just inserted.
        return Korean::ReplaceJosa(pf::FormatList(pf::Culture::EnUS(), text, args));
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        return text;
    }
}

// ---- FightUnitInfo ----

FightUnitInfo::FightUnitInfo(std::string nickname, std::int32_t monsterClass, std::int32_t attackWeapon,
                             ZuE_WEAPON_TYPE weaponType, HealthStatus healthStatus)
    : nickname(std::move(nickname)), monsterClass(monsterClass), attackWeapon(attackWeapon), weaponType(weaponType),
      healthStatus(healthStatus) {}

// A nonzero monsterClass marks the side as a monster and hides the nickname. The result is raw: it
// is compared with nicknames, so escaping is left to the places that display it.
std::string FightUnitInfo::GetName() const {
    return monsterClass != 0 ? dw::battle_names::MonsterName(monsterClass) : nickname;
}

// Already escaped and coloured for a mark-up label, so it must not be escaped again or used to
// compare names.
std::string FightUnitInfo::ColorName() const {
    if (monsterClass != 0) return pf::Format("[FFFFFF]{0}[-]", dw::battle_names::MonsterName(monsterClass));
    return pf::Format("[FEE3AC]{0}[-]", pf::ui::Markup::EscapeSymbols(nickname));
}

bool FightUnitInfo::IsMyInfo() const {
    // Without a battle there is no local player, so no side is it.
    const std::string me = dw::battle_names::MyNickname();
    // The empty check matters because a default side has an empty nickname, which would otherwise
    // equal the empty name given when no battle runs.
    return !me.empty() && GetName() == me;
}

// Judges the side against a name the caller supplies instead of the running battle's player.
bool FightUnitInfo::IsMyInfo(std::string_view name) const { return GetName() == name; }

pf::Texture* FightUnitInfo::GetSkin() const { return dw::battle_names::SkinTexture(charSkinType); }

std::string FightUnitInfo::WaeponName() const { return dw::battle_names::ItemGradeColorName(attackWeapon); }

bool FightUnitInfo::isCritical() const { return Holds(fightAddtionalEffectList, FightAddtionalEffect::CRITICAL); }

bool FightUnitInfo::weaponAlmostBroken() const {
    return Holds(fightAddtionalEffectList, FightAddtionalEffect::HALF_BROKEN);
}

bool FightUnitInfo::weaponDestroyed() const {
    return Holds(fightAddtionalEffectList, FightAddtionalEffect::COMPLETE_BROKEN);
}

// Keeps the order of the effect list, and a wound reported twice appears twice.
std::vector<WoundType> FightUnitInfo::woundList() const {
    std::vector<WoundType> wounds;
    for (FightAddtionalEffect effect : fightAddtionalEffectList) {
        const WoundType wound = FightAddtionalEffectExtension::GetWoundType(effect);
        if (wound != WoundType::NONE) wounds.push_back(wound);
    }
    return wounds;
}

bool FightUnitInfo::HasWound() const { return !woundList().empty(); }

bool FightUnitInfo::isMANLESS_ROBOT() const {
    for (std::int32_t id : hitSkillList)
        if (id == kUnmannedRobotSkill) return true;
    return false;
}

// Ids without a skill row are passed over, so they match no kind.
bool FightUnitInfo::IsContainExceptionSkill(SkillLogNotiType type) const {
    for (std::int32_t id : hitSkillList) {
        const SkillData* row = dw::battle_names::Skill(id);
        if (row && row->skillLogNotiType == type) return true;
    }
    return false;
}

// Leaves defence skills out. GetTotalAddActionLog uses this for the attacker and
// GetAddDefenceSkillLog for the defender.
std::string FightUnitInfo::GetAddSkillsLog() const {
    return ColouredSkillNames(hitSkillList, [](const SkillData& row) { return !row.IsDefenceSkill(false); });
}

std::string FightUnitInfo::GetAddDefenceSkillLog() const {
    // Found once before the walk, since the answer is the same for each skill and needs a nickname
    // lookup.
    const bool mine = IsMyInfo();
    return ColouredSkillNames(hitSkillList, [mine](const SkillData& row) {
        if (!row.IsDefenceSkill(true)) return false;
        // Skills marked DefenceOnlyMe are named only when this side is the local player; others do
        // not learn of them from the log.
        return mine || row.skillLogNotiType != SkillLogNotiType::DefenceOnlyMe;
    });
}

// Joins the side effects first and the stat changes after them, separated by commas.
std::string FightUnitInfo::GetAddActionLog(const std::function<void(const std::string&)>& callback) const {
    const bool mine = IsMyInfo();
    std::string log;
    for (FightAddtionalEffect effect : fightAddtionalEffectList) {
        // Weapon wear and similar effects are told only to the side's own player; wounds are shown
        // for both sides.
        if (!mine && !IsWound(effect)) continue;
        Join(log, FightAddtionalEffectExtension::GetAddActionLog(effect));
    }
    for (const ChangedStat& stat : changedStatList) {
        // Stat kinds without a display name are left out before their change text is built.
        if (StatTypeExtension::GetStatName(static_cast<StatType>(stat.statType)).empty()) continue;
        Join(log, stat.log());
    }
    // Called even when the log is empty, so the receiver must cope with an empty text.
    if (callback) callback(log);
    return log;
}

// ---- FightInfo ----

FightInfo::FightInfo() : attackerInfo(FightUnitInfo()), defenderInfo(FightUnitInfo()) {}

FightInfo::FightInfo(FightUnitInfo attacker, FightUnitInfo defender, FightAttackType fightAttackType,
                     FightResultType fightResultType, float totalDamage, float totalStaminaDamage, bool hitSuccess)
    : attackerInfo(std::move(attacker)), defenderInfo(std::move(defender)), fightAttackType(fightAttackType),
      fightResultType(fightResultType), totalDamage(totalDamage), totalStaminaDamage(totalStaminaDamage),
      hitSuccess(hitSuccess) {}

// For callers that expect the side to be there: a missing one is logged as an error. Code that
// accepts a missing side tests attackerInfo directly to keep the log quiet. The pointer refers
// into this record and lasts only as long as the side stored in it.
const FightUnitInfo* FightInfo::Attacker() const {
    if (attackerInfo) return &*attackerInfo;
    ZuLogger::LogError("FightInfo:: Error!! attackerInfo is null!");
    return nullptr;
}

const FightUnitInfo* FightInfo::Defender() const {
    if (defenderInfo) return &*defenderInfo;
    ZuLogger::LogError("FightInfo:: Error!! defenderInfo is null!");
    return nullptr;
}

// The attacker is tried first and so wins if both names match. Null means the local player is not
// in this fight or no battle runs.
const FightUnitInfo* FightInfo::MySide() const {
    if (attackerInfo && attackerInfo->IsMyInfo()) return &*attackerInfo;
    if (defenderInfo && defenderInfo->IsMyInfo()) return &*defenderInfo;
    return nullptr;
}

bool FightInfo::IsMyAttack() const {
    const FightUnitInfo* side = Attacker();
    return side && side->IsMyInfo();
}

bool FightInfo::IsMyDefence() const {
    const FightUnitInfo* side = Defender();
    return side && side->IsMyInfo();
}

bool FightInfo::IsMyAttack(std::string_view nickName) const {
    const FightUnitInfo* side = Attacker();
    return side && side->IsMyInfo(nickName);
}

bool FightInfo::IsMyDefence(std::string_view nickName) const {
    const FightUnitInfo* side = Defender();
    return side && side->IsMyInfo(nickName);
}

// Walks the hit skills from the end, so the last one activated as Combat or Field is taken. With
// ids {10, 20, 30}, where 10 and 20 are Combat skills and 30 has no row, the answer is 20.
// Anything but a Combat fight answers 0.
std::int32_t FightInfo::CombatSkillCode() const {
    if (fightAttackType != FightAttackType::Combat || !attackerInfo) return 0;
    const auto& ids = attackerInfo->hitSkillList;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        const SkillData* row = dw::battle_names::Skill(*it);
        if (!row) continue;
        const SkillActivateType activate = row->skillActivateType();
        if (activate == SkillActivateType::Combat || activate == SkillActivateType::Field) return *it;
    }
    return 0;
}

// Also takes the last match, but chooses by log kind (Cast or Cast_Effect) and only in a Skill
// fight.
std::int32_t FightInfo::CastSkillCode() const {
    if (fightAttackType != FightAttackType::Skill || !attackerInfo) return 0;
    const auto& ids = attackerInfo->hitSkillList;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        // Tested before the row is fetched, so this skill counts even when it has no row or a row
        // of another kind.
        if (*it == kAttackOrderSkill) return *it;
        const SkillData* row = dw::battle_names::Skill(*it);
        if (row && (row->skillLogNotiType == SkillLogNotiType::Cast ||
                    row->skillLogNotiType == SkillLogNotiType::Cast_Effect))
            return *it;
    }
    return 0;
}

std::string FightInfo::CombatSkillName() const { return SkillName(CombatSkillCode()); }
std::string FightInfo::CastSkillName() const { return SkillName(CastSkillCode()); }

const SkillData* FightInfo::CombatSkillData() const {
    const std::int32_t code = CombatSkillCode();
    return code != 0 ? dw::battle_names::Skill(code) : nullptr;
}

// Can be null although CastSkillCode is not 0, because the attack-order skill is accepted without
// a row.
const SkillData* FightInfo::CastSkillData() const {
    const std::int32_t code = CastSkillCode();
    return code != 0 ? dw::battle_names::Skill(code) : nullptr;
}

std::string FightInfo::GetColorCombatSkillName() const {
    const SkillData* row = CombatSkillData();
    return row ? row->GetColorName() : std::string();
}

std::string FightInfo::GetColorCastSkillName() const {
    const SkillData* row = CastSkillData();
    return row ? row->GetColorName() : std::string();
}

std::string FightInfo::GetColorAttackName() const {
    const FightUnitInfo* side = Attacker();
    return side ? side->ColorName() : std::string();
}

std::string FightInfo::GetColorDefenceName() const {
    const FightUnitInfo* side = Defender();
    return side ? side->ColorName() : std::string();
}

pf::Texture* FightInfo::GetAttackerSkin() const {
    const FightUnitInfo* side = Attacker();
    return side ? side->GetSkin() : nullptr;
}

pf::Texture* FightInfo::GetDefenderSkin() const {
    const FightUnitInfo* side = Defender();
    return side ? side->GetSkin() : nullptr;
}

// An absent attacker and an unset weapon kind both count as bare hands, so callers never receive
// NONE.
ZuE_WEAPON_TYPE FightInfo::getAttakerWeaponType() const {
    if (!attackerInfo || attackerInfo->weaponType == ZuE_WEAPON_TYPE::NONE) return ZuE_WEAPON_TYPE::PUNCH;
    return attackerInfo->weaponType;
}

std::string FightInfo::attackWaeponName() const {
    const FightUnitInfo* side = Attacker();
    return side ? side->WaeponName() : std::string();
}

// Read from the attacker whoever that is, unlike the weapon and wound questions below, which
// concern the local player's side.
bool FightInfo::isCritical() const { return attackerInfo && attackerInfo->isCritical(); }

// False for a fight between others, even if a weapon broke there, since MySide is then null.
bool FightInfo::weaponDestroyed() const {
    const FightUnitInfo* side = MySide();
    return side && side->weaponDestroyed();
}

bool FightInfo::weaponAlmostBroken() const {
    const FightUnitInfo* side = MySide();
    return side && side->weaponAlmostBroken();
}

bool FightInfo::HasWound() const {
    const FightUnitInfo* side = MySide();
    return side && side->HasWound();
}

std::vector<WoundType> FightInfo::woundList() const {
    const FightUnitInfo* side = MySide();
    return side ? side->woundList() : std::vector<WoundType>();
}

// The attack wording decides whether there is a line at all: when it is empty, damage and details
// are dropped too. Otherwise the shape is "attack (damage)", followed by the sides' detail lines.
std::string FightInfo::GetActionLog() const {
    const std::string attack = GetAttackType();
    if (attack.empty()) return std::string();
    return attack + " (" + GetDamage() + ")" + GetTotalAddActionLog();
}

std::string FightInfo::GetAttackType() const {
    // The local player's own attacks name the defender as the target. There is no Trap wording
    // here, so a trap of their own gives an empty text and GetActionLog writes no line.
    if (IsMyAttack()) {
        switch (fightAttackType) {
        case FightAttackType::Normal: return LocalizationDB::StringFormat("{0}(을)를 [FCF967]공격![-]", GetColorDefenceName());
        case FightAttackType::Combat:
            return LocalizationDB::StringFormat("{0}(을)를 [EE82EE]{1}[-] [FCF967]공격![-]", GetColorDefenceName(),
                                                CombatSkillName());
        case FightAttackType::Skill:
            return LocalizationDB::StringFormat("{0}에게 [FF4500]발동![-]", GetColorDefenceName(),
                                                GetColorCastSkillName());
        default: return std::string();
        }
    }
    // Everything else names the attacker as the one acting, including fights the local player has
    // no part in.
    switch (fightAttackType) {
    case FightAttackType::Normal: return LocalizationDB::StringFormat("{0}의 [FF4500]공격![-]", GetColorAttackName());
    case FightAttackType::Combat:
        return LocalizationDB::StringFormat("{0}의 [EE82EE]{1}[-] [FF4500]공격![-]", GetColorAttackName(),
                                            CombatSkillName());
    case FightAttackType::Skill:
        return LocalizationDB::StringFormat("{0}의 [FF4500]발동![-]", GetColorAttackName(), GetColorCastSkillName());
    case FightAttackType::Trap:
        return LocalizationDB::StringFormat("{0}의 {1} [FF4500]발동![-]", GetColorAttackName(), attackWaeponName());
    default: return std::string();
    }
}

std::string FightInfo::GetDamage() const {
    // These results answer before any number is formatted, so a miss or a dodge shows no damage
    // even if totalDamage is set.
    switch (fightResultType) {
    case FightResultType::NONE: return "???";
    case FightResultType::NOT_ATTACKED: return LocalizationDB::Dynamic("빗나감");
    case FightResultType::NOT_DAMAGED: return LocalizationDB::Dynamic("회피");
    default: break;
    }
    const std::string_view colour = IsMyAttack() ? kMyNumberColour : kEnemyNumberColour;
    const std::int32_t damage = TruncatedDamage(totalDamage);
    // A guarded hit ends here: neither the critical wording nor the stamina loss is shown for it.
    if (!hitSuccess) return LocalizationDB::Dynamic("가드") + pf::Format("[{0}] {1}[-]", colour, damage);
    // The text takes the damage as {0} and the colour as {1}, the reverse of the guard text above.
    // A plain hit of 37.8 by the local player shows its number as "[FCF967]37[-]".
    std::string text = isCritical() ? LocalizationDB::StringFormat("[FF4500]치명적 피해[-] [{1}]{0}[-]", damage, colour)
                                    : LocalizationDB::StringFormat("피해 [{1}]{0}[-]", damage, colour);
    if (totalStaminaDamage > 0)
        text += LocalizationDB::StringFormat(", [FFFFFF]스태미너[-] [{1}]{0}[-]", TruncatedDamage(totalStaminaDamage),
                                             colour);
    return text;
}

// The attacker's line comes first. Each side is asked for different skills, so a defence skill of
// the attacker or a non-defence skill of the defender is not listed.
std::string FightInfo::GetTotalAddActionLog() const {
    std::string log;
    if (attackerInfo) log += SideDetails(*attackerInfo, attackerInfo->GetAddSkillsLog());
    if (defenderInfo) log += SideDetails(*defenderInfo, defenderInfo->GetAddDefenceSkillLog());
    return log;
}

} // namespace Duskwarden::Model

namespace Duskwarden::Model {

// ---- DamagedByUserAttack ----

namespace {

// The pointer refers into the given list, so it is valid only until that list is changed or
// destroyed. Null when no fight fits.
template <class Pick>
const FightInfo* FirstFight(const std::vector<FightInfo>& list, Pick pick) {
    for (const FightInfo& fight : list)
        if (pick(fight)) return &fight;
    return nullptr;
}

} // namespace

// The first fitting fight in list order, so later attacks by the local player in the same record
// are not considered.
const FightInfo* DamagedByUserAttack::myFightResult() const {
    return FirstFight(fightInfoList, [](const FightInfo& f) {
        return f.IsMyAttack() && FightAttackTypeExtension::IsBattle(f.fightAttackType);
    });
}

const FightInfo* DamagedByUserAttack::enemyFightResult() const {
    return FirstFight(fightInfoList, [](const FightInfo& f) {
        return f.IsMyDefence() && FightAttackTypeExtension::IsBattle(f.fightAttackType);
    });
}

// Needs attack type Skill, which IsBattle rejects, so this and enemyFightResult never answer the
// same fight.
const FightInfo* DamagedByUserAttack::enemyCast() const {
    return FirstFight(fightInfoList,
                      [](const FightInfo& f) { return f.IsMyDefence() && f.fightAttackType == FightAttackType::Skill; });
}

std::string DamagedByUserAttack::GetEnemyWeaponItemName() const {
    const std::int32_t code = GetEnemyWeaponItem();
    if (code == 0) return "주먹"; // shown as it is, not looked up
    return dw::battle_names::ItemName(code);
}

} // namespace Duskwarden::Model
