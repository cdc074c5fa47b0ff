// The mailbox screen through the UI manager against the development
// server's mailbox (devserver/routes/mail.py: 501 an unread reward of 100
// credits, 502 an unread notice, 503 a read notice): the list and the
// new-mail flag, a notice marked read before its popup opens, the popup's
// back key keeping the mail, a reward received through its popup, and the
// matching guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/SocialRegistration.h"
#include "features/social/mail/ZuUIL_MailBox.h"
#include "features/social/mail/ZuUIL_MailBoxRewardPopup.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::Mail;

// One object plays both the lobby's global UI and its matching UI: p_matchingUI hands back the
// object itself. Registered with the UI manager, it lets a test decide whether a match is being
// awaited.
class MailBoxMatching : public pf::ScriptBehaviour,
                        public dw::IUIGlobal,
                        public dw::ILobbyGlobalUI,
                        public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    // The answer is the same for either argument. Only a call with show set, made while waiting,
    // is counted, so blocked tells how many presses were turned away.
    bool IsWaiting(bool show) override {
        if (waiting && show) ++blocked;
        return waiting;
    }
    void CancelMatch() override {}
    bool waiting = false;
    int blocked = 0;
};

class MailBoxScreenTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        // The base fixture comes first, because the next line attaches the matching double to its
        // global object.
        SocialScreenTest::SetUp();
        matching = global->AddComponent<MailBoxMatching>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, matching);
        // The text table is static and outlives a test. Clearing it here and in TearDown keeps the
        // texts one test sets from reaching another.
        LocalizationDB::localData.clear();
        SignInFreshUser();
        // Every user's mails carry the same numbers: count only this test's requests.
        MarkRequests();
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        RestSessionTest::TearDown();
    }

    // Waits until the list has been fetched count more times.
    bool WaitForList(int before) {
        // The request having reached the server is not enough; the loading display must be gone
        // too, which marks the reply as dealt with. The caller has to read before ahead of the
        // action that sends the request, or a quick request would already be in the count and the
        // wait would run out.
        const bool ok = StepUntil([&] { return Received("/mails") > before && !loading->shown; });
        // Three more frames pass before the caller looks at the cells. They run after a failed
        // wait as well, and the result of the wait is what is returned.
        for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
        return ok;
    }
    ZuUIL_MailBox* Open() {
        // Read before the scene change, since the change itself makes the screen fetch its list.
        const int before = Received("/mails");
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_MailBox, ZuE_UI_PART::None);
        ZuUIL_MailBox* screen = ZuUIManager::Instance().p_mailbox<ZuUIL_MailBox>();
        EXPECT_TRUE(screen);
        EXPECT_TRUE(WaitForList(before));
        return screen;
    }
    // Opens the screen, or asks a shown one for its list again.
    ZuUIL_MailBox* OpenOrRefresh() {
        // The tests that loop over several mailboxes leave the screen open, so their first pass
        // goes through Open and the later ones ask the same screen again.
        if (ZuUIManager::Instance().p_curUIScene() != ZuE_UI_SCENE::L_MailBox) return Open();
        ZuUIL_MailBox* screen = ZuUIManager::Instance().p_mailbox<ZuUIL_MailBox>();
        const int lists = Received("/mails");
        screen->RequestMailData();
        EXPECT_TRUE(WaitForList(lists));
        return screen;
    }
    // Finds the cell that is bound to a mail at this moment. Null means that no live cell holds
    // the mail, which is normal for a row scrolled out of view. Cells are bound anew when the list
    // changes, so look the cell up again after a refresh instead of keeping the pointer.
    ZuUIL_MailBox_Item* Cell(ZuUIL_MailBox* screen, std::int64_t mailNum) {
        if (auto items = screen->p_scrollView()->GetItemList<ZuUIL_MailBox_Item>(true))
            for (ZuUIL_MailBox_Item* item : *items)
                if (item->p_info().mailNum == mailNum) return item;
        return nullptr;
    }
    // Keeps the order of the list, so that one comparison checks both which mails are there and
    // how they are sorted.
    static std::vector<std::int64_t> Numbers(const std::vector<Mail>& mails) {
        std::vector<std::int64_t> out;
        for (const Mail& mail : mails) out.push_back(mail.mailNum);
        return out;
    }
    // The manager has this popup even while it is hidden, so a non-null result does not mean that
    // a mail is shown; the tests read its active flag or its title for that.
    ZuUIL_MailBoxRewardPopup* MailPopup() {
        return ZuUIPopupManager::Instance().p_mailBoxReward<ZuUIL_MailBoxRewardPopup>();
    }
    // The default is one second of game time, 20 steps of 0.05 s; Frames(3) is 0.15 s.
    void Frames(int n = 20) {
        for (int i = 0; i < n; ++i) engine.Step(0.05f);
    }

    MailBoxMatching* matching = nullptr;
};

TEST_F(MailBoxScreenTest, TheListPutsUnreadFirstAndSetsTheNewMailFlag) {
    ZuUIL_MailBox* screen = Open();
    // Two unread mails, then the read one.
    EXPECT_EQ(Numbers(screen->p_mailList()), (std::vector<std::int64_t>{501, 502, 503}));
    ASSERT_TRUE(ZuPlayerInfo::Instance()->p_user());
    EXPECT_TRUE(ZuPlayerInfo::Instance()->p_user()->newPostArrived);
    EXPECT_FALSE(screen->p_emptyLabel()->gameObject()->ActiveSelf());
    // Asserted first because the next line dereferences the cell, and Cell gives null when the
    // mail has none.
    ASSERT_TRUE(Cell(screen, 503));
    EXPECT_FALSE(ZuObjectFinder::FindChild(Cell(screen, 503)->gameObject(), "Sprite_IsNew")->ActiveSelf());
    EXPECT_TRUE(ZuObjectFinder::FindChild(Cell(screen, 502)->gameObject(), "Sprite_IsNew")->ActiveSelf());
}

TEST_F(MailBoxScreenTest, AnUnreadNoticeIsReadFirstAndTheBackKeyKeepsIt) {
    ZuUIL_MailBox* screen = Open();
    // Taken before the press, because reading the notice leads to a second fetch of the list, and
    // WaitForList has to see the count go past this value.
    const int lists = Received("/mails");
    ASSERT_TRUE(Cell(screen, 502));
    Cell(screen, 502)->OnClickConfirm();
    // The press on an unread notice sends the read request, the list is fetched again, and the
    // popup is looked at after both.
    ASSERT_TRUE(StepUntil([&] { return Received("/mails/502/read") == 1; }));
    ASSERT_TRUE(WaitForList(lists));
    ZuUIL_MailBoxRewardPopup* popup = MailPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->p_okButton()->ActiveSelf());
    EXPECT_FALSE(popup->p_cancelButton()->ActiveSelf()) << "an etc notice has one button";

    // The only button of this notice deletes it, so the back key must close the popup without
    // running that action.
    popup->OnBack();
    Frames();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    // Received compares the whole path: the read request for 502 has already arrived and is not
    // counted here. In the same way "/mails" counts fetches of the list alone.
    EXPECT_EQ(Received("/mails/502"), 0) << "leaving the popup deletes nothing";

    // A read notice opens without a request; its button deletes it.
    ASSERT_TRUE(Cell(screen, 502));
    Cell(screen, 502)->OnClickConfirm();
    Frames(3);
    // Still 1 from the first press. The mail is marked read in the refreshed list, so the second
    // press goes straight to the popup.
    EXPECT_EQ(Received("/mails/502/read"), 1);
    const int before = Received("/mails");
    // This time the action does run: the delete request goes out, the list is fetched again, and
    // 502 is missing from it while the other two keep their order.
    popup->OnClickOk();
    ASSERT_TRUE(WaitForList(before));
    EXPECT_EQ(Received("/mails/502"), 1);
    EXPECT_EQ(Numbers(screen->p_mailList()), (std::vector<std::int64_t>{501, 503}));
}

TEST_F(MailBoxScreenTest, AReceivedRewardShowsTheRewardPopupAndClearsTheFlagOnceAllIsRead) {
    // These three texts build the announcement from the inside out: "{0} pcs" takes 100 and gives
    // "100 pcs", the name "Credit" goes before it, and the result fills the {0} of "You received
    // {0}."
    LocalizationDB::localData["상품을받았습니다"] = "You received {0}.";
    LocalizationDB::localData["크레딧"] = "Credit";
    LocalizationDB::localData["{0}개"] = "{0} pcs";
    ZuUIL_MailBox* screen = Open();
    ASSERT_TRUE(Cell(screen, 501));
    Cell(screen, 501)->OnClickConfirm();
    // No request is waited for here, unlike with an unread notice: the popup of a reward has to be
    // up within three frames, and the server hears of the mail only once OK is pressed.
    Frames(3);
    ZuUIL_MailBoxRewardPopup* popup = MailPopup();
    ASSERT_TRUE(popup && popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->p_rewardRow()->ActiveSelf());
    const int before = Received("/mails");
    popup->OnClickOk();
    // Both waits are needed before looking for the reward popup: the first sees the server get the
    // request, the second sees the list fetched again and the loading display gone.
    ASSERT_TRUE(StepUntil([&] { return Received("/mails/501/received") == 1; }));
    ASSERT_TRUE(WaitForList(before));
    auto* reward = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->gameObject()->ActiveSelf());
    // The attachment's name and its amount in the unit's format.
    EXPECT_EQ(reward->p_info().description, "You received Credit 100 pcs.");
    // 502 is still unread.
    EXPECT_TRUE(ZuPlayerInfo::Instance()->p_user()->newPostArrived);
}

TEST_F(MailBoxScreenTest, AnAttachmentReceivedBeforeRefreshesTheListButAnnouncesNothing) {
    ZuUIL_MailBox* screen = Open();
    auto* reward = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
    ASSERT_TRUE(reward);
    // A copy, not a reference, because the first receipt replaces the list this record comes from,
    // and the same mail is sent again further down.
    const Mail gift = screen->p_mailList().front();
    ASSERT_EQ(gift.mailNum, 501);
    int before = Received("/mails");
    // RecvAttachment is called directly with the saved mail, so that the second request goes out
    // whatever the refreshed list now holds.
    screen->RecvAttachment(gift);
    ASSERT_TRUE(WaitForList(before));
    EXPECT_TRUE(reward->gameObject()->ActiveSelf());
    // The reward popup from the first receipt has to be closed, and seen closed, before the second
    // call. Otherwise its still being open would look like a second announcement.
    reward->OnClickOk();
    Frames();
    ASSERT_FALSE(reward->gameObject()->ActiveSelf());

    before = Received("/mails");
    screen->RecvAttachment(gift); // the server grants nothing the second time
    ASSERT_TRUE(WaitForList(before));
    // The second call did reach the server, so the hidden popup below comes from the reply and not
    // from a request that was never sent.
    EXPECT_EQ(Received("/mails/501/received"), 2);
    EXPECT_FALSE(reward->gameObject()->ActiveSelf());
}

TEST_F(MailBoxScreenTest, PressingAMailWhileMatchingSendsNothing) {
    ZuUIL_MailBox* screen = Open();
    // Set after the screen is open, so the list loads as usual and the guard is met by the press
    // alone.
    matching->waiting = true;
    ASSERT_TRUE(Cell(screen, 502));
    Cell(screen, 502)->OnClickConfirm();
    Frames(3);
    // Exactly one question with show set was asked, so the press got as far as the guard and
    // stopped there.
    EXPECT_EQ(matching->blocked, 1);
    EXPECT_EQ(Received("/mails/502/read"), 0);
    ASSERT_TRUE(MailPopup());
    EXPECT_EQ(MailPopup()->p_titleLabel()->Text(), "") << "no mail was shown";
}

TEST_F(MailBoxScreenTest, APatchNoticeLinkOpensOnlyAnHttpsAddress) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://duskwarden.net/patch/12", "https://duskwarden.net/patch/12"},
        {"http://duskwarden.net/patch/12", ""},
        {"file:///data/app", ""},
        {"", ""}, // the support desk's entry instead
    };
    for (const auto& [link, opened] : cases) {
        // Clears the address remembered from the case before. Without it the http case would still
        // read the https address of the first case and fail, although it had opened nothing.
        pf::Application::OpenURL("");
        Mail mail;
        mail.type = Duskwarden::Model::MailType::PATCH_NOTICE;
        mail.webLink = link;
        mail.publishId = "88";
        // FollowNoticeLink is static and works from the mail alone, so no screen is opened in this
        // test.
        ZuUIL_MailBox::FollowNoticeLink(mail);
        EXPECT_EQ(pf::Application::LastOpenedUrl(), opened) << link;
    }
}

TEST_F(MailBoxScreenTest, ACellBoundWithAnythingButAMailIsEmptyAndItsButtonActsOnNothing) {
    ZuUIL_MailBox* screen = Open();
    ZuUIL_MailBox_Item* cell = Cell(screen, 502);
    ASSERT_TRUE(cell);
    // The cell has held mail 502 until now. Data of another type must clear that mail, not leave
    // it in place, and the record then reads as an empty one with number 0.
    cell->SetData(std::any(std::string("not a mail")));
    EXPECT_EQ(cell->p_info().mailNum, 0);
    for (const char* name : {"Label_Title", "Label_Type", "Label_Create", "Label_Expired"})
        EXPECT_EQ(ZuObjectFinder::FindChild(cell->gameObject(), name)->GetComponent<pf::ui::Label>()->Text(), "")
            << name;
    EXPECT_FALSE(ZuObjectFinder::FindChild(cell->gameObject(), "Sprite_IsNew")->ActiveSelf());
    // 502 is an unread notice, so if the cell had kept it, this press would send its read request.
    cell->OnClickConfirm();
    Frames(3);
    EXPECT_EQ(Received("/mails/502/read"), 0);
    ASSERT_TRUE(MailPopup());
    EXPECT_EQ(MailPopup()->p_titleLabel()->Text(), "") << "no mail was shown";
}

TEST_F(MailBoxScreenTest, ALongMailboxMakesOnlyTheCellsThatShowAndScrollingRebindsThem) {
    // What the view shows decides the cells: three mails make three, a box
    // of thousands makes no more than fill the view, and its memory stays
    // that of the records.
    int pool = 0;
    // The short box comes first and opens the screen; the long one is then loaded into the same
    // screen, so the view has to cope with a list that grows from 3 to 20000.
    for (const int count : {3, 20000}) {
        SCOPED_TRACE(count);
        // The box is filled on the server before the list is asked for, as the screen shows what
        // the next fetch returns.
        dwtest::DevControl(*server, "/_dev/mail/box",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "count": )" + std::to_string(count) + "}");
        // The memory check below is skipped where the peak cannot be reset or the resident size
        // reads as 0.
        const bool peakReset = dwtest::ResetPeakResident();
        const std::size_t before = dwtest::ResidentBytes();
        ZuUIL_MailBox* screen = OpenOrRefresh();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->p_mailList().size(), static_cast<std::size_t>(count));
        ZuUIScrollView* list = screen->p_scrollView();
        pool = list->GetMaxCountOfScrollViewItem();
        // With 3 mails there are 3 cells. With 20000 there are as many as the pool allows, which
        // the next line holds below 10.
        EXPECT_EQ(static_cast<int>(list->LiveItems().size()), std::min(count, pool));
        EXPECT_LT(pool, 10);
        if (peakReset && before > 0) {
            // The records and the reply's text, with room for the address
            // checker's quarantine; a cell a mail went past 700 MB here.
            EXPECT_LT(dwtest::PeakResidentBytes() - before, std::size_t{256} << 20);
        }

        // The last mail's row is made from one of those cells once scrolled to.
        const std::int64_t last = screen->p_mailList().back().mailNum;
        // Positions start at 0, so the last of 20000 mails is at 19999. In the box of three the
        // last mail may already have its cell, and the wait then ends at once.
        list->MoveToItemPos(count - 1);
        ASSERT_TRUE(StepUntil([&] { return Cell(screen, last) != nullptr; }));
        // The same count as before the scroll: the row came from binding an existing cell to
        // another mail, not from making a new one.
        EXPECT_EQ(static_cast<int>(list->LiveItems().size()), std::min(count, pool));
    }
}

TEST_F(MailBoxScreenTest, MailsThatCannotBeAreLeftOutWithALineAndAListOfThemAllShowsTheEmptyBox) {
    struct Case {
        const char* what;
        const char* mails;
        std::vector<std::int64_t> shown;
        const char* line;
    };
    // In the first case just the record with number 2 has both its number and a usable date, so it
    // alone is shown. In the second no record has a number, which leaves the list empty. The last
    // column is a part of the log line expected for the case.
    const Case cases[] = {
        {"one dated before 1970, one without its number",
         R"([{"mnm": 1, "typ": 3, "tit": "old", "sts": 1, "cdt": -1798848000000}, {"typ": 3, "tit": "nameless"},
             {"mnm": 2, "typ": 3, "tit": "fine", "sts": 1, "cdt": 1714521600000}])",
         {2}, "refused"},
        {"all without their number", R"([{"typ": 3}, {"tit": "x"}])", {}, "2 record(s) lost their fields"},
    };
    // The refusal lines are throttled by kind, a line a second: each case's
    // reply comes a second after the last, so one case's line does not hold
    // back the next one's. The clock still follows the frames.
    const std::shared_ptr<pf::ManualClock> clock = pf::Time::UseManualClock(pf::Time::RealtimeSinceStartupAsDouble());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock->Advance(1.0);
        dwtest::DevControl(*server, "/_dev/mail/box",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "mails": )" + c.mails + "}");
        // Made anew in each pass and before the list is requested, so a line found here belongs to
        // this case's reply.
        dw::test::LogLines log;
        ZuUIL_MailBox* screen = OpenOrRefresh();
        ASSERT_TRUE(screen);
        EXPECT_EQ(Numbers(screen->p_mailList()), c.shown);
        EXPECT_TRUE(log.Has(c.line)) << c.line;
        // The empty label follows the mails that were kept, not the records sent: two unusable
        // records still count as an empty box.
        EXPECT_EQ(screen->p_emptyLabel()->gameObject()->ActiveSelf(), c.shown.empty());
    }
}

} // namespace
