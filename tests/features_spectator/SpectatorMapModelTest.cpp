// The spectated island: area states from the start record and from the
// restriction sets, wild animals (the mage that stays in a restricted area),
// traps counted in strict order, the trap the minimap shows, and unknown
// areas or unreadable parameters that change nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/spectator/model/AllMapInformation.h"
#include "features/spectator/model/SpectatorContext.h"
#include "tests/features_spectator/SpectatorModelFixture.h"

namespace spectator_model_test {
namespace {

using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::RestrictInfoSet;

// These tests check the spectated island's model without any view: they fill it from a start
// record with Watch or change it with released actions, then read area states, animals and traps
// back. Most go through the hub's context, whose UpdateStatus applies one action at a time to the
// map. Two build a map or a single area on their own to test a rule in isolation. Each test starts
// from its own record, and within a test the order of releases matters because every action builds
// on the state left by the one before. Area 77 stands for an area that is not on the map.
constexpr std::int32_t kCrow = 1, kDog = 4, kMage = 9;

class SpectatorMapTest : public SpectatorModelTest {
protected:
    // The map is fetched from the hub on each call, so no reference is kept across a second Watch.
    AllMapInformation& Map() { return Spectator::inst()->context().MapInformation(); }
    // The action is taken by value and its copy passed on by pointer, so a test can change and
    // release the same action repeatedly. This goes straight to the model and not through the
    // event manager.
    void Release(BattleActionSet action) { Spectator::inst()->context().UpdateStatus(&action); }
    // This and Animals follow the pointer unchecked, so they are only for areas on the map; an
    // unknown area gives null and is checked through GetFieldInformation.
    FieldStatus StateOf(std::int32_t area) { return Map().GetFieldInformation(area)->fieldStatus; }
    std::vector<std::int32_t> Animals(std::int32_t area) { return Map().GetFieldInformation(area)->monsters; }
};

TEST_F(SpectatorMapTest, StateRuleAtEachCombination) {
    struct Case {
        bool willBan, ban, forever;
        FieldStatus state;
        bool willForever;
    };
    // A ban outweighs a coming ban, and the forever flag changes the state only together with a
    // ban. The separate mark for a lasting ban to come needs both a coming ban and the flag, so
    // {true, true, true} is ForeverBan with the mark, while {false, true, true} is ForeverBan
    // without it.
    const Case cases[] = {
        {false, false, false, FieldStatus::Normal, false},   {true, false, false, FieldStatus::PreBan, false},
        {true, false, true, FieldStatus::PreBan, true},      {false, true, false, FieldStatus::Ban, false},
        {false, true, true, FieldStatus::ForeverBan, false}, {true, true, true, FieldStatus::ForeverBan, true},
        {false, false, true, FieldStatus::Normal, false},
    };
    // One map serves all the cases, so each call must also overwrite the state and the mark left
    // by the case before.
    AllMapInformation map;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.willBan << c.ban << c.forever);
        EXPECT_EQ(AllMapInformation::GetFieldStatus(c.willBan, c.ban, c.forever), c.state);
        map.SetFieldInfo(kHarbor, c.willBan, c.ban, c.forever);
        EXPECT_EQ(map.GetFieldInformation(kHarbor)->fieldStatus, c.state);
        EXPECT_EQ(map.GetFieldInformation(kHarbor)->isWillForever, c.willForever);
    }
}

TEST_F(SpectatorMapTest, StartRecordFillsTheAreasOfTheMapAndKeepsWhatARefillFinds) {
    MyInfoData record;
    record.isNight = true;
    record.fieldRestrictRemainSec = 95;
    record.restrictedFieldTypes = std::vector<std::int32_t>{kFactory, kSlum};
    record.willRestrictFieldTypes = std::vector<std::int32_t>{kSlum, kChurch};
    // A remaining count of 0 makes a restriction final. The slum is in both lists with 0 and
    // becomes ForeverBan with the mark; the church is only announced, so PreBan with the mark; the
    // factory is banned with 2 left, so it stays a plain Ban.
    record.remainRestrictionCounts = {{kSlum, 0}, {kChurch, 0}, {kFactory, 2}};
    // The dog's area isn't on the map: that entry is logged and dropped, while the crow's still
    // counts.
    record.monsterLocation = {{kCrow, kHarbor}, {kDog, 77}};
    Watch({Player(1)}, record);

    EXPECT_TRUE(Map().Night());
    EXPECT_EQ(Map().FieldRestrictRemainSec(), 95);
    std::vector<std::int32_t> areas;
    for (const auto& [code, area] : Map().mapIconList) areas.push_back(code);
    EXPECT_EQ(areas, (std::vector<std::int32_t>{kHarbor, kFactory, kSlum, kChurch, kRizerad}))
        << "the first map's areas with the prison camp, not the second map's";
    struct Case {
        std::int32_t area;
        FieldStatus state;
        bool willForever;
    };
    const Case cases[] = {{kHarbor, FieldStatus::Normal, false},
                          {kFactory, FieldStatus::Ban, false},
                          {kSlum, FieldStatus::ForeverBan, true},
                          {kChurch, FieldStatus::PreBan, true},
                          {kRizerad, FieldStatus::Normal, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(StateOf(c.area), c.state);
        EXPECT_EQ(Map().GetFieldInformation(c.area)->isWillForever, c.willForever);
    }
    EXPECT_EQ(Animals(kHarbor), (std::vector<std::int32_t>{kCrow}));
    EXPECT_EQ(Map().GetFieldInformation(77), nullptr) << "an unknown area is not made";
    EXPECT_TRUE(Logged("[AllMapInformation.AddMonster] area 77 is not on the map; nothing changes"));

    // A rejoin's record: states set again, animals and traps stay.
    Map().AddTrap(kHarbor, kRareTrap);
    // An empty record separates what is set anew from what is kept: night and area states go back
    // to their defaults, but the crow and the trap have to survive.
    MyInfoData again;
    Watch({}, again);
    EXPECT_FALSE(Map().Night());
    EXPECT_EQ(StateOf(kFactory), FieldStatus::Normal) << "absent lists count as empty";
    EXPECT_EQ(Animals(kHarbor), (std::vector<std::int32_t>{kCrow}));
    EXPECT_EQ(Map().FindTrap(kHarbor), kRareTrap);
}

TEST_F(SpectatorMapTest, RestrictionSetsUnlockAndTheMageThatStays) {
    MyInfoData record;
    // The factory holds two animals so that the ban can drive out the crow and leave the mage,
    // while the slum's only animal leaves it empty.
    record.monsterLocation = {{kCrow, kFactory}, {kMage, kFactory}, {kDog, kSlum}};
    Watch({Player(1)}, record);

    BattleActionSet restrict = Action(BattleActionType::RESTRICT_FIELD, 0, {}, "1");
    // The lists are the areas banned now and those announced next, followed by the seconds left
    // and the remaining counts. The slum is in both lists with a count of 0, which gives
    // ForeverBan plus the mark.
    restrict.restrictInfoSet = RestrictInfoSet{std::vector<std::int32_t>{kFactory, kSlum},
                                               std::vector<std::int32_t>{kChurch, kSlum}, 80,
                                               std::map<std::int32_t, std::int32_t>{{kSlum, 0}, {kChurch, 0}}};
    Release(restrict);
    EXPECT_EQ(StateOf(kFactory), FieldStatus::Ban);
    EXPECT_EQ(StateOf(kSlum), FieldStatus::ForeverBan);
    EXPECT_TRUE(Map().GetFieldInformation(kSlum)->isWillForever);
    EXPECT_EQ(StateOf(kChurch), FieldStatus::PreBan);
    EXPECT_EQ(StateOf(kHarbor), FieldStatus::Normal);
    EXPECT_TRUE(Map().Night());
    EXPECT_EQ(Map().FieldRestrictRemainSec(), 80);
    EXPECT_EQ(Animals(kFactory), (std::vector<std::int32_t>{kMage})) << "only the mage stays";
    EXPECT_TRUE(Animals(kSlum).empty());
    EXPECT_FALSE(Map().ExistMonster(kSlum));
    EXPECT_TRUE(Map().ExistMonster(kFactory));

    // The flag can't be read, but the rest of the set still applies: night stays on while the
    // seconds go from 80 to 60.
    restrict.subParam1 = "night";
    restrict.restrictInfoSet->fieldRestrictRemainSec = 60;
    Release(restrict);
    EXPECT_TRUE(Map().Night()) << "an unreadable night flag keeps the flag";
    EXPECT_EQ(Map().FieldRestrictRemainSec(), 60);
    restrict.subParam1 = "0";
    Release(restrict);
    EXPECT_FALSE(Map().Night());

    // The unlock clears every area, the permanently banned slum included, and takes the mark for a
    // coming lasting ban away as well.
    Release(Action(BattleActionType::UNLOCK_MAP));
    for (const auto& [code, area] : Map().mapIconList) {
        SCOPED_TRACE(code);
        EXPECT_EQ(area.fieldStatus, FieldStatus::Normal);
        EXPECT_FALSE(area.isWillForever);
    }
}

TEST_F(SpectatorMapTest, WildAnimalsMoveAppearAndDie) {
    Watch({Player(1)});
    BattleActionSet appear = Action(BattleActionType::MONSTER_APPEAR);
    appear.monsterFieldTypeMap = {{kCrow, kHarbor}, {kDog, kHarbor}, {kMage, 77}};
    Release(appear);
    // Released twice to show that an animal already in its area isn't added again.
    Release(appear);
    EXPECT_EQ(Animals(kHarbor), (std::vector<std::int32_t>{kCrow, kDog})) << "each class once";

    BattleActionSet move = Action(BattleActionType::MONSTER_MOVE);
    // A moving animal is named in the actor's place, with user number 0 and its class.
    move.myInfo = UnitInfo{0, kCrow};
    move.fieldType = kSlum;
    Release(move);
    EXPECT_EQ(Animals(kHarbor), (std::vector<std::int32_t>{kDog}));
    EXPECT_EQ(Animals(kSlum), (std::vector<std::int32_t>{kCrow}));
    // The animal leaves its old area even though the new one doesn't exist, so the crow ends up
    // nowhere instead of staying in the slum.
    move.fieldType = 77;
    Release(move);
    EXPECT_TRUE(Animals(kSlum).empty()) << "moved to an unknown area: gone from the known ones";

    // The player among the victims has monster class 0 and must not disturb the removal of the
    // dog.
    Release(Action(BattleActionType::KILL_MONSTER, 1, {UnitInfo{0, kDog}, UnitInfo{2, 0}}));
    EXPECT_FALSE(Map().ExistMonster(kHarbor));
    EXPECT_FALSE(Map().ExistMonster(77));
}

TEST_F(SpectatorMapTest, TrapsCountUpAndDownInOrder) {
    Watch({Player(1)});
    BattleActionSet use = Action(BattleActionType::ITEM_USE, 1, {}, std::to_string(kRareTrap));
    use.fieldType = kHarbor;
    // For a search the first parameter is the kind of result, "2" being a trap, and the second is
    // the trap's code.
    BattleActionSet search = Action(BattleActionType::SEARCH, 1, {}, "2", std::to_string(kRareTrap));
    search.fieldType = kHarbor;

    Release(use);
    Release(use);
    // Two traps set and one found leave a count of 1. The next search removes the entry itself and
    // not just its count, and the third finds none, logs it and doesn't go below zero.
    Release(search);
    EXPECT_EQ(Map().GetFieldInformation(kHarbor)->traps, (std::map<std::int32_t, std::int32_t>{{kRareTrap, 1}}));
    Release(search);
    EXPECT_EQ(Map().FindTrap(kHarbor), 0);
    Release(search);
    EXPECT_TRUE(Logged("해당 트랩(501)이 필드에 없다고 합니다."));
    EXPECT_TRUE(Map().GetFieldInformation(kHarbor)->traps.empty());

    struct Case {
        const char* what;
        BattleActionSet action;
    };
    BattleActionSet food = use, unknownItem = use, unknownArea = use, notTrapSearch = search, byName = search;
    food.subParam1 = std::to_string(kFood);
    unknownItem.subParam1 = "31337";
    unknownArea.fieldType = 77;
    notTrapSearch.subParam1 = "7";
    byName.subParam1 = "trap";
    byName.subParam2 = "x";
    // One trap is put back as a starting point, so a case that wrongly adds would show 2 and one
    // that wrongly removes would show an empty map.
    Release(use);
    const Case cases[] = {{"a food is no trap", food},
                          {"an item without row", unknownItem},
                          {"an unknown area", unknownArea},
                          {"a search that found no trap", notTrapSearch},
                          {"a trap search with an unreadable code", byName}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Release(c.action);
        EXPECT_EQ(Map().GetFieldInformation(kHarbor)->traps, (std::map<std::int32_t, std::int32_t>{{kRareTrap, 1}}));
        EXPECT_EQ(Map().FindTrap(77), 0);
    }
    // The same action now has a readable code and does remove the trap, so the kind "trap" was
    // understood and only the "x" had stopped it before.
    byName.subParam2 = std::to_string(kRareTrap);
    Release(byName);
    EXPECT_EQ(Map().FindTrap(kHarbor), 0) << "the result kind read by its name";
}

TEST_F(SpectatorMapTest, TheShownTrapIsTheLowestGradeThenTheLowestCode) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> traps;
        std::int32_t shown;
    };
    // The traps are added in the order given, and several cases put the expected one last or in
    // the middle, so the first added can't simply win. Code 400 has no item row and ranks below
    // even the common grade.
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {kEpicTrap}, kEpicTrap},
        {"lower grade first", {kEpicTrap, kRareTrap}, kRareTrap},
        {"lower grade with the higher code", {kRareTrap, kCommonTrap, kEpicTrap}, kCommonTrap},
        {"same grade: lower code", {kCommonTrapHighCode, kCommonTrap}, kCommonTrap},
        {"a code without row ranks as no grade", {kCommonTrap, 400}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh area for each case keeps the traps of one from counting in the next.
        MapInformation area;
        for (const std::int32_t code : c.traps) area.AddTrap(code);
        EXPECT_EQ(area.GetHighGradeTrap(), c.shown);
    }
}

} // namespace
} // namespace spectator_model_test
