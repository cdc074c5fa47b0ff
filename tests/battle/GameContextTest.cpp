// The world as the client knows it, on the sample area table (TARSEL's areas
// 1, 2, 11, 21 and the prison camp 23): the restriction schedule and the
// crafting navigator's reading of it, the join record with its laboratory
// rule and enemy book, the enemy book's operations, and the map marks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/MatchSideRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/lib/Json.h"
#include "tests/support/SampleTables.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// Feeds a GameContext with schedules, join records, enemy reports and map marks, and checks the
// state it derives from them. The hub's events are written as words into one list, so a test can
// compare what was announced, how often and in which order. SetUp loads the sample tables, picks
// the map and resets the areas before each test. Tests clear the event list again where only later
// calls matter, and the captured log shows the complaints about unknown names and null data.
class GameContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item")));
        GameDB::set_item(items);
        // The field table is built with a pointer to the item table, so the items are loaded
        // first, and the fixture's own shared pointer keeps them alive.
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), items.get()));
        hub.OnUpdateRestrictedField.Subscribe(
            [this](const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) { events.push_back("restricted"); });
        hub.OnFieldUpdate.Subscribe([this] { events.push_back("field"); });
        hub.OnEnemyUpdated.Subscribe([this] { events.push_back("enemy"); });
        // The float is cut to a whole number, so 0.0 is recorded as "icons 0".
        hub.OnFieldUpdateIcons.Subscribe([this](float d) { events.push_back("icons " + std::to_string(int(d))); });
        game.mapType = MapType::TARSEL;
        // The reset raises no event, so the list is still empty when a test starts. The log is
        // cleared afterwards for the same reason.
        game.ResetFieldInformation();
        log.Clear();
    }
    // The tables are global, so they are dropped before the next test.
    void TearDown() override { GameDB::Clear(); }

    // Follows the area's data without a null check, so it is meant for areas of the sample table.
    FieldStatus Status(std::int32_t area) { return game.fieldInformation.GetFieldData(area)->status; }
    const ItemData& Item(std::int32_t code) { return items->Find(code); }

    dw::test::CapturedLog log;
    std::shared_ptr<ItemDB> items;
    IngameEventManager hub;
    // Built from hub, so hub must be declared before it.
    GameContext game{hub};
    std::vector<std::string> events;
};

TEST_F(GameContextTest, TheScheduleSetsEveryAreaAndTheNavigatorReadsReservedFirst) {
    const std::vector<std::int32_t> restricted{1, 2};
    const std::vector<std::int32_t> reserved{1, 11};
    const std::map<std::int32_t, std::int32_t> counts{{1, 2}, {11, 3}};
    // The inputs overlap on purpose: area 1 is in both lists, 2 is restricted without a count, and
    // 11 is only reserved. Areas 21 and 23 are named nowhere and must come out Normal.
    game.SetFieldInfo(&restricted, &reserved, &counts, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"restricted", "field"}));
    EXPECT_EQ(game.restrictionFieldStep, 3);

    struct Case {
        std::int32_t area;
        FieldStatus status;
        bool forever;
        bool reservedForever;
    };
    for (const Case& c : {Case{1, FieldStatus::Ban, false, false},   // in both lists: Ban wins here
                          Case{2, FieldStatus::Ban, true, false},    // no count: restricted for good
                          Case{11, FieldStatus::PreBan, false, false},
                          Case{21, FieldStatus::Normal, false, false},
                          Case{23, FieldStatus::Normal, false, false}}) {
        EXPECT_EQ(Status(c.area), c.status) << c.area;
        EXPECT_EQ(game.IsForeverRestriction(c.area), c.forever) << c.area;
        EXPECT_EQ(game.IsReservedForeverRestriction(c.area), c.reservedForever) << c.area;
    }

    // Kitchen knife 101101 lies in areas 1 and 2, item 401101 in 1, 11 and 21.
    const auto knife = game.GetPlacedFields(MapType::TARSEL, Item(101101));
    ASSERT_TRUE(knife);
    // Area 1 gets two different answers: its stored status above is Ban, yet the navigator reads
    // PreBan. Neither reading can stand in for the other.
    EXPECT_EQ(*knife, (std::map<std::int32_t, FieldStatus>{{1, FieldStatus::PreBan}, {2, FieldStatus::Ban}}))
        << "the reserved list is asked first";
    const auto other = game.GetPlacedFields(MapType::TARSEL, Item(401101));
    ASSERT_TRUE(other);
    EXPECT_EQ(*other, (std::map<std::int32_t, FieldStatus>{
                          {1, FieldStatus::PreBan}, {11, FieldStatus::PreBan}, {21, FieldStatus::Normal}}));
    // The answer is an empty optional, not an empty map, so it has to be tested before it is
    // dereferenced.
    EXPECT_FALSE(game.GetPlacedFields(MapType::TARSEL, Item(17000))) << "an item placed nowhere";
}

TEST_F(GameContextTest, AScheduleWithoutListsKeepsThemAndStillRecomputesAndAnnounces) {
    const std::vector<std::int32_t> restricted{2};
    const std::vector<std::int32_t> reserved{11};
    game.SetFieldInfo(&restricted, &reserved, nullptr, 2);
    EXPECT_TRUE(game.IsForeverRestriction(2)) << "no counts: every restriction is for good";
    EXPECT_TRUE(game.IsReservedForeverRestriction(11));

    events.clear();
    const std::map<std::int32_t, std::int32_t> counts{{2, 1}};
    // Null lists mean "unchanged", but the areas are still worked out again from the new counts.
    // Area 2 now has a count of 1 and stops being restricted for good; area 11 still has none and
    // stays so.
    game.SetFieldInfo(nullptr, nullptr, &counts, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"restricted", "field"}));
    EXPECT_EQ(game.restrictedFieldTypes, restricted);
    EXPECT_EQ(game.reservedRestrictFieldTypes, reserved);
    EXPECT_EQ(game.restrictionFieldStep, 4);
    EXPECT_FALSE(game.IsForeverRestriction(2)) << "the new count reopens it later";
    EXPECT_TRUE(game.IsReservedForeverRestriction(11));
}

TEST_F(GameContextTest, AResetEmptiesTheListsAndSetsEveryAreaNormalKeepingItsMarks) {
    const std::vector<std::int32_t> restricted{1};
    // One vector serves as both lists, so the reset has to empty both of them.
    game.SetFieldInfo(&restricted, &restricted, nullptr, 2);
    // Put there by hand, to show that the reset changes the status of an area but leaves its marks
    // alone.
    game.fieldInformation.GetFieldData(1)->corpse.push_back(42);
    // Drops the events of SetFieldInfo, so the empty list below speaks for the reset alone.
    events.clear();

    game.ResetFieldInformation();
    EXPECT_TRUE(events.empty()) << "the caller announces the reset";
    EXPECT_TRUE(game.restrictedFieldTypes.empty());
    EXPECT_TRUE(game.reservedRestrictFieldTypes.empty());
    for (std::int32_t area : {1, 2, 11, 21, 23}) EXPECT_EQ(Status(area), FieldStatus::Normal) << area;
    EXPECT_FALSE(game.IsForeverRestriction(1)) << "count 0 but not restricted";
    EXPECT_EQ(game.fieldInformation.GetFieldData(1)->corpse, (std::vector<std::int64_t>{42}));
}

TEST_F(GameContextTest, TheReopenStepIsFourOnSeoulOnly) {
    // Of the four map types tried, SEOUL alone answers 4. NONE shares the 6, so there is a step
    // even before a map is chosen.
    for (auto [map, step] : {std::pair{MapType::NONE, 6}, std::pair{MapType::TARSEL, 6}, std::pair{MapType::SEOUL, 4},
                             std::pair{MapType::EXPEDITION, 6}}) {
        game.mapType = map;
        EXPECT_EQ(game.GetReopenFieldStep(), step) << static_cast<int>(map);
    }
}

TEST_F(GameContextTest, TheRestrictionDurationComesFromTheTableOr120) {
    // Mode and step choose the table entry together: step 2 gives 150 in mode 20 and 120 in mode
    // 40.
    game.mode = 20;
    game.restrictionFieldStep = 2;
    EXPECT_EQ(game.GetRestrictFieldDuration(), 150);
    game.mode = 40;
    EXPECT_EQ(game.GetRestrictFieldDuration(), 120) << "the team modes read the second column";
    // The table gives nothing for step 9, so this 120 is the fallback. It equals the entry read
    // just before, which did come from the table.
    game.restrictionFieldStep = 9;
    EXPECT_EQ(game.GetRestrictFieldDuration(), 120);
}

// The text decides whether a key is absent, null or an empty list, a difference the laboratory
// cases below depend on.
MyInfoData Record(const std::string& json) { return pf::FromJson<MyInfoData>(json); }

TEST_F(GameContextTest, AJoinRecordSetsTheWorldTheBookAndTheLaboratory) {
    // Starts from NONE, so the TARSEL found afterwards must have been set by Update.
    game.mapType = MapType::NONE;
    MyInfoData info = Record(R"({"isNight":true,"mode":20,"memoryItemSize":9,"restrictionFieldStep":2,
        "observerRoom":true,"fieldType":2,"restrictedFieldTypes":[11],"willRestrictFieldTypes":[1],
        "remainRestrictionCounts":{"11":1},"fieldStatusSet":[{"ski":13506},{"ski":13501},{"ski":1}],
        "allInformations":[{"unn":"Ash","ast":101},{"unn":"Wolfram","ded":true}]})");
    info.SetChatRestricted(true);
    events.clear();
    game.Update(info);

    EXPECT_TRUE(game.isNight);
    EXPECT_EQ(game.mode, 20);
    EXPECT_EQ(game.MaxMemoryItemCount, 9);
    EXPECT_TRUE(game.isChatRestricted);
    EXPECT_TRUE(game.ExistObserver);
    EXPECT_EQ(game.mapType, MapType::TARSEL) << "whatever the record says";
    // The two players are entered one by one, each with its own event, and the schedule is
    // announced after them.
    EXPECT_EQ(events, (std::vector<std::string>{"enemy", "enemy", "restricted", "field"}));
    EXPECT_EQ(Status(11), FieldStatus::Ban);
    EXPECT_EQ(Status(1), FieldStatus::PreBan);
    // Wolfram is marked dead in the record, which leaves Ash.
    EXPECT_EQ(game.GetAliveCount(), 1);
    // The record places the player in area 2, so its field status codes are looked for there.
    const MiniMapData* here = game.fieldInformation.GetFieldData(2);
    EXPECT_EQ(here->trailStatus, TimeTrailStatus::FILMING_COMPLETE);
    EXPECT_TRUE(here->IsActiveFieldSkill(Skill::PEACEMAKER_E));
    EXPECT_FALSE(game.isOpenLab) << "the laboratory is restricted and not announced to reopen";

    struct Lab {
        const char* lists;
        bool open;
    };
    // The laboratory is area 11. With both lists present it is shut only if 11 is restricted and
    // not announced as well: [11] with [11] is open, [11,1] with [2] is shut. A missing or null
    // list shuts it, even when nothing is restricted.
    for (const Lab& c : {Lab{R"("restrictedFieldTypes":[],"willRestrictFieldTypes":[])", true},
                         Lab{R"("restrictedFieldTypes":[11],"willRestrictFieldTypes":[11])", true},
                         Lab{R"("restrictedFieldTypes":[1],"willRestrictFieldTypes":[2])", true},
                         Lab{R"("restrictedFieldTypes":[11,1],"willRestrictFieldTypes":[2])", false},
                         Lab{R"("restrictedFieldTypes":[])", false}, // no announced list
                         Lab{R"("willRestrictFieldTypes":[11])", false},
                         Lab{R"("restrictedFieldTypes":null,"willRestrictFieldTypes":[])", false}}) {
        // The same game takes all the records in turn, so each answer must replace the one before:
        // the fourth row shuts the laboratory again after three open ones.
        game.Update(Record(std::string("{") + c.lists + "}"));
        EXPECT_EQ(game.isOpenLab, c.open) << c.lists;
    }
}

TEST_F(GameContextTest, ARejoinRecordKeepsPlayersItNoLongerLists) {
    game.Update(Record(R"({"allInformations":[{"unn":"Ash"},{"unn":"Wolfram"}]})"));
    // The second record names Ash alone. Records are merged by name, so Ash gets level 7 and
    // Wolfram stays in the book.
    game.Update(Record(R"({"allInformations":[{"unn":"Ash","lvl":7}]})"));
    ASSERT_NE(game.GetEnemyInfomation("Wolfram"), nullptr);
    EXPECT_EQ(game.GetEnemyInfomation("Ash")->level, 7);
}

TEST_F(GameContextTest, TheEnemyBookOperations) {
    game.EnemyUpdated(pf::FromJson<std::vector<EnemyInfomation>>(
        R"([{"unn":"Ash","lea":1700000000000,"lef":4,"lvl":1},{"unn":"Wolfram"}])"));
    // One event covers the whole list of two, unlike a join record, which raises one for each
    // player.
    EXPECT_EQ(events, (std::vector<std::string>{"enemy"}));

    events.clear();
    // The report updates players already in the book. Ash's level goes from 1 to 5, but the area
    // of the last meeting stays 4 although the report says 9, and its time is kept.
    game.EnemyUpdatedbyRecon(
        pf::FromJson<std::vector<EnemyInfomation>>(R"([{"unn":"Ash","lvl":5,"lef":9},{"unn":"Stranger"}])"));
    EXPECT_EQ(events, (std::vector<std::string>{"enemy"}));
    const EnemyInfomation* ash = game.GetEnemyInfomation("Ash");
    ASSERT_NE(ash, nullptr);
    EXPECT_EQ(ash->level, 5);
    EXPECT_EQ(ash->lastEncounteredFieldType, 4) << "a reconnaissance is no meeting";
    EXPECT_TRUE(ash->lastEncounteredAt.has_value());
    EXPECT_FALSE(game.allEnemyInfos.enemyInfos().ContainsKey("Stranger")) << "unknown players are dropped";

    events.clear();
    // An unknown name changes nothing and raises no event; the error in the log is its only trace.
    game.SetEnemyDie("Nobody");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[GameContext.SetEnemyDie] enemy is not exist :: Nobody"}));
    game.SetEnemyDie("Wolfram");
    EXPECT_EQ(events, (std::vector<std::string>{"enemy"}));
    // Wolfram is dead now and Ash is left. The dropped stranger must not be counted either.
    EXPECT_EQ(game.GetAliveCount(), 1);
}

TEST_F(GameContextTest, TheOwnRecordCountsAsAliveAndHasSkinZero) {
    // Goes through a whole Ingame session, which brings its own GameContext, because the own
    // player comes from the record's fieldCharacter. The fixture's game plays no part here.
    Ingame* session = Ingame::Init(std::make_shared<MyInfoData>(Record(R"({"mode":20,
        "fieldCharacter":{"unn":"Me","ast":101},
        "allInformations":[{"unn":"Me","ast":101},{"unn":"Ash","ast":201,"ded":true}]})")));
    ASSERT_NE(session, nullptr);
    // Ash is listed as dead, so the one counted is the player's own record.
    EXPECT_EQ(session->game->GetAliveCount(), 1) << "the own record the server listed";
    // The own record carries 101, yet the answer is 0. An unknown name gives 0 as well, so 0 alone
    // does not tell the two apart, while dead Ash still answers with 201.
    EXPECT_EQ(session->game->GetEnemySkinType("Me"), 0);
    EXPECT_EQ(session->game->GetEnemySkinType("Ash"), 201);
    EXPECT_EQ(session->game->GetEnemySkinType("Nobody"), 0);
    // Init sets up a session that outlives this test body, so it is ended here.
    Ingame::Destroy();
}

TEST_F(GameContextTest, NightIsAnnouncedEvenWhenUnchanged) {
    int raised = 0;
    hub.OnDayAndNightUpdated.Subscribe([&](bool) { ++raised; });
    // Both calls pass the same value, so raising the event on a change alone could not reach 2.
    game.SetNight(false);
    game.SetNight(false);
    EXPECT_EQ(raised, 2);
}

TEST_F(GameContextTest, TheRadarWithoutCountsIsOffWithEveryCountZero) {
    // Area 99 is not in the sample table, and its count is passed over.
    const std::map<std::int32_t, std::int32_t> counts{{1, 3}, {2, 1}, {99, 4}};
    game.UseFieldRader(&counts);
    EXPECT_TRUE(game.fieldInformation.isRader());
    EXPECT_EQ(game.fieldInformation.GetFieldData(1)->userCount, 3);
    events.clear();
    // Null switches the radar off and also wipes the old counts, so the 3 of area 1 goes back to
    // 0. The views hear of it through a single field event.
    game.UseFieldRader(nullptr);
    EXPECT_FALSE(game.fieldInformation.isRader());
    for (std::int32_t area : {1, 2, 11, 21, 23}) EXPECT_EQ(game.fieldInformation.GetFieldData(area)->userCount, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"field"}));
}

TEST_F(GameContextTest, SlayersMayRepeatButCorpsesNever) {
    // The key is the mark and the value its area: 7 stands in area 1, while 8 names an area
    // outside the table and leaves no mark.
    const std::map<std::int64_t, std::int32_t> slayers{{7, 1}, {8, 99}};
    game.EnableMinimapAzaelTeam(&slayers);
    game.EnableMinimapAzaelTeam(&slayers);
    game.EnableMinimapAzaelTeam(nullptr);
    // Two calls with the same map put 7 in twice. The null call adds nothing, yet it still raises
    // the icon event, hence three of them.
    EXPECT_EQ(game.fieldInformation.GetFieldData(1)->slayers, (std::vector<std::int64_t>{7, 7}));
    EXPECT_EQ(events, (std::vector<std::string>{"icons 0", "icons 0", "icons 0"}));

    EverythingLocation location;
    // Corpse 5 lies in area 2 and arrives twice, but is entered once. Corpse 6 names an unknown
    // area.
    location.corpseLocation = {{5, 2}, {6, 99}};
    game.UpdateEverythingLocations(location);
    game.UpdateEverythingLocations(location);
    EXPECT_EQ(game.fieldInformation.GetFieldData(2)->corpse, (std::vector<std::int64_t>{5}));

    game.RemoveMapskill();
    EXPECT_TRUE(game.fieldInformation.GetFieldData(1)->slayers.empty());
    EXPECT_EQ(game.fieldInformation.GetFieldData(2)->corpse, (std::vector<std::int64_t>{5}))
        << "corpse marks stay for the session";
}

TEST_F(GameContextTest, TheLocationViewMarksEachKindAndAlwaysAnnouncesIcons) {
    // The maps do not all run the same way. In monsterLocation and monsterClassAndFieldType the
    // area is the value, as in "3":11; in the two fieldTypeAnd maps it is the key, as in "21":1.
    EverythingLocation location = pf::FromJson<EverythingLocation>(R"({
        "publicLocation":[{"ftp":1,"ski":13502},{"ftp":2,"ski":7},{"ftp":99,"ski":13503}],
        "monsterLocation":{"3":11},"fieldTypeAndTimeTrailStatus":{"21":1},"fieldTypeAndCharacterCount":{"1":2},
        "monsterClassAndFieldType":{"4":2,"5":2},"artisticMaterial":[11],"hideAndSeekPlaces":[21]})");
    game.UpdateEverythingLocations(location);
    EXPECT_EQ(events, (std::vector<std::string>{"field", "icons 0"}));

    struct Case {
        MapIconType icon;
        std::int32_t area;
        bool shown;
    };
    auto data = [&](std::int32_t area) { return game.fieldInformation.GetFieldData(area); };
    // Each kind is judged by its own mark. Area 11 shows both SuperEye and Torso, but RandomBox
    // stays off there because nothing of that kind was sent.
    for (const Case& c : {Case{MapIconType::NoItemSearchZone, 1, true}, Case{MapIconType::NoItemSearchZone, 2, false},
                          Case{MapIconType::SuperEye, 11, true}, Case{MapIconType::SuperEye, 1, false},
                          Case{MapIconType::TimeTrail, 21, true}, Case{MapIconType::TimeTrail, 1, false},
                          Case{MapIconType::TEAM_Monster, 2, true}, Case{MapIconType::Torso, 11, true},
                          Case{MapIconType::HieAndSeek, 21, true}, Case{MapIconType::Marionette, 21, false},
                          Case{MapIconType::Azael, 1, false}, Case{MapIconType::None, 1, false},
                          Case{MapIconType::RandomBox, 11, false}}) {
        EXPECT_EQ(game.IsEnableIcon(c.icon, data(c.area)), c.shown) << static_cast<int>(c.icon) << " in " << c.area;
    }
    EXPECT_EQ(data(2)->mob_team, 5) << "a later class overwrites";
    EXPECT_EQ(data(1)->userCount, 2);

    log.Clear();
    // Null data is answered with false and one logged error, so a caller may pass on a failed
    // lookup.
    EXPECT_FALSE(game.IsEnableIcon(MapIconType::Azael, nullptr));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[GameContext.IsEnableIcon] MiniMapData is NULL!!"}));
}

TEST_F(GameContextTest, CastingToAnotherContextClassWarnsAndAnswersNone) {
    // A cast to the object's own class gives the object itself and logs nothing, as the exact log
    // below shows. The failed cast gives null and leaves one warning with the name of the class
    // asked for.
    EXPECT_EQ(game.Casting<GameContext>(), &game);
    EXPECT_EQ(game.Casting<TeamGameContext>(), nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Casting Context FAILED :: TeamGameContext"}));
}

} // namespace
