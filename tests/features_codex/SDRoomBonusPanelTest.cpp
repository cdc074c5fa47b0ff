// The avatar bonus panel's three tables over owned avatars and labs the test
// writes: in-match bonuses, production time per production lab, production
// units per character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/codex/rooms/ZuUIL_SDRoom_BonusInfoUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_codex/SDRoomProductionFixture.h"

namespace production_test {
namespace {

using Bonus = ZuUIL_SDRoom_BonusInfoUI;

// Inventory numbers of the owned avatars.
enum : std::int64_t { ZIVIDU = 1, RURAD = 2, ZAHIR = 3, ZIVIDU_2 = 4, ZIVIDU_3 = 5, CAT = 6 };

// Drives the panel on its own, without the room: SetUp writes the bonus table, the inventory and
// the text patterns, Panel builds a panel, and Update swaps the labs and redraws it. The expected
// percentages are sums over the bonus names written in SetUp, so changing a name there changes the
// numbers in several tests.
class SDRoomBonusPanelTest : public ProductionFixtureOn<EngineTest> {
protected:
    void SetUp() override {
        ProductionFixtureOn<EngineTest>::SetUp();
        // A number at the end of a bonus name is its percentage, and a bare GOLD counts as 100.
        // GOLDEN and NOT_A_BONUS are there to be logged and add nothing. ZIVIDU_3 has no bonus at
        // all and still counts in the unit rows.
        Tables({
            {"Avatar_ZIVIDU", 11, {{"BATTLE_ASSET_BONUS", {"8-GOLD_10", "8-GOLDEN"}}, {"DNA_PRODUCTION", {"8-DECREASE_TIME_005"}}}},
            {"Avatar_RURAD", 12,
             {{"BATTLE_ASSET_BONUS", {"8-GOLD"}},
              {"DAILY_SUPPLY_BONUS", {"10-ALL_BASIC_BOX"}},
              {"DNA_PRODUCTION", {"8-DECREASE_TIME_010"}}}},
            {"Avatar_ZAHIR", 13,
             {{"BATTLE_ASSET_BONUS", {"8-VORNPOINT_10"}}, {"DAILY_SUPPLY_BONUS", {"8-CHARACTER_EXP_20", "10-ALL_BASIC_BOX"}}}},
            {"Avatar_ZIVIDU_2", 14, {{"DNA_PRODUCTION", {"8-DECREASE_TIME_010", "8-NOT_A_BONUS"}}}},
            {"Avatar_ZIVIDU_3", 15, {}},
            {"Cat", 16, {{"DNA_PRODUCTION", {"8-DECREASE_TIME_010"}}}},
        });
        Inven().Replace(std::vector<InvenGoods>{Owned("Avatar_ZIVIDU", ZIVIDU), Owned("Avatar_RURAD", RURAD),
                                                Owned("Avatar_ZAHIR", ZAHIR), Owned("Avatar_ZIVIDU_2", ZIVIDU_2),
                                                Owned("Avatar_ZIVIDU_3", ZIVIDU_3), Owned("Cat", CAT)});
        // Keys without an entry here appear as they are, which is why some titles below are
        // compared with raw keys. The patterns must be in place before Panel runs, since the
        // panel's title is filled without an update.
        LocalizationDB::localData["{0}개"] = "{0} boxes";
        LocalizationDB::localData["AVATAR_ROOM_PANEL_TITLE_01"] = "Lab";
        LocalizationDB::localData["AVATAR_ROOM_SETTING_PANEL_TITLE_01"] = "{0}'s room";
    }
    void TearDown() override {
        // The text table is static, so entries left behind would reach later tests.
        LocalizationDB::localData.clear();
        ProductionFixtureOn<EngineTest>::TearDown();
    }

    // Initialize is called by hand once the template is built. timeRows sets how many lab rows the
    // time table gets; the unit table instead starts with one row and grows.
    Bonus& Panel(int timeRows = 4) {
        pf::SceneObject* root = pf::SceneObject::Create("BonusInfo");
        Bonus::BuildTemplate(*root, timeRows);
        Bonus* panel = root->GetComponent<Bonus>();
        panel->Initialize();
        return *panel;
    }
    // The lab list goes in first because the avatars handed to the panel are those placed in it. A
    // lab left out of labs is gone afterwards, so a call has to name every lab the test still
    // wants.
    void Update(Bonus& panel, std::vector<LabGoods> labs) {
        Inven().UpdateLabList(std::move(labs));
        panel.UpdateInfo(Inven().GetAvatarsInLab());
    }
    // (shown, title, value) of each row of a table.
    template <class Rows>
    static std::vector<std::tuple<bool, std::string, std::string>> Rows_(const Rows& rows) {
        std::vector<std::tuple<bool, std::string, std::string>> out;
        for (const auto& row : rows)
            out.emplace_back(row->activeSelf(), row->label_Title->Text(), row->label_Value->Text());
        return out;
    }
};

TEST_F(SDRoomBonusPanelTest, InMatchBonusesCountBattleBonusesOfPlacedAvatarsAndSupplyOfEveryOwnedOne) {
    Bonus& panel = Panel();
    // Zahir sits in no lab: its supply bonuses count, its battle bonus does not.
    Update(panel, {Lab(10, LabType::AVATAR, {ZIVIDU, RURAD})});
    // A reference to the panel's own list, so the later checks read the rows as the following
    // updates leave them.
    const auto& rows = panel.uiIngameBonusTable->uiItems;
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> values;
    for (const auto& row : rows) values.push_back(row->label_Value->Text());
    // Gold is 10 from Zividu's GOLD_10 plus 100 from Rurad's GOLD. The 20 % experience and one of
    // the two boxes come from Zahir.
    EXPECT_EQ(values, (std::vector<std::string>{"110 %", "0 %", "20 %", "2 boxes"}));
    EXPECT_TRUE(log.Has("Goods.subType[GOLDEN]")) << "a gold name that is no booster is logged";
    EXPECT_EQ(rows[0]->label_Title->Text(), "AVATAR_ROOM_SETTING_PANEL_LABEL_01_1");
    EXPECT_EQ(rows[3]->label_Title->Text(), "AVATAR_ROOM_SETTING_PANEL_LABEL_01_4");

    Update(panel, {Lab(10, LabType::AVATAR, {ZIVIDU, RURAD}), Lab(11, LabType::AVATAR, {ZAHIR})});
    EXPECT_EQ(rows[1]->label_Value->Text(), "10 %") << "Zahir placed: its battle bonus counts";

    Inven().Replace(std::vector<InvenGoods>{Owned("Avatar_ZIVIDU", ZIVIDU)});
    Update(panel, {Lab(10, LabType::AVATAR, {ZIVIDU})});
    EXPECT_EQ(rows[3]->label_Value->Text(), "0 boxes");
    EXPECT_EQ(rows[2]->label_Value->Text(), "0 %");
}

TEST_F(SDRoomBonusPanelTest, ProductionTimeRowsFollowTheProductionLabsInLabOrder) {
    Bonus& panel = Panel();
    // The labs are passed out of number order: lab 20 must come first with 5 + 10 = 15 %, lab 21
    // second with 0 %. The 10 % of ZIVIDU_2 does not count, as lab 10 is an avatar lab.
    Update(panel, {Lab(21, LabType::PRODUCT), Lab(20, LabType::PRODUCT, {ZIVIDU, RURAD}),
                   Lab(10, LabType::AVATAR, {ZIVIDU_2})});
    EXPECT_EQ(Rows_(panel.uiProductionTimeTable->uiItems),
              (std::vector<std::tuple<bool, std::string, std::string>>{
                  {true, "Lab 1", "15 %"}, {true, "Lab 2", "0 %"}, {false, "Lab 3", ""}, {false, "Lab 4", ""}}));

    // Cleared so that the message checked below can only come from the next update.
    log.Clear();
    Update(panel, {Lab(20, LabType::PRODUCT, {ZIVIDU_2})});
    EXPECT_EQ(panel.uiProductionTimeTable->uiItems[0]->label_Value->Text(), "10 %");
    EXPECT_FALSE(panel.uiProductionTimeTable->uiItems[1]->activeSelf()) << "the second lab is gone";
    EXPECT_TRUE(log.Has("Goods.subType[NOT_A_BONUS]"));
}

TEST_F(SDRoomBonusPanelTest, MoreProductionLabsThanRowsIsLoggedAndTheRestOfThePanelStillUpdates) {
    Bonus& panel = Panel(2);
    // Lab 22 finds no time row, but its avatar still counts as a second Zividu in the unit table:
    // 2 x 2 = 4%.
    Update(panel, {Lab(20, LabType::PRODUCT, {ZIVIDU}), Lab(21, LabType::PRODUCT, {RURAD}),
                   Lab(22, LabType::PRODUCT, {ZIVIDU_2})});
    EXPECT_TRUE(log.Has(Bonus::INDEX_ERROR));
    const auto& time = panel.uiProductionTimeTable->uiItems;
    ASSERT_EQ(time.size(), 2u);
    EXPECT_EQ(time[0]->label_Value->Text(), "5 %");
    EXPECT_EQ(time[1]->label_Value->Text(), "10 %");
    const auto& units = panel.uiProductionUnitTable->uiItems;
    ASSERT_EQ(units.size(), 2u) << "Zividu and Rurad";
    EXPECT_EQ(units[0]->label_Value->Text(), "4%");
    EXPECT_EQ(units[1]->label_Value->Text(), "2%");
}

TEST_F(SDRoomBonusPanelTest, UnitRowsCountTwoPercentAnAvatarPerCharacterAndHideWhenTheAvatarsLeave) {
    Bonus& panel = Panel();
    const auto& units = panel.uiProductionUnitTable->uiItems;
    ASSERT_EQ(units.size(), 1u);
    // The three Zividu avatars are spread over two labs and share one row: 3 x 2 = 6%. Cat's name
    // has no second part, so its class is 0 and it gets no row.
    Update(panel, {Lab(20, LabType::PRODUCT, {ZIVIDU_2, CAT}), Lab(21, LabType::PRODUCT, {ZIVIDU, ZIVIDU_3})});
    ASSERT_EQ(units.size(), 1u) << "three avatars of one character, and one of none";
    EXPECT_TRUE(units[0]->activeSelf());
    EXPECT_EQ(units[0]->label_Value->Text(), "6%");

    Update(panel, {Lab(20, LabType::PRODUCT, {RURAD, ZIVIDU})});
    // The second row is made on demand and has to hang under the same parent as the template's
    // first row.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->label_Value->Text(), "2%") << "Rurad came first";
    EXPECT_EQ(units[1]->label_Value->Text(), "2%");
    EXPECT_EQ(units[1]->gameObject()->transform()->parent(), units[0]->gameObject()->transform()->parent());
    EXPECT_FLOAT_EQ(units[1]->sprite_IndexBG->Alpha(), 0.f) << "an odd row is not striped";
    EXPECT_FLOAT_EQ(units[0]->sprite_IndexBG->Alpha(), 0.2f);

    Update(panel, {Lab(20, LabType::PRODUCT)});
    EXPECT_FALSE(units[0]->activeSelf());
    EXPECT_FALSE(units[1]->activeSelf());
    Update(panel, {Lab(20, LabType::PRODUCT, {ZIVIDU})});
    EXPECT_EQ(units.size(), 2u) << "rows are kept";
    EXPECT_TRUE(units[0]->activeSelf());
    EXPECT_FALSE(units[1]->activeSelf());
}

TEST_F(SDRoomBonusPanelTest, RowsAreStripedAndThePanelTitleNamesThePlayer) {
    Bonus& panel = Panel();
    std::vector<float> alphas;
    for (const auto& row : panel.uiIngameBonusTable->uiItems) alphas.push_back(row->sprite_IndexBG->Alpha());
    EXPECT_EQ(alphas, (std::vector<float>{0.2f, 0.f, 0.2f, 0.f}));
    pf::SceneObject* title = panel.transform()->Find("Label_RoomSettingTitle")->gameObject();
    EXPECT_EQ(title->GetComponent<pf::ui::Label>()->Text(), "Vela's room");
}

TEST(SDRoomBonusAvatarClassTest, TheClassIsTheSubTypesSecondPartInTitleCase) {
    // The name is split at its underscores and only the second part counts: Avatar_zividu_2 gives
    // "zividu", read as Zividu, class 1. An empty first part does no harm, as _Zividu shows. A
    // missing, empty or unknown second part gives 0, the value that keeps an avatar out of the
    // unit rows.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"Avatar_ZIVIDU", 1}, {"Avatar_zividu_2", 1}, {"Avatar_RURAD", 2}, {"Cat", 0},
        {"Avatar_", 0},       {"Avatar_None", 0},    {"Avatar_JP", 0},    {"_Zividu", 1},
    };
    for (const auto& [subType, characterClass] : cases)
        EXPECT_EQ(Bonus::AvatarCharacterClass(subType), characterClass) << subType;
}

} // namespace
} // namespace production_test
