// The item popups as their registered templates build them, under a touch
// camera over the design screen: a finger at each button's place reaches
// that button, not a neighbour laid over it nor the backdrop behind it.
#include <gtest/gtest.h>

#include <string>

#include "core/Hooks.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/WidgetTaps.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_ItemUsePopUpUI;

class ItemPopupFingersTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterExpeditionScreens();
        pf::Screen::SetSize(1280, 720);
        camera = MakeTouchCamera();
    }
    // The popup of that template, shown whole: every control of it active.
    pf::SceneObject* Build(const char* templateName) {
        pf::SceneObject* popup =
            pf::Instantiate(pf::Resources::Load<pf::Template>(templateName), pf::SceneObject::CreateUI("Root"));
        EXPECT_NE(popup, nullptr) << templateName;
        return popup;
    }
    // Empty when a finger at the control's place reaches it, else what it reaches.
    std::string Misses(pf::SceneObject* popup, const char* path) const {
        pf::Transform* at = popup->transform()->Find(path);
        if (!at) return "no such control";
        pf::SceneObject* reached = FingerReaches(at->gameObject(), camera);
        if (reached == at->gameObject()) return {};
        return reached ? "reaches " + reached->Name() : "reaches nothing";
    }
    pf::Camera* camera = nullptr;
};

TEST_F(ItemPopupFingersTest, EachButtonOfTheItemPopupTakesTheFingerOnIt) {
    pf::SceneObject* popup = Build(ZuUIP_ItemUsePopUpUI::TEMPLATE_NAME);
    ASSERT_NE(popup, nullptr);
    for (const char* path : {"Button_Close", "ItemInfo/Button_ItemSkill", "BtnGrid/Button_Use", "BtnGrid/Button_Craft",
                             "BtnGrid/Button_Get", "BtnGrid/Button_Drop", "Button_DropSmall", "Button_Bag"})
        EXPECT_EQ(Misses(popup, path), "") << path;
    // Beside the popup the finger closes it rather than dropping a find.
    EXPECT_EQ(Misses(popup, "Sprite_BG"), "");
}

TEST_F(ItemPopupFingersTest, EachButtonOfTheCraftPopupTakesTheFingerOnIt) {
    pf::SceneObject* popup = Build(ZuUIP_CraftPopUpUI::TEMPLATE_NAME);
    ASSERT_NE(popup, nullptr);
    for (const char* path : {"Button_Close", "Craft/Button_Craft", "Craft/Btn_Return", "Craft/Btn_Dictionary",
                             "Craft/ItemInfo/Button_Skill", "Craft/ItemInfo/Btn_ItemDesc"})
        EXPECT_EQ(Misses(popup, path), "") << path;
}

} // namespace
} // namespace dwtest
