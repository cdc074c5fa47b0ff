#include "expedition/session/ZuPvEStatisticsManager.h"

#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"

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
            const float points = MonsterGradePoint(type) * static_cast<float>(count) * MonsterGradePointRatio(grade);
            killCountDic[type][grade] = count;
            killPointDic[type][grade] = points;
            typePoints += points;
        }
        score += typePoints;
    }
    return static_cast<std::int32_t>(score);
}

// ---- end of kill score ----
