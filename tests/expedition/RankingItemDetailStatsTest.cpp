// The ranking's item detail popup lists a worn item's stats in the rows the
// item detail popups share: one row per stat of the item, none left over
// from the item shown before, emptied with the popup, and an item the table
// does not know leaves the rows as they were.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/items/Item_Properties.h"
#include "core/Hooks.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/ranking/ZuUIL_PvE_RankingPopups.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/EmptyScene.h"
#include "ui/UiRegistration.h"

namespace dwtest {
namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;

constexpr std::int32_t kRankSword = 1101, kRankHelmet = 2201, kRankPlain = 2301;

class RankingItemDetailStatsTest : public ::testing::Test {
protected:
    // The order matters: the scene and the registrations come before the popup is built from its
    // template, and the item table is in place before a test shows an item. A fatal failure here
    // keeps the test body from running.
    void SetUp() override {
        StartInEmptyScene();
        RegisterUi();
        RegisterExpeditionScreens();
        // The option colours come from JSON, while the items are added in code to the same model
        // before it moves into the table.
        ItemDB::Model model = pf::FromJson<ItemDB::Model>(
            R"({"itemOptionColor":[{"iba":101,"ioc":2},{"iba":103,"ioc":2}]})");
        model.items = {
            RankRow(kRankSword, ItemType::WEAPON, {{ItemBaseAbility::ITEM_AP, 12}, {ItemBaseAbility::ITEM_DP, 3}}),
            RankRow(kRankHelmet, ItemType::HEAD_PROTECTOR, {{ItemBaseAbility::ITEM_DP, 7}}),
            RankRow(kRankPlain, ItemType::MATERIAL, {})};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        pf::SceneObject* object = pf::Instantiate(
            pf::Resources::Load<pf::Template>(ZuUIL_PvE_RankingItemDetailPopup::TEMPLATE_NAME));
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<ZuUIL_PvE_RankingItemDetailPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Initialize();
        ASSERT_NE(popup->p_properties(), nullptr);
    }
    // The item table is global, so it is taken out again and later tests do not find these rows.
    void TearDown() override { GameDB::set_item(nullptr); }

    static ItemData RankRow(std::int32_t code, ItemType type, std::vector<ItemBaseStat> stats) {
        ItemData row;
        row.code = code;
        row.itemTypeCode = static_cast<std::int32_t>(type);
        row.properties = std::move(stats);
        return row;
    }
    // The shown rows' values, in row order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> values;
        // Hidden rows stay in the list, so counting entries would also count rows left from an
        // earlier item. Only active ones are collected.
        for (const auto& row : popup->p_properties()->items)
            if (row && row->gameObject()->ActiveSelf()) values.push_back(row->valueLabel->Text());
        return values;
    }
    // The expected text comes from the stat's own label, so the test checks which stats are shown
    // and not how numbers are formatted. The stat must have a label, because the result is read
    // without a check.
    static std::string Value(ItemBaseAbility ability, float value) {
        return ItemBaseStat(ability, value).GetItemOptionLable()->second;
    }

    pf::Engine engine;
    ZuUIL_PvE_RankingItemDetailPopup* popup = nullptr;
};

// The steps share one popup and run in order, so what a step expects can depend on the one before.
// The sword fills two rows and the helmet needs one, so the second row has to disappear.
TEST_F(RankingItemDetailStatsTest, TheRowsFollowTheShownItem) {
    const std::string sword[] = {Value(ItemBaseAbility::ITEM_AP, 12), Value(ItemBaseAbility::ITEM_DP, 3)};
    const std::string helmet = Value(ItemBaseAbility::ITEM_DP, 7);
    const struct {
        // SetData takes a std::any, so the held type counts as well as the value; the codes are
        // therefore written as std::int32_t.
        std::any data;
        std::vector<std::string> rows;
        const char* why;
    } steps[] = {
        {std::int32_t{kRankSword}, {sword[0], sword[1]}, "one row per stat"},
        {std::int32_t{kRankHelmet}, {helmet}, "none left over from the sword"},
        {std::int32_t{999999}, {helmet}, "an unknown item leaves the rows"},
        {std::string("2201"), {helmet}, "only an item code is taken"},
        {std::int32_t{kRankPlain}, {}, "an item without stats shows no row"},
        {std::int32_t{kRankSword}, {sword[0], sword[1]}, "shown again"},
    };
    for (const auto& step : steps) {
        popup->SetData(step.data);
        EXPECT_EQ(Rows(), step.rows) << step.why;
    }
    // Code 0 empties the popup, unlike the unknown 999999, which left the rows alone. The labels
    // of all rows are read here, hidden ones included, because Rows() would pass over text left in
    // a hidden row.
    popup->SetData(std::any(std::int32_t{0}));
    for (const auto& row : popup->p_properties()->items) EXPECT_EQ(row->valueLabel->Text(), "") << "cleared";
}

} // namespace
} // namespace dwtest
