// The unlock screen of a path district on the run's records: which areas each
// path offers, the detail of an offered area, and the steps after the
// service's reply (the wrong-area reply ends the expedition).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuUIP_Expedition_UnLockSpotUI;
using Duskwarden::PvE::ZuUIP_Expedition_UnLockSpotUI_Detail;
using Duskwarden::PvE::ZuUIP_MapItemUI_UnlockSpotUI;

// The areas that get a map item in SetUp. Pressable looks only at these, so an area used by a new
// test has to be added here to be seen.
constexpr std::int32_t kUnlockAreas[] = {201, 202, 203, 204, 211};

// Builds the screen, its area items and its detail popup by hand over the run's records and two
// small tables. The tests call the popup's reply steps directly, with no server, and read the
// outcome from the widgets, from the posted events after a Frame, and from the logged lines.
class UnlockSpotTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        ItemDB::Model items;
        ItemData weapon;
        weapon.code = 1;
        weapon.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON);
        items.items.push_back(weapon);
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        FieldTypeDB::Model fields;
        // 203 is left out on purpose: it has a record below but no row, so it can be offered on
        // the map while its detail cannot open.
        for (std::int32_t code : {202, 211}) {
            FieldTypeData row;
            row.code = code;
            // Item 1 with the value 2 gives a single entry in p_items, not two.
            row.fixedItems.Add(1, 2);
            row.fixedItems.Add(77, 1); // no item row: not listed
            fields.fields.push_back(row);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));

        // 201 open (the path's own area), 202 and 203 closed, 204 without a
        // record, the laboratory closed.
        run->p_ExpeditionDatas = {ExpeditionData(201, 1, 3), ExpeditionData(202, 0, 3), ExpeditionData(203, 0, 3),
                                  ExpeditionData(211, 0, 1)};
        // Index 0 is the record of 201 in the list just assigned; reordering that list would open
        // another area.
        run->p_ExpeditionDatas[0].SetFieldOpen(true);

        pf::SceneObject* root = pf::SceneObject::Create("UnLockSpot");
        for (std::int32_t code : kUnlockAreas) {
            auto* item = pf::CreateChild(*root, "Field_" + std::to_string(code))->AddComponent<ZuUIP_MapItemUI_UnlockSpotUI>();
            // The code is set before the screen is initialised, as GetFieldByType later finds the
            // item by it.
            item->SetField(code);
            // An area takes its state and presses through its own shape.
            item->gameObject()->AddComponent<pf::PolygonCollider2D>();
        }
        pf::SceneObject* detail = pf::CreateChild(*root, "Detail");
        for (const char* label : {"Label_Name", "Label_Desc", "Label_Item", "Label_Selected"})
            pf::CreateChild(*detail, label)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*detail, "Sprite_Map")->AddComponent<pf::ui::Sprite>();
        detail->AddComponent<ZuUIP_Expedition_UnLockSpotUI_Detail>();
        // Added after all its children, so that the items and the popup exist when Initialize
        // runs.
        screen = root->AddComponent<ZuUIP_Expedition_UnLockSpotUI>();
        screen->Initialize();
        screen->SetActive(false);
    }
    void TearDown() override {
        // Both tables are static and would outlast the test.
        GameDB::set_item(nullptr);
        GameDB::set_fieldType(nullptr);
        SearchSceneFixture::TearDown();
    }
    // Districts made here differ in their code alone, so a difference in what the screen offers
    // can come only from the code.
    static ExpeditionAreaData Path(std::int32_t code) {
        ExpeditionAreaData district;
        district.code = code;
        district.fieldType = 201;
        district.district = 3;
        return district;
    }
    std::set<std::int32_t> Pressable() const {
        std::set<std::int32_t> out;
        for (std::int32_t code : kUnlockAreas)
            if (screen->GetFieldByType(code)->p_pressable()) out.insert(code);
        return out;
    }
    // Compares whole lines; a part of a logged line does not match.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    ZuUIP_Expedition_UnLockSpotUI* screen = nullptr;
};

TEST_F(UnlockSpotTest, EachPathOffersItsAreas) {
    const ExpeditionAreaData restrict = Path(ZuUIP_Expedition_UnLockSpotUI::PATH_RESTRICT);
    screen->Show(201, &restrict);
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_EQ(screen->p_selectedType(), 201);
    EXPECT_EQ(Pressable(), (std::set<std::int32_t>{202, 203})) << "never the laboratory, nor open or unknown areas";

    const ExpeditionAreaData lab = Path(ZuUIP_Expedition_UnLockSpotUI::PATH_LABORATORY);
    // Shown again without closing in between: the new path has to replace the old offer, and 202
    // or 203 left pressable would fail the comparison.
    screen->Show(201, &lab);
    EXPECT_EQ(Pressable(), (std::set<std::int32_t>{211}));

    // Every area open but the laboratory: nothing to press.
    for (ExpeditionData& record : run->p_ExpeditionDatas)
        if (record.fieldType != 211) record.SetFieldOpen(true);
    // The records changed while the screen was up, so it is shown again to draw from them. 211 is
    // still closed, but this path does not offer it, which leaves the set empty.
    screen->Show(201, &restrict);
    EXPECT_TRUE(Pressable().empty());
}

TEST_F(UnlockSpotTest, PressingAnOfferedAreaAndTheDetailButtonAskTheScene) {
    const ExpeditionAreaData restrict = Path(ZuUIP_Expedition_UnLockSpotUI::PATH_RESTRICT);
    screen->Show(201, &restrict);
    // The popup must hold 202 before its detail button is pressed, as that is the area the
    // button's event carries. What opening it posted is dropped by the clear below.
    screen->SelectField_ShowPopup(202);
    posted.clear();
    screen->GetFieldByType(211)->SelectField(); // drawn closed: nothing
    screen->GetFieldByType(202)->SelectField();
    screen->p_detailPopup()->OnClick_Btn_Detail();
    Frame();
    // Points into posted, so no Frame may run while these pointers are in use.
    std::vector<const ZuEventMessage*> asked;
    for (const ZuEventMessage& m : posted)
        if (m.receiverId == static_cast<std::int32_t>(SearchObj::SCENE) &&
            (m.eventId == static_cast<std::int32_t>(SearchId::EXPEDITION_UNLOCKSPOT_SELECT_FIELD) ||
             m.eventId == static_cast<std::int32_t>(SearchId::EXPEDITION_ITEM_DETAIL_POPUP)))
            asked.push_back(&m);
    // A press on 211 that got through would make this three. The check also guards the indexing
    // below.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]->eventId, static_cast<std::int32_t>(SearchId::EXPEDITION_UNLOCKSPOT_SELECT_FIELD));
    ASSERT_EQ(asked[0]->param.size(), 1u);
    EXPECT_EQ(*asked[0]->param[0].TryValue<std::int32_t>(), 202);
    // The area's own list: the second parameter is no district.
    ASSERT_EQ(asked[1]->param.size(), 2u);
    EXPECT_EQ(*asked[1]->param[0].TryValue<std::int32_t>(), 202);
    EXPECT_FALSE(asked[1]->param[1].Is<ExpeditionAreaData>());
}

TEST_F(UnlockSpotTest, NoDistrictOrNotAPathClosesAtOnce) {
    const ExpeditionAreaData restrict = Path(ZuUIP_Expedition_UnLockSpotUI::PATH_RESTRICT);
    const ExpeditionAreaData normal = Path(201);
    // The cast is needed because a braced list takes its element type from its entries, and a bare
    // nullptr beside a pointer would leave them without a common one.
    for (const ExpeditionAreaData* district : {static_cast<const ExpeditionAreaData*>(nullptr), &normal}) {
        // A valid district first, so that the second Show has an open screen to close and a
        // selection of 201 to set back to 0.
        screen->Show(201, &restrict);
        screen->Show(201, district);
        EXPECT_FALSE(screen->activeSelf());
        EXPECT_EQ(screen->p_selectedType(), 0);
        EXPECT_FALSE(screen->p_data().has_value());
    }
}

TEST_F(UnlockSpotTest, DetailShowsTheAreaWithADescriptionDrawnEachTime) {
    const ExpeditionAreaData restrict = Path(ZuUIP_Expedition_UnLockSpotUI::PATH_RESTRICT);
    screen->Show(201, &restrict);
    ZuUIP_Expedition_UnLockSpotUI_Detail* detail = screen->p_detailPopup();
    std::set<std::string> descriptions;
    // Each opening draws one of three descriptions. If they are equally likely, 40 openings miss a
    // given one with chance (2/3)^40, about 1 in 11 million, so the full set is expected on every
    // run.
    for (int i = 0; i < 40; ++i) {
        screen->SelectField_ShowPopup(202);
        descriptions.insert(detail->p_lblDesc()->Text());
    }
    ASSERT_TRUE(detail->activeSelf());
    EXPECT_EQ(descriptions, (std::set<std::string>{"Game_Log/Map_Mono/202_1", "Game_Log/Map_Mono/202_2",
                                                   "Game_Log/Map_Mono/202_3"}));
    EXPECT_EQ(detail->p_selectType(), 202);
    EXPECT_EQ(detail->p_selectedType(), 201);
    // Of the two fixed items of 202, only item 1 has a row in the item table; 77 is skipped.
    ASSERT_EQ(detail->p_items().size(), 1u);
    EXPECT_EQ(detail->p_items()[0]->code, 1);
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the name open.
    EXPECT_EQ(detail->p_sprMapIcon()->SpriteName().rfind("MapOpen_", 0), 0u);

    EXPECT_TRUE(detail->OnBack());
    EXPECT_FALSE(detail->activeSelf());
    EXPECT_EQ(detail->p_selectType(), 0);
    // With the popup already closed, OnBack has nothing to close and answers false, where the
    // first call answered true.
    EXPECT_FALSE(detail->OnBack());
}

TEST_F(UnlockSpotTest, OfferedAreaWithoutRecordOrRowDoesNotOpen) {
    // Show is not called on the screen here, so the popup is still as Initialize left it, and both
    // selections must leave it closed.
    ZuUIP_Expedition_UnLockSpotUI_Detail* detail = screen->p_detailPopup();
    screen->SelectField_ShowPopup(204); // no record
    EXPECT_FALSE(detail->activeSelf());
    screen->SelectField_ShowPopup(203); // a record, no area row
    EXPECT_FALSE(detail->activeSelf());
    EXPECT_TRUE(Logged("Failed to find FieldTypeData. fieldType[203]"));
}

TEST_F(UnlockSpotTest, UploadedOpeningTellsTheSceneAndClosesThePopup) {
    const ExpeditionAreaData restrict = Path(ZuUIP_Expedition_UnLockSpotUI::PATH_RESTRICT);
    screen->Show(201, &restrict);
    screen->SelectField_ShowPopup(202);
    ZuUIP_Expedition_UnLockSpotUI_Detail* detail = screen->p_detailPopup();
    posted.clear();
    // Enters the flow after the upload, without any request being sent.
    detail->OnUploaded();
    EXPECT_FALSE(detail->activeSelf());
    EXPECT_EQ(detail->p_selectType(), 0);
    Frame();
    const auto open = std::find_if(posted.begin(), posted.end(), [](const ZuEventMessage& m) {
        return m.eventId == static_cast<std::int32_t>(SearchId::EXPEDITION_UNLOCKSPOT_OPEN_FIELD);
    });
    ASSERT_NE(open, posted.end());
    ASSERT_EQ(open->param.size(), 2u);
    ASSERT_TRUE(open->param[0].TryValue<std::int32_t>() && open->param[1].TryValue<std::int32_t>());
    EXPECT_EQ(*open->param[0].TryValue<std::int32_t>(), 201);
    // The event still names 202 although p_selectType is already 0 by then, so the popup has to
    // put its values into the event before it clears them.
    EXPECT_EQ(*open->param[1].TryValue<std::int32_t>(), 202);
}

TEST_F(UnlockSpotTest, ReplyOpeningAnotherAreaIsLoggedAndEndsTheExpedition) {
    const ExpeditionAreaData restrict = Path(ZuUIP_Expedition_UnLockSpotUI::PATH_RESTRICT);
    screen->Show(201, &restrict);
    screen->SelectField_ShowPopup(202);
    posted.clear();
    // The popup holds 202, so a reply of 203 takes the mismatch branch; a reply of 202 would not.
    screen->p_detailPopup()->OnOpenAreaReply(203);
    // Checked before the Frame: the line is logged within the call itself, whereas posted events
    // are looked at after one.
    EXPECT_TRUE(Logged("FieldType Error. Select[202] / result[203]"));
    Frame();
    EXPECT_TRUE(std::none_of(posted.begin(), posted.end(), [](const ZuEventMessage& m) {
        return m.eventId == static_cast<std::int32_t>(SearchId::EXPEDITION_UNLOCKSPOT_OPEN_FIELD);
    })) << "the area is not opened";
}

} // namespace
} // namespace dwtest
