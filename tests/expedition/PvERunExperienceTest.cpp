// The run's global experience and level, the preparation countdown, the kill
// counts and the gold estimate of the result screens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Goods.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvETeam;
using Difficulty = ZuE_EXPEDITION_DIFFICULTY;

// Global levels: 1 from 0, 2 from 10, 3 from 20 ... 10 from 90 (each row 10 wide).
std::string GlobalLevelRows() {
    std::string rows;
    // Row 1 covers 0 to 9 and row 2 covers 10 to 19, so the rows leave no whole number out. A
    // value such as 9.99 lies between two rows and finds one only when its fraction is dropped.
    for (int lv = 1; lv <= 10; ++lv)
        rows += "<Lv Level=\"" + std::to_string(lv) + "\" StartExp=\"" + std::to_string((lv - 1) * 10) +
                "\" EndExp=\"" + std::to_string(lv * 10 - 1) + "\"/>";
    return rows;
}

// The constant table is loaded from text built by the test instead of a game asset, so each test
// picks its own constants. The manager is a fresh member for each test, but the table is a shared
// instance and keeps what was loaded last.
class PvERunExperienceTest : public dwtest::PvECharacterFixture {
protected:
    void SetUp() override {
        PvECharacterFixture::SetUp();
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // Only the constant table is provided; a request for another text asset is answered as
            // not found.
            if (name != "PvEGlobalConstantData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(xml.begin(), xml.end());
        };
        // An empty function stands in for the return to the lobby, so a run that calls it stays
        // within the test.
        manager.leaveToLobby = [] {};
    }
    // Loads the constant table with these constants and the ten level rows.
    void Constants(const std::map<std::string, std::string>& values) {
        // The text has to be complete before Load(), which reads it through the loader set in
        // SetUp. The level rows are added even when no constants are given, because the global
        // level is looked up in them.
        xml = "<PvEGlobalData><PvEConstantData>";
        for (const auto& [name, value] : values) xml += "<" + name + " VALUE=\"" + value + "\"/>";
        xml += "</PvEConstantData><PvEGlobalLvData>" + GlobalLevelRows() + "</PvEGlobalLvData></PvEGlobalData>";
        ZuPvEGlobalConstantDB::Instance().Load();
    }

    // The loader reads this member at the time of each Load(), so changing it has no effect on the
    // table until Load() is called again.
    std::string xml;
    ZuPvEGameManager manager;
};

// The constant is cut to a whole number before the rate is applied: 12.9 at HARD gives 12 x 1.5 =
// 18, not 19.35. Cutting goes toward zero, so -0.9 becomes 0.
TEST_F(PvERunExperienceTest, GlobalExpOfASourceIsTheTruncatedConstantTimesTheDifficultyRate) {
    struct Case {
        Difficulty difficulty;
        const char* value;
        float expected;
    };
    const std::vector<Case> cases = {
        {Difficulty::HARD, "12.9", 18.f},   // 12 x 1.5
        {Difficulty::NORMAL, "12.9", 24.f}, // 12 x 2
        {Difficulty::EASY, "12.9", 6.f},    // 12 x 0.5
        {Difficulty::None, "12.9", 12.f},   // no rate for no difficulty
        {Difficulty::HARD, "-0.9", 0.f},    // truncated toward zero, not down
        {Difficulty::HARD, "-4", 0.f},      // never below 0
    };
    for (const Case& c : cases) {
        Constants({{"KILL_ENEMY_EXP", c.value},
                   {"HARD_EXP_RATE", "1.5"},
                   {"NORMAL_EXP_RATE", "2"},
                   {"EASY_EXP_RATE", "0.5"}});
        // AddGlobalExp adds to what is there, so each case starts from 0. That start is also why
        // -4 x 1.5 = -6 ends at 0.
        manager.globalExp = 0;
        manager.difficulty = c.difficulty;
        manager.AddGlobalExp(ZuE_PVE_CONSTANT::KILL_ENEMY_EXP);
        EXPECT_FLOAT_EQ(manager.globalExp, c.expected) << PfEnumTable(c.difficulty).ToString(c.difficulty) << " "
                                                       << c.value;
    }
}

// Each loss here is -7 x 2 = -14. The first takes 20 down to 6, and the second would reach -8 but
// stops at 0.
TEST_F(PvERunExperienceTest, GlobalExpLosesAtMostWhatItHasAndTracesEachSource) {
    Constants({{"DEAD_CHARACTER_EXP", "-7"}, {"HARD_EXP_RATE", "2"}});
    manager.difficulty = Difficulty::HARD;
    manager.globalExp = 20;
    manager.AddGlobalExp(ZuE_PVE_CONSTANT::DEAD_CHARACTER_EXP);
    EXPECT_FLOAT_EQ(manager.globalExp, 6.f);
    // The trace gives the constant before the rate, and the experience and level after the change:
    // 6 lies in the row from 0 to 9, hence level 1.
    EXPECT_EQ(log.Texts().back(), "[PvE - GlobalExp] 경험치 타입[DEAD_CHARACTER_EXP], 추가 경험치[-7], 난이도 배율[2], "
                                  "현재 글로벌 경험치[6], 현재 레벨[1]");
    manager.AddGlobalExp(ZuE_PVE_CONSTANT::DEAD_CHARACTER_EXP);
    EXPECT_FLOAT_EQ(manager.globalExp, 0.f);
    manager.AddGlobalExp(-3.f);
    EXPECT_FLOAT_EQ(manager.globalExp, 0.f);
    // The overload that takes a number adds it as it is: 2.5 is neither cut to 2 nor doubled by
    // the HARD rate of 2.
    manager.AddGlobalExp(2.5f);
    EXPECT_FLOAT_EQ(manager.globalExp, 2.5f);
}

TEST_F(PvERunExperienceTest, GlobalLevelFollowsTheWholeExperienceAndStaysInItsRange) {
    Constants({});
    struct Case {
        float exp;
        int level;
    };
    // 95 falls in the last row, 90 to 99. 5000 lies beyond every row and still gives the highest
    // level in the table, 10.
    for (const Case& c : std::vector<Case>{{0, 1}, {9.99f, 1}, {10, 2}, {19.5f, 2}, {95, 10}, {5000, 10}}) {
        manager.globalExp = c.exp;
        EXPECT_EQ(manager.p_globalLv(), c.level) << c.exp;
    }
    // A level row above the range is clamped to the highest level.
    xml = "<PvEGlobalData><PvEGlobalLvData><Lv Level=\"1\" StartExp=\"0\" EndExp=\"9\"/>"
          "<Lv Level=\"150\" StartExp=\"10\" EndExp=\"99\"/></PvEGlobalLvData></PvEGlobalData>";
    ZuPvEGlobalConstantDB::Instance().Load();
    // 50 falls in the row from 10 to 99, whose level is 150, so the result can only come from the
    // upper limit.
    manager.globalExp = 50;
    EXPECT_EQ(manager.p_globalLv(), ZuPvEGameManager::kMaxGlobalLv);
}

TEST_F(PvERunExperienceTest, ALevelUpAddsItsGlobalExpOnceHoweverManyLevels) {
    Constants({{"CHARACTER_LV_UP_EXP", "3"}, {"NORMAL_EXP_RATE", "1"}});
    manager.difficulty = Difficulty::NORMAL;
    auto first = Unit();
    auto second = Unit();
    auto fallen = Unit();
    // Zero HP is what makes this unit count as fallen; it stays in the team but is passed over
    // when experience is given.
    fallen->SetHP(0);
    manager.myTeam = ZuPvETeam::BuildTeam(first, second, fallen);

    // The unit rises two levels in one call, yet the constant of 3 at rate 1 is added once, giving
    // 3 and not 6.
    manager.AddCharacterExp(first, 250); // levels 1 -> 3
    EXPECT_EQ(first->p_Level, 3);
    EXPECT_FLOAT_EQ(manager.globalExp, 3.f);
    manager.AddCharacterExp(first, 10); // no new level
    EXPECT_FLOAT_EQ(manager.globalExp, 3.f);

    manager.AddCharacterExp(fallen, 500); // a fallen unit gains nothing
    EXPECT_EQ(fallen->p_Level, 1);
    // A null unit is ignored: the call must neither fail nor change the global experience.
    manager.AddCharacterExp(nullptr, 500);
    EXPECT_FLOAT_EQ(manager.globalExp, 3.f);

    // The unit can also be named by its place in the team, which follows the order of the
    // BuildTeam arguments.
    manager.AddCharacterExp(ZuPvETeam::CharacterID::SECOND, 100);
    EXPECT_EQ(second->p_Level, 2);
    EXPECT_FLOAT_EQ(manager.globalExp, 6.f);

    // The first unit goes from 260 to 360 and the second from 100 to 200. Each rises one level and
    // adds 3 of its own, so the global experience goes from 6 to 12.
    manager.AddTeamExp(100); // first to 4, second to 3, the fallen one stays
    EXPECT_EQ(first->p_Level, 4);
    EXPECT_EQ(second->p_Level, 3);
    EXPECT_EQ(fallen->p_Level, 1);
    EXPECT_FLOAT_EQ(manager.globalExp, 12.f);
}

// For NORMAL and HARD the time is the default plus the difficulty's own time, less 4 for each
// global level, and at least 15. NORMAL at experience 80 is level 9: 30 + 20 - 36 = 14, raised to
// 15. EASY has no limit at any level.
TEST_F(PvERunExperienceTest, PreparationTimeByDifficultyAndGlobalLevel) {
    Constants({});
    manager.PREPARATION_TIME_DEFAULT = 30;
    manager.PREPARATION_NORMAL_TIME = 20;
    manager.PREPARATION_HARD_TIME = 10;
    manager.PREPARATION_TIME_GLOBAL_LV_RATE = 4;
    manager.PREPARATION_TIME_MIN = 15;
    struct Case {
        Difficulty difficulty;
        float exp; // level = exp / 10 + 1
        float seconds;
    };
    // Infinity compares equal to itself, so the EASY case can go through the same EXPECT_EQ as the
    // others.
    const float unlimited = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {Difficulty::EASY, 95, unlimited}, {Difficulty::NORMAL, 0, 46},  // 20 + 30 - 4
        {Difficulty::NORMAL, 80, 14 + 1}, // 50 - 36 = 14, raised to the minimum
        {Difficulty::NORMAL, 70, 18},     // 50 - 32
        {Difficulty::HARD, 0, 36},        {Difficulty::HARD, 50, 16}, // 40 - 24
        {Difficulty::HARD, 60, 15},       // 40 - 28 = 12, raised
        {Difficulty::None, 0, 30},        // the default, with a warning
    };
    for (const Case& c : cases) {
        manager.difficulty = c.difficulty;
        manager.globalExp = c.exp;
        EXPECT_EQ(manager.GetPrepareTime(), c.seconds) << PfEnumTable(c.difficulty).ToString(c.difficulty) << " "
                                                       << c.exp;
    }
    // The case without a difficulty stands last in the table, so its warning is the newest text in
    // the log; a case added after it could change that.
    EXPECT_EQ(log.Texts().back(), "Invalid Difficulty type[0].");
}

TEST_F(PvERunExperienceTest, KillsAreCountedByKindAndGrade) {
    manager.AddKillCount(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_COMMON, 1);
    manager.AddKillCount(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_RARE, 1);
    manager.AddKillCount(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_COMMON, 1);
    manager.AddKillCount(ZuE_UNIT_TYPE::BOSS_TYPE, ZuE_UNIT_GRADE::STAR_3, 2);
    struct Case {
        ZuE_UNIT_TYPE type;
        ZuE_UNIT_GRADE grade;
        int count;
    };
    // Asking with the grade NONE gives the sum over the grades of that kind: 2 common and 1 rare
    // wild animals make 3. A kind or grade without kills gives 0.
    const std::vector<Case> cases = {
        {ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::NONE, 3},
        {ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_COMMON, 2},
        {ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_EPIC, 0},
        {ZuE_UNIT_TYPE::BOSS_TYPE, ZuE_UNIT_GRADE::NONE, 2},
        {ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_GRADE::NONE, 0},
        {ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_GRADE::STAR_1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.GetKillCount(c.type, c.grade), c.count)
            << PfEnumTable(c.type).ToString(c.type) << " " << PfEnumTable(c.grade).ToString(c.grade);
    EXPECT_EQ(manager.p_totalKillCount(), 5);
    // A kind the battle never saw gets no entry from being read.
    EXPECT_FALSE(manager.p_killCountDic.ContainsKey(ZuE_UNIT_TYPE::NAMED_TYPE));
    manager.ClearKillCount();
    EXPECT_EQ(manager.p_totalKillCount(), 0);
    EXPECT_EQ(manager.GetKillCount(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::NONE), 0);
}

// The rate is 1 - 0.1 x (continues - 4), held between 0.1 and 1. Twelve continues give 1 - 0.8 =
// 0.2, and twenty would give -0.6 but stay at 0.1.
TEST_F(PvERunExperienceTest, ContinuesBeyondFourTakeATenthEachDownToOneTenth) {
    struct Case {
        int continues;
        float rate;
    };
    for (const Case& c : std::vector<Case>{{0, 1.f}, {4, 1.f}, {5, 0.9f}, {12, 0.2f}, {13, 0.1f}, {20, 0.1f}}) {
        manager.continueCount = c.continues;
        EXPECT_FLOAT_EQ(manager.GetPenaltyRateForContinueCount(), c.rate) << c.continues;
    }
}

class PvERunRewardTest : public PvERunExperienceTest {
protected:
    void SetUp() override {
        PvERunExperienceTest::SetUp();
        ExpeditionAreaDB::Model model;
        // Rows 2 and 3 hold 10 and 3, the figures the NORMAL cases work with: days count up to day
        // 10, and 3 days of grace follow. The table must be in place before an estimate is asked
        // for.
        model.expeditionGlobalInfo = {{1, 0, 0, 5, 2}, {2, 0, 0, 10, 3}, {3, 0, 0, 10, 3}};
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(std::move(model)));
    }
};

// The estimate is 10, plus 30 on a win, plus the difficulty's rate for each counted day, all times
// the continue rate. From the opening day on, the unused grace is added to the days: NORMAL on day
// 11 counts 10 + 2 = 12 days, so 40 + 2 x 12 = 64. Waiting past the opening day therefore lowers
// the reward.
TEST_F(PvERunRewardTest, TheEstimateCountsDaysUpToTheLaboratoryAndTheGraceAfterIt) {
    struct Case {
        Difficulty difficulty;
        int survivalDay;
        int continues;
        bool isWin;
        int total;
    };
    // The total is cut, not rounded to the nearest: 5.6 gives 5. Yet 40 x 0.7 must give 28, so a
    // product that floating point leaves a hair below a whole number must not lose a unit.
    const std::vector<Case> cases = {
        {Difficulty::NORMAL, 8, 0, true, 56},   // 30 + 2 x 8 + 10
        {Difficulty::NORMAL, 11, 0, true, 64},  // days 10 + (10 + 3 - 11)
        {Difficulty::NORMAL, 10, 0, true, 66},  // days 10 + 3 on the opening day
        {Difficulty::NORMAL, 9, 0, false, 28},  // 2 x 9 + 10
        {Difficulty::EASY, 0, 0, false, 10},    // the basic part alone
        {Difficulty::HARD, 4, 0, true, 60},     // 30 + 5 x 4 + 10
        {Difficulty::NORMAL, 8, 5, true, 50},   // 56 x 0.9 = 50.4
        {Difficulty::NORMAL, 0, 7, true, 28},   // 40 x 0.7, not 27.99
        {Difficulty::NORMAL, 8, 13, true, 5},   // 56 x 0.1 = 5.6
        {Difficulty::NORMAL, 13, 0, true, 60},  // the last grace day: 10 + 0
    };
    for (const Case& c : cases) {
        manager.difficulty = c.difficulty;
        manager.p_SurvivalDay = c.survivalDay;
        manager.continueCount = c.continues;
        EXPECT_EQ(manager.GetTotalReward(c.isWin), c.total)
            << PfEnumTable(c.difficulty).ToString(c.difficulty) << " day " << c.survivalDay << " continues "
            << c.continues << (c.isWin ? " win" : " loss");
        EXPECT_EQ(manager.GetOriginTotalReward(c.isWin), c.total); // no booster
    }
}

TEST_F(PvERunRewardTest, TheServersGoodsReplaceTheEstimate) {
    manager.difficulty = Difficulty::NORMAL;
    manager.p_SurvivalDay = 8;
    manager.p_gameRewardResult = LabyrinthRewardResult{};
    EXPECT_EQ(manager.GetTotalReward(true), 56); // a reply without goods keeps the estimate
    manager.p_gameRewardResult->goods = Duskwarden::Model::Goods(Duskwarden::Model::GoodsType::ASSET, "GOLD", 123);
    // With goods from the server the amount is taken as it is. The win part, days and continues no
    // longer matter, so a win and a loss give the same 123.
    EXPECT_EQ(manager.GetTotalReward(true), 123);
    EXPECT_EQ(manager.GetTotalReward(false), 123);
}

TEST_F(PvERunRewardTest, TheBoosterHalvesTheOriginTotalOnlyWhileItRuns) {
    manager.difficulty = Difficulty::NORMAL;
    manager.p_SurvivalDay = 8;
    manager.p_gameRewardResult = LabyrinthRewardResult{};
    manager.p_gameRewardResult->goods = Duskwarden::Model::Goods(Duskwarden::Model::GoodsType::ASSET, "GOLD", 113);
    ZuPlayerInfo& player = ZuPlayerInfo::Create();
    player.p_invenManager = std::make_shared<ZuInvenManager>();
    EXPECT_EQ(manager.GetOriginTotalReward(true), 113); // no booster owned
    Duskwarden::Model::InvenGoods booster;
    booster.goodsCode = "11-LABYRINTH_BOOSTER";
    booster.amount = 1;
    booster.expireDtm = pf::DateTime::Now().AddSeconds(-1);
    // The inventory is filled anew through Replace after each change to the local booster. This
    // one is owned but ended a second ago, so it has no effect.
    player.p_invenManager->Replace(std::vector<Duskwarden::Model::InvenGoods>{booster});
    EXPECT_EQ(manager.GetOriginTotalReward(true), 113); // expired
    booster.expireDtm = pf::DateTime::Now().AddDays(1);
    player.p_invenManager->Replace(std::vector<Duskwarden::Model::InvenGoods>{booster});
    // The running booster leaves the total at the server's 113; only the origin total is halved,
    // and 113 / 2 in whole numbers is 56.
    EXPECT_EQ(manager.GetTotalReward(true), 113);
    EXPECT_EQ(manager.GetOriginTotalReward(true), 56); // integer half
    // The player is shared by the whole process. Left in place, its running booster would halve
    // the origin totals that other tests expect to equal the plain total.
    ZuPlayerInfo::Clear();
}

// The parts are worked back from the cut total, not from the raw estimate, so that they add up
// exactly. With 5 continues on a win the total is 50: before the penalty that is 50 / 0.9 = 55.56,
// which leaves 15.56 for the difficulty after 40 for basic and win, and -5.56 for the penalty.
TEST_F(PvERunRewardTest, TheShownPartsAddUpToTheTotal) {
    struct Case {
        int continues;
        bool isWin;
        float difficultyPart;
        float penaltyPart;
    };
    // NORMAL, day 8: the estimate before the penalty is 56 on a win, 26 on a loss.
    const std::vector<Case> cases = {
        {0, true, 16.f, 0.f},
        {0, false, 16.f, 0.f},
        {5, true, 50.f / 0.9f - 40.f, 50.f - 50.f / 0.9f}, // total 50
        {13, false, 20.f - 10.f, 2.f - 20.f},              // total 2 (26 x 0.1)
    };
    manager.difficulty = Difficulty::NORMAL;
    manager.p_SurvivalDay = 8;
    for (const Case& c : cases) {
        manager.continueCount = c.continues;
        const auto total = static_cast<float>(manager.GetOriginTotalReward(c.isWin));
        const float difficultyPart = manager.GetDifficultyReward(c.isWin);
        const float penaltyPart = manager.GetPenaltyReward(c.isWin);
        EXPECT_NEAR(difficultyPart, c.difficultyPart, 1e-4) << c.continues;
        EXPECT_NEAR(penaltyPart, c.penaltyPart, 1e-4) << c.continues;
        // The penalty is given as a negative amount, or 0 without one, so it is added to the other
        // parts and not subtracted.
        EXPECT_LE(penaltyPart, 0.f);
        const float parts = ZuPvEGameManager::p_basicReward + (c.isWin ? ZuPvEGameManager::p_winReward : 0) +
                            difficultyPart + penaltyPart;
        // The division by the rate leaves small floating point errors, so the sum is compared
        // within a tolerance.
        EXPECT_NEAR(parts, total, 1e-4) << c.continues;
    }
}

} // namespace

namespace {

TEST_F(PvERunExperienceTest, TheRunResultListsEachUnitsLevelMasteryRankAndWornItems) {
    SetItems({dwtest::ItemRow(501, dwtest::ItemType::WEAPON, {}, dwtest::ZuE_WEAPON_TYPE::BLADE),
              dwtest::ItemRow(502, dwtest::ItemType::CHEST_PROTECTOR, {})});
    // The third argument is experience: 250 puts the unit at level 3, as in the level-up test
    // above.
    auto armed = Unit(1, 201, 250);
    armed->EquipFieldItem(Item(502));
    armed->EquipFieldItem(Item(501));
    // One point above the threshold of D places the mastery just inside that rank.
    armed->SetMastery(dwtest::ZuE_MASTERY_TYPE::BLADE, dwtest::MasteryThreshold(dwtest::ZuE_MASTERY_RANK_TYPE::D) + 1);
    auto novice = Unit(7, 201);
    novice->SetMastery(novice->GetCurMasteryType(), 10); // below the first rank: the table gives F
    manager.myTeam = ZuPvETeam::BuildTeam(armed, novice);

    const std::vector<LabyrinthCharInfo> infos = manager.GetLabyrinthCharaInfo();
    // This stops the test if an entry is missing, since both are read by index below. The entries
    // follow the order of the team.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].unitClass, 1);
    EXPECT_EQ(infos[0].level, 3);
    EXPECT_EQ(infos[0].masteryTypeCode, static_cast<int>(dwtest::ZuE_MASTERY_TYPE::BLADE));
    EXPECT_EQ(infos[0].masteryGrade, static_cast<int>(dwtest::ZuE_MASTERY_RANK_TYPE::D));
    // Ascending item type, whatever the order they were put on.
    EXPECT_EQ(pf::ToJson(infos[0].equipItems), R"({"CHEST_PROTECTOR":502,"WEAPON":501})");
    EXPECT_EQ(infos[1].unitClass, 7);
    EXPECT_EQ(infos[1].masteryGrade, static_cast<int>(dwtest::ZuE_MASTERY_RANK_TYPE::F));
    EXPECT_TRUE(infos[1].equipItems.empty());
    // Without a mastery row the rank is 0.
    GameDB::set_expeditionMastery(nullptr);
    // The mastery table is taken away only at the end, because the ranks D and F checked above are
    // looked up in it.
    for (const LabyrinthCharInfo& info : manager.GetLabyrinthCharaInfo()) EXPECT_EQ(info.masteryGrade, 0);
}

} // namespace
