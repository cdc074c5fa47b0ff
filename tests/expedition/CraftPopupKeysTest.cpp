// The craft popup's keys, which the run's Craft input context calls while the
// popup shows: a higher-rank row by its index, and the craft press.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_ToastMsgUI;

class CraftPopupKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterExpeditionScreens();
        ItemDB::Model model;
        ItemData row;
        row.code = 1;
        row.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::MATERIAL);
        row.mapTypeList = {Duskwarden::Model::MapType::EXPEDITION};
        model.items.push_back(row);
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    }
    void TearDown() override {
        GameDB::set_item(nullptr);
        pf::SceneManager::ClearBuildList();
    }

    pf::Engine engine;
};

TEST_F(CraftPopupKeysTest, TheKeysChooseAHigherRankRowAndPressCraftOnTheCraftPopupOnly) {
    pf::SceneObject* toastObject = pf::SceneObject::CreateUI("Toast");
    ZuUIP_ToastMsgUI::BuildTemplate(*toastObject);
    toastObject->GetComponent<ZuUIP_ToastMsgUI>()->Initialize();
    ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance();
    ASSERT_NE(toast, nullptr);
    toast->Hide();

    pf::SceneObject* object = pf::SceneObject::CreateUI("Craft");
    ZuUIP_CraftPopUpUI::BuildTemplate(*object);
    auto* craft = object->GetComponent<ZuUIP_CraftPopUpUI>();
    craft->Initialize();
    const ItemData* item = &GameDB::item()->Find(1);
    // Without a run there is no higher-rank row: a row key changes nothing.
    craft->Open(static_cast<std::int32_t>(ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE::Search), item, nullptr);
    for (std::int32_t index : {0, 3}) craft->DirectHighRankItem(index);
    EXPECT_EQ(craft->p_ItemData(), item);
    EXPECT_TRUE(craft->p_stackItems().empty());

    EXPECT_FALSE(toast->gameObject()->ActiveSelf());

    // In a search the craft key reaches the grey button, which says why.
    craft->DirectCraft();
    EXPECT_TRUE(toast->gameObject()->ActiveSelf());
    EXPECT_EQ(toast->p_label()->Text(), "PVE_ITEM_CRAFT_POPUP_NOT_BTN_TM_01");
}

} // namespace
