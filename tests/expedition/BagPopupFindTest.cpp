// The where-to-find block of the bag popup's detail. Without a text table a
// key reads as itself, which shows which text each case picked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/SoundModelTypes.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_Item.h"

namespace {

using Duskwarden::PvE::ZuExpeditionFindDesc;

// Builds the where-to-find description from small placement records and checks its two parts: the
// listed locations and the sentence about other places. The cases vary the number of areas and the
// random quantity, and a second test passes no record at all.
PlacedItemData BagFindPlaced(const std::vector<std::pair<std::int32_t, std::int32_t>>& areasAndCounts) {
    PlacedItemData placed;
    for (const auto& [area, count] : areasAndCounts) placed.entries.push_back({nullptr, area, count});
    return placed;
}

// Expected names come from the text lookup itself, so they follow whatever it returns.
std::string BagFindArea(std::int32_t area) { return LocalizationDB::FieldName(static_cast<Duskwarden::Model::FieldType>(area)); }

TEST(BagPopupFindTest, TwoLocationsThenTheOtherPlacesWithTheRightSentence) {
    ItemData item;
    item.code = 5;
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, std::int32_t>> placed;
        std::int32_t randomQuantity;
        std::size_t locations;
        std::string detail;
    };
    // Other places are the areas after the second, plus one for a random spawn. Three areas give 3
    // - 2 = 1, and a random spawn makes it 2, which switches the sentence from 에 to 에도.
    const std::vector<Case> cases = {
        {"one area: one location, no other places", {{1, 2}}, 0, 1, ""},
        {"three areas: the third is the one other place", {{1, 2}, {2, 3}, {3, 4}}, 0, 2, "에 등장합니다."},
        {"three areas and a random spawn: two other places", {{1, 2}, {2, 3}, {3, 4}}, 1, 2, "에도 등장합니다."},
        {"only a random spawn", {}, 1, 0, "에 등장합니다."},
    };
    for (const Case& c : cases) {
        item.randomQuantity = c.randomQuantity;
        const PlacedItemData placed = BagFindPlaced(c.placed);
        const ZuExpeditionFindDesc desc = ZuExpeditionFindDesc::Build(item, &placed);
        // Must stop on a mismatch, since the loop below uses the same index into the case's areas.
        ASSERT_EQ(desc.locations.size(), c.locations) << c.what;
        for (std::size_t i = 0; i < desc.locations.size(); ++i) {
            EXPECT_EQ(desc.locations[i].name, BagFindArea(c.placed[i].first)) << c.what;
            EXPECT_EQ(desc.locations[i].number, std::to_string(c.placed[i].second) + "개") << c.what;
        }
        EXPECT_EQ(desc.detail, c.detail) << c.what;
    }
}

TEST(BagPopupFindTest, NoPlacementRecordHidesBothLocations) {
    ItemData item;
    item.code = 5;
    const ZuExpeditionFindDesc desc = ZuExpeditionFindDesc::Build(item, nullptr);
    EXPECT_TRUE(desc.locations.empty());
    EXPECT_TRUE(desc.detail.empty());
}

} // namespace
