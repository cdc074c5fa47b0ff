// The map's bag popup on the scene's bus: opening lists the run's items, an
// item's detail gives its higher items, make tree and places, closing hides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Finding.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace Duskwarden::PvE {
namespace {

using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using EventId = ZuE_EVENT_MESSAGE_ID;

// Drives the map's bag popup through scene events and reads back its rows, detail item, higher
// items and make tree. SetUp installs a small table with one recipe, takes the run from the scene
// and hangs the popup below the scene, hidden. Tests put items straight into the run's bag, and
// the popup picks them up when the next event is handled.
ItemData BagPopupRow(std::int32_t code, ItemType type = ItemType::MATERIAL) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.itemGrade = Duskwarden::Model::ItemGrade::COMMON;
    row.initialBundleQty = 1;
    row.maxInventorOverlapQty = 5;
    row.mapTypeList = {MapType::EXPEDITION};
    return row;
}

// 10 and 11 make 20; 30 is a plain material.
class BagPopupTest : public dwtest::NoticeSceneFixture {
protected:
    void SetUp() override {
        ItemDB::Model model;
        model.items = {BagPopupRow(10), BagPopupRow(11), BagPopupRow(20), BagPopupRow(30)};
        ItemCombinationData recipe;
        recipe.code = 1;
        recipe.augend = 10;
        recipe.addend = 11;
        recipe.result = 20;
        recipe.mapType = {MapType::EXPEDITION};
        model.itemCombination = {recipe};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        ASSERT_NE(scene, nullptr);
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        pf::SceneObject* go = pf::CreateChild(*scene->gameObject(), "UIP_Expedition_BagPopUp", pf::TemplateRoot::UI);
        popup = go->AddComponent<ZuUIP_Expedition_BagPopUp>();
        // Initialized while still active and hidden afterwards, so the open event has to bring the
        // object back itself.
        popup->Initialize();
        go->SetActive(false);
    }
    // Gives the table's own row, so tests can compare the popup's items by pointer.
    const ItemData* Row(std::int32_t code) const {
        const ItemData* row = nullptr;
        GameDB::item()->TryFind(code, row);
        return row;
    }
    // The popup is both sender and receiver. The steps let the event be handled before the test
    // reads any result.
    void Post(EventId id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(static_cast<std::int32_t>(id), ZuUIP_Expedition_BagPopUp::kObjId,
                                ZuUIP_Expedition_BagPopUp::kObjId, std::move(param));
        Step(2);
    }
    // Works on a closed popup too: the material and recipe tests never open it.
    void ShowItem(std::int32_t code) {
        // The table owns its rows: the box holds one without owning it.
        Post(EventId::EXPEDITION_UPDATE_BAG_POPUP,
             {pf::Box(std::shared_ptr<const ItemData>(std::shared_ptr<void>(), Row(code)))});
    }
    void PutInBag(std::int32_t code) {
        Duskwarden::Model::FieldItem item;
        item.item = code;
        item.quantity = 1;
        run->p_Bag.FieldItems.push_back(item);
    }

    ZuPvEGameManager* run = nullptr;
    ZuUIP_Expedition_BagPopUp* popup = nullptr;
};

TEST_F(BagPopupTest, AnEmptyRunOpensWithNoRowsAndNoDetail) {
    Post(EventId::EXPEDITION_OPEN_BAG_POPUP);
    EXPECT_TRUE(popup->p_isOpen());
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->p_rows().empty());
    EXPECT_EQ(popup->p_detailItem(), nullptr);
}

TEST_F(BagPopupTest, OpeningListsTheBagSortedAndEmptiesTheDetail) {
    PutInBag(30);
    PutInBag(10);
    // Fills the detail first; otherwise the check that opening empties it would hold without any
    // work.
    ShowItem(30);
    Post(EventId::EXPEDITION_OPEN_BAG_POPUP);
    ASSERT_EQ(popup->p_rows().size(), 2u);
    EXPECT_EQ(popup->p_rows()[0].fieldItem.item, 10); // a material of 20 first
    EXPECT_EQ(popup->p_detailItem(), nullptr);
}

TEST_F(BagPopupTest, AMaterialShowsItsUpperItemAndNoRecipe) {
    PutInBag(10);
    PutInBag(11);
    ShowItem(10);
    ASSERT_EQ(popup->p_detailItem(), Row(10));
    ASSERT_EQ(popup->p_upperItems().size(), 1u);
    EXPECT_EQ(popup->p_upperItems()[0].first, Row(20));
    const auto& tree = popup->p_makeTree();
    // An item without a recipe still stands at the top of its own tree, with noMake set and both
    // sides null.
    EXPECT_EQ(tree.top, Row(10));
    EXPECT_TRUE(tree.noMake);
    EXPECT_EQ(tree.left, nullptr);
    EXPECT_EQ(tree.right, nullptr);
    // The lines are optionals, so this asks whether a line exists, not how it is coloured. A line
    // for a missing material holds false but is present, as in the next test.
    EXPECT_FALSE(tree.lineTop || tree.lineLeft || tree.lineRight);
}

TEST_F(BagPopupTest, AMadeItemShowsItsMaterialsColouredByWhatIsHeld) {
    // Only the right material is held, so the right line is true, while the left and the top stay
    // false.
    PutInBag(11);
    ShowItem(20);
    const auto& tree = popup->p_makeTree();
    EXPECT_FALSE(tree.noMake);
    EXPECT_EQ(tree.left, Row(10));
    EXPECT_EQ(tree.right, Row(11));
    EXPECT_EQ(tree.lineTop, std::optional<bool>(false));
    EXPECT_EQ(tree.lineLeft, std::optional<bool>(false));
    EXPECT_EQ(tree.lineRight, std::optional<bool>(true));
    EXPECT_TRUE(popup->p_upperItems().empty());
}

TEST_F(BagPopupTest, AParameterThatIsNoItemEmptiesTheDetailAndCloseHides) {
    Post(EventId::EXPEDITION_OPEN_BAG_POPUP);
    ShowItem(20);
    // The text reads like a valid code, but only a boxed item row counts as an item.
    Post(EventId::EXPEDITION_UPDATE_BAG_POPUP, {pf::Box(std::string("20"))});
    EXPECT_EQ(popup->p_detailItem(), nullptr);
    EXPECT_FALSE(popup->p_makeTree().top);
    // The first call closes the popup and reports that it did something; the second finds it
    // closed and returns false.
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->p_isOpen());
    EXPECT_FALSE(popup->OnBack());
    // Opened again so that the close command has something to hide.
    Post(EventId::EXPEDITION_OPEN_BAG_POPUP);
    Post(EventId::BAG_CLOSE_COMMAND);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

} // namespace
} // namespace Duskwarden::PvE
