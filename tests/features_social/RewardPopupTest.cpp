// The reward popup as the lobby's popup manager makes it: the description and
// the title each hidden when empty, the icon from the atlas and sprite, and
// OK that closes and only then runs the caller's close action.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/ui/ZuUIPopupManager.h"
#include "features/social/SocialRegistration.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Info = ZuUIL_RewardPopup::ZuRewardInfo;

bool Shown(const pf::Component* widget) { return widget && widget->gameObject()->ActiveSelf(); }

class RewardPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        popup = ZuUIPopupManager::Instance().p_reward();
        ASSERT_NE(popup, nullptr);
    }
    void Open(Info info) { popup->SetData(std::any(std::move(info))); }

    pf::Engine engine;
    ZuUIL_RewardPopup* popup = nullptr;
};

TEST_F(RewardPopupTest, ShowsTheDescriptionTheIconAndATitleOnlyWhenGiven) {
    Open({"You got a skin", "Lobby_Shop_Characterpack_Icon", "LobbyUI_4th", nullptr, ""});
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    ASSERT_TRUE(Shown(popup->p_descriptionLabel()));
    EXPECT_EQ(popup->p_descriptionLabel()->Text(), "You got a skin");
    EXPECT_FALSE(Shown(popup->p_titleLabel())) << "no title given";
    ASSERT_NE(popup->p_iconSprite(), nullptr);
    EXPECT_EQ(popup->p_iconSprite()->SpriteName(), "Lobby_Shop_Characterpack_Icon");

    Open({"", "Icon_Gold", "", nullptr, "Reward"});
    EXPECT_FALSE(Shown(popup->p_descriptionLabel())) << "an empty description hides";
    ASSERT_TRUE(Shown(popup->p_titleLabel()));
    EXPECT_EQ(popup->p_titleLabel()->Text(), "Reward");

    // Data of another kind leaves what the popup shows.
    popup->SetData(std::any(std::string("not a reward")));
    EXPECT_EQ(popup->p_info().spriteName, "Icon_Gold");
}

TEST_F(RewardPopupTest, OkClosesAndThenRunsTheCloseActionOnce) {
    int ran = 0;
    bool closingWhenRun = false;
    Open({"done", "", "", [&] {
              ++ran;
              closingWhenRun = popup->p_isClosing();
          }, ""});
    dwtest::TapWidget(popup, "Button_OK");
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(closingWhenRun) << "the popup is closed before the action";
    popup->OnClickOk();
    EXPECT_EQ(ran, 1) << "the action ran once";

    // Without an action OK only closes.
    Open({"done", "", "", nullptr, ""});
    dwtest::TapWidget(popup, "Button_OK");
    EXPECT_TRUE(popup->p_isClosing());
}

} // namespace
