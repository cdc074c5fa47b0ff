// The computer teams' builders: enemy levels and companions by day and
// difficulty, bosses' windows, allies' grades and templates, subjects with
// the ban list, the enemies of an area's events and the spawns' groups.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "tests/expedition/PvETeamFixture.h"

namespace {

using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::PvETeamFixture;
using Difficulty = ZuE_EXPEDITION_DIFFICULTY;
using Slot = ZuPvETeam::CharacterID;

// How often a random build is repeated to collect the set of its outcomes. The fixture seeds the
// generator in SetUp, so a given build of the tests draws the same sequence on each run.
constexpr int kPvETeamBuildDraws = 120;

// CROW_ALL_01 (2901): crows whose companions are crows; 30001 lists the
// characters 3 and 17; 35001 and 35101 the named monsters; 101 a boss;
// 6901 a BEAR (grade 202) whose companion candidate 17 has a row only at 201.
constexpr const char* kGroups = R"({"expeditionEnemyGroup":[
    {"cod":2901,"egl":[{"uc":10001,"ug":201,"ar":1}]},
    {"cod":30001,"egl":[{"uc":3,"ug":201,"ar":0.5},{"uc":17,"ug":201,"ar":0.5}]},
    {"cod":35001,"egl":[{"uc":10008,"ug":202,"ar":1}]},
    {"cod":35101,"egl":[{"uc":10009,"ug":202,"ar":1}]},
    {"cod":101,"egl":[{"uc":30001,"ug":201,"ar":1}]},
    {"cod":6901,"egl":[{"uc":10007,"ug":202,"ar":1}]},
    {"cod":13,"egl":[{"uc":1,"ug":203,"ar":1}]},
    {"cod":20001,"egl":[]}],
  "expeditionEquipTemplate":[
    {"cod":1,"wtp":7,"idx":0,"its":[]},{"cod":2,"wtp":7,"idx":1,"its":[]},
    {"cod":11003,"wtp":1,"idx":3,"its":[]},{"cod":11001,"wtp":1,"idx":1,"its":[]},
    {"cod":51091,"wtp":7,"idx":0,"its":[]}]})";

// The tests set day, difficulty and global level on `run`, build teams through the static builders
// of ZuPvETeam, and read the units or the logged lines. The group table can be swapped within a
// test by another call of Groups.
class TeamBuildTest : public PvETeamFixture {
protected:
    // The base goes first because it loads the units, levels and constants and enters the scene
    // that gives `run`. Groups then puts this file's groups and templates in GameDB.
    void SetUp() override {
        PvETeamFixture::SetUp();
        Groups(kGroups);
    }
    // The team sizes of many builds of the group.
    std::set<int> Sizes(int groupCode, Difficulty difficulty) {
        std::set<int> sizes;
        for (int i = 0; i < kPvETeamBuildDraws; ++i) {
            // A build may add the characters it offered to this list, so each draw gets a new one;
            // a shared list could leave later draws without candidates.
            ZuPvETeam::Exclusion exclusion;
            const auto team = ZuPvETeam::BuildEnemyTeam(groupCode, exclusion, difficulty);
            EXPECT_TRUE(team);
            if (team) sizes.insert(team->p_Count());
        }
        return sizes;
    }
};

TEST_F(TeamBuildTest, EnemyLevelsComeFromTheWindowAroundTheGlobalLevel) {
    const struct {
        int globalLv;
        std::set<int> levels;
    } cases[] = {{10, {12, 13}}, {97, {99}}, {1, {3, 4}}};
    // The constants give +2 to +4 with the upper end left out, so global level 10 gives 12 or 13
    // and level 1 gives 3 or 4. From 97 the window 99 to 101 runs past the table's last level,
    // 100, and only 99 is left.
    for (const auto& c : cases) {
        GlobalLv(c.globalLv);
        std::set<int> levels;
        for (int i = 0; i < kPvETeamBuildDraws; ++i) {
            ZuPvETeam::Exclusion exclusion;
            const auto team = ZuPvETeam::BuildEnemyTeam(2901, exclusion, Difficulty::NORMAL);
            ASSERT_TRUE(team);
            const auto unit = team->GetCharacter(Slot::FIRST);
            levels.insert(unit->p_Level);
            // An enemy has the last experience point of its level: level 12 runs from 1100 to
            // 1199, so it holds 1199. Allies start at the bottom instead.
            EXPECT_FLOAT_EQ(unit->p_Exp, static_cast<float>(unit->p_Level * 100 - 1)) << "the top of its level";
        }
        EXPECT_EQ(levels, c.levels) << "global level " << c.globalLv;
    }
}

TEST_F(TeamBuildTest, CompanionsJoinOnlyAfterTheDifficultysFirstDays) {
    // The cases stand on both sides of each limit: companions start on day 4 on NORMAL, day 3 on
    // HARD and day 6 on EASY. From then on a team has one to three units, since companions may
    // still fail to join.
    const struct {
        Difficulty difficulty;
        int day;
        std::set<int> sizes;
    } cases[] = {{Difficulty::NORMAL, 3, {1}},     {Difficulty::NORMAL, 4, {1, 2, 3}}, {Difficulty::HARD, 2, {1}},
                 {Difficulty::HARD, 3, {1, 2, 3}}, {Difficulty::EASY, 5, {1}},         {Difficulty::EASY, 6, {1, 2, 3}},
                 {Difficulty::None, 5, {1}}};
    for (const auto& c : cases) {
        // The day is read from the run, while the difficulty is set on the run and also passed to
        // the builder, so the two agree.
        run->p_SurvivalDay = c.day;
        run->difficulty = c.difficulty;
        EXPECT_EQ(Sizes(2901, c.difficulty), c.sizes)
            << PfEnumTable(c.difficulty).ToString(c.difficulty) << " day " << c.day;
    }
}

TEST_F(TeamBuildTest, BossesAndNamedMonstersFightAlone) {
    // Day 30 is far past the first days of any difficulty tested above, so a team of one is due to
    // the group and not to the day.
    run->p_SurvivalDay = 30;
    for (const int group : {35001, 35101, 101}) EXPECT_EQ(Sizes(group, Difficulty::NORMAL), std::set<int>{1}) << group;
}

TEST_F(TeamBuildTest, ACompanionWithoutARowLeavesItsSlotEmpty) {
    // BEAR's companions draw a grade of 201 or 202; 10007 has a row only at
    // 202, so some companions fail and later ones still join.
    run->p_SurvivalDay = 30;
    bool gap = false;
    // The gap depends on the draws, so the loop stops at the first team that shows it and gives up
    // after 400.
    for (int i = 0; i < 400 && !gap; ++i) {
        ZuPvETeam::Exclusion exclusion;
        const auto team = ZuPvETeam::BuildEnemyTeam(6901, exclusion, Difficulty::NORMAL);
        ASSERT_TRUE(team);
        // A companion that fails does not move the next one up: the slots are FIRST and THIRD. The
        // count is of units, 2, so it can't serve as the index of the last used slot.
        if (!team->GetCharacter(Slot::SECOND) && team->GetCharacter(Slot::THIRD)) {
            gap = true;
            EXPECT_EQ(team->p_Count(), 2);
            EXPECT_TRUE(team->GetCharacter(Slot::FIRST));
        }
    }
    EXPECT_TRUE(gap) << "FIRST and THIRD with SECOND empty";
    EXPECT_TRUE(Logged("GropuCode[6901], UnitClass[10007], UnitGrade[202]"));
}

// The template is found by weapon kind and step, and on NORMAL a step lasts 3 days. Day 3 gives 3
// / 3 = 1, which is template 2 of kind 7; day 6 gives 2, and kind 7 has no template with that
// index.
TEST_F(TeamBuildTest, EnemiesAreEquippedByTheirWeaponKindAndTheDay) {
    run->difficulty = Difficulty::NORMAL;
    run->p_SurvivalDay = 3; // step 1 of PUNCH: template 2
    ZuPvETeam::Exclusion exclusion;
    ASSERT_TRUE(ZuPvETeam::BuildEnemyTeam(2901, exclusion, Difficulty::NORMAL));
    // This has to be checked before the second build, whose message contains the same text.
    EXPECT_FALSE(Logged("EquipTemplate is null.")) << "template 2 found, even without items";
    run->p_SurvivalDay = 6; // step 2: none
    ASSERT_TRUE(ZuPvETeam::BuildEnemyTeam(2901, exclusion, Difficulty::NORMAL)) << "built unequipped";
    EXPECT_TRUE(Logged("EquipTemplate is null. weaponType[7], equipIdx[2]"));
}

// Three ways to fail: code 0 is refused at once, 1001 has no entry in the table, and 20001 has an
// entry with no candidates. Each gives no team, and the two builders agree on it.
TEST_F(TeamBuildTest, ABuilderGivesNoneForAMissingGroupOrAnEmptyOne) {
    ZuPvETeam::Exclusion exclusion;
    EXPECT_FALSE(ZuPvETeam::BuildEnemyTeam(0, exclusion, Difficulty::NORMAL));
    EXPECT_TRUE(Logged("Invalid EnemyGroup. groupCode[0]"));
    EXPECT_FALSE(ZuPvETeam::BuildEnemyTeam(1001, exclusion, Difficulty::NORMAL));
    EXPECT_TRUE(Logged("[EnemyGroupDB - GetMainUnit] EnemyGroupData is null. groupCode[1001]"));
    EXPECT_FALSE(ZuPvETeam::BuildEnemyTeam(20001, exclusion, Difficulty::NORMAL)) << "a group with no rows";
    EXPECT_TRUE(Logged("[EnemyGroupDB.GetMainUnit] Choosen error."));
    EXPECT_FALSE(ZuPvETeam::BuildEnemyTeam(20001, exclusion, Difficulty::EASY));
    EXPECT_FALSE(ZuPvETeam::BuildAllyTeam(20001, 201, exclusion, Difficulty::NORMAL));
    EXPECT_FALSE(ZuPvETeam::BuildAllyTeam(19, 201, exclusion, Difficulty::NORMAL));
    // Failed builds offered nobody, so the caller's list is unchanged and can be used for the next
    // build.
    EXPECT_TRUE(exclusion.empty());
}

TEST_F(TeamBuildTest, ABossTakesTheWindowOfItsDifficultyAndABossTemplate) {
    // No global experience is set here, so the window starts from level 1. On NORMAL, +10 to +11
    // with the upper end left out is the single level 1 + 10 = 11, which lets the test expect one
    // exact value.
    const struct {
        Difficulty difficulty;
        int level;
    } cases[] = {{Difficulty::EASY, 6}, {Difficulty::HARD, 6}, {Difficulty::NORMAL, 11}, {Difficulty::None, 21}};
    for (const auto& c : cases) {
        run->difficulty = c.difficulty;
        const auto team = ZuPvETeam::BuildBossTeam(101, 30001, 201);
        ASSERT_TRUE(team);
        EXPECT_EQ(team->groupCode, 101);
        EXPECT_TRUE(team->p_isAI);
        EXPECT_EQ(team->GetCharacter(Slot::FIRST)->p_Level, c.level)
            << PfEnumTable(c.difficulty).ToString(c.difficulty);
    }
    EXPECT_FALSE(Logged("Boss EquipTemplate is null. weaponType[7]")) << "51091 is PUNCH's";
    // The template is chosen by the boss's weapon kind: 30001 has kind 7, which template 51091
    // serves, and 30003 has kind 6, which none does. The boss is still built, without equipment.
    ASSERT_TRUE(ZuPvETeam::BuildBossTeam(101, 30003, 201));
    EXPECT_TRUE(Logged("Boss EquipTemplate is null. weaponType[6]")) << "no STAB template above 51090";
    // A missing template only leaves the boss unequipped, but a missing unit row for the class and
    // grade gives no team at all.
    EXPECT_FALSE(ZuPvETeam::BuildBossTeam(101, 30003, 205)) << "no row";
}

TEST_F(TeamBuildTest, AnAllyTakesTheGradeAskedTheBottomOfItsLevelAndAnAllyTemplate) {
    run->difficulty = Difficulty::NORMAL;
    // 7 / 3 gives base step 2, and NORMAL adds 1 for allies, so the template is the one of kind 1
    // with index 3, 11003.
    run->p_SurvivalDay = 7; // base step 2, ally step 3
    GlobalLv(10);
    ZuPvETeam::Exclusion exclusion;
    const auto team = ZuPvETeam::BuildAllyTeam(13, 202, exclusion, Difficulty::NORMAL);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->p_Count(), 1);
    const auto unit = team->GetCharacter(Slot::FIRST);
    // Group 13 names character 1 at grade 203, but the grade passed by the caller replaces it. The
    // class is all that is taken from the candidate.
    EXPECT_EQ(unit->p_UnitData().unitGrade, 202) << "not the candidate's 203";
    EXPECT_TRUE(unit->p_Level == 12 || unit->p_Level == 13) << unit->p_Level;
    // The first point of the level: 1100 for level 12, where an enemy of the same level would have
    // 1199.
    EXPECT_FLOAT_EQ(unit->p_Exp, static_cast<float>((unit->p_Level - 1) * 100));
    EXPECT_EQ(exclusion, std::vector<std::int32_t>{1});
    EXPECT_FALSE(Logged("Ally EquipTemplate is null. weaponType[1], equipIdx[2]"));
    EXPECT_TRUE(Logged("[Ally EquipTemplate] WeaponType[1], Index[3]")) << "ALLY_BLADE's kind is BLADE";

    run->p_SurvivalDay = 30; // ally step 10: none
    // The first list already holds character 1, the only candidate of group 13, so using it again
    // would leave nobody to draw.
    ZuPvETeam::Exclusion other;
    ASSERT_TRUE(ZuPvETeam::BuildAllyTeam(13, 201, other, Difficulty::NORMAL));
    EXPECT_TRUE(Logged("Ally EquipTemplate is null. weaponType[1], equipIdx[10]"));
}

// Callers pass the same list to several builders to keep characters from turning up twice. The
// price is that a group is used up by its first draw, since every candidate offered goes on the
// list.
TEST_F(TeamBuildTest, OneExclusionListKeepsEveryOfferedCharacterOutOfLaterDraws) {
    ZuPvETeam::Exclusion exclusion;
    const auto first = ZuPvETeam::BuildEnemyTeam(30001, exclusion, Difficulty::NORMAL);
    ASSERT_TRUE(first);
    EXPECT_EQ(exclusion, (std::vector<std::int32_t>{3, 17})) << "both candidates, not only the one drawn";
    // Both 3 and 17 are now on the list, so the group has no candidate left for an enemy or for an
    // ally.
    EXPECT_FALSE(ZuPvETeam::BuildEnemyTeam(30001, exclusion, Difficulty::NORMAL));
    EXPECT_FALSE(ZuPvETeam::BuildAllyTeam(30001, 201, exclusion, Difficulty::NORMAL));
}

TEST_F(TeamBuildTest, ATeamBuiltEmptyWaitsAsAUnitUntilTheRunTakesIt) {
    ZuPvETeam::Exclusion exclusion;
    const auto team = ZuPvETeam::BuildEnemyTeam(2901, exclusion, Difficulty::NORMAL);
    ASSERT_TRUE(team);
    EXPECT_FLOAT_EQ(team->p_WaitForMoveTime, 3) << "its wait was read while it was empty";
    // The builder made the team before it had a unit, so it took the 3 seconds for units. When the
    // run takes the team, its leader is known and the 2 seconds for wild animals apply.
    run->AddEnemyTeam(team);
    EXPECT_FLOAT_EQ(team->p_WaitForMoveTime, 2) << "a crow leads it";
}

// Every subject group lists the characters 3 and 17.
constexpr const char* kSubjectGroups = R"({"expeditionEnemyGroup":[
    {"cod":10901,"egl":[{"uc":3,"ug":201,"ar":1},{"uc":17,"ug":201,"ar":1}]},
    {"cod":30001,"egl":[{"uc":3,"ug":201,"ar":1},{"uc":17,"ug":201,"ar":1}]},
    {"cod":30101,"egl":[{"uc":3,"ug":201,"ar":1},{"uc":17,"ug":201,"ar":1}]},
    {"cod":30201,"egl":[{"uc":3,"ug":201,"ar":1},{"uc":17,"ug":201,"ar":1}]},
    {"cod":30301,"egl":[{"uc":3,"ug":201,"ar":1},{"uc":17,"ug":201,"ar":1}]},
    {"cod":30401,"egl":[{"uc":3,"ug":201,"ar":1},{"uc":17,"ug":201,"ar":1}]}]})";

// CreateSubject takes no list from the caller: whom it leaves out comes from the run's banned
// classes and the living units of the user's team. So it can be called over and over without using
// up its candidates.
TEST_F(TeamBuildTest, ASubjectSkipsTheBannedClassesAndTheUsersAliveUnits) {
    Groups(kSubjectGroups);
    GlobalLv(10);
    // Every subject group lists 3 and 17, so with 17 banned the result is 3 whichever group is
    // drawn.
    run->p_banUnitClasses = {17};
    for (int i = 0; i < 20; ++i) {
        const auto team = ZuPvETeam::CreateSubject(Difficulty::NORMAL);
        ASSERT_TRUE(team);
        EXPECT_EQ(Classes(*team), std::vector<std::int32_t>{3});
        EXPECT_EQ(team->groupCode, 0);
        EXPECT_EQ(team->GetCharacter(Slot::FIRST)->p_Level, 13) << "global level + 3, not drawn";
    }
    // The user now has a living unit of class 3. With 17 still banned, no candidate is left and
    // the call gives no team.
    const auto user = std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(3, 201), 0.f);
    run->myTeam = ZuPvETeam::BuildTeam(user);
    EXPECT_FALSE(ZuPvETeam::CreateSubject(Difficulty::NORMAL)) << "3 in the user's team, 17 banned";
    EXPECT_TRUE(Logged("[EnemyGroupDB.GetMainUnit] Choosen error."));
    // Only living units count, so at 0 HP class 3 can be drawn again although the unit is still in
    // the team.
    user->SetHP(0);
    const auto team = ZuPvETeam::CreateSubject(Difficulty::NORMAL);
    ASSERT_TRUE(team) << "a fallen user unit does not exclude its class";
    EXPECT_EQ(Classes(*team), std::vector<std::int32_t>{3});
}

TEST_F(TeamBuildTest, ASubjectsCompanionsShareItsFixedLevel) {
    std::string groups = R"({"expeditionEnemyGroup":[)";
    // The same six codes as in kSubjectGroups, now each with only the crow 10001, so any group
    // drawn gives a leader that can have companions.
    for (const int code : {10901, 30001, 30101, 30201, 30301, 30401})
        groups += std::string(code == 10901 ? "" : ",") + R"({"cod":)" + std::to_string(code) +
                  R"(,"egl":[{"uc":10001,"ug":201,"ar":1}]})";
    Groups(groups + "]}");
    GlobalLv(20);
    run->p_SurvivalDay = 30;
    std::set<int> sizes;
    for (int i = 0; i < 60; ++i) {
        const auto team = ZuPvETeam::CreateSubject(Difficulty::NORMAL);
        ASSERT_TRUE(team);
        sizes.insert(team->p_Count());
        // The level is 20 + 3 = 23 for the leader and for each companion; a level drawn from the
        // enemy window would give 22 or 23.
        for (const auto& unit : team->GetCharacters()) EXPECT_EQ(unit->p_Level, 23);
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2, 3}));
}

TEST_F(TeamBuildTest, TheSpawnsDrawTheirGroupsWithEqualChance) {
    std::set<std::string> wild;
    // The teams are ignored and only the logged names are used. The table here has just eight
    // groups, yet 14 names are expected, so a name is logged even when its group can't be built.
    for (int i = 0; i < 300; ++i) ZuPvETeam::CreateWildAnimal(Difficulty::NORMAL);
    for (const std::string& line : lines)
        if (line.rfind("[ZuPvETeam - CreateWildAnimal] selectedGroup[", 0) == 0) wild.insert(line);
    EXPECT_EQ(wild.size(), 14u);
    EXPECT_TRUE(wild.count("[ZuPvETeam - CreateWildAnimal] selectedGroup[CROW_ALL_01]"));
    EXPECT_TRUE(wild.count("[ZuPvETeam - CreateWildAnimal] selectedGroup[BIRD_DOG_VERY_EASY_01]"));
}

// Places run from 4, just past the near view, up to 19, one below the track's length of 20.
ExpeditionAreaData Area(std::vector<ExpeditionAreaEventData> events) {
    ExpeditionAreaData area;
    area.maxDistance = 20;
    area.baseVisibility = 5; // nearest place 3 + 1
    area.eventList = std::move(events);
    return area;
}

// The group is given as text, either the name of a group or its number: "CROW_ALL_01" and "2901"
// lead to the same group.
ExpeditionAreaEventData Event(int id, std::string group, int repeat) {
    ExpeditionAreaEventData event;
    event.id = id;
    event.subParam1 = std::move(group);
    event.repeatCount = repeat;
    return event;
}

TEST_F(TeamBuildTest, TheEnemiesOfAnAreaAreBuiltPerEventAndRepeatBeyondTheNearView) {
    ZuPvETeam::Exclusion exclusion;
    EXPECT_FALSE(ZuPvETeam::CreateEnemies(nullptr, exclusion, Difficulty::NORMAL));
    EXPECT_TRUE(Logged("[ZuPvEGameManager - CreateEnemies] ExpeditionAreaData is null."));

    // The first and last events fall outside the accepted ids, while 110000 and 399999 are still
    // taken. In between, "NOPE" is no group name, and "1001" reads as a number that has no entry.
    const ExpeditionAreaData area = Area({Event(109999, "CROW_ALL_01", 1), Event(110000, "CROW_ALL_01", 2),
                                          Event(200000, "NOPE", 1), Event(300000, "1001", 1), Event(399999, "2901", 1),
                                          Event(400000, "CROW_ALL_01", 1)});
    const auto teams = ZuPvETeam::CreateEnemies(&area, exclusion, Difficulty::NORMAL);
    ASSERT_TRUE(teams);
    // Event 110000 repeats twice and 399999 once, 2 + 1 = 3. An event that fails is skipped and
    // doesn't end the loop.
    ASSERT_EQ(teams->size(), 3u) << "two repeats of the first good event and one by the group's number";
    for (const auto& team : *teams) {
        EXPECT_EQ(team->groupCode, 2901);
        EXPECT_GE(team->p_Position, 4.f);
        EXPECT_LE(team->p_Position, 19.f);
    }
    EXPECT_TRUE(Logged("[ZuPvEGameManager - CreateEnemies] Invalid Data. ExpeditionAreaEventData.id[109999]"));
    EXPECT_TRUE(Logged("[ZuPvEGameManager - CreateEnemies] Invalid Data. ExpeditionAreaEventData.id[400000]"));
    EXPECT_TRUE(Logged("[ZuPvEGameManager - CreateEnemies] Invalid Data. ExpeditionAreaEventData.subParam1[NOPE]"));
    bool failure = false;
    // The failed build is reported as a warning, so it is looked for in `warnings`.
    for (const std::string& line : warnings)
        failure = failure || line.find("Failed to Build Enemy.") != std::string::npos;
    EXPECT_TRUE(failure) << "1001 has no group; the events after it still build";
    // The event that failed is logged whole as JSON. Index 3 is the "1001" event, counted with the
    // rejected ones before it.
    EXPECT_TRUE(Logged("[ExpeditionAreaEventData]\n" + pf::ToJson(area.eventList[3])));
}

} // namespace
