#pragma once
// The quest enumerations and the server's record of one quest of the user
// (QuestProgress) with its expiry and list order. The quest table itself is
// QuestDB (data/tables/QuestDB.h).
#include <cstdint>
#include <string>

#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

PF_ENUM(QuestRenewalType, std::int32_t, (NONE, 0), (DAILY, 1), (WEEKLY, 2), (TUTORIAL, 3), (DAILY_EVENT, 4),
        (GEM_EVENT, 10), (GEM_ACCESSCODE_EVENT, 11), (VOTE_SPEND_EVENT, 12), (GEM_ACCUMULATE_EVENT, 13),
        (ZOVUZA_PASS, 100), (ZOVUZA_PASS_DAILY, 101));

PF_ENUM(QuestTarget, std::int32_t, (NONE, 0), (DEPRECATED, 1), (HERBIVOROUS, 2), (CARNIVOROUS, 3), (MOUSE, 4),
        (RABBIT, 5), (HORSE, 6), (BUFFALO, 7), (ELEPHANT, 8), (FOX, 9), (ZOVUZA_PAID, 101));

PF_ENUM(QuestSceneType, std::int32_t, (NONE, 0), (LOBBY, 1), (INGAME_ALL, 2), (INGAME_TARSEL, 3), (INGAME_SEOUL, 4));

PF_ENUM(QuestGroupName, std::int32_t, (NONE, 0), (S, 1), (A, 2), (B, 3), (C, 4), (D, 5), (E, 6), (F, 7));

PF_ENUM(QuestDifficulty, std::int32_t, (NONE, 0), (VERYEASY, 1), (EASY, 2), (NORMAL, 3), (HARD, 4), (VERYHARD, 5));

PF_ENUM(QuestWeaponType, std::int32_t, (NONE, 0), (PUNCH, 100), (BLUNT, 200), (BLADE, 300), (STAB, 400), (THROW, 500),
        (BOW, 600), (GUN, 700));

// What a quest asks for. Several numbers carry two names (the older and the
// newer name of the same goal); both are kept, so the table and the screens
// may use either, and the first name of a number is the one a log shows.
PF_ENUM(QuestType, std::int32_t, (Login, 1), (BeginAtField, 101), (FinishGameCountRank, 201),
        (FinishGameCountNormal, 202), (FinishGameSingleMode, 203), (FinishGameTeamMode, 204),
        (FinishGameMultiMode, 207), (FinishGameMultiModeWithPerk, 208), (FinishGameCountUpperRank, 301),
        (FinishGameUpperRankNormalMode, 302), (FinishGameUpperRankSingleMode, 303),
        (FinishGameUpperRankTeamMode, 304), (FinishGameUpperRankRankMode, 305), (WinGameCount, 501),
        (MasteryRankReach, 601), (DamageValue, 701), (PlayerDamage, 702), (KillCountCharacter, 801),
        (KillCharacter, 801), (KillCountMonster, 802), (KillMonster, 802), (KillTargetMonster, 804),
        (KillCharacterBeforeRestrict, 805), (KillSlayer, 806), (KillCharacterTeamMode, 811),
        (KillMonsterTeamMode, 812), (KillTargetMonsterTeamMode, 813), (AttackPlayer, 1101),
        (UseCountSpecSkill, 1201), (UseSpecSkill, 1201), (UseStance, 1202), (UseSpecSkillTeamMode, 1211),
        (AchieveVeteranGrade, 1301), (MakeItemCountUpperGrade, 1401), (MakeItemUpperGrade, 1401),
        (MakeTargetItem, 1402), (MakeItemUpperGradeBeforeRestrict, 1403), (MakeTargetItem2, 1404),
        (MakeItemUpperGradeBeforeRestrictTeamMode, 1405), (TakeItem, 1501), (TakeItemPlayerCorpse, 1502),
        (MakeWeaponUpperGrade, 1601), (EquipFullItemCountUpperGrade, 1701), (EquipFullItemUpperGrade, 1701),
        (AliveBeforeRestrict, 1801), (UseBoosters, 2001), (UseIceBox, 2101), (UseOffensiveBox, 2102),
        (UseDefensiveBox, 2103), (VoteFinishGameUpperRankNormalMode, 8302),
        (VoteFinishGameUpperRankTeamMode, 8304), (VoteFinishGameUpperRankRankMode, 8305),
        (UseVornsRoulette, 9007), (UseSeasonRoulette, 9008), (UseZovuzaRoulette, 9009),
        (CurrencyUseAmountGold, 11001), (CurrencyUseAmountGem, 11002), (CurrencyUseAmountVp, 11003),
        (UseVoteEvent, 11005), (CurrencyUseAmountExperimentMemory, 11006), (CurrencyUseGold, 11011),
        (CurrencyUseGem, 11012), (CurrencyUseVp, 11013), (CurrencyUseVote, 11015),
        (CurrencyUseExperimentMemory, 11016), (CurrencyAccumulateGem, 11017), (ClearAllWeeklyQuest, 12000),
        (ClearAllDailyQuest, 12002), (ClearAllZovuzaQuest, 12003), (PurchaseDailyShop, 13001));

// The server's record of one quest of the user.
class QuestProgress {
public:
    std::int64_t questProgressId = 0;
    std::int32_t questId = 0;
    std::int32_t progress = 0; // count reached so far
    bool cleared = false;      // goal reached
    bool rewarded = false;     // reward taken
    QuestRenewalType renewalType = QuestRenewalType::NONE;
    pf::DateTime expireDtm; // held in local time

    pf::DateTime getExpireDtmInUTC() const { return expireDtm.ToUniversalTime(); }
    // The expiry is not after the device's current UTC time: a quest whose
    // expiry is this very second is expired.
    bool isExpired() const;
    // The list order: 1 cleared and waiting for its reward, 2 in progress,
    // 3 rewarded, 4 expired. The quest lists sort ascending by it and then by
    // quest id (CompareForList).
    int GetCompareFactor() const;
    bool IsComplete() const { return cleared || rewarded; }
    // A season-pass quest (either renewal) whose table row targets the paid
    // pass; false when the quest table lacks the quest.
    bool IsPaidIsmpassQuest() const;

    // The quest lists' order: by compare factor, then by quest id.
    static bool CompareForList(const QuestProgress& a, const QuestProgress& b);
};
PF_JSON_FIELDS(QuestProgress, PF_JSON_KEY(questProgressId, "qpid"), PF_JSON_KEY(questId, "qd"),
               PF_JSON_KEY(progress, "pg"), PF_JSON_KEY(cleared, "c"), PF_JSON_KEY(rewarded, "r"),
               PF_JSON_KEY(renewalType, "rt"), PF_JSON_WITH(expireDtm, "ed", pf::JsonEpochMs));

struct QuestTypeExtention {
    // The season pass's two renewals (100 and 101).
    static bool IsZovuzaPassQuest(QuestRenewalType renewalType);
};

struct QuestTargetExt {
    // The league step 1 to 6 of the growth targets MOUSE (4) to FOX (9), the
    // target minus 3; 0 for every other target.
    static int getLeagueType(QuestTarget target);
};

struct QuestWeaponTypeExtension {
    // The text of the weapon kind's key ("권법", "둔기", "베기", "찌르기", "던지기",
    // "활", "총"); an empty text for NONE and any other value.
    static std::string GetName(QuestWeaponType weaponType);
};

} // namespace Duskwarden::Model
