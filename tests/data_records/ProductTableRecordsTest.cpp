// The product names' numbering, the player's potential skill with its
// expiry, and the shop's payment, booster, ticket and asset helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/records/ModelRecords.h"
#include "data/records/PurchaseMethod.h"
#include "data/records/ShopEnums.h"
#include "data/records/ZuEnum.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// The lookup goes by text, so spellings such as ACCELATE and DALIY must stay letter for letter as
// they are; changing one makes its row fail here.
TEST(ProductNameTest, NamesKeepTheirNumbersAndSpellings) {
    struct Case {
        const char* name;
        std::int32_t value;
    };
    for (const Case& c : {Case{"NONE", 0}, Case{"GEM_80", 11}, Case{"POTENTIAL_SKILL_ACCELATE", 41},
                          Case{"DALIY_CHARACTER_EXP", 57}, Case{"SEASON_VOTE_BY_GEM_1", 64},
                          Case{"SEASON_VOTE_BY_VORN_POINT_100", 72}, Case{"LABYRINTH_BOOSTER", 82}, Case{"ZIVIDU_ACTUATION_PACK_01", 83},
                          Case{"MAI_FIRSTIAP_PACK_01", 122}}) {
        ProductName value{};
        // ASSERT, because after a failed lookup there is no number worth comparing. It ends the
        // whole test, so the later names and the count below are then not checked either.
        ASSERT_TRUE(ZuEnum::TryGetValue(c.name, value)) << c.name;
        EXPECT_EQ(static_cast<std::int32_t>(value), c.value) << c.name;
    }
    // 122 is the highest number in the table and 123 is not defined, which fits a count of 123
    // values numbered from 0. A product added as number 123 breaks both this line and the next,
    // and both figures must be raised with it.
    EXPECT_FALSE(ZuEnum::IsDefinedInt<ProductName>(123));
    EXPECT_EQ(ZuEnum::GetValues<ProductName>().size(), 123u);
}

TEST(UserPotentialSkillTest, TheExpiryIsSetFromTheDeviceClock) {
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Utc()};
    // The clock is held by hand, so SetExpiredTime and the Now() in the check below read the same
    // instant and can be compared for equality.
    pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(1767225600000).Ticks());
    // The remaining time is in milliseconds: rt 90000 becomes the 90 seconds added below. The key
    // x belongs to no field and must be ignored by the decoder.
    auto potential = pf::FromJson<UserPotentialSkill>(R"({"si":6301,"rt":90000,"fi":true,"bmd":40,"x":0})");
    EXPECT_EQ(potential.skillId, 6301);
    EXPECT_TRUE(potential.freeItem);
    // Despite its verb, getBattleMode is a plain field, filled from bmd.
    EXPECT_EQ(potential.getBattleMode, 40);
    EXPECT_EQ(potential.GetExpiredTime(), pf::DateTime()) << "unset before the list arrives";
    // Decoding does not derive the expiry. It stays at the default date until this call adds the
    // remaining time to the current time, so the call has to follow the decoding.
    potential.SetExpiredTime();
    EXPECT_EQ(potential.GetExpiredTime(), pf::DateTime::Now().AddSeconds(90));
    // The expiry does not travel.
    EXPECT_EQ(pf::ToJson(potential), R"({"si":6301,"rt":90000,"fi":true,"bmd":40})");

    // A remaining time beyond the calendar holds the expiry at its end.
    potential.remainTime = std::numeric_limits<std::int64_t>::max();
    // The largest 64-bit count of milliseconds is some 292 million years, so a plain addition
    // would overflow. The expected result is the last date, not a wrapped one.
    potential.SetExpiredTime();
    EXPECT_EQ(potential.GetExpiredTime().Ticks(), pf::DateTime::MaxValue.Ticks());
    // The lower end is checked by itself, as the smallest 64-bit value has no positive counterpart
    // and code that flips the sign before clamping would go wrong only here.
    potential.remainTime = std::numeric_limits<std::int64_t>::min();
    potential.SetExpiredTime();
    EXPECT_EQ(potential.GetExpiredTime().Ticks(), pf::DateTime::MinValue.Ticks());
}

TEST(UserPotentialSkillTest, WithoutASkillTableThereIsNoRow) {
    // The roles are shared between tests, so they are cleared first; a skill table set elsewhere
    // could otherwise supply a row.
    dwtest::RecordRoles().Reset();
    EXPECT_EQ(UserPotentialSkill{}.GetSkillData(), nullptr);
}

TEST(PurchaseMethodExtensionTest, CountFormatsAndPopupStyles) {
    pf::Engine engine;
    LocalizationDB::ResetForTests();
    // The Korean source text is itself the key. GetCountName returns the format with {0} still in
    // it, leaving the caller to fill in the count.
    LocalizationDB::localData.Set("{0}개", "{0} pcs");
    LocalizationDB::localData.Set("{0}점", "{0} pts");
    using M = PurchaseMethod;
    using S = PopupButtonStyle;
    struct Case {
        M method;
        const char* count;
        S style;
    };
    // Only GOLD and GEM count in pieces and only VORNPOINT in points; the other rows return the
    // bare placeholder. The gem button is what most methods get, the number 5 among them, while
    // NONE and GOLD have styles of their own.
    for (const Case& c : {Case{M::NONE, "{0}", S::POSITIVE_SMALL}, Case{M::IAP, "{0}", S::BUY_GEM_BUTTON},
                          Case{M::GOLD, "{0} pcs", S::BUY_GOLD_BUTTON}, Case{M::GEM, "{0} pcs", S::BUY_GEM_BUTTON},
                          Case{M::VORNPOINT, "{0} pts", S::BUY_GEM_BUTTON}, Case{M::CREDIT, "{0}", S::BUY_GEM_BUTTON},
                          Case{M::LABYRINTH_POINT, "{0}", S::BUY_GEM_BUTTON},
                          Case{static_cast<M>(5), "{0}", S::BUY_GEM_BUTTON}}) {
        EXPECT_EQ(PurchaseMethodExtension::GetCountName(c.method), c.count) << static_cast<int>(c.method);
        EXPECT_EQ(PurchaseMethodExtension::GetPopupStyle(c.method), c.style) << static_cast<int>(c.method);
    }
    // This test has no fixture to tidy up after it, so it clears the static texts itself. The
    // checks are EXPECTs, so this line is reached even when one of them fails.
    LocalizationDB::ResetForTests();
}

TEST(PurchaseMethodExtensionTest, ShopItemDataByMethod) {
    pf::Engine engine;
    LocalizationDB::ResetForTests();
    LocalizationDB::localData.Set("구매불가", "Not for sale");
    int asked = 0;
    // Stands for the store's price lookup and counts its calls over the whole loop. With one IAP
    // row in the table the total must end at 1.
    const auto iap = [&] {
        ++asked;
        return std::string("$1.99");
    };
    using M = PurchaseMethod;
    struct Case {
        M method;
        float price;
        const char* text;
        const char* icon;
    };
    // Whole prices print without decimals or grouping, 12000 as "12000", and 2.5f as "2.5". For
    // IAP the number 1.99f is not used for the text, which comes from the callback, and a method
    // that cannot buy shows the refusal text whatever its price.
    for (const Case& c : {Case{M::GOLD, 12000, "12000", "Common_Icon_Gold"}, Case{M::GEM, 2.5f, "2.5", "Common_Icon_Gem"},
                          Case{M::VORNPOINT, 100, "100", "Common_Icon_VornPoint"},
                          Case{M::EXPERIMENT_MEMORY, 3, "3", "Common_Icon_Experimental_memory"},
                          Case{M::IAP, 1.99f, "$1.99", ""}, Case{M::CREDIT, 5, "Not for sale", ""},
                          Case{M::NONE, 0, "Not for sale", ""}}) {
        const auto [text, icon, flag] = PurchaseMethodExtension::GetShopItemData(c.method, c.price, iap);
        EXPECT_EQ(text, c.text) << static_cast<int>(c.method);
        EXPECT_EQ(icon, c.icon) << static_cast<int>(c.method);
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(asked, 1) << "only IAP asks the store price";
    LocalizationDB::ResetForTests();
}

TEST(ShopEnumsTest, InventoryFiltersAndIcons) {
    EXPECT_FALSE(BoosterTypeExtension::IsShowInven(BoosterType::GOLD_10));
    EXPECT_FALSE(BoosterTypeExtension::IsShowInven(BoosterType::VORNPOINT_10));
    EXPECT_TRUE(BoosterTypeExtension::IsShowInven(BoosterType::CHARACTER_EXP_20));
    // NONE is shown too: the filter hides particular boosters and does not list the permitted
    // ones.
    EXPECT_TRUE(BoosterTypeExtension::IsShowInven(BoosterType::NONE));
    // The qualification is needed. A global TicketType exists as well, and with the using
    // directive above the bare name would be ambiguous.
    EXPECT_FALSE(TicketTypeExtension::IsShowInven(Duskwarden::Model::TicketType::LABYRINTH_TICKET));
    EXPECT_FALSE(TicketTypeExtension::IsShowInven(Duskwarden::Model::TicketType::LABYRINTH_MEMBERSHIP_TICKET));
    EXPECT_TRUE(TicketTypeExtension::IsShowInven(Duskwarden::Model::TicketType::CHARACTER_EXP_25));
    EXPECT_EQ(BoosterIconTypeExtension::GetIconName(BoosterIconType::BOOSTER_BONUS), "Common_Icon_BnE");
    EXPECT_EQ(BoosterIconTypeExtension::GetIconName(BoosterIconType::BONUS), "Common_Icon_Event");
    EXPECT_EQ(BoosterIconTypeExtension::GetIconName(BoosterIconType::NONE), "");
    EXPECT_EQ(BoosterIconTypeExtension::GetIconName(static_cast<BoosterIconType>(4)), "");
    EXPECT_EQ(AssetTypeExtension::GetAssetTexture(AssetType::GEM, 3), "AssetIcon_GEM_3");
    // A number without a name is written as digits into the texture name, so 99 with grade 1 gives
    // "AssetIcon_99_1" and not an empty text as for the booster icons.
    EXPECT_EQ(AssetTypeExtension::GetAssetTexture(static_cast<AssetType>(99), 1), "AssetIcon_99_1");
}

TEST(ShopEnumsTest, TicketRowAndTicketKindAreDistinct) {
    // This is the global TicketType, a table row whose t stays a plain string; the enumeration of
    // the same name in Duskwarden::Model is checked by number below.
    const auto row = pf::FromJson<::TicketType>(R"({"ep":3,"t":"ZOVUZA_PASS_3","tex":"Tex"})");
    EXPECT_EQ(row.episode, 3);
    EXPECT_EQ(row.type, "ZOVUZA_PASS_3");
    EXPECT_EQ(row.texture, "Tex");
    EXPECT_EQ(static_cast<int>(Duskwarden::Model::TicketType::LABYRINTH_MEMBERSHIP_TICKET), 2);
}

} // namespace
