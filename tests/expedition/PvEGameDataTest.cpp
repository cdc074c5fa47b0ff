// The expedition run record: its text, what a rebuild may take from a stored
// record, the item conversions and the record of a new run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/model/LoadableType.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

using Duskwarden::Model::Character;
using Duskwarden::Model::Equipments;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::Inventory;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::PvECharacterData;
using Duskwarden::Model::PvEFieldItemData;
using Duskwarden::Model::PvEItemList;
using Duskwarden::Model::User;
using Duskwarden::Model::ZuE_MASTERY_TYPE;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::Model::ZuPvEGameData;
using Duskwarden::Model::ZuPvENewRunPlayer;
using Duskwarden::Model::ZuPvENewRunSources;
using Duskwarden::Model::ZuPvENewRunUnit;

namespace {

// The exact text of a default record: key order, a float as 0.0, an empty map as {}, an empty list
// as [] and a missing log as null. It also serves as a round-trip case, so a change to a default
// or to the key order shows up in both tests.
const std::string kFresh = R"({"scc":0,"scsc":0,"df":0,"un":0,"rky":"","sdt":0,"ge":0.0,"sd":0,"ekcd":{},"cc":0,)"
                           R"("lcr":[],"ib":[],"iw":[],"adl":null,"ddl":null,"tis":null,"la":0,"ld":0})";

} // namespace

TEST(PvEGameDataText, FreshRecordWritesEmptyMapsAndListsAndNullLogs) {
    EXPECT_EQ(pf::ToJson(ZuPvEGameData{}), kFresh);
}

// A record read and written again gives the same bytes.
TEST(PvEGameDataText, RoundTripsToTheSameBytes) {
    // The masteries stand as GUN, BLADE, PUNCH, which is not the order a new run writes them in,
    // so the round trip shows that the stored order is kept.
    const std::string unit =
        R"({"tix":2,"uc":17,"ug":203,"chp":0.0,"csp":12.5,"exp":0.1,)"
        R"("mstr":{"GUN":30.0,"BLADE":10.0,"PUNCH":0.0},"eqs":null,"sc":1701})";
    const std::string item = R"({"fic":"101101-abcdefABCDEF","ic":101101,"qt":1,"lqt":6,"isd":{"oa":-3,"cd":1.5}})";
    // The attacker has both a unit and a group, the target has null for both. Each null has to
    // come back as null, not as an empty object or list.
    const std::string log = R"({"atkr":{"chrt":)" + unit + R"(,"egid":[4,1]},"tgt":{"chrt":null,"egid":null},)"
                            R"("uc":{"cid":9,"clv":2},"dmg":123.25,"ndmg":0.0})";
    // The texts push the limits: un at the largest signed 64-bit value, ge at the largest float
    // and at 1e-07, a rky with escaped quotes and letters beyond ASCII, and null lists next to
    // empty ones.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"fresh", kFresh},
        {"null bag and storage, no units",
         R"({"scc":3,"scsc":301,"df":3,"un":9223372036854775807,"rky":"r-1","sdt":1735430400123456,)"
         R"("ge":3.4028235e+38,"sd":-1,"ekcd":{},"cc":2,"lcr":[],"ib":null,"iw":null,"adl":null,"ddl":null,)"
         R"("tis":[],"la":211,"ld":4})"},
        {"kill map by enumerator names, in stored order",
         R"({"scc":0,"scsc":0,"df":1,"un":1,"rky":"","sdt":0,"ge":0.5,"sd":0,)"
         R"("ekcd":{"WILD_ANIMAL_TYPE":{"GRADE_COMMON":3,"NONE":1},"BOSS_TYPE":{"STAR_5":1},"CHARACTER_TYPE":{}},)"
         R"("cc":0,"lcr":[],"ib":[],"iw":[],"adl":null,"ddl":null,"tis":null,"la":0,"ld":0})"},
        {"units, items, logs",
         R"({"scc":17,"scsc":1701,"df":2,"un":-5,"rky":"\"q\" é日","sdt":-1,"ge":1e-07,"sd":4,)"
         R"("ekcd":{},"cc":1,"lcr":[)" + unit + "," + unit + R"(],"ib":[)" + item + R"(],"iw":[],)"
         R"("adl":)" + log + R"(,"ddl":)" + log + R"(,)"
         R"("tis":[{"fic":"x","ic":32004,"qt":10,"lqt":0}],"la":205,"ld":1})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const auto record = ZuPvEGameData::FromServerJson(text);
        ASSERT_TRUE(record.has_value());
        // Compares bytes, not values, so a new case has to be written just as the writer would,
        // with 0.5 and not 0.50, and with no spaces.
        EXPECT_EQ(pf::ToJson(*record), text);
    }
}

TEST(PvEGameDataText, ReadingKeepsDefaultsIgnoresUnknownKeysAndTakesKindsAsNumbers) {
    dw::test::CapturedLog log;
    // Kinds may come as numbers in quotes: 10000 reads as WILD_ANIMAL_TYPE, 201 as GRADE_COMMON
    // and 6 as BOW. A name may be in lower case, as stab is. The unknown key extra, with its
    // nested list, is passed over.
    const auto record = ZuPvEGameData::FromServerJson(
        R"({"un":12345678901234567,"extra":{"a":[1,2]},"ekcd":{"10000":{"201":2}},)"
        R"("lcr":[{"tix":1,"mstr":{"6":5.0,"stab":2.0}}],"ib":[null,{"ic":7}]})");
    ASSERT_TRUE(record.has_value());
    // This number is odd and above 2^53, so it would not survive a detour through a double.
    EXPECT_EQ(record->userNum, 12345678901234567);
    EXPECT_EQ(record->enemyKD.At(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE).At(ZuE_UNIT_GRADE::GRADE_COMMON), 2);
    ASSERT_EQ(record->characters.size(), 1u);
    EXPECT_EQ(record->characters[0].mastery.At(ZuE_MASTERY_TYPE::BOW), 5.f);
    EXPECT_EQ(record->characters[0].mastery.At(ZuE_MASTERY_TYPE::STAB), 2.f);
    // The text has no eqs key, which leaves the equipment without a value, not with an empty list.
    EXPECT_FALSE(record->characters[0].equipments.has_value());
    ASSERT_TRUE(record->bag.has_value());
    // The null entry keeps its place in the list as a default item with code 0. StoredItems is the
    // step that leaves such entries out.
    ASSERT_EQ(record->bag->size(), 2u);
    EXPECT_EQ((*record->bag)[0].itemCode, 0); // the null entry
    // iw is missing from the text and keeps its default, an empty list. Only a written null gives
    // no list.
    EXPECT_TRUE(record->warehouse.has_value() && record->warehouse->empty());
    EXPECT_TRUE(log.Errors().empty());
}

// The texts are an empty one, one cut short, a list in place of the object, a string where a
// number belongs, an unknown mastery name and text after the end. One bad nested key is enough to
// refuse the whole record.
TEST(PvEGameDataText, TextThatIsNoRecordGivesNoneAndAnError) {
    for (const char* text : {"", "{", "[]", R"({"un":"12"})", R"({"lcr":[{"mstr":{"SWORD":1.0}}]})",
                             R"({"un":1} x)"}) {
        SCOPED_TRACE(text);
        // Made anew for each text, so the single error counted below belongs to that text alone.
        dw::test::CapturedLog log;
        EXPECT_FALSE(ZuPvEGameData::FromServerJson(text).has_value());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST(PvEGameDataStored, TeamKeepsSlotsZeroToTwoOnceAndKnownUnitsOnly) {
    ZuPvEGameData record;
    const auto unit = [](int slot, int unitClass) {
        PvECharacterData data;
        data.teamIdx = slot;
        data.unitClass = unitClass;
        data.unitGrade = 201;
        return data;
    };
    // Class 1 takes slot 0, slots -1 and 3 are out of range, class 4 takes slot 2 and class 5
    // comes too late for it. Class 999 is refused, which leaves slot 1 to class 6. Four refusals
    // make the four errors.
    record.characters = {unit(0, 1), unit(-1, 2), unit(3, 3), unit(2, 4), unit(2, 5),
                         unit(1, 999), unit(1, 6)};
    dw::test::CapturedLog log;
    // The check stands in for the unit table, so the test needs no rows loaded.
    const auto team = record.CheckedTeam([](int unitClass, int grade) { return unitClass != 999 && grade == 201; });
    std::vector<int> classes;
    // The team keeps the order of the record, not of the slots: classes 1, 4 and 6 sit in slots 0,
    // 2 and 1.
    for (const auto* data : team) classes.push_back(data->unitClass);
    // Slot 1 is free again after the unknown class, so the later unit takes it.
    EXPECT_EQ(classes, (std::vector<int>{1, 4, 6}));
    EXPECT_EQ(log.Errors().size(), 4u);
}

TEST(PvEGameDataStored, ItemsFillTheCapacityAndDropTheSurplus) {
    // Codes start at 100, so none of them is 0, the code that marks a null entry.
    const auto items = [](int count) {
        std::vector<PvEFieldItemData> list(count);
        for (int i = 0; i < count; ++i) list[i].itemCode = 100 + i;
        return PvEItemList(list);
    };
    struct Case {
        const char* name;
        PvEItemList list;
        int capacity;
        std::size_t kept;
        std::size_t errors;
    };
    // Three entries with the middle one turned into a null entry, so two real items are left.
    PvEItemList withNulls = items(3);
    (*withNulls)[1].itemCode = 0;
    // Surplus is reported once per list and not per item: two items without a slot give one error.
    // Null entries are skipped before the capacity is counted, so the third item still fits into
    // capacity 2 and nothing is logged.
    const std::vector<Case> cases = {
        {"null list", std::nullopt, 5, 0, 0},
        {"at capacity", items(4), 4, 4, 0},
        {"one past capacity", items(5), 4, 4, 1},
        {"null entries take no slot", withNulls, 2, 2, 0},
        {"no slots", items(2), 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dw::test::CapturedLog log;
        const auto kept = ZuPvEGameData::StoredItems(c.list, c.capacity, "bag");
        EXPECT_EQ(kept.size(), c.kept);
        EXPECT_EQ(log.Errors().size(), c.errors);
        for (const auto* item : kept) EXPECT_NE(item->itemCode, 0);
    }
}

TEST(PvEGameDataItems, MissingOrEmptySetsGiveNoneAndItemsKeepTheirOrderAndSkillState) {
    EXPECT_FALSE(ZuPvEGameData::GetFieldItemDatas(nullptr).has_value());
    EXPECT_FALSE(ZuPvEGameData::GetEquipItemDatas(nullptr).has_value());
    Inventory bag;
    Equipments equipments;
    // An empty bag gives no list, the same answer as a null pointer, so the stored field becomes
    // null and not [].
    EXPECT_FALSE(ZuPvEGameData::GetFieldItemDatas(&bag).has_value());
    EXPECT_FALSE(ZuPvEGameData::GetEquipItemDatas(&equipments).has_value());

    FieldItem first;
    first.fieldItemCode = "7-a";
    first.item = 7;
    first.quantity = 2;
    first.loadingQuantity = 1;
    // Only the first item gets skill state. The second is left without it, to show how a missing
    // state is written.
    first.p_pveItemSkillData().offenceAdd = 4;
    first.p_pveItemSkillData().cumulativeDamage = 2.5f;
    FieldItem second;
    second.item = 3;
    bag.FieldItems = {first, second};
    dw::test::CapturedLog log;
    const auto list = ZuPvEGameData::GetFieldItemDatas(&bag);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(pf::ToJson((*list)[0]), R"({"fic":"7-a","ic":7,"qt":2,"lqt":1,"isd":{"oa":4,"cd":2.5}})");
    // Missing skill state is written as zeros, and the empty code is logged but does not drop the
    // item.
    EXPECT_EQ(pf::ToJson((*list)[1]), R"({"fic":"","ic":3,"qt":0,"lqt":0,"isd":{"oa":0,"cd":0.0}})");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"FieldItem.fieldItemCode is null or empty. Inventory[3]"}));
    // Reading the state for the text must not create it on the source item.
    EXPECT_FALSE(bag.FieldItems[1].HasPvEItemSkillData());

    // Slot 5 is filled before slot 1, so the order checked below can only come from the slot
    // numbers.
    equipments.equips[5] = second;
    equipments.equips[1] = first;
    // Clears the message about the bag, since the same item logs again under Equipments.
    log.Clear();
    const auto worn = ZuPvEGameData::GetEquipItemDatas(&equipments);
    ASSERT_TRUE(worn.has_value());
    ASSERT_EQ(worn->size(), 2u);
    EXPECT_EQ((*worn)[0].itemCode, 7);
    EXPECT_EQ((*worn)[1].itemCode, 3);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"FieldItem.fieldItemCode is null or empty. Equipments[3]"}));
}

namespace {

// Builds a new run from hand-made sources: each callback returns a value that can be worked out,
// and records or counts what was asked. The tests change rankF, unit and player and then call
// Make, which passes them on as they are at that moment.
class PvEGameDataNewRun : public ::testing::Test {
protected:
    static constexpr int kBow = 201;
    static constexpr int kShirt = 301;
    void SetUp() override {
        ItemDB::Model model;
        ItemData bow;
        bow.code = kBow;
        // The weapon type decides whether an item starts loaded: the bow gets its full capacity of
        // 6.
        bow.weaponType = ItemData::WeaponType::BOW;
        bow.loadableType = LoadableType::ARROW;
        bow.loadingCapacity = 6;
        bow.initialBundleQty = 1;
        ItemData shirt;
        shirt.code = kShirt;
        shirt.initialBundleQty = 2;
        shirt.loadingCapacity = 9; // not a projectile weapon: loads nothing
        model.items = {bow, shirt};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));

        // Reads rankF at the time of the call, so a test can change it after SetUp. Any rank but
        // the start rank gives rank plus kind: rank 20 of GUN, which is 7, gives 27.
        sources.masteryRankExp = [this](ZuE_MASTERY_TYPE kind, int rank) {
            return rank == ZuPvEGameData::kStartMasteryRank ? rankF : static_cast<float>(rank) + static_cast<int>(kind);
        };
        // The last two digits of a code are its rank, and the hundreds are its kind: 720 is rank
        // 20 of kind 7.
        sources.masteryRankType = [](int code) { return code % 100; };
        // Adding 100 to the kind lets the tests read the chosen kind back from the weapon type in
        // asked.
        sources.weaponType = [](ZuE_MASTERY_TYPE kind) { return static_cast<ZuE_WEAPON_TYPE>(100 + static_cast<int>(kind)); };
        // The request is noted before the index is checked, so a refused one is recorded too. Id
        // 999 has no item row, which tests that such an id is skipped.
        sources.equipTemplate = [this](ZuE_WEAPON_TYPE weapon, int index) -> std::optional<std::vector<int>> {
            asked.emplace_back(static_cast<int>(weapon), index);
            if (index < 0) return std::nullopt;
            return std::vector<int>{kBow, 999, kShirt};
        };
        // The fractions show that the index is cut toward zero and not rounded: 1.9 becomes 1 and
        // -3.7 becomes -3. Any other id gives 0.
        sources.constant = [](int id) { return id == 67 ? 1.9f : id == 68 ? 2.0f : id == 69 ? -3.7f : 0.f; };
        // For class 17 this gives 1799, which can't be mistaken for the player's own skin 1705.
        sources.randomSkinCode = [](int unitClass) { return unitClass * 100 + 99; };
        sources.leaveToLobby = [this] { ++lobby; };
        unit.unitClass = 17;
        unit.unitGrade = 203;
        unit.health = 80;
        unit.stamina = 40.5f;
    }
    // The item table is shared by the whole process and has to be taken out again for the tests
    // that follow.
    void TearDown() override { GameDB::set_item(nullptr); }

    std::optional<ZuPvEGameData> Make(ZuE_EXPEDITION_DIFFICULTY difficulty = ZuE_EXPEDITION_DIFFICULTY::EASY) {
        return ZuPvEGameData::CreateNewGameData(42, unit, difficulty, player, sources);
    }

    float rankF = 10;
    ZuPvENewRunUnit unit;
    // Signed in, entering as class 17 with skin 1705.
    ZuPvENewRunPlayer player{true, 17, 1705};
    ZuPvENewRunSources sources;
    // Weapon type and index of each template request, in the order made.
    std::vector<std::pair<int, int>> asked;
    int lobby = 0;
};

} // namespace

TEST_F(PvEGameDataNewRun, StartsWithOneUnitTheStartBagAndTheTemplateEquipment) {
    dw::test::CapturedLog log;
    const auto record = Make();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->userNum, 42);
    EXPECT_EQ(record->difficulty, ZuE_EXPEDITION_DIFFICULTY::EASY);
    EXPECT_EQ(record->startCharacterClass, 17);
    EXPECT_EQ(record->startCharacterSkinCode, 1705);
    ASSERT_TRUE(record->bag.has_value());
    ASSERT_EQ(record->bag->size(), 1u);
    EXPECT_EQ((*record->bag)[0].itemCode, 32004);
    EXPECT_EQ((*record->bag)[0].quantity, 10);
    // rfind with position 0 looks only at the start, so this tests the prefix: the item code and a
    // dash. The next line adds 12 characters after those 6.
    EXPECT_EQ((*record->bag)[0].fieldItemCode.rfind("32004-", 0), 0u);
    EXPECT_EQ((*record->bag)[0].fieldItemCode.size(), 6u + 12u);
    EXPECT_TRUE(record->warehouse.has_value() && record->warehouse->empty());
    EXPECT_TRUE(record->enemyKD.empty());

    ASSERT_EQ(record->characters.size(), 1u);
    const PvECharacterData& data = record->characters[0];
    EXPECT_EQ(data.teamIdx, 0);
    EXPECT_EQ(data.unitClass, 17);
    EXPECT_EQ(data.unitGrade, 203);
    EXPECT_EQ(data.curHp, 80.f);
    EXPECT_EQ(data.curSp, 40.5f);
    EXPECT_EQ(data.exp, 0.f);
    EXPECT_EQ(data.skinCode, 1705);
    // Comparing the text checks the seven kinds, their values and their order at once. The order
    // matters because BestMastery settles a tie by it.
    EXPECT_EQ(pf::ToJson(data.mastery),
              R"({"BLADE":10.0,"BOW":10.0,"BLUNT":10.0,"GUN":10.0,"PUNCH":10.0,"STAB":10.0,"THROW":10.0})");
    // Equal values keep BLADE; EASY's index constant 1.9 truncates to 1.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(100 + static_cast<int>(ZuE_MASTERY_TYPE::BLADE), 1));
    ASSERT_TRUE(data.equipments.has_value());
    ASSERT_EQ(data.equipments->size(), 2u); // the id without an item row is skipped
    EXPECT_EQ((*data.equipments)[0].itemCode, kBow);
    EXPECT_EQ((*data.equipments)[0].quantity, 1);
    EXPECT_EQ((*data.equipments)[0].loadingQuantity, 6);
    EXPECT_EQ((*data.equipments)[1].itemCode, kShirt);
    EXPECT_EQ((*data.equipments)[1].quantity, 2);
    // The shirt has a capacity of 9 in its row and still starts with 0, so the capacity alone does
    // not load an item.
    EXPECT_EQ((*data.equipments)[1].loadingQuantity, 0);
    EXPECT_NE((*data.equipments)[0].fieldItemCode, (*data.equipments)[1].fieldItemCode);
    // The one error is for template id 999.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(lobby, 0);
}

TEST_F(PvEGameDataNewRun, MasteryCodesSetTheirKindAndPickTheBestKind) {
    struct Case {
        const char* name;
        float rankF;
        std::vector<int> codes;
        ZuE_MASTERY_TYPE best;
    };
    // Rank experience in the fixture: rank F gives rankF, rank r of kind k gives r + k.
    const std::vector<Case> cases = {
        {"rank F everywhere, above 0: the first inserted", 10, {}, ZuE_MASTERY_TYPE::BLADE},
        {"rank F is 0: PUNCH", 0, {}, ZuE_MASTERY_TYPE::PUNCH},
        {"one raised kind", 10, {720}, ZuE_MASTERY_TYPE::GUN},           // 20 + 7
        {"the later code of a kind wins", 10, {720, 701}, ZuE_MASTERY_TYPE::BLADE}, // GUN 8 < 10
        {"a strict maximum later in the walk", 0, {203, 403}, ZuE_MASTERY_TYPE::STAB}, // BLUNT 5, STAB 7
        {"ties keep the earlier kind", 0, {604, 307}, ZuE_MASTERY_TYPE::BLADE},        // BOW 10, BLADE 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rankF = c.rankF;
        unit.masteryList = c.codes;
        // Emptied for each case, so that the size check below counts the requests of one run.
        asked.clear();
        const auto record = Make();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(ZuPvEGameData::BestMastery(record->characters[0].mastery), c.best);
        // All seven kinds are there whatever codes the unit has; a kind without a code keeps the
        // value of rank F.
        EXPECT_EQ(record->characters[0].mastery.Count(), 7);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, 100 + static_cast<int>(c.best));
    }
}

TEST_F(PvEGameDataNewRun, DifficultyPicksTheTemplateIndexConstant) {
    // None and a number outside the enumerators have no constant and fall back to index 0, so they
    // still get a record.
    const std::vector<std::pair<ZuE_EXPEDITION_DIFFICULTY, int>> cases = {
        {ZuE_EXPEDITION_DIFFICULTY::EASY, 1},
        {ZuE_EXPEDITION_DIFFICULTY::NORMAL, 2},
        {ZuE_EXPEDITION_DIFFICULTY::None, 0},
        {static_cast<ZuE_EXPEDITION_DIFFICULTY>(9), 0},
    };
    for (const auto& [difficulty, index] : cases) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        asked.clear();
        ASSERT_TRUE(Make(difficulty).has_value());
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].second, index);
    }
}

TEST_F(PvEGameDataNewRun, NoTemplateGivesNoRecordAndLeavesForTheLobbyOnlyWhenSignedIn) {
    // HARD's constant -3.7 truncates toward zero to -3, for which the fixture has no template.
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn);
        player.signedIn = signedIn;
        // Set back for each round, since the counter would otherwise carry the first round's 1
        // into the second.
        lobby = 0;
        dw::test::CapturedLog log;
        EXPECT_FALSE(Make(ZuE_EXPEDITION_DIFFICULTY::HARD).has_value());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0].rfind("[ZuPvEGameData.CreateNewGameData] EquipTemplate is null.", 0), 0u);
        // The message has to name the unit class and the index already cut to -3, not the constant
        // -3.7.
        EXPECT_NE(log.Errors()[0].find("17"), std::string::npos);
        EXPECT_NE(log.Errors()[0].find("-3"), std::string::npos);
        // The record is refused either way. Only a signed-in player is sent to the lobby.
        EXPECT_EQ(lobby, signedIn ? 1 : 0);
    }
}

TEST_F(PvEGameDataNewRun, SkinIsRandomWithoutASignedInPlayerOrEnteringCharacter) {
    // The player's skin is used only if he is signed in and has an entering character. In the last
    // row the skin 1705 is given but not used, because signedIn is false.
    const std::vector<std::pair<ZuPvENewRunPlayer, int>> cases = {
        {{true, 17, 1705}, 1705},
        {{true, std::nullopt, std::nullopt}, 1799},
        {{false, 17, 1705}, 1799},
    };
    for (const auto& [who, skin] : cases) {
        player = who;
        const auto record = Make();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->characters[0].skinCode, skin);
    }
}

// ---- a new run of the signed-in player ----

namespace {

// Searches the error lines only and matches a part of a line, so variable parts of a message can
// be left out.
bool AnyLine(const dw::test::CapturedLog& log, const std::string& part) {
    for (const std::string& line : log.Errors())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Runs the short form of CreateNewGameData, which takes its sources from the player info and the
// tables. The steps build on each other: no player, no unit row, no template, then a record. Each
// adds just the piece whose absence failed the step before, so they can't be reordered.
TEST(PvEGameDataSignedIn, TheSignedInPlayersEnteringCharacterIsTheRunsUnit) {
    dw::test::CapturedLog log;
    EXPECT_FALSE(ZuPvEGameData::CreateNewGameData(ZuE_EXPEDITION_DIFFICULTY::NORMAL));
    EXPECT_TRUE(AnyLine(log, "[ZuPvEGameData.CreateNewGameData] no signed-in player"));

    User user;
    user.userNum = 77;
    ZuPlayerInfo::Get().UpdateUserData(user);
    EXPECT_FALSE(ZuPvEGameData::CreateNewGameData(ZuE_EXPEDITION_DIFFICULTY::NORMAL));
    EXPECT_TRUE(AnyLine(log, "the entering character has no expedition unit row"));

    // With the entering character's unit row the record is made up to the
    // equipment template, which the enemy-group table gives.
    ExpeditionUnitData row;
    row.unitClass = 12;
    row.unitGrade = 201;
    // The lookup returns the address of row, which therefore has to stay in scope for the calls
    // below. It goes by class alone and ignores the grade.
    dwtest::RecordRoles().Tables().expeditionUnit = [&row](std::int32_t unitClass, std::int32_t) {
        return unitClass == 12 ? &row : nullptr;
    };
    Character character;
    character.characterClass = 12;
    ZuPlayerInfo::Get().p_enterCharacter = character;
    // Leaves only the messages of the next call in the log.
    log.Clear();
    EXPECT_FALSE(ZuPvEGameData::CreateNewGameData(ZuE_EXPEDITION_DIFFICULTY::NORMAL));
    EXPECT_TRUE(AnyLine(log, "[ZuPvEGameData.CreateNewGameData] EquipTemplate is null. unitClass[12]"));

    // No mastery row: the best kind stays PUNCH; no constant table: index 0.
    EnemyGroupDB::Model groups;
    EquipTemplate start;
    start.code = 1;
    // Has to be PUNCH, since that is the kind the run asks a weapon for when no mastery is above
    // 0.
    start.weaponType = static_cast<std::int32_t>(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH);
    groups.expeditionEquipTemplate.push_back(start);
    GameDB::set_enemyGroup(std::make_shared<EnemyGroupDB>(groups));
    const auto record = ZuPvEGameData::CreateNewGameData(ZuE_EXPEDITION_DIFFICULTY::NORMAL);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->userNum, 77);
    ASSERT_EQ(record->characters.size(), 1u);
    EXPECT_EQ(record->characters[0].unitClass, 12);
    // Takes the table and the player out of the shared state, so that later tests start without a
    // signed-in player.
    GameDB::set_enemyGroup(nullptr);
    ZuPlayerInfo::Clear();
}

} // namespace
