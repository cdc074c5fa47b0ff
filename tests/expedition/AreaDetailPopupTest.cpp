// The area detail popup on its own templates: categories and their raises,
// row reuse, and the refusals (no drops, the prison camp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::AreaDetailBonusOf;
using Duskwarden::PvE::AreaDetailBonusText;
using Duskwarden::PvE::AreaItemTypeOf;
using Duskwarden::PvE::ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI;
using Duskwarden::PvE::ZuUIP_Expedition_AreaDetailPopUp_CategoryUI;
using Duskwarden::PvE::ZuUIP_Expedition_AreaDetailPopUpUI;
using IT = Duskwarden::Model::ItemType;

constexpr std::int32_t kArea = 201;
// This code is refused even though its field row below has a drop.
constexpr std::int32_t kPrison = 23;

// Builds a row with just the fields these tests need; the name comes from the code, so code 1 is
// called "item1".
ItemData AreaDetailItem(std::int32_t code, std::int32_t type) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = type;
    row.itemName = "item" + std::to_string(code);
    return row;
}

TEST(AreaDetailRules, BonusOfRateAndItsText) {
    // A rate above 1 counts by its excess, so 1.25 gives 25 %. A rate up to 1 is taken as it
    // stands: 0.3 gives 30 % and exactly 1.0 gives 100 %. Negative rates show as 0 %.
    struct Case {
        float rate;
        const char* text;
    } cases[] = {{1.25f, "25 %"}, {0.3f, "30 %"}, {2.5f, "100 %"}, {1.0f, "100 %"}, {0.0f, "0 %"}, {-0.5f, "0 %"}};
    for (const Case& c : cases) EXPECT_EQ(AreaDetailBonusText(AreaDetailBonusOf(c.rate)), c.text) << c.rate;
    // The bonus itself is not capped: 2.5 gives 1.5, and it is the text that stops at 100 %.
    EXPECT_FLOAT_EQ(AreaDetailBonusOf(2.5f), 1.5f);
}

// Goes through both steps, item type to display category and category to raise category. Traps,
// special and misc items each have their own display category but share the MATERIAL raise. Type
// 11 belongs nowhere: it yields Count, which maps to NONE.
TEST(AreaDetailRules, CategoryOfItemType) {
    struct Case {
        std::int32_t type;
        ZuE_AREA_ITEM_TYPE category;
        ZuE_PROBABILITY_CATEGORY bonus;
    } cases[] = {
        {static_cast<std::int32_t>(IT::WEAPON), ZuE_AREA_ITEM_TYPE::WEAPON, ZuE_PROBABILITY_CATEGORY::WEAPON},
        {static_cast<std::int32_t>(IT::CHEST_PROTECTOR), ZuE_AREA_ITEM_TYPE::PROTECTOR, ZuE_PROBABILITY_CATEGORY::PROTECTOR},
        {static_cast<std::int32_t>(IT::TRINKET), ZuE_AREA_ITEM_TYPE::PROTECTOR, ZuE_PROBABILITY_CATEGORY::PROTECTOR},
        {static_cast<std::int32_t>(IT::HEALTH_FOOD), ZuE_AREA_ITEM_TYPE::FOOD, ZuE_PROBABILITY_CATEGORY::FOOD},
        {static_cast<std::int32_t>(IT::STAMINA_FOOD), ZuE_AREA_ITEM_TYPE::FOOD, ZuE_PROBABILITY_CATEGORY::FOOD},
        {static_cast<std::int32_t>(IT::TRAP), ZuE_AREA_ITEM_TYPE::TRAP, ZuE_PROBABILITY_CATEGORY::MATERIAL},
        {9, ZuE_AREA_ITEM_TYPE::SPECIAL, ZuE_PROBABILITY_CATEGORY::MATERIAL},
        {10, ZuE_AREA_ITEM_TYPE::MISC, ZuE_PROBABILITY_CATEGORY::MATERIAL},
        {11, ZuE_AREA_ITEM_TYPE::Count, ZuE_PROBABILITY_CATEGORY::NONE},
        {13, ZuE_AREA_ITEM_TYPE::MISC, ZuE_PROBABILITY_CATEGORY::MATERIAL},
        {14, ZuE_AREA_ITEM_TYPE::SPECIAL, ZuE_PROBABILITY_CATEGORY::MATERIAL},
    };
    for (const Case& c : cases) {
        const ItemData row = AreaDetailItem(1, c.type);
        EXPECT_EQ(AreaItemTypeOf(row), c.category) << c.type;
        EXPECT_EQ(Duskwarden::PvE::ProbabilityCategoryOf(AreaItemTypeOf(row)), c.bonus) << c.type;
    }
}

// Runs the popup on real templates with small item, field and district tables. Tests show an area
// or a district, let some frames pass, then read the visible rows, the toasts and the log lines.
class AreaDetailPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartInEmptyScene();
        // The callback captures this fixture, so TearDown() has to reset the logger before the
        // fixture goes away.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        dwtest::LoadTemplateAssetsFromRegistry();
        // The category and item rows are templates of their own, registered before the popup is
        // built and shown so that they can be loaded by name.
        pf::RegisterTemplate(ZuUIP_Expedition_AreaDetailPopUpUI::CATEGORY_TEMPLATE,
                             ZuUIP_Expedition_AreaDetailPopUp_CategoryUI::BuildTemplate, pf::TemplateRoot::UI);
        pf::RegisterTemplate(ZuUIP_Expedition_AreaDetailPopUp_CategoryUI::ITEM_TEMPLATE,
                             ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI::BuildTemplate, pf::TemplateRoot::UI);
        ItemDB::Model items;
        items.items = {AreaDetailItem(1, static_cast<std::int32_t>(IT::WEAPON)),
                       AreaDetailItem(2, static_cast<std::int32_t>(IT::WEAPON)),
                       AreaDetailItem(3, static_cast<std::int32_t>(IT::CHEST_PROTECTOR)),
                       AreaDetailItem(4, 13), AreaDetailItem(5, 14), AreaDetailItem(6, static_cast<std::int32_t>(IT::TRAP)),
                       AreaDetailItem(7, 11), AreaDetailItem(8, static_cast<std::int32_t>(IT::HEALTH_FOOD))};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        FieldTypeDB::Model fields;
        FieldTypeData area;
        area.code = kArea;
        // Two weapons and one protector, which makes two categories, the first with two items.
        area.fixedItems.Add(1, 2);
        area.fixedItems.Add(2, 1);
        area.fixedItems.Add(3, 1);
        FieldTypeData prison;
        prison.code = kPrison;
        // The prison has a drop, so its popup staying hidden can't be put down to an empty list.
        prison.fixedItems.Add(1, 1);
        FieldTypeData empty;
        // A known field without drops, for the toast.
        empty.code = 202;
        fields.fields = {area, prison, empty};
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
        // A district drawing on the area's list with a weapon raise of 1.25
        // and a material raise of 0.3; a second with its own list (no raise).
        ExpeditionAreaDB::Model districts;
        ExpeditionAreaData same;
        same.code = kArea;
        same.fieldType = kArea;
        same.district = 1;
        same.districtType = ZuE_AREA_FIELD_TYPE::NORMAL;
        same.sameFieldInfo = true;
        same.eventList = {RateEvent(1011, "1.25"), RateEvent(1041, "0.3")};
        // Copies the first row, so both districts share area code and field type and differ by
        // district number, list and raises.
        ExpeditionAreaData own = same;
        own.district = 2;
        own.sameFieldInfo = false;
        own.eventList = {RateEvent(1011, "2.5")};
        // These fall under MISC, SPECIAL, TRAP and FOOD, deliberately not in display order. Code
        // 99 has no item row and exercises the skip.
        own.fixedItems.Add(4, 3);
        own.fixedItems.Add(5, 1);
        own.fixedItems.Add(6, 2);
        own.fixedItems.Add(8, 1);
        own.fixedItems.Add(99, 1);
        districts.expeditionArea = {same, own};
        GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(std::move(districts)));
        dwtest::RecordToasts(toasts, {}, &toastSeconds);

        root = pf::SceneObject::Create("AreaDetail");
        // Building the template also puts the popup component on the root, so GetComponent() on
        // the next line depends on it.
        ZuUIP_Expedition_AreaDetailPopUpUI::BuildTemplate(*root);
        popup = root->GetComponent<ZuUIP_Expedition_AreaDetailPopUpUI>();
        popup->Initialize();
        popup->SetActive(false);
    }
    void TearDown() override {
        // The template loader, the tables and the logger are global, so each is put back before
        // the next test.
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        GameDB::set_item(nullptr);
        GameDB::set_fieldType(nullptr);
        GameDB::set_expeditionArea(nullptr);
        ZuFirebase::ResetForTests();
        pf::SceneManager::LoadScene(0);
        // Gives the scene load a frame to take effect. The clock is reset after it, since stepping
        // moves time on.
        engine.Step(0.02f);
        pf::Time::Reset();
    }
    // Lets the work started by Show() finish before rows are read; the default is four steps of
    // 0.02 s, 0.08 s in all.
    void Frames(int n = 4) {
        for (int i = 0; i < n; ++i) engine.Step(0.02f);
    }
    // The popup keeps hidden category rows in its list, so visible ones are picked out here, in
    // list order. The null check has to come before the row is asked whether it is active.
    std::vector<ZuUIP_Expedition_AreaDetailPopUp_CategoryUI*> ShownRows() const {
        std::vector<ZuUIP_Expedition_AreaDetailPopUp_CategoryUI*> out;
        for (const auto& row : popup->uiCategory())
            if (row && row->activeSelf()) out.push_back(row.Get());
        return out;
    }
    // Shows the area with its drops replaced, through a district row whose
    // drops the area gives (no district table here: the area's own list).
    void ShowArea(std::int32_t fieldType) {
        popup->Show(fieldType, nullptr);
        Frames();
    }

    // The rate is text, as in the event table, and the popup has to parse it: "1.25" becomes a
    // raise of 25 %.
    static ExpeditionAreaEventData RateEvent(std::int32_t id, const char* rate) {
        ExpeditionAreaEventData event;
        event.id = id;
        event.subParam2 = rate;
        return event;
    }
    // Passes the district row along with the area, which is what brings raises and the district's
    // own list into play.
    void ShowDistrict(std::int32_t district) {
        popup->Show(kArea, GameDB::expeditionArea()->FindAreaData(kArea, district));
        Frames();
    }
    // Reads the raise mark's own active flag, which is independent of whether its parents are
    // shown.
    static bool BonusShown(const ZuUIP_Expedition_AreaDetailPopUp_CategoryUI& row) {
        return row.uiProbability()->sceneObject()->ActiveSelf();
    }

    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    ZuUIP_Expedition_AreaDetailPopUpUI* popup = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> toasts;
    std::vector<float> toastSeconds;
};

TEST_F(AreaDetailPopupTest, AreaListsItsFixedItemsByCategoryWithoutBonus) {
    ShowArea(kArea);
    ASSERT_TRUE(popup->activeSelf());
    // Seven rows exist although two are shown; the other five are kept hidden for reuse.
    EXPECT_EQ(popup->uiCategory().size(), 7u);
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->label_Category()->Text(), "DICTIONARY_AREA_ITEM_TYPE_WEAPON");
    EXPECT_EQ(rows[1]->label_Category()->Text(), "DICTIONARY_AREA_ITEM_TYPE_PROTECTOR");
    EXPECT_FALSE(rows[0]->uiProbability()->sceneObject()->ActiveSelf());
    ASSERT_FALSE(rows[0]->uiItems().empty());
    EXPECT_EQ(rows[0]->uiItems()[0]->label_Name()->Text(), GameDB::item()->Find(1).GetItemName());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(AreaDetailPopupTest, DistrictRaiseShowsOnItsCategoryAndEveryItemRow) {
    // District 1 uses the area's list, so the same two categories appear as without a district.
    // The 1.25 raise reaches the weapons; the material raise has no category here to mark.
    ShowDistrict(1);
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(BonusShown(*rows[0]));
    // The category row shows a fixed caption, while the percentage stands on each of its items.
    EXPECT_EQ(rows[0]->uiProbability()->label()->Text(), "PVE_EXPEDITION_ITEM_POPUP_RATE_UP_LABEL");
    std::size_t shownItems = 0;
    for (const auto& item : rows[0]->uiItems()) {
        // Hidden item rows may remain in the list and are passed over. The count checked after the
        // loop proves that both weapons were really seen, since a loop that skipped everything
        // would also pass.
        if (!item->activeSelf()) continue;
        ++shownItems;
        ASSERT_TRUE(item->uiProbability()->sceneObject()->ActiveSelf());
        EXPECT_EQ(item->uiProbability()->label()->Text(), "25 %");
    }
    EXPECT_EQ(shownItems, 2u);
    EXPECT_FALSE(BonusShown(*rows[1]));
    EXPECT_EQ(rows[1]->label_Category()->Text(), "DICTIONARY_AREA_ITEM_TYPE_PROTECTOR");
}

TEST_F(AreaDetailPopupTest, OwnListSkipsUnknownCodesAndFewerCategoriesHideTheRest) {
    ShowDistrict(1);
    // Shown right after district 1, so the weapon and protector rows of the first showing must
    // give way. The total staying at seven shows that rows were reused rather than added.
    ShowDistrict(2);
    EXPECT_EQ(popup->uiCategory().size(), 7u);
    const auto rows = ShownRows();
    // FOOD, MISC, SPECIAL, TRAP in enumeration order; item 99 logged, left out.
    ASSERT_EQ(rows.size(), 4u);
    // The expected order is that of the categories, not the 4, 5, 6, 8 order in which the items
    // were added.
    const char* titles[] = {"FOOD", "MISC", "SPECIAL", "TRAP"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->label_Category()->Text(), std::string("DICTIONARY_AREA_ITEM_TYPE_") + titles[i]);
        // A district with its own list gives no raise.
        EXPECT_FALSE(BonusShown(*rows[i])) << titles[i];
    }
    // The unknown code is reported and dropped without stopping the rest of the list.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Failed to find ItemData[99]"), lines.end());
}

TEST_F(AreaDetailPopupTest, NoDropsToastsAndPrisonCampShowsNothing) {
    ShowArea(202);
    EXPECT_FALSE(popup->activeSelf());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "PVE_EXPEDITION_SELECT_NOT_ITEM_TM");
    EXPECT_EQ(toastSeconds, std::vector<float>{1.5f});

    ShowArea(kPrison);
    EXPECT_FALSE(popup->activeSelf());
    // Still the one toast from area 202: the prison is refused silently, unlike an area without
    // drops.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(AreaDetailPopupTest, BackKeyClosesOnlyWhenShown) {
    // Before the first showing the popup must not claim the key, so that it stays free for others.
    EXPECT_FALSE(popup->OnBack());
    ShowArea(kArea);
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->activeSelf());
}

// The input context follows the popup: AreaDetail while it shows, reset when
// it closes (off the search, a reset asks the preparation screen whether it is
// up), untouched when nothing shows.
class AreaDetailContextTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        // Records what is sent to the preparation screen, so the question asked by a reset can be
        // counted.
        inboxes.push_back(std::make_unique<SearchInbox>(SearchObj::PREPARATION_UI, posted));
        ZuPvEScene::AddReceiver(inboxes.back().get());
    }
    std::size_t PreparationAsked() const {
        return static_cast<std::size_t>(std::count_if(posted.begin(), posted.end(), [](const ZuEventMessage& m) {
            return m.eventId == static_cast<std::int32_t>(SearchId::PREPARATION_IS_ACTIVE) &&
                   m.receiverId == static_cast<std::int32_t>(SearchObj::PREPARATION_UI);
        }));
    }
};

TEST_F(AreaDetailContextTest, ShowSwitchesToAreaDetailAndCloseResets) {
    // Kept under its own type while the run shares it, so the test can read the input state
    // directly.
    auto commands = Duskwarden::PvE::ZuPvECommandController::Create();
    run->p_commandController = commands;
    Settle();
    // Drops the posts made so far; the preparation counts below start from zero.
    posted.clear();
    ItemDB::Model items;
    items.items = {AreaDetailItem(1, static_cast<std::int32_t>(IT::WEAPON))};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
    FieldTypeDB::Model fields;
    FieldTypeData area;
    area.code = kArea;
    area.fixedItems.Add(1, 1);
    FieldTypeData prison;
    prison.code = kPrison;
    prison.fixedItems.Add(1, 1);
    fields.fields = {area, prison};
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));

    pf::SceneObject* root = pf::SceneObject::Create("AreaDetailContext");
    ZuUIP_Expedition_AreaDetailPopUpUI::BuildTemplate(*root);
    auto* popup = root->GetComponent<ZuUIP_Expedition_AreaDetailPopUpUI>();
    popup->Initialize();
    popup->SetActive(false);

    popup->Show(kPrison, nullptr);
    popup->Show(202, nullptr); // no row, no drops: the toast only
    Settle();
    // Neither refused showing may touch the input state, and since nothing opened, no reset is
    // sent either.
    EXPECT_EQ(commands->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::None);
    EXPECT_EQ(PreparationAsked(), 0u);
    popup->Show(kArea, nullptr);
    // Checked without Settle(), so the switch has to happen within Show() itself. The reset's
    // question travels as a message and is counted after Settle().
    EXPECT_EQ(commands->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::AreaDetail);
    popup->Close();
    Settle();
    EXPECT_EQ(PreparationAsked(), 1u);
    // The tables were set by this test, so it clears them itself. A failed EXPECT doesn't leave
    // the function, so these lines are still reached.
    GameDB::set_item(nullptr);
    GameDB::set_fieldType(nullptr);
}

} // namespace
} // namespace dwtest
