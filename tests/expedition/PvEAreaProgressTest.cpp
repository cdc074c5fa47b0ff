// The run's area progress: the 22 area states, their counts and the survival
// day, the selected district, and the rebuild of the areas from the server's
// district entries (the laboratory's deadline and opening, the districts that
// do not count, fields opening by themselves), and the kill score of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/ZuPvEStatisticsManager.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::AreaStatus;
using Duskwarden::Model::UserLabyrinthArea;
using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvESceneProtocol;

constexpr AreaStatus OPEN = AreaStatus::OPEN;
constexpr AreaStatus SELECT = AreaStatus::SELECT;
constexpr AreaStatus CLEARED = AreaStatus::CLEARED;
constexpr AreaStatus CLOSED = AreaStatus::CLOSED;

// Distance and visibility are derived from the district so that a test can tell which row it got:
// district 2 gives 12 and 2.
ExpeditionAreaData Row(std::int32_t fieldType, std::int32_t district,
                       ZuE_AREA_FIELD_TYPE type = ZuE_AREA_FIELD_TYPE::NORMAL) {
    ExpeditionAreaData row = dwtest::DistrictRow(fieldType, district, type);
    row.maxDistance = 10 + district;
    row.baseVisibility = district;
    return row;
}

// Puts the arguments in the order the entry's fields expect; the leading 0 is the same for every
// entry. A nonzero special marks a district to be looked up by number alone.
UserLabyrinthArea Entry(std::int32_t area, std::int32_t district, AreaStatus status, std::int32_t special = 0) {
    return UserLabyrinthArea{0, area, district, special, status};
}

// Each test has its own manager, bound to the protocol through a static pointer. Update therefore
// reaches the same areas that Field and OpenFields read.
class PvEAreaProgress : public ::testing::Test {
protected:
    void SetUp() override {
        ExpeditionAreaDB::Model model;
        // Only these five fields get rows, three districts each. The others, such as 205, exist in
        // the run without any row in the table.
        for (std::int32_t field : {201, 202, 203, 204, 211})
            for (std::int32_t district : {1, 2, 3}) model.expeditionArea.push_back(Row(field, district));
        model.expeditionArea.push_back(
            Row(250, 7, ZuE_AREA_FIELD_TYPE::SPECIAL)); // a special district: found by its number alone
        model.expeditionAreaMaxClear = 3;
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(model));
        manager.leaveToLobby = [] {};
        // Initialize reads the clear limit from the table, so the table must be installed first.
        // Without it each area's limit would be 0.
        manager.Initialize(&record);
        ZuPvESceneProtocol::sGameManager = &manager;
    }
    // The manager is a member of the fixture and dies with it, so the static pointer must not
    // outlast the test.
    void TearDown() override { ZuPvESceneProtocol::Unbind(); }

    // A missing field is reported and an empty, shared area returned, so the test can go on
    // without following a null pointer.
    ExpeditionData& Field(std::int32_t fieldType) {
        ExpeditionData* field = manager.GetField(fieldType);
        EXPECT_NE(field, nullptr) << fieldType;
        static ExpeditionData none(0, 0, 0);
        return field ? *field : none;
    }
    static std::vector<std::int32_t> Districts(const ExpeditionData& field) {
        std::vector<std::int32_t> out;
        for (const ExpeditionAreaData& row : field.p_Districts) out.push_back(row.district);
        return out;
    }
    std::vector<std::int32_t> OpenFields() const {
        std::vector<std::int32_t> out;
        for (const ExpeditionData& field : manager.p_ExpeditionDatas)
            if (field.p_IsOpen) out.push_back(field.fieldType);
        return out;
    }
    // Compares whole lines, not parts of them, so the expected text must be complete.
    bool Logged(const std::string& text) const {
        const auto texts = log.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static void Update(const std::vector<UserLabyrinthArea>& entries) { ZuPvESceneProtocol::UpdateAreaData(entries); }

    // The order of these members matters. The log is there before the manager writes anything, and
    // the manager, which is given a pointer to the record, is destroyed before it.
    dw::test::CapturedLog log;
    ZuPvEGameData record;
    ZuPvEGameManager manager;
};

TEST_F(PvEAreaProgress, TheRunStartsWithTwentyTwoClosedAreasCompletedByTheTablesCount) {
    ASSERT_EQ(manager.p_ExpeditionDatas.size(), 22u);
    EXPECT_EQ(manager.p_ExpeditionDatas.front().fieldType, 201);
    EXPECT_EQ(manager.p_ExpeditionDatas.back().fieldType, 222);
    for (const ExpeditionData& field : manager.p_ExpeditionDatas) {
        EXPECT_FALSE(field.p_IsOpen);
        EXPECT_EQ(field.p_ExpeditionCount, 0);
        // The limit comes from the table's single value and not from counting rows, so fields
        // without rows also need 3.
        EXPECT_EQ(field.p_MaxExpeditionCount, 3);
    }
    EXPECT_NE(manager.GetField(211), nullptr);
    // 200 and 223 lie just outside the range of 201 to 222, and asking for them gives null.
    EXPECT_EQ(manager.GetField(200), nullptr);
    EXPECT_EQ(manager.GetField(223), nullptr);
    EXPECT_EQ(manager.p_SurvivalDay, 0);

    // A second start begins again; without the table no area completes.
    Field(201).SetExpeditionCount(2);
    // Count and day are set to 2 first, so the zeros after the second start prove a reset.
    manager.p_SurvivalDay = 2;
    GameDB::set_expeditionArea(nullptr);
    manager.Initialize(&record);
    EXPECT_EQ(manager.p_ExpeditionDatas.size(), 22u);
    EXPECT_EQ(Field(201).p_ExpeditionCount, 0);
    EXPECT_EQ(Field(201).p_MaxExpeditionCount, 0);
    EXPECT_EQ(manager.p_SurvivalDay, 0);
}

TEST_F(PvEAreaProgress, AnAreaOfAFieldTypeHeldAlreadyIsNotAddedTwice) {
    // The arguments are field type, count and limit. If the new area replaced the old one, the
    // count of 205 would read 2 and not 0.
    manager.AddExpeditionData(ExpeditionData(205, 2, 9));
    EXPECT_TRUE(Logged("Already contains field. [ 205 ]"));
    EXPECT_EQ(manager.p_ExpeditionDatas.size(), 22u);
    EXPECT_EQ(Field(205).p_ExpeditionCount, 0) << "the first one stays";

    manager.AddExpeditionData(ExpeditionData(223, 0, 3));
    EXPECT_EQ(manager.p_ExpeditionDatas.size(), 23u);
    // Every area here has a limit of 3, so the second condition is what singles out 223. The
    // result is compared by address with what GetField gives.
    EXPECT_EQ(manager.FindExpeditionData(
                  [](const ExpeditionData& d) { return d.p_MaxExpeditionCount == 3 && d.fieldType > 222; }),
              manager.GetField(223));
}

TEST_F(PvEAreaProgress, TheAreaCountTakesOpenAreasOnlyAndTheSurvivalDayAll) {
    Field(201).SetFieldOpen(true);
    Field(201).SetExpeditionCount(2);
    // The closed field makes the two sums differ: open areas give 2 + 1 = 3, while the survival
    // day takes 2 + 3 + 1 = 6.
    Field(202).SetExpeditionCount(3); // closed
    Field(222).SetFieldOpen(true);
    Field(222).SetExpeditionCount(1);
    EXPECT_EQ(manager.GetExpeditionCount(), 3);
    EXPECT_EQ(manager.p_SurvivalDay, 0) << "until it is recomputed";
    manager.RefreshSurvivalDay();
    EXPECT_EQ(manager.p_SurvivalDay, 6);
    EXPECT_TRUE(Logged("SurvivalDay[6]"));
}

TEST_F(PvEAreaProgress, TheSelectedDistrictGivesItsRowsValuesAndNoneGivesZero) {
    EXPECT_EQ(manager.p_AreaCode(), 0);
    EXPECT_EQ(manager.GetFieldSoundCode(), 0);
    struct Case {
        std::int32_t fieldType;
        std::int32_t soundCode;
    };
    // The sound code is the field type less 200, so 211 gives 11. Field 222 has no table row,
    // which does not matter because the row is passed in.
    for (const Case c : {Case{201, 1}, Case{211, 11}, Case{222, 22}}) {
        manager.SetSelectedFieldData(c.fieldType, Row(c.fieldType, 2));
        EXPECT_EQ(manager.p_SelectedFieldType, c.fieldType);
        EXPECT_EQ(manager.p_AreaCode(), c.fieldType);
        EXPECT_EQ(manager.p_SelectedDistrict(), 2);
        EXPECT_EQ(manager.p_MaxDistance(), 12);
        EXPECT_EQ(manager.p_Visibility(), 2);
        EXPECT_EQ(manager.GetFieldSoundCode(), c.soundCode);
    }
    // Clearing the selection must bring the values back to zero; those of the last case, 222, must
    // not linger.
    manager.SetSelectedFieldData(0, std::nullopt);
    EXPECT_EQ(manager.p_MaxDistance(), 0);
    EXPECT_EQ(manager.GetFieldSoundCode(), 0);
}

TEST_F(PvEAreaProgress, GlobalExperienceNeverFallsBelowZero) {
    struct Case {
        float start, add, expected;
    };
    // The last three cases sit at and beyond the limit: 3 - 3 is exactly 0, while 3 - 10 would be
    // -7 and is held at 0.
    for (const Case c : {Case{0, 5, 5}, Case{5, -2, 3}, Case{3, -3, 0}, Case{3, -10, 0}, Case{0, -1, 0}}) {
        manager.globalExp = c.start;
        manager.AddGlobalExp(c.add);
        EXPECT_FLOAT_EQ(manager.globalExp, c.expected) << c.start << " + " << c.add;
    }
}

TEST_F(PvEAreaProgress, TheLeastContinueSaveHoldsNothing) {
    manager.DeleteAll();
    // With nothing saved, loading answers false instead of selecting a district, and the character
    // list is empty.
    EXPECT_FALSE(manager.Load_SelectDistrict());
    EXPECT_TRUE(manager.GetLabyrinthCharaInfo().empty());
}

// ---- the rebuild from the server's district entries ----

TEST_F(PvEAreaProgress, AMissingOrEmptyListChangesNothing) {
    // The field gets an open flag and a count first, so that a rebuild from nothing would visibly
    // wipe them.
    Field(201).SetFieldOpen(true);
    Field(201).SetExpeditionCount(2);
    ZuPvESceneProtocol::UpdateAreaData(std::nullopt);
    ZuPvESceneProtocol::UpdateAreaData(std::vector<UserLabyrinthArea>{});
    const auto texts = log.Texts();
    // The two calls must log once each, so a missing list and an empty one are treated alike. The
    // text is searched for within the line.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) {
                                return t.find("List<UserLabyrinthArea> is invalid data.") != std::string::npos;
                            }),
              2);
    EXPECT_TRUE(Field(201).p_IsOpen);
    EXPECT_EQ(Field(201).p_ExpeditionCount, 2);
}

TEST_F(PvEAreaProgress, OpenAndSelectedDistrictsListTheFieldAndClearedOnesCountExceptTheTwoUncounted) {
    // Field 201 has three cleared districts, of which only district 1 counts, and two live ones to
    // list. Field 203 names district 9, which has no row, and 204 carries the special flag that
    // leads to the row of group 250.
    Update({Entry(201, 1, CLEARED), Entry(201, 50001, CLEARED), Entry(201, 50002, CLEARED), Entry(201, 2, OPEN),
            Entry(201, 3, SELECT), Entry(202, 1, CLOSED), Entry(202, 2, OPEN), Entry(203, 9, OPEN),
            Entry(204, 7, OPEN, 1)});
    EXPECT_EQ(Districts(Field(201)), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(Field(201).p_ExpeditionCount, 1) << "50001 and 50002 do not count";
    EXPECT_EQ(Districts(Field(202)), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(Field(202).p_IsOpen);
    EXPECT_TRUE(Districts(Field(203)).empty()) << "a district without a table row adds nothing";
    EXPECT_FALSE(Field(203).p_IsOpen) << "before the run is initialised nothing opens by itself";
    ASSERT_EQ(Field(204).p_Districts.size(), 1u) << "a special district is found by its number in any group";
    EXPECT_EQ(Field(204).p_Districts.front().fieldType, 250);
    EXPECT_EQ(OpenFields(), (std::vector<std::int32_t>{201, 202, 204}));
    // Only the one counted clearing in 201 adds to the day; the open and selected districts add
    // nothing.
    EXPECT_EQ(manager.p_SurvivalDay, 1);
    EXPECT_EQ(manager.p_AutoOpenFieldType, 0);
    EXPECT_TRUE(Logged("[ExpeditionData] FieldType[201], ExpeditionCount[1]"));
    EXPECT_FALSE(Logged("[ExpeditionData] FieldType[205], ExpeditionCount[0]")) << "a field without entries is skipped";
}

TEST_F(PvEAreaProgress, ACompleteFieldIsOpenWithoutDistricts) {
    // The limit is 3. Field 201 reaches it and stays open with an empty district list, while 202
    // stops at 2 and has nothing live to open it.
    Update({Entry(201, 1, CLEARED), Entry(201, 2, CLEARED), Entry(201, 3, CLEARED), Entry(202, 1, CLEARED),
            Entry(202, 2, CLEARED), Entry(202, 3, CLOSED)});
    EXPECT_TRUE(Field(201).p_ExpeditionComplete());
    EXPECT_TRUE(Field(201).p_IsOpen);
    EXPECT_TRUE(Field(201).p_Districts.empty());
    EXPECT_FALSE(Field(202).p_IsOpen) << "two of three is not complete";
}

TEST_F(PvEAreaProgress, AFieldWithoutEntriesKeepsItsDistrictsOpenFlagAndExplorations) {
    // Fields 205 and 206 have no entry in the update below, so whatever they hold afterwards is
    // what is set here.
    Field(205).SetFieldOpen(true);
    Field(205).SetDistrict(std::vector<ExpeditionAreaData>{Row(205, 1)});
    Field(205).SetExpeditionCount(2);
    Field(206).SetExpeditionCount(1);
    // The reply of an opening carries its target's districts only.
    Update({Entry(202, 1, OPEN), Entry(202, 2, CLOSED)});
    EXPECT_TRUE(Field(205).p_IsOpen);
    EXPECT_EQ(Districts(Field(205)), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Field(205).p_ExpeditionCount, 2);
    EXPECT_FALSE(Field(206).p_IsOpen);
    // 2 from field 205, 1 from 206 and none from 202, which has nothing cleared.
    EXPECT_EQ(manager.p_SurvivalDay, 3) << "the other areas' explorations still count";
}

TEST_F(PvEAreaProgress, AfterInitialisationAFieldWithNothingOpenOpensByItselfButNeverTheLaboratory) {
    // This flag is what allows a field to open by itself; with it off, a field left without a
    // listed district stays closed.
    manager.p_InitComplete = true;
    // Field 203 has one clearing of three and nothing live, so it opens. The laboratory, 211, is
    // just as empty but is left out, and 201 opens by its own entry.
    Update({Entry(201, 2, OPEN), Entry(203, 1, CLEARED), Entry(203, 2, CLOSED), Entry(211, 1, CLOSED)});
    EXPECT_TRUE(Field(203).p_IsOpen);
    EXPECT_EQ(manager.p_AutoOpenFieldType, 203);
    EXPECT_TRUE(Logged("Field[203] auto open."));
    EXPECT_FALSE(Field(211).p_IsOpen);
    EXPECT_FALSE(manager.p_OpenLab);
    EXPECT_EQ(OpenFields(), (std::vector<std::int32_t>{201, 203}));
}

TEST_F(PvEAreaProgress, TheLaboratoryOpensOnceItsEntryIsOpenAfterInitialisation) {
    struct Case {
        const char* what;
        bool initComplete;
        bool labOpenBefore;
        AreaStatus labStatus;
        bool opens;
    };
    const Case cases[] = {
        {"after initialisation", true, false, OPEN, true},
        {"during the first fetch", false, false, OPEN, false},
        {"already open", true, true, OPEN, false},
        {"entered, not opened", true, false, SELECT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from fresh areas. The flags are set after this call, so that its reset
        // cannot undo them.
        manager.Initialize(&record);
        manager.p_OpenLab = false;
        manager.p_InitComplete = c.initComplete;
        Field(211).SetFieldOpen(c.labOpenBefore);
        // Two live districts: not the laboratory's deadline.
        Update({Entry(201, 2, OPEN), Entry(211, 1, c.labStatus)});
        // The flag marks the moment of opening, not the state. It needs a finished initialisation,
        // a laboratory closed before and an entry that is OPEN, not SELECT.
        EXPECT_EQ(manager.p_OpenLab, c.opens);
        // The field itself is open in all four cases, even where the flag stays false.
        EXPECT_TRUE(Field(211).p_IsOpen);
    }
}

TEST_F(PvEAreaProgress, TheLaboratorysDeadlineClosesEveryOtherFieldAndCountsEveryClearedDistrict) {
    // Both fields start open and 204 starts with a count, so that closing and recounting leave a
    // visible change.
    Field(201).SetFieldOpen(true);
    Field(202).SetFieldOpen(true);
    Field(204).SetExpeditionCount(3);
    // The only live district belongs to the laboratory, and that is what sets off the deadline.
    // Clearings elsewhere do not prevent it.
    Update({Entry(201, 1, CLEARED), Entry(201, 50001, CLEARED), Entry(202, 3, CLEARED), Entry(202, 1, CLOSED),
            Entry(211, 2, OPEN)});
    EXPECT_EQ(OpenFields(), (std::vector<std::int32_t>{211}));
    EXPECT_EQ(Districts(Field(211)), (std::vector<std::int32_t>{2}));
    // District 1 and 50001 make 2. An ordinary rebuild would leave 50001 out and give 1.
    EXPECT_EQ(Field(201).p_ExpeditionCount, 2) << "50001 counts here";
    EXPECT_EQ(Field(202).p_ExpeditionCount, 1);
    // Field 204 has no entry. In an ordinary rebuild it would keep its 3, but here it falls to 0,
    // so the day is 2 + 1 + 0 = 3.
    EXPECT_EQ(Field(204).p_ExpeditionCount, 0) << "every count is rebuilt from the list";
    EXPECT_EQ(manager.p_SurvivalDay, 3);
    // The line says that the laboratory's D-Day has expired and that the fields outside it become
    // forbidden areas.
    EXPECT_TRUE(Logged("연구소 D-Day 만료. 연구소 외 필드는 금지구역으로 설정됩니다."));
}

TEST_F(PvEAreaProgress, OneLiveDistrictOutsideTheLaboratoryIsAnOrdinaryRebuild) {
    Field(205).SetFieldOpen(true);
    // A single live district is not enough for the deadline; it must be the laboratory's. So 205,
    // which has no entry, keeps its open flag.
    Update({Entry(201, 2, SELECT), Entry(211, 1, CLOSED)});
    EXPECT_EQ(OpenFields(), (std::vector<std::int32_t>{201, 205}));
    EXPECT_FALSE(Logged("연구소 D-Day 만료. 연구소 외 필드는 금지구역으로 설정됩니다."));
}

} // namespace

namespace {

// The expected scores show points times factor times count: two rare wild animals give 100, so 50
// each, and two epic dummies give 150, so 75 each. Four characters of a star grade give 0, though
// one of common grade gives 100.
TEST(PvEKillScore, KillsScoreByTheirTypesPointsAndTheirGradesFactorStarGradesNever) {
    dw::test::CapturedLog log;
    using Kills = Duskwarden::Model::ZuPvEKillCounts;
    struct Case {
        const char* what;
        std::vector<std::tuple<ZuE_UNIT_TYPE, ZuE_UNIT_GRADE, std::int32_t>> kills;
        std::int32_t score;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"two rare wild animals", {{ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_RARE, 2}}, 100},
        {"a legendary boss", {{ZuE_UNIT_TYPE::BOSS_TYPE, ZuE_UNIT_GRADE::GRADE_LEGEND, 1}}, 15000},
        {"star grades and none never count",
         {{ZuE_UNIT_TYPE::CHARACTER_TYPE, ZuE_UNIT_GRADE::STAR_3, 4},
          {ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_GRADE::NONE, 1}},
         0},
        {"the sum is truncated", {{ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, ZuE_UNIT_GRADE::GRADE_UNCOMMON, 1}}, 37},
        {"every type adds",
         {{ZuE_UNIT_TYPE::CHARACTER_TYPE, ZuE_UNIT_GRADE::GRADE_COMMON, 1},
          {ZuE_UNIT_TYPE::DUMMY_TYPE, ZuE_UNIT_GRADE::GRADE_EPIC, 2},
          {ZuE_UNIT_TYPE::NAMED_TYPE, ZuE_UNIT_GRADE::GRADE_UNCOMMON, 1}},
         100 + 150 + 3000},
    };
    for (const Case& c : cases) {
        Kills kills;
        // Counts are stored by type and then by grade. This assigns and does not add, so a case
        // must not list the same pair twice.
        for (const auto& [type, grade, count] : c.kills) kills[type][grade] = count;
        EXPECT_EQ(ZuPvEStatisticsManager::Instance().CalculateKillScore(kills), c.score) << c.what;
    }
    // Without a run there is nothing to count.
    EXPECT_EQ(ZuPvEStatisticsManager::Instance().CalculateKillScore(), 0);
}

} // namespace
