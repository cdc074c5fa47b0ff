// The skin collection table on its sample rows, and the player's collection
// progress reading it through the slot the data registration fills.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataRegistration.h"
#include "data/records/ProductRecords.h"
#include "data/tables/CollectionDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::UserCollection;

// Parses JSON rows into a collection table, then checks it two ways: by direct lookup on a code,
// and through a player's progress record that reads the table held by GameDB. The direct tests
// keep their table local, while the progress test installs its table in the shared slot. The log
// member collects the lines written while rows are parsed, so a row that was left out can be told
// from one that was never given.
class CollectionDBTest : public ::testing::Test {
protected:
    // The slot in GameDB is static and outlives the fixture, so a table installed by one test
    // would still answer in the next without this.
    void TearDown() override { GameDB::Clear(); }

    dw::test::CapturedLog log; // holds the engine
};

TEST_F(CollectionDBTest, ACollectionIsFoundByCodeWithItsSkinsAndReward) {
    const CollectionDB table(pf::FromJson<CollectionDB::Model>(SampleTable("collection")));
    const auto* second = table.GetSkinCollectionData(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->characterSkinTypes, (std::vector<std::int32_t>{4201, 4202}));
    EXPECT_EQ(second->goods.goodsType(), GoodsType::ASSET);
    EXPECT_EQ(second->goods.subType(), "GEM");
    EXPECT_EQ(second->goods.amount, 50);
    EXPECT_EQ(table.GetSkinCollectionData(3), nullptr);
    EXPECT_EQ(CollectionDB().GetSkinCollectionData(1), nullptr);

    // The first of two rows with one code answers.
    const CollectionDB twice(pf::FromJson<CollectionDB::Model>(R"({"skinCollectionList":[
        {"cod":5,"csts":[1],"gds":{"c":"1-GOLD","a":1}},{"cod":5,"csts":[1,2],"gds":{"c":"1-GOLD","a":1}}]})"));
    // The two rows differ only in skin count, so a size of 1 shows that the first row answered and
    // that the duplicate did not overwrite it.
    EXPECT_EQ(twice.GetSkinCollectionData(5)->characterSkinTypes.size(), 1u);
}

// One bad row does not end the load: codes 2 and 3 are dropped in row order and code 4 still
// arrives.
TEST_F(CollectionDBTest, ARowWhoseRewardIsNoGoodsIsLeftOutAndNamed) {
    const CollectionDB table(pf::FromJson<CollectionDB::Model>(R"({"skinCollectionList":[
        {"cod":2,"csts":[201],"gds":{"c":"99-GOLD","a":1}},
        {"cod":3,"csts":[301]},
        {"cod":4,"csts":[1401],"gds":{"c":"1-GOLD","a":5}}]})"));
    ASSERT_EQ(table.skinCollectionList.size(), 1u);
    EXPECT_EQ(table.GetSkinCollectionData(2), nullptr);
    EXPECT_EQ(table.GetSkinCollectionData(4)->goods.amount, 5);
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[CollectionDB] collection 2 skipped: reward goods \"99-GOLD\"");
    EXPECT_EQ(errors[1], "[CollectionDB] collection 3 skipped: reward goods \"\"") << "no goods: the empty code";
}

TEST_F(CollectionDBTest, TheProgressReadsTheHeldTable) {
    RegisterData();
    // Parsed before any table is installed and kept for both halves, so the later change from
    // false to true shows that the table is looked up at the call, not stored at parsing.
    UserCollection progress = pf::FromJson<UserCollection>(R"({"unm":42,"scd":2,"vl":2,"rwd":false})");
    EXPECT_FALSE(progress.IsAnyReward()) << "no collection table";
    GameDB::set_collection(
        std::make_shared<CollectionDB>(pf::FromJson<CollectionDB::Model>(SampleTable("collection"))));
    EXPECT_TRUE(progress.IsAnyReward());
    EXPECT_EQ(progress.GetCompare(), 1);
    // Collection 2 lists two skins in the sample. A value of 2 gives a reward and a compare of 1,
    // and lowering the value to 1 moves the compare to 2.
    progress.value = 1;
    EXPECT_EQ(progress.GetCompare(), 2);
}

} // namespace
