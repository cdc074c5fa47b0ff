// The promotion notices popup as the popup manager makes it: tabs for the
// promotion notices only, "new" marks by the seen list, the buttons by the
// notice, a jump and a support-desk link, and the registration key filled
// into a first-button link against the development server
// (routes/startup_steps.py).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/shop/ShopRegistration.h"
#include "features/social/SocialRegistration.h"
#include "features/social/mail/ZuUIL_NoticePopup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIComponent.h"

namespace {

using Duskwarden::Model::Notice;
using Duskwarden::Model::NoticeType;

// Feeds the popup in two ways: SetData opens it and fetches the server's notices, while OnNotices
// hands it a list directly, so a test can choose types, hashes and button counts. NoticeOf builds
// such a notice with fixed button texts and positions, and tests change single fields of it. Where
// a test uses both ways, the fetch has to finish first, or its reply would replace the list given
// by hand. Tabs and marks are looked up by object name under the popup's grid.
Notice NoticeOf(NoticeType type, const std::string& title, const std::string& hash, int buttons = 0) {
    Notice notice;
    notice.type = type;
    notice.title = title;
    notice.imageHash = hash;
    notice.buttonValue = buttons;
    notice.firstButtonInText = "Go";
    notice.secondButtonInText = "Shop";
    notice.posXButtonFirst = 10;
    notice.posYButtonFirst = -20;
    notice.posXButtonSecond = 30;
    notice.posYButtonSecond = -40;
    return notice;
}

class NoticePopupTest : public dwtest::SocialScreenTest {
protected:
    void RegisterScreens() override {
        RegisterUi();
        // The shop is registered as well because one of the jumps ends on its item page.
        RegisterFeaturesShop();
        RegisterFeaturesSocial();
    }
    void SetUp() override {
        SocialScreenTest::SetUp();
        SignInFreshUser();
        // Leaves the sign-in requests out of the later counts.
        MarkRequests();
        popup = ZuUIPopupManager::Instance().p_notice<ZuUIL_NoticePopup>();
        ASSERT_NE(popup, nullptr);
    }

    pf::SceneObject* Tab(const std::string& name) {
        // Gives null for a tab that does not exist, which the check that there is no fourth tab
        // relies on.
        return ZuUIComponent::FindChildObject(popup->p_grid()->transform(), name);
    }
    bool NewMark(const std::string& tab) {
        // A missing tab and a missing mark both read as no mark, so a false result alone does not
        // prove that the tab exists. Check the tab first.
        pf::SceneObject* mark = Tab(tab) ? ZuUIComponent::FindChildObject(Tab(tab)->transform(), "NewIcon") : nullptr;
        return mark && mark->ActiveSelf();
    }
    void Frames(int n = 20) {
        // By default twenty steps of 0.05, which add up to 1.0 of engine time for layout and
        // closing to finish.
        for (int i = 0; i < n; ++i) engine.Step(0.05f);
    }

    ZuUIL_NoticePopup* popup = nullptr;
};

TEST_F(NoticePopupTest, OnlyPromotionsMakeTabsAndTheNewMarkStaysUntilTheTabIsPressed) {
    // The seen list goes by the image hash. Notice B carries this one, so its tab starts without a
    // mark.
    ZuUserConfig::Instance().AddNotice("seen-hash");
    // The GACHA notice takes no number either: A, B and C become tabs 0, 1 and 2, although C is
    // the fourth in the list.
    popup->OnNotices({NoticeOf(NoticeType::PROMOTION, "A", "hash-a-1"), NoticeOf(NoticeType::GACHA, "G", "g"),
                      NoticeOf(NoticeType::PROMOTION, "B", "seen-hash"), NoticeOf(NoticeType::PROMOTION, "C", "c")});
    ASSERT_EQ(popup->p_promotions().size(), 3u);
    for (const char* name : {"Promosion_0", "Promosion_1", "Promosion_2"}) EXPECT_TRUE(Tab(name)) << name;
    EXPECT_FALSE(Tab("Promosion_3"));
    EXPECT_EQ(ZuUIComponent::FindComponent<pf::ui::Label>(Tab("Promosion_0")->transform(), "Label", true)->Text(), "A");
    EXPECT_EQ(popup->p_selectedNotice()->title, "A") << "the first notice shows";
    EXPECT_TRUE(NewMark("Promosion_0")) << "showing it does not count as opening it";
    EXPECT_FALSE(NewMark("Promosion_1")) << "in the seen list";
    EXPECT_TRUE(NewMark("Promosion_2"));

    // Pressing the tab both hides the mark and stores the hash in the seen list.
    popup->OnClickTab(0);
    EXPECT_FALSE(NewMark("Promosion_0"));
    EXPECT_TRUE(ZuUserConfig::Instance().IsExistNotice("hash-a-1"));
}

// A finger reaches each tab, both buttons of a notice (where the notice
// puts them, side by side under its picture) and the close button.
TEST_F(NoticePopupTest, AFingerReachesEveryTabAndButtonOfTheShownNotice) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    popup->SetData(std::any());
    // The server's own list must be in before the handmade one, or the late reply would overwrite
    // it.
    ASSERT_TRUE(StepUntil([&] { return popup->p_fetched(); }));
    Notice shown = NoticeOf(NoticeType::PROMOTION, "A", "a", 2);
    // The two buttons are put 300 apart. With NoticeOf's own positions they would be only 20 apart
    // each way, and one could cover the other.
    shown.posXButtonFirst = -150;
    shown.posYButtonFirst = -180;
    shown.posXButtonSecond = 150;
    shown.posYButtonSecond = -180;
    popup->OnNotices({shown, NoticeOf(NoticeType::PROMOTION, "B", "b", 1), NoticeOf(NoticeType::PROMOTION, "C", "c")});
    Frames();
    for (const char* control : {"Grid/Promosion_0", "Grid/Promosion_1", "Grid/Promosion_2", "Btn_NoticeEvent1",
                                "Btn_NoticeEvent2", "Button_Close"}) {
        pf::Transform* found = popup->transform()->Find(control);
        ASSERT_NE(found, nullptr) << control;
        // Compares with the control itself, so anything lying over it would be returned in its
        // place and fail the check.
        EXPECT_EQ(dwtest::FingerReaches(found->gameObject(), camera), found->gameObject()) << control;
    }
    // Sweeps the whole popup for controls the list above does not name. Comparing with an empty
    // list makes a failure print the entries found.
    EXPECT_EQ(dwtest::ControlsNoFingerReaches(popup->gameObject(), camera), std::vector<std::string>{});
}

TEST_F(NoticePopupTest, AReplyWithoutPromotionsClosesThePopup) {
    popup->SetData(std::any());
    ASSERT_TRUE(StepUntil([&] { return popup->p_fetched() && !loading->shown; }));
    // Shows that the popup held promotions before, so the closing below comes from the new list.
    EXPECT_EQ(popup->p_promotions().size(), 3u) << "the server's three promotions";
    popup->OnNotices({NoticeOf(NoticeType::GACHA, "G", "g"), NoticeOf(NoticeType::URGENT, "U", "u")});
    // Gives the closing time to finish before the object is expected to be inactive.
    Frames();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

// Shown, the popup's own panel takes the popups' first depth, above the
// lobby bar, and a finger at its close button reaches the button.
TEST_F(NoticePopupTest, TheShownPopupTakesAPopupDepthAndAFingerReachesItsCloseButton) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    popup->SetData(std::any());
    ASSERT_TRUE(StepUntil([&] { return popup->p_fetched() && !loading->shown; }));
    // The depth and the touch mean something only while the popup is really visible, so the test
    // stops here if it is not.
    ASSERT_TRUE(popup->gameObject()->ActiveInHierarchy());
    auto* panel = popup->GetComponent<pf::ui::Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Depth(), ZuUIPopupManager::POPUP_PANEL_DEPTH);
    pf::SceneObject* close = popup->transform()->Find("Button_Close")->gameObject();
    pf::SceneObject* reached = dwtest::FingerReaches(close, camera);
    // The finger may reach nothing at all, so the message asks for the name only when there is an
    // object.
    EXPECT_EQ(reached, close) << "reached " << (reached ? reached->Name() : "nothing");
}

TEST_F(NoticePopupTest, TheButtonsFollowTheNoticesButtonCount) {
    struct Case {
        int buttons;
        bool first, second;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{0, false, false}}) {
        // This is the same popup each time, taking 1, 2 and then 0 buttons. The second button has
        // to come on for the second list, and both have to go off again for the third.
        ZuUIL_NoticePopup* fresh = popup;
        fresh->OnNotices({NoticeOf(NoticeType::PROMOTION, "A", "a", c.buttons)});
        EXPECT_EQ(fresh->p_button(true)->ActiveSelf(), c.first) << c.buttons;
        EXPECT_EQ(fresh->p_button(false)->ActiveSelf(), c.second) << c.buttons;
        // Text and position are read only when the first button is shown. They come from NoticeOf:
        // "Go" at 10, -20.
        if (c.first) {
            EXPECT_EQ(fresh->p_buttonLabel(true)->Text(), "Go");
            EXPECT_FLOAT_EQ(fresh->p_button(true)->transform()->LocalPosition().x, 10.f);
            EXPECT_FLOAT_EQ(fresh->p_button(true)->transform()->LocalPosition().y, -20.f);
        }
    }
}

TEST_F(NoticePopupTest, AJumpChangesTheScreenAndClosesWhileTheSupportDeskLinkStays) {
    Notice notice = NoticeOf(NoticeType::PROMOTION, "A", "a", 2);
    notice.linkInformationButtonFirst = "GoToFAQ";
    notice.linkInformationButtonSecond = "GoToItemShop";
    // Opened for real: the server's own promotions arrive first, then this one replaces them.
    popup->SetData(std::any());
    ASSERT_TRUE(StepUntil([&] { return popup->p_fetched() && !loading->shown; }));
    popup->OnNotices({notice});
    Frames();
    // The link that leaves the popup open is pressed first, since the jump on the other button
    // closes it.
    popup->OnClickButton(true);
    Frames();
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "the FAQ leaves the popup open";
    popup->OnClickButton(false);
    Frames();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Shop);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuE_UI_PART::L_Shop_Item);
}

TEST_F(NoticePopupTest, TheFirstButtonFillsInTheRegistrationKeyAndTheSecondOpensUnformatted) {
    // The space in the name lets the result show that the nickname is escaped too: it arrives as
    // "Kim+Jo".
    ZuPlayerInfo::Instance()->p_user()->nickname = "Kim Jo";
    Notice notice = NoticeOf(NoticeType::PROMOTION, "A", "a", 2);
    notice.linkInformationButtonFirst = "https://duskwarden.net/reg?k={0}&n={1}";
    notice.linkInformationButtonSecond = "https://duskwarden.net/reg?k={0}&n={1}";
    popup->OnNotices({notice});
    // Replaces whatever URL was opened last, so one left from earlier cannot pass for the result
    // of this click.
    pf::Application::OpenURL("");
    popup->OnClickButton(true);
    // The first button has to ask the server for the key before it can open anything, so the test
    // waits for the request and for the overlay to go.
    ASSERT_TRUE(StepUntil([&] { return Received("/ombrel/registration/issue") == 1 && !loading->shown; }));
    Frames(2);
    // The slash in the issued key arrives as %2F, so the key goes through the same escaping as the
    // nickname.
    EXPECT_EQ(pf::Application::LastOpenedUrl(),
              "https://duskwarden.net/reg?k=reg+" + std::to_string(userNum) + "%2Fok&n=Kim+Jo");
    popup->OnClickButton(false);
    // Read without a wait: the second button sends no request, and its placeholders stay as they
    // are.
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://duskwarden.net/reg?k={0}&n={1}");
    EXPECT_EQ(Received("/ombrel/registration/issue"), 1);
}

} // namespace
