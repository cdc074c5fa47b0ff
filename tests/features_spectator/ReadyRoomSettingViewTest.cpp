// The older lobby's ready-room setting form: its four choices in value order,
// the title's byte count, the prize rows and their gem total (entries that
// are no prize keep the rank's last one), the gem check against the
// player's real balance, and the title refusal before it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/User.h"
#include "features/spectator/broadcast/ReadyRoomSettingView.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_spectator/BroadcastSettingFixture.h"
#include "ui/studio/OvikComboBox.h"

namespace {

using RoomView = ReadyRoomSettingView;

// Drives the form through its own inputs and combo boxes, and changes the gems held through the
// player's user record, which is where the form reads the balance.
class ReadyRoomSettingViewTest : public dwtest::BroadcastSettingFixture {
protected:
    // The gems are set before the view opens, because haveGem is filled on opening. Returns null
    // when the view could not be made, so callers must assert the result before using it.
    RoomView* Open(std::int32_t gems) {
        SetGems(gems);
        RoomView* view = MakeView<RoomView>(RoomView::TEMPLATE_NAME);
        if (!view) return nullptr;
        view->category = BigPopupCategory::BroadcastReadyView;
        view->Open();
        EXPECT_TRUE(view->isOpend);
        return view;
    }
    // Publishes a changed copy of the current user record, so the other fields keep their values
    // and the record now in use is not altered in place. A user must already be set, as it is
    // dereferenced.
    static void SetGems(std::int32_t gems) {
        auto user = std::make_shared<Duskwarden::Model::User>(*ZuPlayerInfo::Get().p_user());
        user->gem = gems;
        ZuPlayerInfo::Get().UpdateUserData(user);
    }
    // rank counts from 0. The text goes in through the input field, so the form's own handling of
    // a changed value updates the total.
    static void Prize(RoomView* view, int rank, const std::string& text) {
        view->rankRewardList[static_cast<std::size_t>(rank)]->SetValue(text);
    }
    // A row counts as active only when its colour is exactly the active one; any other colour
    // reads as dimmed.
    static std::vector<bool> ActiveRows(const RoomView* view) {
        std::vector<bool> rows;
        for (const auto& sprite : view->rankRewardSpriteList)
            rows.push_back(sprite->GetColor() == pf::Color::FromColor32(RoomView::ACTIVE_REWARD_TABLE));
        return rows;
    }
};

TEST_F(ReadyRoomSettingViewTest, OpensOnTheFirstRowOfEachChoiceWithAnEmptyTitleAndTheGemsHeld) {
    RoomView* view = Open(1234);
    ASSERT_TRUE(view);
    struct Case {
        OvikComboBox* box;
        std::vector<std::string> rows;
    } cases[] = {
        {view->modeComboBox.Get(), {"Classic", "Team"}},
        {view->rewardComboBox.Get(), {"None", "Gem"}},
        {view->openTypeComboBox.Get(), {"Public", "Private"}},
        {view->observerComboBox.Get(), {"None", "Observer"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.box->GetItemNames(), c.rows);
        EXPECT_EQ(c.box->SelectedItemIndex(), 0);
    }
    EXPECT_EQ(view->titleInput->Value(), "");
    EXPECT_EQ(view->titleCountLable->Text(), "0/50byte");
    EXPECT_EQ(view->haveGem, 1234);
    EXPECT_EQ(view->haveGemLable->Text(), "1234");
    EXPECT_EQ(ActiveRows(view), std::vector<bool>(10, false)) << "no reward: every row dimmed";

    view->rewardComboBox->SelectItem(1);
    EXPECT_EQ(ActiveRows(view), std::vector<bool>(10, true)) << "a gem reward: all ten rows";
    view->rewardComboBox->SelectItem(0);
    EXPECT_EQ(ActiveRows(view), std::vector<bool>(10, false));
}

TEST_F(ReadyRoomSettingViewTest, TheTitleLosesWhatGoesPastFiftyBytes) {
    RoomView* view = Open(0);
    ASSERT_TRUE(view);
    // The last row ends in one three-byte UTF-8 character: 49 + 3 is 52, past the 50 allowed. The
    // character goes as a whole, leaving 49 bytes, since cutting at 50 would keep a third of it.
    struct Case {
        std::string typed, kept, count;
    } cases[] = {
        {std::string(50, 'a'), std::string(50, 'a'), "50/50byte"},
        {std::string(51, 'a'), std::string(50, 'a'), "50/50byte"},
        {std::string(49, 'a') + "\xEA\xB0\x80", std::string(49, 'a'), "49/50byte"},
    };
    for (const Case& c : cases) {
        view->titleInput->SetValue(c.typed);
        EXPECT_EQ(view->titleInput->Value(), c.kept);
        EXPECT_EQ(view->titleCountLable->Text(), c.count);
    }
}

TEST_F(ReadyRoomSettingViewTest, PrizesAddUpAndEntriesThatAreNoPrizeKeepTheLastOne) {
    RoomView* view = Open(0);
    ASSERT_TRUE(view);
    Prize(view, 0, "500");
    Prize(view, 1, "300");
    EXPECT_EQ(view->needGemLable->Text(), "800");
    // The rows run in order on one view, with rank 0 fixed at 500 and only rank 1 typed into. The
    // first four are refused and keep 300, so the total stays 800; they must come before " 200 ",
    // which is accepted without its spaces and gives 700. An empty entry is a prize of 0, and
    // 2147483647 + 500 is 2147484147, already past 32 bits.
    struct Case {
        const char* typed;
        std::int64_t total;
    } cases[] = {
        {"abc", 800},           {"12.5", 800}, {"-100", 800}, {"99999999999", 800},
        {" 200 ", 700},         {"", 500},     {"2147483647", 2147484147LL},
    };
    for (const Case& c : cases) {
        Prize(view, 1, c.typed);
        EXPECT_EQ(view->GemCount(), c.total) << c.typed;
        EXPECT_EQ(view->needGemLable->Text(), std::to_string(c.total)) << c.typed;
    }
    for (int rank = 0; rank < 10; ++rank) Prize(view, rank, "2147483647");
    EXPECT_EQ(view->GemCount(), 10LL * 2147483647LL) << "ten full prizes do not wrap";

    // Ranks run from 0 to 9, so 10 and -1 are the nearest values outside on either side.
    view->SubmitRankReward(view->rankRewardList[0].Get(), 10);
    view->SubmitRankReward(view->rankRewardList[0].Get(), -1);
    EXPECT_EQ(view->GemCount(), 10LL * 2147483647LL) << "a rank outside the table changes nothing";
}

TEST_F(ReadyRoomSettingViewTest, TheCreateButtonChecksTheTitleThenTheGemsHeld) {
    RoomView* view = Open(1000);
    ASSERT_TRUE(view);
    Prize(view, 0, "600");
    Prize(view, 1, "400");
    // The prizes need 600 + 400 = 1000 gems. The first row fails on both title and gems, yet only
    // the title's box may appear, which proves the order of the checks. 999 is one short, 1000 is
    // just enough, and without a gem reward a balance of 0 passes.
    struct Case {
        const char* title;
        int reward;
        std::int32_t held;
        std::vector<std::string> boxes;
    } cases[] = {
        {"", 1, 0, {"VOZU_YVLive_BCSetting_Popup_Rejected_Title"}},
        {"room", 1, 999, {"보석이 부족합니다."}},
        {"room", 1, 1000, {}},
        {"room", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        view->titleInput->SetValue(c.title);
        view->rewardComboBox->SelectItem(c.reward);
        // Changed while the form is open, so the click must read the balance afresh and not rely
        // on the one from opening.
        SetGems(c.held);
        view->OnClickCreateRoomButton();
        EXPECT_EQ(TakeBoxes(), c.boxes);
        EXPECT_EQ(view->needGem, 1000);
        // The untitled row is left out, as it is refused before the gems are looked at.
        if (c.title[0]) {
            EXPECT_EQ(view->haveGem, c.held) << "the balance read at the check";
        }
    }
    EXPECT_TRUE(Logged("[ReadRoomSettingView.OnClickCreateRoomButton] Gem is Not Enought"));
}

} // namespace
