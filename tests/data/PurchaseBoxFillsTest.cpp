// What the price box of the UI reads of the currencies and the player state,
// through the slots the data model fills.
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PurchaseMethod.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "core/app/Roles.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// Puts currency and balance questions to the roles that dw::RoleOf hands out, so the answers come
// through the registration that SetUp performs. Both tests assert that their role is there before
// relying on it. The localization table and the player state are static and would leak from one
// test into the next, which is why TearDown clears both.
class PurchaseBoxFillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        LocalizationDB::localData.clear();
        RegisterData();
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        LocalizationDB::localData.clear();
        pf::SetLogEcho(true);
    }
    pf::Engine engine;
};

TEST_F(PurchaseBoxFillsTest, TheCurrencyIconAndShortageTextComeFromTheMethod) {
    ASSERT_NE(dw::RoleOf<dw::CoreGameTables>(), nullptr);
    struct Case {
        int method;
        const char* sprite;
        const char* key;
    };
    const Case cases[] = {
        {0, "", ""},
        {1, "", ""},
        {2, "Common_Icon_Gold", "금화부족"},
        {3, "Common_Icon_Gem", "보석부족"},
        {9, "Tp_Icon", "토너먼트 포인트가 부족합니다"},
        {12, "Common_Icon_PvE_Point", "PVE_LACKING_POINT_POPUP_LABEL_01"},
        {5, "", ""}, // no method of that number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->CurrencySpriteName(c.method), c.sprite);
        EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->CurrencyShortageText(c.method), c.key)
            << "a missing key shows as itself";
    }
    // Added after the loop on purpose: with this entry in place, the row for method 3 would get
    // the translation instead of its key.
    LocalizationDB::localData["보석부족"] = "Not enough gems";
    EXPECT_EQ(dw::RoleOf<dw::CoreGameTables>()->CurrencyShortageText(3), "Not enough gems");
}

TEST_F(PurchaseBoxFillsTest, ThePriceIsHeldOnlyUpToThePlayersBalance) {
    // The role is looked up inside the lambda at the time of a call, so the null check below still
    // runs before the first use.
    const auto enough = [](const auto&... args) { return dw::RoleOf<dw::CorePlayerData>()->IsEnoughCurrency(args...); };
    ASSERT_NE(dw::RoleOf<dw::CorePlayerData>(), nullptr);
    ZuPlayerInfo::Clear();
    // A price of 0 needs no balance at all, so the refusal comes from the missing player state and
    // not from the amount.
    EXPECT_FALSE(enough(3, 0)) << "no player state";
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    ZuPlayerInfo::User user;
    // The held 50 is the border: a price of 50 passes and 51 fails. No gold is set, so even a
    // price of 1 fails for method 2.
    user.setAssetValue(AssetType::GEM, 50);
    player.Initialize({}, user);
    EXPECT_TRUE(enough(3, 50));
    EXPECT_FALSE(enough(3, 51));
    EXPECT_FALSE(enough(2, 1)) << "another currency's balance";
}

} // namespace
