#pragma once
// The records the servers send about matches that are over: the outcome and
// rewards of the match just finished (BattleResult), one past match of the
// player's history (BattleHistory), a player's totals (BattleRecord), one
// character's statistics in one mode and season (BattleRecordDetail) and the
// play counts (CharacterPlayCount). JSON keys are the server's short keys.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Goods.h"
#include "data/records/ModelRecords.h"
#include "data/records/ModelSmallEnums.h"
#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

class PerkData; // a row of the perk table (data/tables/PerkDB.h)

namespace Duskwarden::Model {

// The outcome of one finished match for the player.
struct BattleResult {
    std::int32_t rank = 0;
    std::int32_t showRank = 0; // the rank the result screen shows
    std::int32_t playerCount = 0;
    std::int32_t playerKillCount = 0;
    std::int32_t monsterKillCount = 0;
    std::int32_t gainedRankPoint = 0;
    std::int32_t boostBonusRankPoint = 0;
    std::int32_t gainedGold = 0; // in total, bonuses included
    std::int32_t boostBonusGold = 0;
    std::int32_t leagueBonusGold = 0;
    std::int32_t normalBattleBonusGold = 0;
    std::int32_t bonusEventGold = 0;
    std::int32_t avatarBonusGold = 0;
    std::int32_t vornpoint = 0; // in total, bonuses included
    std::int32_t diaryBonusVornpoint = 0;
    std::int32_t boostBonusVornpoint = 0;
    std::int32_t bonusEventVornpoint = 0;
    std::int32_t avatarBonusVornpoint = 0;
    std::int32_t gainedGem = 0;
    std::int32_t gainedCredit = 0;
    League beforeLeague = League::NONE;
    League afterLeague = League::NONE;
    std::optional<bool> serverCheckTime; // the server closes for a check after this match; absent counts as false
    std::int32_t carnivBattleTenCount = 0;
    std::vector<std::int32_t> cleardDiaries;
    std::int32_t beforeExp = 0;
    std::int32_t gainedExp = 0;
    std::int32_t maxExp = 0;
    std::int32_t boostExp = 0;
    std::int32_t bonusEventCharacterExp = 0;
    std::int32_t beforeResearcherExp = 0;
    std::int32_t researcherExp = 0;
    std::int32_t miniLeaguePoint = 0;
    bool isInMiniLeague = false;
    std::int32_t expertResearchSupport = 0; // gems of the expert research support
    std::int32_t avatarBonusGem = 0;
    bool enableExpertResearchSupport = false;
    std::int32_t assistKillCount = 0;
    bool hackingWin = false;
    std::optional<UpgradeLeagueInfo> upgradeLeagueInfo; // none: no promotion series
    bool startUpgradeLeague = false;
    LeagueBorder tournamentleagueBorder = LeagueBorder::NONE;
    std::int32_t tournamentStage = 0;
    bool tournamentFinalStage = false;
    std::int32_t tournamentBonusTP = 0;
    std::int32_t tournamentKillBonusGem = 0;
    std::vector<Goods> resultDNA;
    bool enhanceDna = false;
    std::int32_t scenarioGem = 0; // set by the client for a cleared scenario

    // The gold without any bonus.
    std::int32_t GetNormalRewardGold() const;
    // The point currency without any bonus.
    std::int32_t GetNormalRewardVornPoint() const;
    // expertResearchSupport + gainedGem.
    std::int32_t GetNormalRewardGem() const;
    // tournamentKillBonusGem + gainedGem.
    std::int32_t GetTournamentRewardGem() const;
    // A tournament final won: the final stage and rank 1.
    bool IsTournamentFinalWinner() const;
};
// The result reply's numbers: a value that is not a whole number within
// the 32-bit range (one too large, a fraction, a text) reads as 0 with a
// warning, as a missing one does, so one bad number does not lose the whole
// result screen. Written as plain numbers.
struct JsonResultAmount {
    static void Read(pf::JsonReader& r, std::int32_t& out);
    static void Write(pf::JsonWriter& w, const std::int32_t& v) { w.Int(v); }
};
// The result reply's other fields (leagues, true/false flags, the diary
// list): a value of the wrong kind keeps the field's default with a warning,
// as the numbers do; "sct" so read is false, as absent is. Written as the
// field's own type.
struct JsonResultFieldWarning {
    static void Log(const std::string& path, const char* why);
};
template <class T>
struct JsonResultField {
    static void Read(pf::JsonReader& r, T& out) {
        const std::string path = r.Path();
        const std::string raw = r.ReadRawText();
        try {
            out = pf::FromJson<T>(raw);
        } catch (const pf::JsonException& e) {
            JsonResultFieldWarning::Log(path, e.what());
        }
    }
    static void Write(pf::JsonWriter& w, const T& v) { pf::JsonWrite(w, v); }
};

} // namespace Duskwarden::Model

// The promotion record of the result reply ("uli", the one place it travels):
// one of the wrong kind is none, no promotion series, with a warning.
template <>
struct pf::JsonCodec<std::optional<Duskwarden::Model::UpgradeLeagueInfo>> {
    static void ReadNull(std::optional<Duskwarden::Model::UpgradeLeagueInfo>& out) { out.reset(); }
    static void Read(JsonReader& r, std::optional<Duskwarden::Model::UpgradeLeagueInfo>& out) {
        const std::string path = r.Path();
        const std::string raw = r.ReadRawText();
        try {
            out = pf::FromJson<Duskwarden::Model::UpgradeLeagueInfo>(raw);
        } catch (const pf::JsonException& e) {
            out.reset();
            Duskwarden::Model::JsonResultFieldWarning::Log(path, e.what());
        }
    }
    static void Write(JsonWriter& w, const std::optional<Duskwarden::Model::UpgradeLeagueInfo>& v) {
        if (v)
            JsonWrite(w, *v);
        else
            w.Null();
    }
};

namespace Duskwarden::Model {
// The result's goods list: each entry an object with its code "c" and
// amount "a" (read as JsonResultAmount); anything else in the list is
// skipped with a warning.
struct JsonResultGoods {
    static void Read(pf::JsonReader& r, std::vector<Goods>& out);
    static void Write(pf::JsonWriter& w, const std::vector<Goods>& v) { pf::JsonWrite(w, v); }
};

PF_JSON_FIELDS(
    BattleResult, PF_JSON_WITH(rank, "rnk", JsonResultAmount), PF_JSON_WITH(showRank, "srk", JsonResultAmount),
    PF_JSON_WITH(playerCount, "pct", JsonResultAmount), PF_JSON_WITH(playerKillCount, "pkc", JsonResultAmount),
    PF_JSON_WITH(monsterKillCount, "mkc", JsonResultAmount), PF_JSON_WITH(gainedRankPoint, "grp", JsonResultAmount),
    PF_JSON_WITH(boostBonusRankPoint, "bbrp", JsonResultAmount), PF_JSON_WITH(gainedGold, "ggd", JsonResultAmount),
    PF_JSON_WITH(boostBonusGold, "bbg", JsonResultAmount), PF_JSON_WITH(leagueBonusGold, "lbg", JsonResultAmount),
    PF_JSON_WITH(normalBattleBonusGold, "nbbg", JsonResultAmount),
    PF_JSON_WITH(bonusEventGold, "beg", JsonResultAmount), PF_JSON_WITH(avatarBonusGold, "abg", JsonResultAmount),
    PF_JSON_WITH(vornpoint, "vp", JsonResultAmount), PF_JSON_WITH(diaryBonusVornpoint, "dbb", JsonResultAmount),
    PF_JSON_WITH(boostBonusVornpoint, "bbvp", JsonResultAmount),
    PF_JSON_WITH(bonusEventVornpoint, "bevp", JsonResultAmount),
    PF_JSON_WITH(avatarBonusVornpoint, "abb", JsonResultAmount), PF_JSON_WITH(gainedGem, "ggem", JsonResultAmount),
    PF_JSON_WITH(gainedCredit, "gcre", JsonResultAmount), PF_JSON_WITH(beforeLeague, "blg", JsonResultField<League>),
    PF_JSON_WITH(afterLeague, "alg", JsonResultField<League>),
    PF_JSON_WITH(serverCheckTime, "sct", JsonResultField<bool>),
    PF_JSON_WITH(carnivBattleTenCount, "cnt", JsonResultAmount),
    PF_JSON_WITH(cleardDiaries, "cdr", JsonResultField<std::vector<std::int32_t>>),
    PF_JSON_WITH(beforeExp, "bfe", JsonResultAmount), PF_JSON_WITH(gainedExp, "gxp", JsonResultAmount),
    PF_JSON_WITH(maxExp, "mxp", JsonResultAmount), PF_JSON_WITH(boostExp, "bxp", JsonResultAmount),
    PF_JSON_WITH(bonusEventCharacterExp, "becp", JsonResultAmount),
    PF_JSON_WITH(beforeResearcherExp, "bre", JsonResultAmount), PF_JSON_WITH(researcherExp, "re", JsonResultAmount),
    PF_JSON_WITH(miniLeaguePoint, "mlp", JsonResultAmount), PF_JSON_WITH(isInMiniLeague, "mli", JsonResultField<bool>),
    PF_JSON_WITH(expertResearchSupport, "ers", JsonResultAmount),
    PF_JSON_WITH(avatarBonusGem, "abgm", JsonResultAmount),
    PF_JSON_WITH(enableExpertResearchSupport, "eers", JsonResultField<bool>),
    PF_JSON_WITH(assistKillCount, "asc", JsonResultAmount), PF_JSON_WITH(hackingWin, "hks", JsonResultField<bool>),
    PF_JSON_KEY(upgradeLeagueInfo, "uli"), PF_JSON_WITH(startUpgradeLeague, "sul", JsonResultField<bool>),
    PF_JSON_WITH(tournamentleagueBorder, "tlb", JsonResultField<LeagueBorder>),
    PF_JSON_WITH(tournamentStage, "ts", JsonResultAmount),
    PF_JSON_WITH(tournamentFinalStage, "tmfs", JsonResultField<bool>),
    PF_JSON_WITH(tournamentBonusTP, "tbtp", JsonResultAmount),
    PF_JSON_WITH(tournamentKillBonusGem, "tkbg", JsonResultAmount), PF_JSON_WITH(resultDNA, "rdna", JsonResultGoods),
    PF_JSON_WITH(enhanceDna, "edna", JsonResultField<bool>),
    PF_JSON_WITH(scenarioGem, "scenarioGem", JsonResultAmount));

// One past match of the player.
struct BattleHistory {
    std::string killerNickname;
    std::int64_t retainedCharacterNum = 0;
    std::int32_t characterSkinType = 0;
    std::int32_t playerKill = 0;
    float playerHitDamage = 0;
    std::int32_t rank = 0;
    std::int64_t playTimeSeconds = 0;
    pf::DateTime battleDtm;
    // Item codes of the final equipment.
    std::int32_t chest = 0, leg = 0, head = 0, weapon = 0, trinket = 0, arm = 0;
    std::int32_t players = 0;
    std::int32_t monsterKill = 0;
    float monsterHitDamage = 0;
    float health = 0, stamina = 0, offence = 0, defence = 0;
    float gunFamiliarity = 0, bladeFamiliarity = 0, throwFamiliarity = 0, punchFamiliarity = 0, bowFamiliarity = 0,
          bluntFamiliarity = 0, stabFamiliarity = 0;
    std::int32_t characterLevel = 0;
    std::vector<std::int32_t> inventoryItems;
    std::int32_t gameMode = 0; // a PlayMode number
    std::int32_t potentialSkill = 0;
    UnitType killerUnitType = UnitType::NONE;
    std::int32_t assistCount = 0;
    std::int32_t deadCount = 0;
    std::int32_t redTeamScore = 0, blueTeamScore = 0;
    std::int32_t teamNumber = 0;
    std::int32_t mainPerk = 0, firstPerk = 0, secondPerk = 0; // perk ids
    bool upgrade = false; // the ranked match was part of a promotion series
    std::int32_t tournamentStage = 0;

    // rank is 1.
    bool isWin() const { return rank == 1; }
    // gameMode is TEAM (40) or TEAM_PRIVATE (41).
    bool IsTeamMode() const;
    // The six item codes: weapon, head, arm, chest, leg, trinket.
    std::vector<std::int32_t> GetEquipmentList() const;
    // The perk rows of mainPerk, firstPerk and secondPerk; none without a row.
    const PerkData* GetPerkData() const;
    const PerkData* GetFirstAchievementPerkData() const;
    const PerkData* GetSecondAchievementPerkData() const;
    // The weapon kind with the highest familiarity, in the order gun, blade,
    // throw, punch, bow, blunt, stab (ties keep the earlier); NONE and 0 when
    // none is above 0.
    void GetTopFamiliarity(ZuE_WEAPON_TYPE& _Type, float& _Familiarity) const;
    // The tag text and colour of the match's mode; an empty text in
    // transparent black for a mode without a tag.
    std::pair<std::string, pf::Color32> GetBattleTagInfo() const;
};
PF_JSON_FIELDS(BattleHistory, PF_JSON_KEY(killerNickname, "knn"), PF_JSON_KEY(retainedCharacterNum, "rcn"),
               PF_JSON_KEY(characterSkinType, "skn"), PF_JSON_KEY(playerKill, "pkc"),
               PF_JSON_KEY(playerHitDamage, "tdtc"), PF_JSON_KEY(rank, "rak"), PF_JSON_KEY(playTimeSeconds, "pts"),
               PF_JSON_WITH(battleDtm, "bdt", pf::JsonEpochMs), PF_JSON_KEY(chest, "cht"), PF_JSON_KEY(leg, "leg"),
               PF_JSON_KEY(head, "hed"), PF_JSON_KEY(weapon, "wep"), PF_JSON_KEY(trinket, "trk"),
               PF_JSON_KEY(arm, "arm"), PF_JSON_KEY(players, "pla"), PF_JSON_KEY(monsterKill, "mkc"),
               PF_JSON_KEY(monsterHitDamage, "tdtm"), PF_JSON_KEY(health, "hea"), PF_JSON_KEY(stamina, "sta"),
               PF_JSON_KEY(offence, "off"), PF_JSON_KEY(defence, "def"), PF_JSON_KEY(gunFamiliarity, "gfa"),
               PF_JSON_KEY(bladeFamiliarity, "bfa"), PF_JSON_KEY(throwFamiliarity, "tfa"),
               PF_JSON_KEY(punchFamiliarity, "pfa"), PF_JSON_KEY(bowFamiliarity, "wfa"),
               PF_JSON_KEY(bluntFamiliarity, "lfa"), PF_JSON_KEY(stabFamiliarity, "sfa"),
               PF_JSON_KEY(characterLevel, "clv"), inventoryItems, PF_JSON_KEY(gameMode, "gmd"),
               PF_JSON_KEY(potentialSkill, "psid"), PF_JSON_KEY(killerUnitType, "kut"),
               PF_JSON_KEY(assistCount, "asc"), PF_JSON_KEY(deadCount, "ddc"), PF_JSON_KEY(redTeamScore, "rts"),
               PF_JSON_KEY(blueTeamScore, "bts"), PF_JSON_KEY(teamNumber, "tnm"), PF_JSON_KEY(mainPerk, "mpk"),
               PF_JSON_KEY(firstPerk, "fpk"), PF_JSON_KEY(secondPerk, "spk"), PF_JSON_KEY(upgrade, "upg"),
               PF_JSON_KEY(tournamentStage, "ts"));

// A player's totals.
struct BattleRecord {
    std::int32_t herbivBattle = 0;
    std::int32_t carnivBattle = 0;
    std::int32_t highRankBattle = 0;
    float averageRank = 0;
    std::int32_t rankWin = 0;
    std::int32_t normalWin = 0;
    std::int32_t hackingSuccess = 0;
    std::int32_t characterKill = 0;
    std::int32_t death = 0;
    std::int64_t fieldShift = 0;
    std::int32_t characterPurchase = 0;
    std::int32_t totalBattle = 0;
    std::int32_t bestLeaguePoint = 0;
    ZuE_CharacterClass mostPlayedCharacter = ZuE_CharacterClass::None;
    std::int32_t mostPlayedCount = 0;
};
PF_JSON_FIELDS(BattleRecord, PF_JSON_KEY(herbivBattle, "hbt"), PF_JSON_KEY(carnivBattle, "cbt"),
               PF_JSON_KEY(highRankBattle, "hrb"), PF_JSON_KEY(averageRank, "avg"), PF_JSON_KEY(rankWin, "rw"),
               PF_JSON_KEY(normalWin, "nw"), PF_JSON_KEY(hackingSuccess, "hss"), PF_JSON_KEY(characterKill, "ckl"),
               PF_JSON_KEY(death, "dea"), PF_JSON_KEY(fieldShift, "fst"), PF_JSON_KEY(characterPurchase, "cps"),
               PF_JSON_KEY(totalBattle, "bct"), PF_JSON_KEY(bestLeaguePoint, "blp"),
               PF_JSON_KEY(mostPlayedCharacter, "mpc"), PF_JSON_KEY(mostPlayedCount, "mpcnt"));

// One character's statistics in one mode and season; the top values are the
// best of a single match.
struct BattleRecordDetail {
    std::int64_t userNum = 0;
    std::int32_t level = 0;
    std::int32_t battleMode = 0;
    std::int32_t characterClass = 0;
    std::int32_t characterSkinType = 0;
    std::int32_t season = 0;
    std::int32_t playCount = 0;
    std::int32_t winCount = 0;
    std::int32_t playerKillCount = 0;
    std::int32_t monsterKillCount = 0;
    std::int32_t assistCount = 0;
    std::int32_t deadCount = 0;
    std::int32_t searchCount = 0;
    std::int32_t shiftFieldCount = 0;
    std::int32_t findEnemyCount = 0;
    std::int32_t findMonsterCount = 0;
    std::int32_t attackEnemyCount = 0;
    std::int32_t attackMonsterCount = 0;
    std::int32_t activeSkillPassive = 0;
    std::int32_t activeSkillCombat = 0;
    std::int32_t activeSkillField = 0;
    std::int32_t gainRankPoint = 0;
    std::int32_t playTime = 0;      // seconds in total
    std::int32_t masteryResult = 0; // summed mastery
    std::string getMasteryRank = "F"; // a VeteranGrade name
    std::int32_t playerHitDamage = 0;
    std::int32_t monsterHitDamage = 0;
    std::int32_t topPlayerHitDamage = 0;
    std::int32_t topMonsterHitDamage = 0;
    std::int32_t topPlayerKillCount = 0;
    std::int32_t topMonsterKillCount = 0;
    std::int32_t topDeadCount = 0;
    std::int32_t topAssistCount = 0;
    std::int32_t topSearchCount = 0;
    std::int32_t topShiftFieldCount = 0;
    std::int32_t topFindEnemyCount = 0;
    std::int32_t topFindMonsterCount = 0;
    std::int32_t topAttackEnemyCount = 0;
    std::int32_t topAttackMonsterCount = 0;
    std::int32_t topActiveSkillPassive = 0;
    std::int32_t topActiveSkillCombat = 0;
    std::int32_t topActiveSkillField = 0;

    // winCount / playCount * 100 in single precision; 0 when either is 0.
    float GetWinPercent() const;
    // playerKillCount / playCount in single precision; 0 when either is 0.
    float GetKillPerGameValue() const;
    // playTime / playCount in single precision, the fraction dropped; 0
    // without games.
    std::int32_t GetAveragePlayTime() const;
    // "F" below a summed mastery of 1; otherwise the grade the empty hand
    // (PUNCH) reaches at the mastery per game (integer division), as its
    // name with "_PLUS" written "+" (NONE when no grade is reached).
    std::string GetMasteryRank() const;
    // getMasteryRank with "_PLUS" written "+"; NONE becomes (and stays) F.
    std::string _GetMasteryRank();
};
PF_JSON_FIELDS(BattleRecordDetail, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(level, "lvl"),
               PF_JSON_KEY(battleMode, "bmd"), PF_JSON_KEY(characterClass, "chc"),
               PF_JSON_KEY(characterSkinType, "cst"), PF_JSON_KEY(season, "sea"), PF_JSON_KEY(playCount, "pcnt"),
               PF_JSON_KEY(winCount, "wcnt"), PF_JSON_KEY(playerKillCount, "pkcnt"),
               PF_JSON_KEY(monsterKillCount, "mkcnt"), PF_JSON_KEY(assistCount, "ascnt"),
               PF_JSON_KEY(deadCount, "dcnt"), PF_JSON_KEY(searchCount, "scnt"),
               PF_JSON_KEY(shiftFieldCount, "sfcnt"), PF_JSON_KEY(findEnemyCount, "fecnt"),
               PF_JSON_KEY(findMonsterCount, "fmcnt"), PF_JSON_KEY(attackEnemyCount, "aecnt"),
               PF_JSON_KEY(attackMonsterCount, "amcnt"), PF_JSON_KEY(activeSkillPassive, "asp"),
               PF_JSON_KEY(activeSkillCombat, "asc"), PF_JSON_KEY(activeSkillField, "asf"),
               PF_JSON_KEY(gainRankPoint, "grp"), PF_JSON_KEY(playTime, "pdtm"), PF_JSON_KEY(masteryResult, "mrs"),
               PF_JSON_KEY(getMasteryRank, "grd"), PF_JSON_KEY(playerHitDamage, "phdam"),
               PF_JSON_KEY(monsterHitDamage, "mhdam"), PF_JSON_KEY(topPlayerHitDamage, "tphdam"),
               PF_JSON_KEY(topMonsterHitDamage, "tmhdam"), PF_JSON_KEY(topPlayerKillCount, "tpkcnt"),
               PF_JSON_KEY(topMonsterKillCount, "tmkcnt"), PF_JSON_KEY(topDeadCount, "tdcnt"),
               PF_JSON_KEY(topAssistCount, "tascnt"), PF_JSON_KEY(topSearchCount, "tscnt"),
               PF_JSON_KEY(topShiftFieldCount, "tsfcnt"), PF_JSON_KEY(topFindEnemyCount, "tfecnt"),
               PF_JSON_KEY(topFindMonsterCount, "tfmcnt"), PF_JSON_KEY(topAttackEnemyCount, "taecnt"),
               PF_JSON_KEY(topAttackMonsterCount, "tamcnt"), PF_JSON_KEY(topActiveSkillPassive, "tasp"),
               PF_JSON_KEY(topActiveSkillCombat, "tasc"), PF_JSON_KEY(topActiveSkillField, "tasf"));

// Play counts of the player.
struct CharacterPlayCount {
    std::int32_t totalPlayCount = 0;
    std::int32_t mostPlayedCharacterCount = 0;
    ZuE_CharacterClass mostPlayedCharacter = ZuE_CharacterClass::None;
    std::int32_t winCount = 0;
};
PF_JSON_FIELDS(CharacterPlayCount, PF_JSON_KEY(totalPlayCount, "t"), PF_JSON_KEY(mostPlayedCharacterCount, "m"),
               PF_JSON_KEY(mostPlayedCharacter, "c"), PF_JSON_KEY(winCount, "w"));

} // namespace Duskwarden::Model
