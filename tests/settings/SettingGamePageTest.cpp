// The settings popup's game page against the development server: the
// greeting and the last words checked before they are sent together, and a
// switch that flips its stored value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/InputField.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/pages/ZuUIL_Setting_Game.h"
#include "tests/settings/SettingsStage.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"

namespace {

using GamePage = ZuUIL_Setting_Game;

// Plays the page as a signed-in player does: it types into the inputs, taps the buttons or clicks
// a switch, then looks at the message boxes, the stored user and the body the server logged. The
// set-up signs in first, puts two known texts into the stored user, opens the page and lets it
// start, and marks the request log last, so the tests count only their own traffic. A server reply
// arrives while the engine steps, so a test waits for the box before it reads the results.
class SettingGamePageTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        box = settingstest::StartSettingsStage().box;
        SignInFreshUser();
        // Written straight into the client's user before the popup gets its data, so the page
        // starts from these two texts whatever the new account holds.
        ZuPlayerInfo::Get().p_user()->watchword = "hello";
        ZuPlayerInfo::Get().p_user()->lastword = "farewell";
        popup = ZuUIPopupManager::Instance().p_setting<ZuUIL_SettingPopup>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(std::any());
        popup->OnClick_Btn_Game();
        // The cast gives null for the other tabs, so page is set only by the tab of this type and
        // stays null if there is none.
        for (const auto& p : popup->p_listTabUI())
            if (auto* game = dynamic_cast<GamePage*>(p.Get())) page = game;
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->gameObject()->ActiveSelf());
        engine.Step(0.016f); // the page starts
        MarkRequests();
    }
    pf::ui::InputField* Input(const char* name) const {
        return page->transform()->Find(name)->gameObject()->GetComponent<pf::ui::InputField>();
    }
    // The body of the last settings change the server received.
    pf::JsonValue LastModify() const {
        // Walks from the newest request back to the mark. The test compares i before lowering it,
        // so with 5 requests and a mark of 3 it visits 4 and 3, and with nothing after the mark it
        // visits none.
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        const std::string path = "/users/" + std::to_string(userNum);
        for (std::size_t i = all.Size(); i-- > firstRequest;)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path)
                return all.At(i).Get("body");
        // An empty value when no request matched; the tests therefore wait for the message box
        // before they call this.
        return {};
    }
    // The condition is never true, so the engine runs for the whole time limit and a request that
    // should not exist has time to reach the server.
    void Settle() { dwtest::StepUntilReal(engine, [] { return false; }, 0.4); }

    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_SettingPopup* popup = nullptr;
    GamePage* page = nullptr;
};

TEST_F(SettingGamePageTest, AGreetingThatIsUnchangedEmptyOrOutsideTheSpeechSetSendsNothing) {
    struct Case {
        std::string typed;
        const char* message; // empty: no box
    };
    // The stored greeting is "hello", so the first case is unchanged and the second empty: both
    // are dropped silently. Only the third, with a character the speech set lacks, is told to the
    // player.
    const std::vector<Case> cases{{"hello", ""}, {"", ""}, {"hi \xF0\x9F\x98\x80", GamePage::SPECIAL_KEY}};
    const std::string path = "/users/" + std::to_string(userNum);
    for (const Case& c : cases) {
        box->shown.clear();
        Input("Input_WatchWord")->SetValue(c.typed);
        dwtest::TapWidget(page, "Btn_WatchWord");
        if (*c.message) {
            ASSERT_EQ(box->shown.size(), 1u) << c.typed;
            EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(c.message));
        } else {
            EXPECT_TRUE(box->shown.empty()) << c.typed;
        }
    }
    // A count of zero proves something only after the wait, because a request may leave some
    // frames after the tap.
    Settle();
    EXPECT_EQ(Received(path), 0);
}

TEST_F(SettingGamePageTest, EachEditSendsBothTextsAndTheStoredOneTakesTheReply) {
    // Only the greeting is typed, so the last words in the request can come from nowhere but the
    // stored user.
    Input("Input_WatchWord")->SetValue("Good luck");
    dwtest::TapWidget(page, "Btn_WatchWord");
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(GamePage::GREETING_DONE_KEY));
    pf::JsonValue body = LastModify();
    EXPECT_EQ(body.Get("watchword").AsString(), "Good luck");
    EXPECT_EQ(body.Get("lastword").AsString(), "farewell") << "the other text as stored";
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->watchword, "Good luck");
    // The saved greeting moves from the input's value to its default text.
    EXPECT_EQ(Input("Input_WatchWord")->Value(), "") << "emptied after the save";
    EXPECT_EQ(Input("Input_WatchWord")->DefaultText(), "Good luck");

    // Without this the wait below would end at once on the box of the first save.
    box->shown.clear();
    Input("Input_LastWord")->SetValue("until next time");
    dwtest::TapWidget(page, "Btn_LastWord");
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(GamePage::LAST_WORD_DONE_KEY));
    body = LastModify();
    // The greeting input is empty by now, so this text comes from the stored user, which the first
    // reply updated.
    EXPECT_EQ(body.Get("watchword").AsString(), "Good luck");
    EXPECT_EQ(body.Get("lastword").AsString(), "until next time");
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->lastword, "until next time");
}

TEST_F(SettingGamePageTest, ASwitchFlipsItsStoredValueAndSaysSo) {
    ZuUserConfig& config = ZuUserConfig::Instance();
    // The tests compare with the value found here, not a fixed one, and the second click puts it
    // back.
    const bool before = config.GetMatchingVibration();
    page->OnClickSwitch(3);
    EXPECT_EQ(config.GetMatchingVibration(), !before);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("매칭진동알림 설정이 변경되었습니다."));
    page->OnClickSwitch(3);
    EXPECT_EQ(config.GetMatchingVibration(), before);
    const std::size_t shown = box->shown.size();
    page->OnClickSwitch(7); // no such switch
    EXPECT_EQ(box->shown.size(), shown);
}

TEST_F(SettingGamePageTest, TheAnimatedCharacterSwitchRedrawsTheLobbyCharacterOnlyOnTheHomeScreen) {
    int redrawn = 0;
    dwtest::CoreRoles().Lobby().lobbyUpdateEnterCharacter = [&] { ++redrawn; };
    struct Case {
        ZuE_UI_SCENE shown;
        int redraws;
    };
    for (const Case c : {Case{ZuE_UI_SCENE::L_Lobby, 1}, Case{ZuE_UI_SCENE::L_Collection, 0}}) {
        // The count starts again for each scene, so the lobby's one redraw is not carried into the
        // collection's expected zero.
        redrawn = 0;
        ZuUIManager::Instance().ChangeScene(c.shown, ZuE_UI_PART::None);
        page->OnClickSwitch(0);
        EXPECT_EQ(redrawn, 0) << "not before the message is closed";
        box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
        EXPECT_EQ(redrawn, c.redraws) << static_cast<int>(c.shown);
    }
    page->OnClickSwitch(3);
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(redrawn, 0) << "another switch draws nothing";
}

TEST_F(SettingGamePageTest, AGreetingTheServerRefusesIsToldAndLeavesTheStoredTexts) {
    // Another account's number: the server refuses the change.
    const std::int64_t own = ZuPlayerInfo::Get().p_user()->userNum;
    // Changed in the client alone; the session still belongs to the account that signed in.
    ZuPlayerInfo::Get().p_user()->userNum = own + 1;
    Input("Input_WatchWord")->SetValue("Refused");
    dwtest::TapWidget(page, "Btn_WatchWord");
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    // Put back only after the answer has come, so the refused request went out under the other
    // number.
    ZuPlayerInfo::Get().p_user()->userNum = own;
    bool told = false;
    // Looks through every box, as the page's own failure text need not be the last one shown.
    for (const auto& shown : box->shown) told = told || shown.message == LocalizationDB::Dynamic(GamePage::FAILED_KEY);
    EXPECT_TRUE(told) << box->Last().message;
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->watchword, "hello");
    EXPECT_EQ(Input("Input_WatchWord")->Value(), "Refused") << "the input keeps what was typed";
}

} // namespace
