// The reward popup as the lobby's popup manager makes it: the description and
// the title each hidden when empty (the table closing the gap), the icon from
// the atlas and sprite, and every way of closing it (OK, the close button,
// the back key) running the caller's close action once the fade has ended.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ZuUIPopupManager.h"
#include "features/social/SocialRegistration.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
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
    // Frames past the closing fade.
    void Fade() {
        for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    }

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

// OK and the close button each take a finger at their own place, and a touch
// between them lands on the popup's window, whether the reward shows a title,
// a description and an icon or only some of them.
TEST_F(RewardPopupTest, AFingerAtOkOrTheCloseButtonReachesIt) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    for (const Info& info : {Info{"You got a skin", "Lobby_Shop_Characterpack_Icon", "LobbyUI_4th", nullptr, "Reward"},
                             Info{"", "", "", nullptr, ""}}) {
        SCOPED_TRACE(info.description.empty() ? "bare" : "full");
        Open(info);
        engine.Step(0.05f);
        for (const char* name : {ZuUIL_RewardPopup::OK_BUTTON, ZuUIL_RewardPopup::CLOSE_BUTTON, "Window"}) {
            pf::SceneObject* button = popup->transform()->Find(name)->gameObject();
            pf::SceneObject* reached = dwtest::FingerReaches(button, camera);
            EXPECT_EQ(reached, button) << name << " reached " << (reached ? reached->Name() : "nothing");
        }
    }
}

TEST_F(RewardPopupTest, OkClosesAndThenRunsTheCloseActionOnce) {
    int ran = 0;
    bool shownWhenRun = true;
    Open({"done", "", "", [&] {
              ++ran;
              shownWhenRun = popup->p_isClosing();
          }, ""});
    dwtest::TapWidget(popup, "BTN_OK");
    EXPECT_TRUE(popup->p_isClosing());
    EXPECT_EQ(ran, 0) << "not before the fade has ended";
    Fade();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(shownWhenRun) << "the popup has closed before the action";
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    popup->OnClickOk();
    Fade();
    EXPECT_EQ(ran, 1) << "the action ran once";

    // Without an action OK only closes.
    Open({"done", "", "", nullptr, ""});
    dwtest::TapWidget(popup, "BTN_OK");
    Fade();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

// Each way out of the popup runs the action, as OK does.
TEST_F(RewardPopupTest, TheCloseButtonAndTheBackKeyRunTheActionToo) {
    const struct {
        const char* way;
        std::function<void(ZuUIL_RewardPopup*)> close;
    } ways[] = {
        {"close button", [](ZuUIL_RewardPopup* p) { dwtest::TapWidget(p, "BTN_Close"); }},
        {"back key", [](ZuUIL_RewardPopup* p) { EXPECT_TRUE(p->OnBack()); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        int ran = 0;
        Open({"done", "", "", [&] { ++ran; }, ""});
        way.close(popup);
        Fade();
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    }
}

// A second reward shown while the first is up replaces it: only the second
// reward's action runs.
TEST_F(RewardPopupTest, ARewardShownOverAnotherDropsTheEarlierAction) {
    std::vector<std::string> ran;
    Open({"first", "", "", [&] { ran.push_back("first"); }, ""});
    Open({"second", "", "", [&] { ran.push_back("second"); }, "Title"});
    EXPECT_EQ(popup->p_descriptionLabel()->Text(), "second");
    dwtest::TapWidget(popup, "BTN_OK");
    Fade();
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

} // namespace
