/*
 * Answers questions about the reply to a battle action: which exchange was the local player's
 * attack or defence, who struck first, and which skill or area rows the reply's codes name. The
 * fight questions first settle the local player's nickname, then search the exchange list for the
 * first match, and return either a pointer to it or a comparison of two positions. Those pointers
 * point into the result's own list, so they hold only while the result lives and the list is
 * unchanged.
 */
#include "data/model/ActionResults.h"

#include "core/log/ZuLogger.h"
#include "data/model/DataBattleSession.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"

namespace Duskwarden::Model {

namespace {

const ::SkillData* SkillRow(std::int32_t id) {
    // Id 0 stands for no skill and skips the table. Callers also get null when the table is
    // absent, so they must check the row.
    if (id == 0) return nullptr;
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(id) : nullptr;
}

std::string PlayerContextNickname() {
    return dw::RunningBattle::MyNickname();
}

bool BattleSocketExists() {
    // The socket counts as existing exactly when a latency value is present; the value itself is
    // not used.
    return dw::RunningBattle::SocketLatency().has_value();
}

bool IsNormalOrCombat(const FightInfo& fight) {
    // Skill exchanges are left out here, so they never decide who attacked first; enemyCast looks
    // for them separately.
    return fight.fightAttackType == FightAttackType::Normal || fight.fightAttackType == FightAttackType::Combat;
}

// The index of the first exchange that passes, or none.
template <class Test>
std::optional<std::size_t> FirstIndex(const std::vector<FightInfo>& fights, Test test) {
    for (std::size_t i = 0; i < fights.size(); ++i)
        if (test(fights[i])) return i;
    return std::nullopt;
}

} // namespace

const ::SkillData* ActionResult::skillData() const { return SkillRow(activatedSkillId); }

// The local player of the fight questions.
// Decided: a reply without its own character while the socket exists names
// the local player by the player context, as the scripted scenes do; and
// with no name at all (no battle) no exchange is the local player's, so a
// side without a nickname is never taken for it.
static std::string LocalNickname(const ActionResult& result) {
    if (BattleSocketExists() && result.me) return result.me->userNickname;
    return PlayerContextNickname();
}

// Gives a position rather than a pointer so that the first-attack questions can compare it with
// the enemy's.
static std::optional<std::size_t> MyFightIndex(const ActionResult& result) {
    const std::string me = LocalNickname(result);
    if (me.empty()) return std::nullopt;
    return FirstIndex(result.fightInfoList,
                      [&](const FightInfo& fight) { return IsNormalOrCombat(fight) && fight.IsMyAttack(me); });
}

static std::optional<std::size_t> EnemyFightIndex(const ActionResult& result) {
    const std::string me = LocalNickname(result);
    if (me.empty()) return std::nullopt;
    return FirstIndex(result.fightInfoList,
                      [&](const FightInfo& fight) { return IsNormalOrCombat(fight) && fight.IsMyDefence(me); });
}

const FightInfo* ActionResult::myFightResult() const {
    const auto index = MyFightIndex(*this);
    return index ? &fightInfoList[*index] : nullptr;
}

const FightInfo* ActionResult::enemyFightResult() const {
    const auto index = EnemyFightIndex(*this);
    return index ? &fightInfoList[*index] : nullptr;
}

const FightInfo* ActionResult::enemyCast() const {
    // The name comes straight from the player context here, without consulting the reply's own
    // character as LocalNickname does.
    const std::string me = PlayerContextNickname();
    if (me.empty()) return nullptr;
    const auto index = FirstIndex(fightInfoList, [&](const FightInfo& fight) {
        return fight.fightAttackType == FightAttackType::Skill && fight.IsMyDefence(me);
    });
    return index ? &fightInfoList[*index] : nullptr;
}

bool ActionResult::MyFirstAttck() const {
    const auto mine = MyFightIndex(*this);
    const auto enemy = EnemyFightIndex(*this);
    if (!mine && !enemy) {
        ZuLogger::LogWarning("Not Found FightInfo");
        return false;
    }
    if (!mine) return false;
    if (!enemy) return true;
    // The lower position counts as the earlier strike: mine at 0 and the enemy's at 1 gives true.
    // A side with no exchange loses to one that has one.
    return *mine < *enemy;
}

// Not the plain negation of MyFirstAttck: when neither side has a matching exchange, both return
// false and log a warning.
bool ActionResult::EnemyFirstAttck() const {
    const auto mine = MyFightIndex(*this);
    const auto enemy = EnemyFightIndex(*this);
    if (!mine && !enemy) {
        ZuLogger::LogWarning("Not Found FightInfo");
        return false;
    }
    if (!enemy) return false;
    if (!mine) return true;
    return *enemy < *mine;
}

std::string UseFieldSkillResult::activeFieldName() const {
    const FieldTypeDB* areas = GameDB::fieldType();
    std::string names;
    if (!areas) return names;
    bool first = true;
    for (std::int32_t code : fieldType) {
        const FieldTypeData* area = areas->Find(code);
        if (!area) continue;
        // The separator waits for a name already written, so a code without a row leaves no stray
        // comma: codes 1, 99, 2 with no row for 99 give "A, B". A repeated code repeats its name.
        if (!first) names += ", ";
        names += area->Name();
        first = false;
    }
    return names;
}

// The specialty value is used as a skill id, so 0 gives null here too.
const ::SkillData* SkillEffectResult::skillData() const { return SkillRow(specialty); }

} // namespace Duskwarden::Model
