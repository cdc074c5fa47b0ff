// The expedition run manager as far as it stands without the server exchange:
// tuning constants, the rebuild from a stored record, and back to a record.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::PvE::Stance;
using Duskwarden::PvE::ZuPvEGameManager;

namespace {

// Each test starts with a three-row item table, bag and storage capacities, and a counter behind
// the lobby callback. The static item codes are shared with the stored records built below, so
// changing a code here also changes which stored items can find a row.
class PvEGameManagerRun : public ::testing::Test {
protected:
    static constexpr int kKnife = 111;
    static constexpr int kVest = 222;
    static constexpr int kClub = 333;
    void SetUp() override {
        ItemDB::Model model;
        ItemData knife;
        knife.code = kKnife;
        // The attack stat is listed twice on purpose: 5 first and 7 last. The rebuild test expects
        // 7, which tells taking the last entry apart from taking the first (5) or adding them up
        // (12).
        knife.properties = {ItemBaseStat(ItemBaseAbility::ITEM_AP, 5), ItemBaseStat(ItemBaseAbility::ITEM_DP, 1),
                            ItemBaseStat(ItemBaseAbility::ITEM_AP, 7)};
        knife.itemTypeCode = static_cast<int>(ItemType::WEAPON);
        ItemData vest;
        vest.code = kVest;
        vest.itemTypeCode = static_cast<int>(ItemType::CHEST_PROTECTOR);
        // The club is a copy of the knife row with another code, so it is a weapon too and
        // competes for the same equipment slot.
        ItemData club = knife;
        club.code = kClub;
        model.items = {knife, vest, club};
        // The table is reached through GameDB rather than passed in, so it has to be installed
        // before a test rebuilds stored items; an item whose code has no row is logged as an error
        // and left out.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        // Counting the calls lets a test tell an abandoned start (1) from a successful one (0).
        manager.leaveToLobby = [this] { ++lobby; };
        // Only the two capacities get a value and the other constants read 0. The bag's 2.9 is cut
        // to 2, and the overfilling test below depends on that 2.
        manager.Initialize_ConstantData([](int id) {
            return id == ZuPvEGameManager::kInventoryBagCapacity ? 2.9f
                   : id == ZuPvEGameManager::kInventoryWarehouseCapacity ? 3.f
                                                                         : 0.f;
        });
    }
    // GameDB outlives the fixture, so the table is taken out again to keep it from reaching the
    // next test.
    void TearDown() override { GameDB::set_item(nullptr); }

    // Builds a JSON array of knives whose keys differ only by index: Items(2) holds 111-k0 and
    // 111-k1, and Items(0) is an empty array. The round-trip test compares text exactly, so the
    // order of the fields and the way the numbers are written matter here.
    static std::string Items(int count) {
        std::string out = "[";
        for (int i = 0; i < count; ++i)
            out += std::string(i ? "," : "") + R"({"fic":"111-k)" + std::to_string(i) +
                   R"(","ic":111,"qt":1,"lqt":0,"isd":{"oa":2,"cd":0.5}})";
        return out + "]";
    }

    // The run's battle machine makes its skill engine, whose host is a scene
    // object.
    dw::test::CapturedLog log;
    // Declared after the log, so the manager is constructed once the capture is in place and
    // destroyed before the capture ends.
    ZuPvEGameManager manager;
    int lobby = 0;
};

} // namespace

TEST(PvEGameManagerConstants, ReadByIdTruncatingTheWholeOnesAndMissingOnesReadZero) {
    // The fractions are chosen so that whole-number constants show how they are cut. Ids 29 and
    // 32, 33 and 36, and 37 and 40 feed index 0 and index 3 of the three level arrays, so an array
    // read from a shifted start would show up at one of its ends.
    const std::map<int, float> table = {{25, 4.9f},  {27, 0.5f},   {28, 1.25f}, {29, 1.f},   {32, 4.f},
                                        {33, 5.f},   {36, 8.f},    {37, -1.f},  {40, -4.f},  {41, 3.99f},
                                        {43, -2.5f}, {44, 30.5f},  {48, 10.f},  {62, 12.f},  {63, 40.7f}};
    ZuPvEGameManager manager;
    manager.Initialize_ConstantData([&](int id) {
        // A lookup that finds nothing answers 0, which is how an absent constant reaches the
        // manager.
        const auto it = table.find(id);
        return it == table.end() ? 0.f : it->second;
    });
    EXPECT_EQ(manager.MAX_WILD_ANIMAL, 4);
    EXPECT_EQ(manager.NOISE_VALUE_NORMAL, 0.5f);
    EXPECT_EQ(manager.NOISE_VALUE_FAST, 1.25f);
    EXPECT_EQ(manager.ADD_NOISE_VALUE_NORMAL_LV[0], 1.f);
    EXPECT_EQ(manager.ADD_NOISE_VALUE_NORMAL_LV[3], 4.f);
    EXPECT_EQ(manager.ADD_NOISE_VALUE_FAST_LV[0], 5.f);
    EXPECT_EQ(manager.ADD_NOISE_VALUE_FAST_LV[3], 8.f);
    EXPECT_EQ(manager.RESTING_NOISE_VALUE_LV[0], -1.f);
    EXPECT_EQ(manager.RESTING_NOISE_VALUE_LV[3], -4.f);
    // 3.99 gives 3, where rounding would give 4.
    EXPECT_EQ(manager.ADD_WILD_ANIMAL_LV, 3);
    EXPECT_EQ(manager.ADD_SUBJECT_LV, 0); // missing
    // -2.5 gives -2, where rounding down would give -3.
    EXPECT_EQ(manager.ADD_WILD_ANIMAL_TIME, -2); // toward zero
    EXPECT_EQ(manager.PREPARATION_TIME_DEFAULT, 30.5f);
    EXPECT_EQ(manager.PREPARATION_TIME_MIN, 10.f);
    EXPECT_EQ(manager.INVENTORY_BAG_CAPACITY, 12);
    EXPECT_EQ(manager.INVENTORY_WAREHOUSE_CAPACITY, 40);
}

TEST(PvEGameManagerSound, FieldSoundCodeStartsAtTheFirstArea) {
    // The code is the field type less 200: 201 gives 1 and 222 gives 22. A field type of 0 must
    // give 0 and not -200, so values at or below the base are held at 0.
    for (const auto& [fieldType, code] : std::vector<std::pair<int, int>>{{0, 0}, {200, 0}, {201, 1}, {222, 22}}) {
        SCOPED_TRACE(fieldType);
        EXPECT_EQ(ZuPvEGameManager::GetFieldSoundCode(fieldType), code);
    }
}

TEST_F(PvEGameManagerRun, NoRecordLeavesForTheLobbyAndChangesNothing) {
    manager.roomKey = "kept";
    // Drops whatever the set-up logged, so the single error counted below belongs to the call with
    // no record.
    log.Clear();
    manager.Initialize(nullptr);
    EXPECT_EQ(lobby, 1);
    // The key set before the call survives, so the null check has to come before the manager
    // resets or overwrites anything.
    EXPECT_EQ(manager.roomKey, "kept");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(PvEGameManagerRun, RebuildTakesTheRecordAndFreshLogs) {
    const auto record = ZuPvEGameData::FromServerJson(
        R"({"scc":5,"scsc":501,"df":3,"rky":"room","ge":-4.5,"cc":2,"la":207,"ld":3,)"
        R"("ekcd":{"BOSS_TYPE":{"STAR_1":2}},"ib":)" + Items(1) + R"(,"iw":null,)"
        R"("adl":{"dmg":50.0},"ddl":{"dmg":3.0},"tis":[{"fic":"a","ic":1,"qt":2,"lqt":0}]})");
    ASSERT_TRUE(record.has_value());
    // The log and the stance are dirtied first; otherwise the checks below could pass on the
    // defaults of a new manager without any reset taking place.
    manager.atkDamageLog.damage = 99;
    manager.p_Stance = Stance::Fast;
    // The manager takes a pointer so that null can mean no record; the optional keeps owning the
    // data.
    manager.Initialize(&*record);

    EXPECT_EQ(lobby, 0);
    EXPECT_EQ(manager.roomKey, "room");
    EXPECT_EQ(manager.difficulty, ZuE_EXPEDITION_DIFFICULTY::HARD);
    // The record holds -4.5 and the run starts at 0, so negative experience is not carried over. A
    // positive value is kept, as the 12.5 of the round-trip test shows.
    EXPECT_EQ(manager.globalExp, 0.f);
    EXPECT_EQ(manager.continueCount, 2);
    EXPECT_EQ(manager.lastArea, 207);
    EXPECT_EQ(manager.lastDist, 3);
    EXPECT_EQ(manager.startCharacterClass, 5);
    EXPECT_EQ(manager.startCharacterSkinCode, 501);
    EXPECT_EQ(manager.p_killCountDic.At(ZuE_UNIT_TYPE::BOSS_TYPE).At(ZuE_UNIT_GRADE::STAR_1), 2);
    EXPECT_EQ(manager.p_Stance, Stance::Normal);
    // The stored hit logs are not read back.
    EXPECT_EQ(manager.atkDamageLog.damage, 0.f);
    // A fresh defence log starts at -1 while a fresh attack log starts at 0, so the two cannot
    // share one empty value.
    EXPECT_EQ(manager.defDamageLog.damage, -1.f);
    ASSERT_EQ(manager.takenItems.size(), 1u);
    EXPECT_EQ(manager.takenItems[0].itemQt, 2);

    ASSERT_EQ(manager.p_Bag.FieldItems.size(), 1u);
    const auto& knife = manager.p_Bag.FieldItems[0];
    EXPECT_EQ(knife.fieldItemCode, "111-k0");
    EXPECT_EQ(knife.offence, 7.f); // the last attack stat of the row
    EXPECT_EQ(knife.defence, 1.f);
    // The assertion ends the test before the skill data of an item that has none would be read.
    ASSERT_TRUE(knife.HasPvEItemSkillData());
    EXPECT_EQ(manager.p_Bag.FieldItems[0].p_pveItemSkillData().offenceAdd, 2);
    // The constant was 2.9.
    EXPECT_EQ(manager.p_Bag.capacity, 2);
    // A null storage rebuilds empty with its capacity.
    EXPECT_TRUE(manager.p_Warehouse.FieldItems.empty());
    EXPECT_EQ(manager.p_Warehouse.capacity, 3);
}

TEST_F(PvEGameManagerRun, EquipmentTakesStoredItemsInOrderIntoTheirSlots) {
    // No stored list is accepted and gives an empty set of equipment.
    EXPECT_TRUE(ZuPvEGameManager::CreateEquipments(std::nullopt).equips.empty());
    const auto stored = [](int itemCode, const char* key) {
        Duskwarden::Model::PvEFieldItemData data;
        data.itemCode = itemCode;
        data.fieldItemCode = key;
        data.quantity = 1;
        data.loadingQuantity = 2;
        data.itemSkillData.offenceAdd = 3;
        return data;
    };
    log.Clear();
    // Four items go in and two remain: the knife and the club are both weapons, the vest has its
    // own slot, and 999 has no row. The bad entry stands before the club, which shows that one
    // failure does not stop the items after it.
    auto equipments = ZuPvEGameManager::CreateEquipments(std::vector<Duskwarden::Model::PvEFieldItemData>{
        stored(kKnife, "a"), stored(kVest, "b"), stored(999, "c"), stored(kClub, "d")});
    ASSERT_EQ(equipments.equips.size(), 2u);
    const auto* weapon = equipments.GetEquipItem(ItemType::WEAPON);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->fieldItemCode, "d"); // the later weapon takes the slot
    EXPECT_EQ(weapon->loadingQuantity, 2);
    ASSERT_TRUE(weapon->HasPvEItemSkillData());
    EXPECT_EQ(equipments.GetEquipItem(ItemType::WEAPON)->p_pveItemSkillData().offenceAdd, 3);
    ASSERT_NE(equipments.GetEquipItem(ItemType::CHEST_PROTECTOR), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u); // the item without a row
}

TEST_F(PvEGameManagerRun, BagKeepsItsCapacityAndASecondRebuildReplacesIt) {
    // Each row gives the stored items, the items kept and the errors logged. With a capacity of 2,
    // three stored items leave two in the bag and one error. The final row stores none and expects
    // none, so the earlier contents must be replaced and not added to.
    for (const auto& [count, kept, errors] : std::vector<std::tuple<int, std::size_t, std::size_t>>{
             {2, 2, 0}, {3, 2, 1}, {0, 0, 0}}) {
        SCOPED_TRACE(count);
        const auto record = ZuPvEGameData::FromServerJson(R"({"ib":)" + Items(count) + "}");
        ASSERT_TRUE(record.has_value());
        // Cleared on each round, since the manager and the log are shared by all three rounds.
        log.Clear();
        manager.Initialize(&*record);
        EXPECT_EQ(manager.p_Bag.FieldItems.size(), kept);
        EXPECT_EQ(log.Errors().size(), errors);
    }
}

TEST_F(PvEGameManagerRun, ARebuiltRunWritesTheRecordItCameFrom) {
    // The text must be written exactly as the serializer writes it, field order and nulls
    // included, because the comparison at the end is between strings. Two bag items fit the
    // capacity of 2; a third would be dropped on the rebuild and the texts would differ.
    const std::string text = R"({"scc":5,"scsc":501,"df":2,"un":77,"rky":"room","sdt":1735430400000,"ge":12.5,)"
                             R"("sd":0,"ekcd":{"WILD_ANIMAL_TYPE":{"NONE":4}},"cc":1,"lcr":[],"ib":)" +
                             Items(2) + R"(,"iw":null,"adl":null,"ddl":null,"tis":null,"la":201,"ld":2})";
    const auto record = ZuPvEGameData::FromServerJson(text);
    ASSERT_TRUE(record.has_value());
    manager.Initialize(&*record);
    // The first three values are passed in by the caller and must match the text; the remaining
    // fields have to come out of the manager.
    const ZuPvEGameData again = ZuPvEGameData::CreateGameData(77, "room", 1735430400000, manager);
    EXPECT_EQ(pf::ToJson(again), text);
}

namespace {

using Machine = ZuPvEGameManager::RunMachine;

// A state that counts its steps under its key.
class CountingState : public Duskwarden::StateMachine::IState {
public:
    CountingState(std::string key, std::vector<std::string>& trace) : key_(std::move(key)), trace_(trace) {}
    std::string StateKey() const override { return key_; }
    void Enter() override { trace_.push_back("enter " + key_); }
    void Execute() override { trace_.push_back("run " + key_); }
    void Exit() override { trace_.push_back("exit " + key_); }

private:
    std::string key_;
    // A reference to the fixture's list, so the states of all three machines write into one
    // sequence and their order can be compared.
    std::vector<std::string>& trace_;
};

class PvEGameManagerMachines : public ::testing::Test {
protected:
    void SetUp() override {
        // A callback that does nothing, as these tests do not look at the lobby.
        manager.leaveToLobby = [] {};
    }

    // A machine whose states only note their steps, in Ready2Action.
    std::shared_ptr<Machine> Counting(const std::string& prefix) {
        auto machine = std::make_shared<Machine>();
        machine->Initialize();
        // Only two states are registered, so any other key is unknown to the machine. The prefix
        // keeps the entries of the three machines apart in the shared trace.
        for (const char* key : {"Ready2Action", "Searching"})
            machine->Add(std::make_shared<CountingState>(prefix + key, trace));
        machine->ChangeState(prefix + "Ready2Action", false);
        return machine;
    }
    // A started run whose three machines are counting ones.
    void StartWithCountingMachines() {
        // The start has to come first: it makes new search and command machines, which would
        // replace counting ones put in earlier.
        manager.Initialize(&record);
        manager.p_searchController = Counting("");
        manager.p_battleController = Counting("battle.");
        manager.p_commandController = Counting("command.");
        // Forgets the steps noted while the machines were being set up, so a test sees only what
        // it causes itself.
        trace.clear();
    }

    dw::test::CapturedLog log; // holds the engine the machines run with
    ZuPvEGameManager manager;
    ZuPvEGameData record;
    std::vector<std::string> trace;
};

} // namespace

TEST_F(PvEGameManagerMachines, UpdatesAndSearchStatesDoNothingBeforeTheMachinesExist) {
    manager.Update_Search();
    manager.Update_Battle();
    manager.Update_Command();
    manager.ChangeState_Search("Searching");
    EXPECT_FALSE(manager.IsSearchState("Searching"));
    // Without a search machine the key reads as an empty string, and asking for it must not fail.
    EXPECT_EQ(manager.p_CurSearchStateKey(), "");
    EXPECT_TRUE(trace.empty());
}

TEST_F(PvEGameManagerMachines, EachUpdateStepsItsOwnMachine) {
    StartWithCountingMachines();
    manager.Update_Search();
    manager.Update_Battle();
    manager.Update_Command();
    EXPECT_EQ(trace, (std::vector<std::string>{"run Ready2Action", "run battle.Ready2Action",
                                               "run command.Ready2Action"}));
}

TEST_F(PvEGameManagerMachines, SearchStateChangesAreNotForced) {
    StartWithCountingMachines();
    // Neither a change to the current state nor one to an unregistered key may leave or re-enter a
    // state, so the trace stays empty and the key is unchanged.
    manager.ChangeState_Search("Ready2Action"); // the current one
    manager.ChangeState_Search("NoSuchState");
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(manager.p_CurSearchStateKey(), "Ready2Action");
    manager.ChangeState_Search("Searching");
    EXPECT_EQ(trace, (std::vector<std::string>{"exit Ready2Action", "enter Searching"}));
    EXPECT_TRUE(manager.IsSearchState("Searching"));
    EXPECT_FALSE(manager.IsSearchState("Ready2Action"));
}

TEST_F(PvEGameManagerMachines, ASecondStartKeepsTheBattleMachineAndRenewsTheOthers) {
    manager.Initialize(&record);
    // These copies keep the first machines alive through the second start, so a new machine cannot
    // be given an old one's address and the pointer comparisons below can be relied on.
    const auto battle = manager.p_battleController;
    const auto search = manager.p_searchController;
    const auto command = manager.p_commandController;
    EXPECT_TRUE(std::dynamic_pointer_cast<Duskwarden::PvE::ZuPvEBattleController>(battle));
    EXPECT_TRUE(std::dynamic_pointer_cast<Duskwarden::PvE::Search::ZuSearchController>(search));
    EXPECT_TRUE(std::dynamic_pointer_cast<Duskwarden::PvE::ZuPvECommandController>(command));
    // Both are changed between the starts to show that the second start rebuilds the bag and the
    // log even though it keeps the battle machine.
    manager.p_Bag.FieldItems.emplace_back();
    manager.defDamageLog.damage = 8;
    manager.Initialize(&record);
    EXPECT_EQ(manager.p_battleController, battle);
    EXPECT_NE(manager.p_searchController, search);
    EXPECT_NE(manager.p_commandController, command);
    EXPECT_TRUE(std::dynamic_pointer_cast<Duskwarden::PvE::Search::ZuSearchController>(manager.p_searchController));
    EXPECT_TRUE(std::dynamic_pointer_cast<Duskwarden::PvE::ZuPvECommandController>(manager.p_commandController));
    EXPECT_TRUE(manager.p_Bag.FieldItems.empty());
    EXPECT_EQ(manager.defDamageLog.damage, -1.f);
}

TEST(PvEGameManagerSearch, StanceIsSetEitherWayAndTheCurrentOneWarns) {
    dw::test::CapturedLog log;
    ZuPvEGameManager manager;
    manager.SetStance(Stance::Fast);
    // A new manager is not in the Fast stance, so the first change has nothing to warn about.
    EXPECT_TRUE(log.Texts().empty());
    manager.SetStance(Stance::Fast);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Already [Fast] stance."}));
    EXPECT_EQ(manager.p_Stance, Stance::Fast);
}

TEST(PvEGameManagerSearch, AreaNameNamesTheSelectedExpeditionArea) {
    dw::test::CapturedLog log;
    ZuPvEGameManager manager;
    // The localization table is static and has to be cleared at the end of the test. Field type
    // 211 is expected to resolve to exactly this key.
    LocalizationDB::localData.Set("Concept/Map_Name/LABORATORY_EXPEDITION", "Laboratory");
    manager.p_SelectedFieldType = 211;
    EXPECT_EQ(manager.GetAreaFieldName(), "Laboratory");
    // With no area selected the name is empty, not the one found before.
    manager.p_SelectedFieldType = 0;
    EXPECT_EQ(manager.GetAreaFieldName(), "");
    LocalizationDB::localData.clear();
}
