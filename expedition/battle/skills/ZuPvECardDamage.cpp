#include "expedition/battle/skills/ZuPvECardDamage.h"

// One pipeline serves the card damage steps, the item's wide-area damage, the
// preview and a script's own hits: the per-target grouping, the formula
// chain, the records of the run, the posts and the developer trace are
// written once below.
//
// Decided:
// - The hits of one step are grouped per target by its side and its slot
//   together. Grouping by slot alone would sum the terms meant for a unit of
//   one side into a hit on the unit of the other side in the same slot.
// - The wide-area item damage hits the alive units of the side opposing the
//   unit that plays the card, not always the player's enemies: a computer
//   unit wearing such an item would otherwise damage its own side.
// - A card use without a user deals nothing (no unit to compute from), and
//   a step without a user posts nothing and waits 0.
// - A script's own hits outside a card use (a passive) have no hand card, so
//   they are not offered to the run's strongest/weakest hit records, which
//   need a card and would only log an error.
#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "expedition/battle/ZuFormula.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/ZuPvESkillSimpleInfo.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {

using CardDamageUnit = std::shared_ptr<ZuPvECharacter>;
using CardDamageHits = std::vector<ZuPvEDamageData>;

constexpr ExpeditionSkillType kCardDamageSkillType = ZuPvESkillBase::kSkillTypeDamage;

// The formula infos one step made for one target, keyed by the target's side
// and slot; the groups keep the order their key was first met.
struct CardDamageGroup {
    ZuPvETeam::TeamID team;
    ZuPvETeam::CharacterID slot;
    std::vector<ZuPvEDamageFormulaInfo> infos;
};
using CardDamageGroups = std::vector<CardDamageGroup>;

void CardDamageAddToGroup(CardDamageGroups& groups, ZuPvEDamageFormulaInfo info) {
    const CardDamageUnit& target = info.GetTarget();
    for (CardDamageGroup& group : groups) {
        if (group.team == target->p_teamID && group.slot == target->p_characterID) {
            group.infos.push_back(std::move(info));
            return;
        }
    }
    groups.push_back({target->p_teamID, target->p_characterID, {}});
    groups.back().infos.push_back(std::move(info));
}

// ---- the developer trace ----
std::string& CardDamageLog() { return ZuPvEBattleLog::strDamageLog(); }
void CardDamageSeparator() { CardDamageLog() += "\n" + std::string(128, '-'); }
void CardDamageEndOfTarget() { CardDamageLog() += "\n" + std::string(71, '='); }
constexpr const char* kCardDamageResultHeader =
    "\n\n================================================> ★ 스킬피해량 계산결과 : ";
void CardDamageTargetLine(const ZuPvECharacter& target) {
    CardDamageLog() += pf::Format("\n타겟 캐릭터 : {0}[{1}]\n", target.p_className(), target.p_characterID);
}

// What one run of the pipeline hits with and on whose behalf.
struct CardDamageRun {
    CardDamageUnit user;
    ZuPvEBattleData* battleData = nullptr;
    const ZuPvESimpleUseCardInfo* useInfo = nullptr; // the item bonus's parameter
    ZuE_CARD_TYPE cardType = ZuE_CARD_TYPE::NONE;
    const ZuPvESimpleCardInfo* handCard = nullptr;   // for the records of the run
    ExpeditionSkillStep step = ExpeditionSkillStep::NONE;
    ZuE_DAMAGE_TYPE kind = ZuE_DAMAGE_TYPE::ATTACK;
    bool keepRecords = false;
    CardDamageHits* hits = nullptr;
};

CardDamageRun CardDamageRunOf(const std::shared_ptr<ZuPvESimpleUseCardInfo>& useInfo, CardDamageUnit user,
                              ZuPvEBattleData& battleData, ExpeditionSkillStep step, CardDamageHits& hits) {
    CardDamageRun run;
    run.user = std::move(user);
    run.battleData = &battleData;
    run.useInfo = useInfo.get();
    run.cardType = useInfo ? useInfo->p_cardType() : ZuE_CARD_TYPE::NONE;
    run.handCard = useInfo ? useInfo->p_cardSimpleData().get() : nullptr;
    run.step = step;
    run.hits = &hits;
    return run;
}

void CardDamagePost(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID sender, std::vector<pf::Box> param) {
    ZuPvEScene::RegistEvent(id, sender, ZuE_OBJECT_ID::BATTLE_CONTROLLER, std::move(param));
}

// The item bonus of a card of a given level: a skill damage rate.
void CardDamageAddItemBonus(const CardDamageRun& run, ZuPvEDamageFormulaInfo& total) {
    const float rate = run.user->GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP::ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD,
                                                          true, std::any(run.useInfo));
    if (rate > 0) total.Add_SkillDamageRate(rate);
}

// The strongest hit the player's side dealt and the weakest it took.
void CardDamageRecord(const CardDamageRun& run, const ZuPvEDamageData& hit) {
    ZuPvEGameManager* manager = ZuPvEScene::p_sGameManager();
    if (!run.keepRecords || !manager || !run.handCard) return;
    const float dealt = hit.p_damage();
    if (run.battleData->IsUserTurn()) {
        if (manager->maxDamage() < dealt) manager->SetAtkDamageLog(&hit, run.handCard);
    } else if (manager->minDamage() < 0 || manager->minDamage() > dealt) {
        manager->SetDefDamageLog(&hit, run.handCard);
    }
}

// From the damage the skill terms gave to the posted hit: damage taken,
// critical, true damage, guard, the hit, the records, life steal.
void CardDamageResolveHit(const CardDamageRun& run, const CardDamageUnit& target, float damage) {
    ZuPvECharacter& user = *run.user;
    damage = ZuFormula::GetDecrDamage(damage, user, *target, run.cardType);
    bool critical = false;
    damage = ZuFormula::GetCriticalHitDamage(damage, user, *target, critical);
    damage = ZuFormula::GetTrueDamage(damage, user, *target);
    bool guard = false;
    damage = ZuFormula::GetGuardDamage(damage, user, *target, run.cardType, guard);

    const ZuPvEDamageData hit(run.step, run.user, target, damage, run.battleData->p_curTurnCount(), critical, guard,
                              run.kind);
    run.hits->push_back(hit);
    CardDamageRecord(run, hit);
    CardDamagePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_DAMAGE, ZuE_OBJECT_ID::BATTLE_SKILL_CONTROLLER,
                   {pf::Box(hit)});

    const float lifeSteal = ZuFormula::GetLifeSteal(damage, user);
    if (lifeSteal > 0) {
        CardDamagePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_RECOVERY_HP, ZuE_OBJECT_ID::BATTLE_SKILL_BASE,
                       {pf::Box(run.user), pf::Box(run.user), pf::Box(lifeSteal), pf::Box(false)});
    }
    CardDamageSeparator();
    CardDamageLog() += pf::Format("\n흡혈 : {0}", lifeSteal);
    CardDamageSeparator();
    CardDamageLog() += pf::Format("\n\n결과 = 실제피해량 : {0},  Int값변경피해량 : {1},  치명타 여부 : {2},  가드 여부 : {3}",
                                  damage, std::trunc(damage), critical, guard);
    CardDamageEndOfTarget();
}

// One damage script's terms for each of its targets, added to the groups.
void CardDamageCollect(ZuPvESkillBase& script, const std::vector<CardDamageUnit>& targets, CardDamageGroups& groups) {
    for (const CardDamageUnit& target : targets) {
        if (!target) continue;
        ZuPvEDamageFormulaInfo info(target);
        CardDamageLog() += pf::Format("\n<== 스킬ID[{0}]의 계산식 ==>", script.p_data().expeditionSkillId);
        script.GetDamageFormula(target, info);
        CardDamageSeparator();
        CardDamageAddToGroup(groups, std::move(info));
    }
}

// Every group becomes one hit on its target.
void CardDamageResolveGroups(const CardDamageRun& run, const CardDamageGroups& groups) {
    for (const CardDamageGroup& group : groups) {
        if (group.infos.empty()) continue;
        const CardDamageUnit& target = group.infos.front().GetTarget();
        ZuPvEDamageFormulaInfo total(target);
        for (const ZuPvEDamageFormulaInfo& info : group.infos) {
            total.Add_SkillDamage(info.Get_SkillDamage());
            total.Add_SkillDamageRate(info.Get_SkillDamageRate());
            total.Add_AddSkillDamage(info.Get_AddSkillDamage());
        }
        CardDamageAddItemBonus(run, total);
        CardDamageTargetLine(*target);
        CardDamageLog() += pf::Format("\n[스킬피해량 종합정보]\t%스킬피해량 : {0}\t스킬피해량 : {1}\t추가스킬피해량 : {2}",
                                      total.Get_SkillDamageRate(), 0, total.Get_AddSkillDamage());
        const float damage = ZuFormula::GetSkillDamage(total, *run.user, *target);
        CardDamageLog() += pf::Format("{0}[{1}]", kCardDamageResultHeader, damage);
        CardDamageResolveHit(run, target, damage);
    }
}

void CardDamageAttackAndTrace(const CardDamageRun& run, const std::vector<CardDamageUnit>& targets) {
    CardDamagePost(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_ATTACK, ZuE_OBJECT_ID::BATTLE_SKILL_CONTROLLER,
                   {pf::Box(run.user), pf::Box(*run.hits)});
    static const ZuPvESimpleCardInfo noCard;
    ZuPvEBattleLog::UseCardSkillLog(*run.user, targets, run.handCard ? *run.handCard : noCard);
}

} // namespace

float ZuPvECardDamage::RunStep(const SkillList& cardSkills, ExpeditionSkillStep step, const ZuPvESkillSimpleInfo& info,
                               ZuPvEBattleData& battleData, DamageList& totalDamage) {
    std::vector<ZuPvESkillBase*> scripts;
    for (const std::shared_ptr<ZuPvESkillBase>& script : cardSkills) {
        if (!script || script->p_data().skillType != kCardDamageSkillType) continue;
        const ExpeditionSkillStep rowStep = script->p_data().skillStep;
        if (rowStep == step || rowStep == ExpeditionSkillStep::ALL) scripts.push_back(script.get());
    }
    const Unit user = info.p_user();
    if (scripts.empty() || !user) return 0;

    CardDamageLog().clear();
    CardDamageRun run = CardDamageRunOf(info.p_useCardInfo(), user, battleData, step, totalDamage);
    run.keepRecords = true;
    CardDamageGroups groups;
    for (ZuPvESkillBase* script : scripts) {
        const ExpeditionSkillData& row = script->p_data();
        const std::vector<Unit> targets = battleData.GetTarget(script->p_listTarget(), row.expeditionTargetType,
                                                               user->p_teamID, user->p_characterID, row.targetParam);
        if (targets.empty() || !script->IsSatisfiedConditions()) continue;
        CardDamageCollect(*script, targets, groups);
    }
    CardDamageResolveGroups(run, groups);
    CardDamageAttackAndTrace(run, *info.p_listTarget());
    return ACTION_DAMAGE_TIME;
}

float ZuPvECardDamage::RunItemSkill(ExpeditionSkillStep step, const ZuPvESkillSimpleInfo& info,
                                    ZuPvEBattleData& battleData, DamageList& totalDamage) {
    CardDamageLog().clear();
    const Unit user = info.p_user();
    if (!user) return 0;
    const float value = user->GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP::ADD_WIDE_AREA_DAMAGE, false, std::any{});
    if (!(value > 0)) return 0;

    const CardDamageRun run = CardDamageRunOf(info.p_useCardInfo(), user, battleData, step, totalDamage);
    if (const std::shared_ptr<ZuPvETeam> enemies = battleData.GetEnemyTeam(user->p_teamID)) {
        for (const Unit& target : enemies->GetAliveCharacters()) {
            if (!target) continue;
            CardDamageTargetLine(*target);
            const float normal = ZuFormula::GetNormalDamage(*user, *target, 0, 0);
            const float damage = value * normal;
            CardDamageLog() += pf::Format("{0}[{1}] = {2} * {3}", kCardDamageResultHeader, damage, value, normal);
            CardDamageResolveHit(run, target, damage);
        }
    }
    CardDamageAttackAndTrace(run, *info.p_listTarget());
    return ACTION_DAMAGE_TIME;
}

float ZuPvECardDamage::Preview(const SkillList& cardSkills, const ZuPvESkillSimpleInfo& info, const Unit& target,
                               ZuPvEBattleData& battleData) {
    (void)battleData;
    const Unit user = info.p_user();
    if (cardSkills.empty() || !user || !target) return 0;

    ZuPvEDamageFormulaInfo total;
    for (const std::shared_ptr<ZuPvESkillBase>& script : cardSkills) {
        if (!script) continue;
        const ExpeditionSkillData& row = script->p_data();
        if (row.skillType == kCardDamageSkillType && row.skillStep == ExpeditionSkillStep::USE_CARD_DAMAGE_1)
            script->GetDamageFormula(target, total);
    }
    CardDamageRun run;
    run.user = user;
    run.useInfo = info.p_useCardInfo().get();
    CardDamageAddItemBonus(run, total);

    const ZuE_CARD_TYPE cardType = info.p_cardType();
    float damage = ZuFormula::GetSkillDamage(total, *user, *target);
    damage = ZuFormula::GetDecrDamage(damage, *user, *target, cardType);
    if (user->GetEquipSkillEffectValue(ZuE_EQUIP_EFFECT_STEP::ABSOLUTE_CRITICAL_DAMAGE, false, std::any{}) > 0) {
        bool critical = false;
        damage = ZuFormula::GetCriticalHitDamage(damage, *user, *target, critical);
    }
    damage = ZuFormula::GetTrueDamage(damage, *user, *target);
    return std::max(damage, 1.f);
}

void ZuPvECardDamage::RunSingle(ZuPvESkillBase& skill, ZuE_DAMAGE_TYPE kind) {
    DamageList ownHits;
    CardDamageLog().clear();
    const Unit& user = skill.p_user();
    ZuPvEBattleData* battleData = skill.p_battleData();
    if (!user || !battleData) return;
    const ExpeditionSkillData& row = skill.p_data();
    const std::vector<Unit> targets = battleData->GetTarget(skill.p_listTarget(), row.expeditionTargetType,
                                                            user->p_teamID, user->p_characterID, row.targetParam);
    if (targets.empty() || !skill.IsSatisfiedConditions()) return;

    CardDamageRun run = CardDamageRunOf(skill.p_useCardInfo(), user, *battleData, row.skillStep, ownHits);
    run.kind = kind;
    run.keepRecords = true;
    CardDamageGroups groups;
    CardDamageCollect(skill, targets, groups);
    CardDamageResolveGroups(run, groups);
    CardDamageAttackAndTrace(run, targets);
}

} // namespace Duskwarden::PvE
