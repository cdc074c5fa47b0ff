#pragma once
// The damage of a played card: its damage rows turned into hits, one per
// target and step, posted to the battle controller; the wide-area damage of
// an equipped item; the preview the battle screens show; and the same
// pipeline for a single script that deals its own hits. Nothing here changes
// a unit: the hits take effect when the scene's bus is dispatched.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"

namespace Duskwarden::PvE {

class ZuPvEBattleData;
class ZuPvECharacter;
class ZuPvESkillBase;
class ZuPvESkillSimpleInfo;

class ZuPvECardDamage {
public:
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using SkillList = std::vector<std::shared_ptr<ZuPvESkillBase>>;
    using DamageList = std::vector<ZuPvEDamageData>;

    // What a damage step adds to the step's wait when it did anything.
    static constexpr float ACTION_DAMAGE_TIME = 0.2f;

    // A card damage step: the card's scripts of row step `step` or ALL and of
    // skill type DAMAGE deal their hits; each hit is appended to `totalDamage`.
    // 0 when the card has no such script, else ACTION_DAMAGE_TIME.
    static float RunStep(const SkillList& cardSkills, ExpeditionSkillStep step, const ZuPvESkillSimpleInfo& info,
                         ZuPvEBattleData& battleData, DamageList& totalDamage);
    // The user's wide-area item damage on every alive unit of the side
    // opposing the user (whichever side plays the card); 0 when the user has
    // none, else ACTION_DAMAGE_TIME.
    static float RunItemSkill(ExpeditionSkillStep step, const ZuPvESkillSimpleInfo& info,
                              ZuPvEBattleData& battleData, DamageList& totalDamage);
    // The preview of a card's damage on one unit from the card's scripts
    // (made and initialised by the caller for the card's use on that unit):
    // 0 without scripts, else at least 1. Posts nothing, rolls nothing.
    static float Preview(const SkillList& cardSkills, const ZuPvESkillSimpleInfo& info, const Unit& target,
                         ZuPvEBattleData& battleData);
    // A script's own hits of the given kind, kept in a list of its own.
    static void RunSingle(ZuPvESkillBase& skill, ZuE_DAMAGE_TYPE kind);
};

} // namespace Duskwarden::PvE
