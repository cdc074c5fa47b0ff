/*
 * Serves two separate things: the kill score of a run and the labyrinth rankings. The score walks
 * a fixed set of unit types and grades, filling the count and point tables as it adds up. Ranking
 * lists are requested afresh, while a player's details are kept by category and nickname and
 * answered from there the next time. The end of the ranking week comes from the total ranking's
 * reply or, when that is missing or past, is worked out from Korean time.
 */
#include "expedition/session/ZuPvEStatisticsManager.h"

#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuTimeCacheService.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "net/api/EndpointApi.h"

// A missing list becomes an empty one and a missing own rank a default entry, so readers need no
// null checks.
LabyrinthRankingContext::LabyrinthRankingContext(const LabyrinthRankResult& result)
    : rankingList(result.rankList.value_or(std::vector<LabyrinthRankInfoSimple>{})),
      myRankInfo(result.myRank ? result.myRank->Clone() : LabyrinthRankInfoSimple{}) {}

void ZuPvEStatisticsManager::ClearCaching() {
    rankDetailContextDic.clear();
    // MinValue marks the week end as unknown, which makes GetWeekExpiredTime work it out on its
    // next call.
    weekExpiredTime = pf::DateTime::MinValue;
    ClearRequestTimeTable();
}

void ZuPvEStatisticsManager::ClearRequestTimeTable() {
    ZuTimeCacheService::Instance().Clear(ZuE_TimeCacheType::PVE_STATISTICS_RANKING_CALL);
}

// ---- kill score ----

float ZuPvEStatisticsManager::MonsterGradePoint(ZuE_UNIT_TYPE type) {
    switch (type) {
    case ZuE_UNIT_TYPE::CHARACTER_TYPE: return 100;
    case ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE: return 25;
    case ZuE_UNIT_TYPE::DUMMY_TYPE: return 30;
    case ZuE_UNIT_TYPE::NAMED_TYPE: return 2000;
    case ZuE_UNIT_TYPE::BOSS_TYPE: return 5000;
    }
    return 0;
}

float ZuPvEStatisticsManager::MonsterGradePointRatio(ZuE_UNIT_GRADE grade) {
    switch (grade) {
    case ZuE_UNIT_GRADE::GRADE_COMMON: return 1;
    case ZuE_UNIT_GRADE::GRADE_UNCOMMON: return 1.5f;
    case ZuE_UNIT_GRADE::GRADE_RARE: return 2;
    case ZuE_UNIT_GRADE::GRADE_EPIC: return 2.5f;
    case ZuE_UNIT_GRADE::GRADE_LEGEND: return 3;
    default: return 0;
    }
}

std::int32_t ZuPvEStatisticsManager::CalculateKillScore() {
    // Without a run an empty count set is scored, which gives 0 and writes zeros into both tables.
    const Duskwarden::PvE::ZuPvEGameManager* run = Duskwarden::PvE::ZuPvEScene::p_sGameManager();
    return CalculateKillScore(run ? run->p_killCountDic : Duskwarden::Model::ZuPvEKillCounts{});
}

std::int32_t ZuPvEStatisticsManager::CalculateKillScore(const Duskwarden::Model::ZuPvEKillCounts& kills) {
    ClearCalculateCaching();
    float score = 0;
    for (ZuE_UNIT_TYPE type : {ZuE_UNIT_TYPE::CHARACTER_TYPE, ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE,
                               ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_TYPE::DUMMY_TYPE, ZuE_UNIT_TYPE::BOSS_TYPE}) {
        const auto* grades = kills.Find(type);
        float typePoints = 0;
        for (ZuE_UNIT_GRADE grade :
             {ZuE_UNIT_GRADE::GRADE_COMMON, ZuE_UNIT_GRADE::GRADE_UNCOMMON, ZuE_UNIT_GRADE::GRADE_RARE,
              ZuE_UNIT_GRADE::GRADE_EPIC, ZuE_UNIT_GRADE::GRADE_LEGEND}) {
            const std::int32_t* found = grades ? grades->Find(grade) : nullptr;
            const std::int32_t count = found ? *found : 0;
            // Four uncommon wild animals give 25 * 4 * 1.5 = 150 and one epic boss 5000 * 1 * 2.5
            // = 12500, together 12650. Pairs without kills are stored as zero, so both tables
            // cover all 25 combinations.
            const float points = MonsterGradePoint(type) * static_cast<float>(count) * MonsterGradePointRatio(grade);
            killCountDic[type][grade] = count;
            killPointDic[type][grade] = points;
            typePoints += points;
        }
        score += typePoints;
    }
    // The fraction is cut only after everything is added: an uncommon wild animal alone, 37.5,
    // scores 37, but with an epic one, 62.5, the total is 100.
    return static_cast<std::int32_t>(score);
}

// ---- end of kill score ----

// ---- rankings ----
// The replies reach the manager through Instance(): a reply that comes after
// an engine reset finds the new one instead of the old one's memory.

void ZuPvEStatisticsManager::RequestLabyrinthRankingInfo(ZuE_RANK_CATEGORY category, RankingCallback callback) {
    if (category == ZuE_RANK_CATEGORY::ALL) {
        LabyrinthApi::RequestGetTotalRanking(
            [callback = std::move(callback)](const std::optional<LabyrinthTotalRankResult>& res) {
                dw::endpoint::HideLoading();
                ZuPvEStatisticsManager& self = Instance();
                if (res) {
                    self.weekExpiredTime = res->remainTime.value_or(pf::DateTime::MinValue);
                    if (callback) callback(LabyrinthRankingContext(*res));
                    return;
                }
                ZuLogger::LogWarning("res is Null");
                // Called for its side effect of renewing a missing or past week end. The callback
                // still runs, with an empty context.
                self.GetWeekExpiredTime();
                if (callback) callback(LabyrinthRankingContext{});
            });
        return;
    }
    LabyrinthApi::RequestGetRanking(static_cast<std::int32_t>(category),
                                    [callback = std::move(callback)](const LabyrinthRankResult& res) {
                                        if (callback) callback(LabyrinthRankingContext(res));
                                    });
}

void ZuPvEStatisticsManager::RequestLabyrinthRankingDetailInfo(const std::string& nickName,
                                                               ZuE_RANK_CATEGORY category, DetailCallback callback) {
    auto& byNickName = rankDetailContextDic[category];
    // On a hit the callback runs before this method returns, otherwise when the reply comes;
    // callers must cope with both.
    if (const auto known = byNickName.find(nickName); known != byNickName.end()) {
        if (callback) callback(known->second);
        return;
    }
    const RankDetailDelegate request =
        category == ZuE_RANK_CATEGORY::ALL
            ? RankDetailDelegate([](const LabyrinthRankDetailParam& param,
                                    std::function<void(const LabyrinthRankDetailResult&)> done) {
                  LabyrinthApi::RequestGetTotalRanking(param, std::move(done));
              })
            : RankDetailDelegate([](const LabyrinthRankDetailParam& param,
                                    std::function<void(const LabyrinthRankDetailResult&)> done) {
                  LabyrinthApi::RequestGetRanking(param, std::move(done));
              });
    request(LabyrinthRankDetailParam{nickName, static_cast<std::int32_t>(category)},
            [nickName, category, callback = std::move(callback)](const LabyrinthRankDetailResult& res) {
                // A failure is not stored, so the next request for this nickname asks the server
                // again.
                if (!res.info) {
                    ZuLogger::LogError("info is Null");
                    if (callback) callback(std::nullopt);
                    return;
                }
                auto& stored = Instance().rankDetailContextDic[category];
                stored.insert_or_assign(nickName, LabyrinthRankDetailContext(*res.info));
                if (callback) callback(stored.at(nickName));
            });
}

pf::DateTime ZuPvEStatisticsManager::GetWeekExpiredTime() {
    const pf::DateTime nowUtc = ZuTimer::GetUTC();
    // A stored end is kept until it has passed. The comparison is made in UTC because the value
    // worked out below is stored as local time.
    if (weekExpiredTime != pf::DateTime::MinValue && weekExpiredTime.ToUniversalTime() >= nowUtc)
        return weekExpiredTime;
    // Korean wall-clock time; the week's end is found on it, then turned back
    // into an instant.
    const pf::DateTime kst = pf::DateTime::SpecifyKind(ZuTimer::GetKST(), pf::DateTimeKind::Unspecified);
    // Leaves room for the day arithmetic below, which reaches at most seven days past today's date
    // and must not run beyond MaxValue.
    if (kst > pf::DateTime::MaxValue.AddDays(-9)) {
        weekExpiredTime = pf::DateTime::MaxValue;
        return weekExpiredTime;
    }
    const int dayOfWeek = static_cast<int>(kst.DayOfWeek());
    // With Sunday as 0, the remainder gives the days left until Sunday, and 24 hours more reach
    // Monday 00:00. Wednesday, 3, adds 4 days; Sunday adds 0, where a plain 7 would jump a week
    // too far.
    const pf::DateTime endKst = kst.Date().AddDays((7 - dayOfWeek) % 7).AddHours(24);
    // Korea is nine hours ahead of UTC, so Monday 00:00 there is Sunday 15:00 UTC.
    weekExpiredTime = pf::DateTime::SpecifyKind(endKst.AddHours(-9), pf::DateTimeKind::Utc).ToLocalTime();
    return weekExpiredTime;
}

// ---- end of rankings ----
