// The mail popup as the popup manager makes it: labels and rows shown only
// when they have text, a button only with its action, and how each way of
// closing treats the actions (the back key never runs a delete).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ZuUIPopupManager.h"
#include "features/social/SocialRegistration.h"
#include "features/social/mail/ZuUIL_MailBoxRewardPopup.h"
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

using MailInfo = ZuUIL_MailBoxRewardPopup::ZuMailBoxRewardInfo;

// Null counts as not shown, so a missing object fails an EXPECT_TRUE instead of crashing the test.
// It reads the object's own flag and does not look at its parents.
bool MailPopupShown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }

class MailBoxRewardPopupTest : public ::testing::Test {
protected:
    // Order matters here: the screens are made from registered templates, so both Register calls
    // must come before the instantiation, and the popup can be asked for only after that.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        popup = ZuUIPopupManager::Instance().p_mailBoxReward<ZuUIL_MailBoxRewardPopup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use popup
        // without checking it again.
        ASSERT_NE(popup, nullptr);
    }
    void Fade() {
        // Twenty steps of 0.05 s make one second of game time.
        for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    }

    pf::Engine engine;
    ZuUIL_MailBoxRewardPopup* popup = nullptr;
};

// Whichever buttons the mail's actions show, a finger at each one's place
// reaches that button, on the screen and not under the other, and a touch
// between them lands on the popup's window.
TEST_F(MailBoxRewardPopupTest, AFingerAtEachShownButtonReachesIt) {
    pf::Camera* camera = dwtest::MakeTouchCamera();
    struct Case {
        const char* name;
        bool first, second;
    };
    // One popup serves all three cases without being closed between them, so going from "OK alone"
    // to "cancel alone" also checks that SetData hides a button the previous mail had shown.
    for (const Case c : {Case{"OK alone", true, false}, Case{"cancel alone", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        MailInfo info;
        info.p_title = "Patch";
        // An action that does nothing is enough: what shows a button is that its action is set.
        if (c.first) info.p_call_1 = [] {};
        if (c.second) info.p_call_2 = [] {};
        popup->SetData(std::any(info));
        engine.Step(0.05f);
        pf::SceneObject* window = popup->transform()->Find("Window")->gameObject();
        // The window goes through the same check as the buttons: the finger at its place has to
        // reach the window itself and not a button.
        for (pf::SceneObject* button : {popup->p_okButton(), popup->p_cancelButton(), window}) {
            // A hidden button cannot be touched, so it is passed over here. The two checks after
            // the loop make sure that the right buttons were the hidden ones.
            if (!button->ActiveInHierarchy()) continue;
            pf::SceneObject* reached = dwtest::FingerReaches(button, camera);
            EXPECT_EQ(reached, button) << button->Name() << " reached " << (reached ? reached->Name() : "nothing");
        }
        EXPECT_EQ(popup->p_okButton()->ActiveInHierarchy(), c.first);
        EXPECT_EQ(popup->p_cancelButton()->ActiveInHierarchy(), c.second);
    }
}

TEST_F(MailBoxRewardPopupTest, ShowsOnlyWhatItIsGiven) {
    MailInfo info;
    info.p_title = "Patch";
    info.p_count = "100 credits";
    info.p_sprName = "Common_Icon_Document";
    info.p_call_1 = [] {};
    // Description and second action stay unset in this mail, and those are the two parts expected
    // to be hidden.
    popup->SetData(std::any(info));
    EXPECT_TRUE(MailPopupShown(popup->p_titleLabel()->gameObject()));
    EXPECT_EQ(popup->p_titleLabel()->Text(), "Patch");
    EXPECT_FALSE(MailPopupShown(popup->p_descLabel()->gameObject())) << "no text given";
    EXPECT_TRUE(MailPopupShown(popup->p_rewardRow()));
    EXPECT_EQ(popup->p_countLabel()->Text(), "100 credits");
    EXPECT_TRUE(MailPopupShown(popup->p_icon()->gameObject()));
    EXPECT_TRUE(MailPopupShown(popup->p_okButton()));
    EXPECT_FALSE(MailPopupShown(popup->p_cancelButton())) << "no second action";

    MailInfo bare;
    bare.p_call_2 = [] {};
    // The bare mail goes to the popup that still holds the first one, so the row, the icon and the
    // OK button must be switched off again, not merely left off.
    popup->SetData(std::any(bare));
    EXPECT_FALSE(MailPopupShown(popup->p_rewardRow()));
    EXPECT_FALSE(MailPopupShown(popup->p_icon()->gameObject()));
    EXPECT_FALSE(MailPopupShown(popup->p_okButton()));
    EXPECT_TRUE(MailPopupShown(popup->p_cancelButton()));
}

TEST_F(MailBoxRewardPopupTest, EachWayOfClosingRunsOnlyItsAction) {
    struct Case {
        const char* name;
        bool second;          // a second action is given
        bool closeRunsFirst;  // leaving may run the first action
        std::function<void(ZuUIL_MailBoxRewardPopup*)> close;
        // How often each action must have run after a single close; a 0 also catches an action
        // that should have stayed untouched.
        int firstRuns, secondRuns;
    };
    // The back key runs the first action when the mail allows it and there is no second action.
    // With {second true, closeRunsFirst true} neither counter moves, with {false, false} neither
    // does, and with {false, true} the first reaches 1. The two click methods run their own action
    // whatever the flag says.
    const std::vector<Case> cases = {
        {"OK", true, false, [](ZuUIL_MailBoxRewardPopup* p) { p->OnClickOk(); }, 1, 0},
        {"cancel", true, false, [](ZuUIL_MailBoxRewardPopup* p) { p->OnClickCancel(); }, 0, 1},
        {"back key, two buttons", true, true, [](ZuUIL_MailBoxRewardPopup* p) { p->OnBack(); }, 0, 0},
        {"back key, a delete", false, false, [](ZuUIL_MailBoxRewardPopup* p) { p->OnBack(); }, 0, 0},
        {"back key, a receive", false, true, [](ZuUIL_MailBoxRewardPopup* p) { p->OnBack(); }, 1, 0},
        {"OK of one button", false, true, [](ZuUIL_MailBoxRewardPopup* p) { p->OnClickOk(); }, 1, 0},
    };
    for (const Case& c : cases) {
        int first = 0, second = 0;
        MailInfo info;
        // The actions write to counters that live for one pass of this loop. The popup is closed
        // within that pass, and the next SetData brings new actions with new counters.
        info.p_call_1 = [&first] { ++first; };
        if (c.second) info.p_call_2 = [&second] { ++second; };
        info.p_closeRunsFirst = c.closeRunsFirst;
        popup->SetData(std::any(info));
        Fade();
        c.close(popup);
        // The popup's own active flag is read only after this second, which leaves time for the
        // closing to finish.
        Fade();
        EXPECT_EQ(first, c.firstRuns) << c.name;
        EXPECT_EQ(second, c.secondRuns) << c.name;
        EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << c.name;
    }
}

} // namespace
