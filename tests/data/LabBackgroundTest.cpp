// A lab room's background as the registered data module answers it: the
// product table's background row and the goods picture of its sub type.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataRegistration.h"
#include "data/model/GoodsResource.h"
#include "data/records/OwnedGoods.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::LabGoods;

// Builds lab rooms from JSON that names a background sub type and asks each one for its table row
// and its picture as the data layer comes up step by step: nothing registered, then RegisterData,
// then a product table held by GameDB. The stages build on each other, so the order of the calls
// is itself what is tested.
LabGoods RoomOn(const std::string& bgSubType) {
    return pf::FromJson<LabGoods>(R"({"lnm":1,"ltp":1,"sbt":")" + bgSubType + R"("})");
}

TEST(LabBackgroundTest, ARoomFindsItsBackgroundRowAndPictureOnceTheDataModuleIsThere) {
    dw::test::CapturedLog log; // holds the engine
    SampleTextAssets assets;
    EXPECT_EQ(RoomOn("Room_Default").Background(), nullptr) << "nothing registered";
    EXPECT_EQ(RoomOn("Room_Default").BackGroundResource(), nullptr);

    RegisterData();
    EXPECT_EQ(RoomOn("Room_Default").Background(), nullptr) << "no product table yet";
    GameDB::set_product(std::make_shared<ProductDB>(pf::FromJson<ProductDB::Model>(SampleTable("product"))));

    const LabGoods room = RoomOn("Room_Default");
    const BackgroundType* row = room.Background();
    ASSERT_NE(row, nullptr);
    // Compares addresses, not contents: the room answers the very row that the held table finds,
    // not a copy.
    EXPECT_EQ(row, GameDB::product()->FindBackground("Room_Default"));
    EXPECT_EQ(row->p_type(), "Room_Default");
    const auto picture = room.BackGroundResource();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->subType, "Room_Default");
    EXPECT_NE(std::dynamic_pointer_cast<const Duskwarden::Resource::ZuThumbnailGoodsResource>(picture), nullptr)
        << "the registry's entry for backgrounds";

    // A sub type without a row: the row lookup misses, yet the picture lookup still answers an
    // entry that carries the asked sub type. A non-null picture therefore does not prove that the
    // background exists.
    const LabGoods unknown = RoomOn("Room_Nowhere");
    EXPECT_EQ(unknown.Background(), nullptr);
    ASSERT_TRUE(unknown.BackGroundResource()) << "the registry's copy for any background";
    EXPECT_EQ(unknown.BackGroundResource()->subType, "Room_Nowhere");
    GameDB::Clear();
}

} // namespace
