/*
 * Turns units, cards and skill rows into plain text, hands that text to the logger and gives it
 * back. The trace methods fill their own patterns and end in Written, while dot and counter damage
 * share BattleLogEffect. Units are read as they stand at the moment of the call, so the place of a
 * call in the battle decides which values are shown. The one state kept between calls is the
 * damage buffer, which UseCardSkillLog prints but does not empty.
 */
#include "expedition/session/ZuPvEBattleLog.h"

#include "core/log/ZuLogger.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"

namespace {

using Duskwarden::PvE::ZuPvECharacter;

const std::string kBattleLogHashes(71, '#');

// Ending a trace here keeps the logged and the returned text identical. The text is taken by value
// so that callers can move a finished buffer in.
std::string Written(std::string text) {
    ZuLogger::DebugGreen(text);
    return text;
}

// "current/maximum" as the attacker block writes the vitals.
std::string BattleLogOf(float current, float maximum) { return pf::Format("{0}/{1}", current, maximum); }

// `header` is copied as it stands, while `lastLine` is a pattern whose {0} receives the damage.
// The giver comes before the target; both have the same type, so swapping them would still
// compile.
std::string BattleLogEffect(std::string_view header, std::string_view lastLine, const ZuPvECharacter& give,
                            const ZuPvECharacter& target, float damage, float value,
                            const ExpeditionSkillData& skill) {
    const std::string dash = ZuPvEBattleLog::DashLine() + "\n";
    std::string text(header);
    text += kBattleLogHashes + "\n";
    text += pf::Format("효과를 부여한 캐릭터 클래스 : {0}\n", give.p_className());
    text += pf::Format("효과를 부여한 캐릭터 ID : {0}\n", give.p_characterID);
    text += pf::Format("효과를 부여한 캐릭터 팀ID : {0}\n", give.p_teamID);
    text += dash;
    text += pf::Format("효과를 받은 캐릭터 클래스 : {0}\n", target.p_className());
    text += pf::Format("효과를 받은 캐릭터 ID : {0}\n", target.p_characterID);
    text += pf::Format("효과를 받은 캐릭터 팀ID : {0}\n", target.p_teamID);
    text += dash;
    text += pf::Format("적용중인 스킬 ID : {0}\n", skill.expeditionSkillId);
    text += pf::Format("적용중인 스킬 레벨 : {0}\n", skill.level);
    text += dash;
    // Nothing is multiplied here: the damage is printed as the caller worked it out. A value of 50
    // and an effect value of 1.5 go with a damage of 75; one that was capped beforehand leaves a
    // line that does not balance.
    text += pf::Format("{0} = {1} * {2}\n", damage, value, skill.effectValue);
    text += pf::Format(lastLine, damage);
    return Written(std::move(text));
}

// The block closes with its own dash line, so BattleFinish can append blocks without a separator
// between them.
std::string BattleLogUnitEnd(const ZuPvECharacter& unit) {
    std::string text;
    text += pf::Format("클래스 : {0}\n", unit.p_className());
    text += pf::Format("팀ID : {0}\n", unit.p_teamID);
    text += pf::Format("캐릭터ID : {0}\n", unit.p_characterID);
    text += pf::Format("최대체력 : {0}\n", unit.p_MaxHP);
    text += pf::Format("현재체력 : {0}\n", unit.p_CurHP());
    text += pf::Format("최대스태미나 : {0}\n", unit.p_MaxStamina);
    text += pf::Format("현재스태미나 : {0}\n", unit.p_CurStamina());
    text += ZuPvEBattleLog::DashLine() + "\n";
    return text;
}

} // namespace

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation. Callers get the buffer itself: what they append or clear decides what the
// next card trace prints.
std::string& ZuPvEBattleLog::strDamageLog() {
    static std::string buffer;
    return buffer;
}

// Brings its own blank lines on both sides, so the attacker and defender sections end without a
// newline. DashLine has none, and its callers add them.
std::string ZuPvEBattleLog::SeparatorLine() { return "\n\n" + kBattleLogHashes + "\n\n"; }

std::string ZuPvEBattleLog::DashLine() { return std::string(128, '-'); }

std::string ZuPvEBattleLog::UseCardSkillLog(const Unit& user, const Units& listTarget,
                                            const Duskwarden::PvE::ZuPvEGameManager::ZuPvESimpleCardInfo& cardInfo) {
    const std::string attacker =
        pf::Format("클래스 : {0}\n레벨 : {1}\n등급 : {2}\n체력 : {3}\n스태미너 : {4}\n팀ID : {5}\n캐릭터ID : {6}",
                   user.p_className(), user.p_Level, user.p_Grade, BattleLogOf(user.p_CurHP(), user.p_MaxHP),
                   BattleLogOf(user.p_CurStamina(), user.p_MaxStamina), user.p_teamID, user.p_characterID);
    std::string defenders;
    std::string targets;
    for (const std::shared_ptr<Unit>& target : listTarget) {
        if (!target) continue;
        // The divider goes in front of a block only when one is already there, so skipped null
        // targets leave no stray lines: null, A, null, B gives A, divider, B. `targets` is joined
        // the same way, for example "11, 12".
        if (!defenders.empty()) defenders += "\n" + DashLine() + "\n";
        defenders += pf::Format("클래스 : {0}\n", target->p_className());
        defenders += pf::Format("레벨 : {0}\n", target->p_Level);
        defenders += pf::Format("등급 : {0}\n", target->p_Grade);
        defenders += pf::Format("현재 체력 : {0} / {1}\n", target->p_CurHP(), target->p_MaxHP);
        defenders += pf::Format("현재 스태미너 : {0} / {1}\n", target->p_CurStamina(), target->p_MaxStamina);
        defenders += pf::Format("팀ID : {0}\n", target->p_teamID);
        defenders += pf::Format("캐릭터ID : {0}", target->p_characterID);
        if (!targets.empty()) targets += ", ";
        targets += pf::Format("{0}", target->p_characterID);
    }

    // A card info without data falls back to id 0, and the trace is still written with whatever
    // the table answers for it.
    const std::int32_t cardId = cardInfo.p_data() ? cardInfo.p_data()->cardId : 0;
    const std::int32_t level = cardInfo.p_level();
    const ExpeditionCardDB* cards = GameDB::expeditionCard();
    const ExpeditionCardData* card = cards ? cards->FindCardData(cardId) : nullptr;
    std::string skills;
    if (cards)
        if (const auto rows = cards->GetSkillsByCardLevel(cardId, level))
            for (const ExpeditionSkillData& row : *rows) {
                // The row opens with a newline and a divider because the card pattern puts the
                // skills straight after the target list, with no break of its own.
                skills += "\n" + DashLine() + "\n";
                skills += pf::Format("SkillID : {0}\n", row.expeditionSkillId);
                skills += pf::Format("SkillLevel : {0}\n", row.level);
                // The skill id is a plain number here; its kind is the id itself.
                skills += pf::Format("SkillIDType : {0}\n", row.expeditionSkillId);
                skills += pf::Format("SkillType : {0}\n", row.skillType);
                skills += pf::Format("SkillSubType : {0}\n", row.skillSubType);
                skills += pf::Format("SkillTarget : {0}\n", row.expeditionTargetType);
                skills += pf::Format("SkillTargetParam : {0}\n", row.targetParam);
                skills += pf::Format("SkillStep : {0}\n", row.skillStep);
                skills += pf::Format("SkillEffectValue_1 : {0}\n", row.effectValue);
                skills += pf::Format("SkillEffectValue_2 : {0}\n", row.effectValue2);
                skills += pf::Format("SkillSubParam_1 : {0}\n", row.subParam1);
                skills += pf::Format("SkillSubParam_2 : {0}\n", row.subParam2);
                skills += pf::Format("SkillGroupID : {0}\n", row.skillGroupId);
                skills += pf::Format("SkillDuration : {0}\n", row.duration);
                skills += pf::Format("SkillStackType : {0}\n", row.stackType);
                skills += pf::Format("SkillMaxStack : {0}\n", row.maxStack);
                skills += pf::Format("SkillInitialStack : {0}\n", row.initialStack);
                for (const Duskwarden::Model::SkillConditionParam& condition : row.skillConditionParamList) {
                    skills += pf::Format("SkillCondition : {0}\n", condition.stepCondition);
                    skills += pf::Format("SkillConditionTarget : {0}\n", condition.conditionTargetType);
                    skills += pf::Format("SkillConditionParam : {0}\n", condition.conditionParam);
                }
            }
    // Without a card row the two type fields stay blank, but id, level, targets and skills are
    // still given. The second pattern numbers its places afresh: {0} is the card id there and the
    // card type here, so a new field needs its own number in each.
    const std::string cardBlock =
        card ? pf::Format("타입 : {0}\n번호 : {1}\n레벨 : {2}\n타겟 타입 : {3}\n사용 타겟 : {4}{5}", card->cardType,
                          cardId, level, card->targetType, targets, skills)
             : pf::Format("타입 : \n번호 : {0}\n레벨 : {1}\n타겟 타입 : \n사용 타겟 : {2}{3}", cardId, level,
                          targets, skills);

    std::string text = "[PVE 전투 스킬카드 로그]\n\n";
    text += "[공격자 정보]\n" + attacker + SeparatorLine();
    text += "[방어자 정보]\n" + defenders + SeparatorLine();
    text += "[사용 스킬카드 정보]\n" + cardBlock + SeparatorLine();
    // No newline follows the heading, so a line break has to come from the buffer's own text.
    // Unless the buffer is cleared before the next damage run, old formulas are printed again.
    text += "[피해량 정보]" + strDamageLog();
    return Written(std::move(text));
}

// `curHP` is labelled as the HP after the recovery, so pass the new value: 80 for a heal of 30
// from 50.
std::string ZuPvEBattleLog::ItemRecoveryHPLog(std::string_view name, float recoveryValue, float curHP) {
    return Written(pf::Format("[PVE 전투 회복 로그] 아이템이름 : {0}\t아이템 회복량 : {1}\t회복 후 현재체력 : {2}",
                              name, recoveryValue, curHP));
}

std::string ZuPvEBattleLog::ItemRecoveryStaminaLog(std::string_view name, float recoveryValue, float curStamina) {
    return Written(pf::Format(
        "[PVE 전투 회복 로그] 아이템이름 : {0}\t아이템 회복량 : {1}\t회복 후 현재스태미나 : {2}", name,
        recoveryValue, curStamina));
}

std::string ZuPvEBattleLog::SkillRecoveryHPLog(std::int32_t id, float recoveryValue) {
    return Written(pf::Format("[PVE 전투 회복 로그] 회복스킬ID : {0}\t회복량 : {1}", id, recoveryValue));
}

std::string ZuPvEBattleLog::AddMastery(Duskwarden::PvE::ZuPvETeam::TeamID teamId,
                                       Duskwarden::PvE::ZuPvETeam::CharacterID chID, std::string_view name,
                                       float oldMastery, float curMastery, std::string_view formula) {
    // Places are filled by number, not by their order in the text: {5} stands first, so the last
    // argument opens the body. Nothing separates it from the team line, so a formula must end with
    // its own newline.
    return Written(pf::Format("[PVE 전투 숙련도 로그]\n\n{5}팀ID : {0}\n캐릭터ID : {1}\n이름 : {2}\n숙련도 변화 : {3} -> {4}",
                              teamId, chID, name, oldMastery, curMastery, formula));
}

std::string ZuPvEBattleLog::SkillChooseConditon(std::int32_t id, float rate, bool isSuccess) {
    return Written(pf::Format("[PVE 전투 스킬 로그] 확률 스킬ID : {0}\t 성공률 : {1}\t성공여부 : {2}", id, rate,
                              isSuccess ? "True" : "False"));
}

// The amount labelled as charged is the unit's current action cost, so call this after the charge
// and before any of it is spent. An empty list still logs the title.
std::string ZuPvEBattleLog::ActionCostCount(const Units& listCharacter) {
    std::string text = "[PVE 전투 초기화 행동코스트 로그]\n\n";
    for (const std::shared_ptr<Unit>& ch : listCharacter)
        if (ch)
            text += pf::Format("팀ID : {0}\n캐릭터ID : {1}\n이름 : {2}\n충전한 행동코스트 : {3}\n\n", ch->p_teamID,
                               ch->p_characterID, ch->p_className(), ch->p_ActionCost());
    return Written(std::move(text));
}

// The cost is not deducted here. Spending 2 from 5 shows 3 as the current amount only when the
// deduction comes before this call; the recovery trace below depends on the same order.
std::string ZuPvEBattleLog::ActionCostConsumeCount(const Unit& ch, std::int32_t consumeActionCost) {
    return Written("[PVE 전투 행동코스트 소모 로그]\n\n" +
                   pf::Format("팀ID : {0}\n캐릭터ID : {1}\n이름 : {2}\n소모한 행동코스트 : {3}\n현재 행동코스트 : {4}",
                              ch.p_teamID, ch.p_characterID, ch.p_className(), consumeActionCost, ch.p_ActionCost()));
}

std::string ZuPvEBattleLog::ActionCostRecoveryCount(const Unit& ch, std::int32_t recoveryActionCost) {
    return Written("[PVE 전투 행동코스트 회복 로그]\n\n" +
                   pf::Format("팀ID : {0}\n캐릭터ID : {1}\n이름 : {2}\n회복한 행동코스트 : {3}\n현재 행동코스트 : {4}",
                              ch.p_teamID, ch.p_characterID, ch.p_className(), recoveryActionCost, ch.p_ActionCost()));
}

// Both headings are written even when a side is empty or holds only null entries.
std::string ZuPvEBattleLog::BattleFinish(const Units& user, const Units& enemy) {
    std::string text = "[PVE 전투 종료 로그]\n\n" + kBattleLogHashes + "\n";
    text += "=================> 유저 캐릭터 정보\n";
    for (const std::shared_ptr<Unit>& unit : user)
        if (unit) text += BattleLogUnitEnd(*unit);
    text += "=================> 적군 캐릭터 정보\n";
    for (const std::shared_ptr<Unit>& unit : enemy)
        if (unit) text += BattleLogUnitEnd(*unit);
    text += kBattleLogHashes;
    return Written(std::move(text));
}

// `value` is the base that the skill's effect value multiplies, and `damage` the finished result;
// as neighbouring floats they are easily swapped.
std::string ZuPvEBattleLog::DotDamage(const Unit& give, const Unit& target, float damage, float value,
                                      const ExpeditionSkillData& skill) {
    return BattleLogEffect("[PVE 전투 도트 피해량 로그]\n\n", "최종 도트피해량 : {0}", give, target, damage, value,
                           skill);
}

std::string ZuPvEBattleLog::CounterDamage(const Unit& give, const Unit& target, float damage, float value,
                                          const ExpeditionSkillData& skill) {
    return BattleLogEffect("[PVE 전투 반사 피해량 로그]\n\n", "최종 반사피해량 : {0}", give, target, damage, value,
                           skill);
}
