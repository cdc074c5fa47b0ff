// The craft popup's key slots, which the run's Craft input context calls: a
// higher-rank row by its index and the craft press reach the craft popup,
// and any other screen handed to them is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "expedition/session/ExpeditionHooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_ItemUsePopUpUI;

class CraftPopupKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterExpeditionScreens();
    }
    void TearDown() override {
        dw::ExpeditionHooks::Get() = {};
        pf::SceneManager::ClearBuildList();
    }

    pf::Engine engine;
};

TEST_F(CraftPopupKeysTest, TheKeysChooseAHigherRankRowAndPressCraftOnTheCraftPopupOnly) {
    const dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    ASSERT_TRUE(hooks.craftPopupDirectHighRankItem);
    ASSERT_TRUE(hooks.craftPopupDirectCraft);
    auto* craft = pf::SceneObject::CreateUI("Craft")->AddComponent<ZuUIP_CraftPopUpUI>();
    for (std::int32_t index : {0, 3}) hooks.craftPopupDirectHighRankItem(*craft, index);
    hooks.craftPopupDirectCraft(*craft);
    EXPECT_EQ(craft->p_highRankChoices, (std::vector<std::int32_t>{0, 3}));
    EXPECT_EQ(craft->p_craftPressCount, 1);

    auto* other = pf::SceneObject::CreateUI("ItemUse")->AddComponent<ZuUIP_ItemUsePopUpUI>();
    hooks.craftPopupDirectHighRankItem(*other, 1);
    hooks.craftPopupDirectCraft(*other);
    EXPECT_EQ(other->p_craftCount, 0) << "the item popup's own craft button is not the craft popup's";
}

} // namespace
