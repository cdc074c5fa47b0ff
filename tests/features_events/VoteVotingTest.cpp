// The voting screen and its popup against the development server's vote
// paths: the characters in ascending order of number, the lack box, the
// popup's count steps clamped to the owned tickets (a table), a typed count,
// the refusal outside a voting period, a vote the server counts, and the
// return to the main screen when counting time begins with the popup open.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/events/vote/ZuUIL_Vote_Voting.h"
#include "features/events/vote/ZuUIL_Vote_Voting_Popup.h"
#include "net/api/ApiErrorHandler.h"
#include "platform/ui/InputField.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using dwtest::VotePhaseType;
using dwtest::VoteRow;
using dwtest::VoteSchedule;

// Every test starts inside the voting period. Tests about counting time move the clock on
// themselves, after the popup has been opened.
class VoteVotingTest : public dwtest::VoteScreenTest {
protected:
    void SetUp() override {
        VoteScreenTest::SetUp();
        // Phase 1 votes from hour 0 to 10 and counts from 9 to 11.
        Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, 0, 10),
                                  VoteRow(VotePhaseType::PHASE_1, 9, 11, VoteSchedule::CALCULATE_TIME)};
        // Hour 1 is inside the voting row and well before counting begins at 9, so votes are
        // allowed.
        At(1);
    }
    // The characters are handed straight to the screen instead of being requested, so a test
    // chooses them freely, unknown numbers included.
    ZuUIL_Vote_Voting* OpenVoting(std::vector<std::int32_t> characters) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote_Voting, ZuE_UI_PART::None);
        ZuUIL_Vote_Voting* screen = ZuUIManager::Instance().p_voteVoting();
        EXPECT_TRUE(screen);
        if (screen) screen->SetData(VoteApi::ZuVotableCharacterListResult{std::move(characters)});
        return screen;
    }
    ZuUIL_Vote_Voting_Popup* Popup() { return ZuUIPopupManager::Instance().p_voteVoting(); }
    bool PopupOpen() { return ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Vote_Voting_Popup>(); }
    // The tickets are set before the tap, because the vote button looks at them to decide between
    // the popup and the lack box. With 0 tickets the popup stays closed, so PopupOpen and not the
    // returned pointer tells whether it opened.
    ZuUIL_Vote_Voting_Popup* OpenPopup(int tickets) {
        SetTickets(tickets);
        ZuUIL_Vote_Voting* screen = OpenVoting({1, 2, 3});
        dwtest::TapWidget(screen, "Button_Vote_Normal");
        return Popup();
    }
    // Reads the button's look: a greyed button counts as disabled.
    static bool ConfirmEnabled(ZuUIL_Vote_Voting_Popup* popup) { return !popup->p_confirmBtn()->IsGrayScale(); }
    // Setting the text and submitting it are both needed; this is the route by which a typed count
    // reaches the popup.
    static void Type(ZuUIL_Vote_Voting_Popup* popup, const std::string& text) {
        popup->p_countInput()->SetValue(text);
        popup->p_countInput()->Submit();
    }
    // The single-step buttons are driven by press events instead of a tap. The release must
    // follow, or the button would stay held down.
    static void Press(ZuUIL_Vote_Voting_Popup* popup, const char* name) {
        auto* button = popup->transform()->Find(name)->gameObject()->GetComponent<ZuUIButton>();
        button->OnPress(true);
        button->OnPress(false);
    }
};

// The numbers are passed out of order on purpose of the check: sorting must make character 1 the
// first item, not 3, which leads the input.
TEST_F(VoteVotingTest, TheCharactersShowInAscendingOrderAndTheFirstIsChosen) {
    ZuUIL_Vote_Voting* screen = OpenVoting({3, 1, 999, 2});
    std::vector<std::int32_t> shown;
    auto items = screen->p_scrollView()->GetItemList<ZuUIL_Vote_Voting_Item>(true);
    ASSERT_TRUE(items);
    // Items that carry no skin are passed over, so only the characters really shown are compared.
    for (ZuUIL_Vote_Voting_Item* item : *items)
        if (item->p_skinData()) shown.push_back(item->p_skinData()->p_characterClass());
    EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 2, 3})) << "a number without a default skin is left out";
    // 101 is the skin of character 1, the first after sorting. Taking the first of the input would
    // give 301.
    EXPECT_EQ(screen->p_selectedSkinCode(), 101);
    EXPECT_TRUE((*items)[0]->p_selectedObj()->ActiveSelf());
    EXPECT_FALSE((*items)[1]->p_selectedObj()->ActiveSelf());

    (*items)[2]->OnClick_Btn();
    // Choosing the third item must also clear the mark on the first, so that one item at a time is
    // selected.
    EXPECT_EQ(screen->p_selectedSkinCode(), 301);
    EXPECT_TRUE((*items)[2]->p_selectedObj()->ActiveSelf());
    EXPECT_FALSE((*items)[0]->p_selectedObj()->ActiveSelf());

    // The screen object outlives its closing, so the dropped choice can be read through the same
    // pointer.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    EXPECT_EQ(screen->p_selectedSkinCode(), 0) << "closing drops the choice";
}

TEST_F(VoteVotingTest, WithoutTicketsTheVoteButtonShowsTheLackBox) {
    // The return value is not used: with 0 tickets the tap must end in the message box.
    OpenPopup(0);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(box->Last().message, "VOTE_VOTING_LACK_POPUP");
}

TEST_F(VoteVotingTest, TheCountStepsStayWithinTheOwnedTickets) {
    // Each row starts at a count, makes one step and names the result. Plus10 from 20 would be 30
    // and is cut to the 25 tickets, while from 5 it gives 15. The huge number does not fit in 64
    // bits, yet counts as too many (25) and not as unreadable text, which would keep the old
    // count.
    struct Case {
        const char* name;
        int tickets;
        int from;
        std::function<void(ZuUIL_Vote_Voting_Popup*)> step;
        int count;
        // Only going below zero shakes: Minus at 0 and a typed negative number. Being cut to the
        // tickets at the upper end does not.
        bool shakes;
    } cases[] = {
        {"Plus1000", 25, 0, [](auto* p) { dwtest::TapWidget(p, "Button_Plus1000"); }, 25, false},
        {"Plus100", 25, 0, [](auto* p) { dwtest::TapWidget(p, "Button_Plus100"); }, 25, false},
        {"Plus10 from 20", 25, 20, [](auto* p) { dwtest::TapWidget(p, "Button_Plus10"); }, 25, false},
        {"Plus10 from 5", 25, 5, [](auto* p) { dwtest::TapWidget(p, "Button_Plus10"); }, 15, false},
        {"Max", 25, 3, [](auto* p) { dwtest::TapWidget(p, "Button_Max"); }, 25, false},
        {"Min", 25, 12, [](auto* p) { dwtest::TapWidget(p, "Button_Min"); }, 0, false},
        {"Plus at the tickets", 25, 25, [](auto* p) { Press(p, "Button_Plus"); }, 25, false},
        {"Plus", 25, 24, [](auto* p) { Press(p, "Button_Plus"); }, 25, false},
        {"Minus", 25, 1, [](auto* p) { Press(p, "Button_Minus"); }, 0, false},
        {"Minus at 0", 25, 0, [](auto* p) { Press(p, "Button_Minus"); }, 0, true},
        {"typed 40", 25, 0, [](auto* p) { Type(p, "40"); }, 25, false},
        {"typed 12", 25, 0, [](auto* p) { Type(p, "12"); }, 12, false},
        {"typed 25", 25, 0, [](auto* p) { Type(p, "25"); }, 25, false},
        {"typed a huge number", 25, 0, [](auto* p) { Type(p, "99999999999999999999999"); }, 25, false},
        {"typed text that is no number", 25, 7, [](auto* p) { Type(p, "7a"); }, 7, false},
        {"typed nothing", 25, 7, [](auto* p) { Type(p, ""); }, 7, false},
        {"typed a negative number", 25, 7, [](auto* p) { Type(p, "-3"); }, 7, true},
        {"no tickets: Max", 0, 0, [](auto* p) { dwtest::TapWidget(p, "Button_Max"); }, 0, false},
        {"no tickets: Plus1000", 0, 0, [](auto* p) { dwtest::TapWidget(p, "Button_Plus1000"); }, 0, false},
        {"no tickets: typed 5", 0, 0, [](auto* p) { Type(p, "5"); }, 0, false},
    };
    // Opened with 25 tickets, since without any the popup would not open. The rows with 0 tickets
    // take them away afterwards.
    ZuUIL_Vote_Voting_Popup* popup = OpenPopup(25);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->p_curCount(), 0) << "an opening starts at 0";
    EXPECT_FALSE(ConfirmEnabled(popup));
    for (const Case& c : cases) {
        // The start count is set while 25 tickets are owned, so it does not depend on the row
        // before. Only then does the row's own number apply, and the step has to read it afresh.
        SetTickets(25);
        popup->SetCount(c.from);
        SetTickets(c.tickets);
        // The shake counter is never reset here, so a shake is recognised by its growth during the
        // step.
        const int shakes = popup->p_shakeCount();
        c.step(popup);
        EXPECT_EQ(popup->p_curCount(), c.count) << c.name;
        // The input box must follow the count in every case: after "7a" or an empty text it shows
        // 7 again.
        EXPECT_EQ(popup->p_countInput()->Value(), std::to_string(c.count)) << c.name;
        EXPECT_EQ(ConfirmEnabled(popup), c.count > 0) << c.name;
        EXPECT_EQ(popup->p_shakeCount() > shakes, c.shakes) << c.name;
    }
}

TEST_F(VoteVotingTest, AReopenedPopupStartsAtZero) {
    ZuUIL_Vote_Voting_Popup* popup = OpenPopup(25);
    ASSERT_TRUE(popup);
    dwtest::TapWidget(popup, "Button_Plus10");
    popup->Close();
    // 30 steps of 0.05 s are 1.5 s, enough for the closing to finish before the popup is checked.
    for (int i = 0; i < 30; ++i) engine.Step(0.05f);
    EXPECT_FALSE(PopupOpen());
    dwtest::TapWidget(ZuUIManager::Instance().p_voteVoting(), "Button_Vote_Normal");
    EXPECT_TRUE(PopupOpen());
    // The same popup object is used again, so the 10 from its first opening would still be there
    // if opening did not reset it.
    EXPECT_EQ(popup->p_curCount(), 0);
    EXPECT_FALSE(ConfirmEnabled(popup));
}

TEST_F(VoteVotingTest, ConfirmingInCountingTimeIsRefusedAndSendsNothing) {
    ZuUIL_Vote_Voting_Popup* popup = OpenPopup(25);
    ASSERT_TRUE(popup);
    dwtest::TapWidget(popup, "Button_Plus10");
    // Counting began at 9, although the voting row runs until 10. No tick follows, so the screen
    // has not yet left and the check made on confirming is what refuses the vote.
    At(9.5);
    popup->OnClick_Btn_Confirm();
    EXPECT_EQ(box->Last().message, "VOTE_ERROR_NOT_ALLOWED_USE_TIME");
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->p_curCount(), 10);
    // Two signs that nothing was sent: the loading display never appeared, and the server received
    // no request for this user.
    EXPECT_FALSE(loading->shown) << "no request was started";
    EXPECT_EQ(Received("/vote/selectCharacter/101/" + User()), 0);
}

TEST_F(VoteVotingTest, AConfirmedVoteIsCountedForTheUserAndClosesThePopup) {
    ZuUIL_Vote_Voting_Popup* popup = OpenPopup(25);
    ASSERT_TRUE(popup);
    ZuUIL_Vote_Voting* screen = ZuUIManager::Instance().p_voteVoting();
    auto items = screen->p_scrollView()->GetItemList<ZuUIL_Vote_Voting_Item>(true);
    ASSERT_TRUE(items && items->size() == 3u);
    (*items)[1]->OnClick_Btn(); // character 2
    // The choice was changed on the screen behind the popup, so the popup is closed and opened
    // again to take up character 2.
    popup->Close();
    for (int i = 0; i < 30; ++i) engine.Step(0.05f);
    dwtest::TapWidget(screen, "Button_Vote_Normal");
    Type(popup, "3");
    dwtest::TapWidget(popup, "Button_Confirm");
    // The success box appears only after the server's reply, so the steps go on until it is there.
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty() && box->Last().message == "투표 성공"; }));
    for (int i = 0; i < 30; ++i) engine.Step(0.05f);
    EXPECT_FALSE(PopupOpen());
    // The client owned 25 by the test's own setting. 7 instead of 22 shows that the number comes
    // from the server's reply and is not subtracted locally.
    EXPECT_EQ(ZuPlayerInfo::Instance()->p_user()->voteTicket, 7) << "the server's ten sample tickets less three";

    const pf::JsonValue votes = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/vote/votes")).Get("votes");
    int mine = 0;
    for (std::size_t i = 0; i < votes.Size(); ++i) {
        const pf::JsonValue v = votes.At(i);
        // The server's list can hold votes of other users, so only this test's user is looked at.
        if (v.Get("userNum").AsInt64() != userNum) continue;
        ++mine;
        EXPECT_EQ(v.Get("phase").AsInt64(), 101);
        EXPECT_EQ(v.Get("characterClass").AsInt64(), 2);
        EXPECT_EQ(v.Get("voteCount").AsInt64(), 3);
    }
    // Exactly one entry: a vote sent twice would show up here.
    EXPECT_EQ(mine, 1);
}

TEST_F(VoteVotingTest, AFailedVoteKeepsThePopupAndItsCount) {
    ZuUIL_Vote_Voting_Popup* popup = OpenPopup(25);
    ASSERT_TRUE(popup);
    // 20 is within the 25 the client believes it owns, so the popup lets it through and the
    // refusal comes from the server.
    Type(popup, "20"); // more than the server's ten tickets
    dwtest::TapWidget(popup, "Button_Confirm");
    // The request runner answers the server's refusal with its own box.
    ASSERT_TRUE(StepUntil([] { return ApiErrorHandler::LastBox().has_value(); }));
    EXPECT_EQ(Received("/vote/selectCharacter/101/" + User()), 1);
    // Time for a closing to finish, so a popup that wrongly began to close would be found closed.
    for (int i = 0; i < 30; ++i) engine.Step(0.05f);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->p_curCount(), 20);
    // No box at any moment may have announced success, not just the last one.
    for (const auto& shown : box->shown) EXPECT_NE(shown.message, "투표 성공");
}

TEST_F(VoteVotingTest, CountingTimeSendsThePlayerBackToTheMainScreenWithinASecond) {
    ZuUIL_Vote_Voting_Popup* popup = OpenPopup(25);
    ASSERT_TRUE(popup);
    // Exactly the hour at which counting begins, which already belongs to counting time.
    At(9);
    PassSeconds(1); // counting began during this second
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Vote);
    EXPECT_EQ(box->Last().message, "VOTE_END_EXCEPTION_POPUP_02");
    // The popup goes with the screen it was opened from, once its closing has had time to finish.
    for (int i = 0; i < 30; ++i) engine.Step(0.05f);
    EXPECT_FALSE(PopupOpen());
}

} // namespace
