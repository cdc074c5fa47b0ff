// The account deletion popup against the development server: only the exact
// nickname goes on to the last question, the request deletes the signed-in
// account, and once its message is closed the device forgets the player.
#include <gtest/gtest.h>

#include <string>

#include "core/config/ZuGameConfig.h"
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
#include "settings/popups/ZuUIL_NickCheckPopup.h"
#include "tests/settings/SettingsStage.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"

namespace {

using DeletionAnswer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

class AccountDeletionTest : public dwtest::RestSessionTest {
protected:
    // The saved "ENC-" value is a marker: the tests read it back to see whether the device still
    // remembers the player. The popup is fetched only after the stage is up and the user is signed
    // in. If it is missing, the fatal check here keeps the test body from running.
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        box = settingstest::StartSettingsStage().box;
        SignInFreshUser();
        ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-" + std::to_string(userNum));
        popup = ZuUIPopupManager::Instance().p_nickCheck<ZuUIL_NickCheckPopup>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(std::any());
        MarkRequests();
    }
    // Goes the player's way, through the field and the button, so the popup's own comparison
    // decides what happens.
    void Confirm(const std::string& typed) {
        popup->p_nameInput()->SetValue(typed);
        dwtest::TapWidget(popup, "ConfirmButton");
    }
    // Built from the fixture's userNum, not from the player record, which one test changes.
    std::string Path() const { return "/withdrawal/" + std::to_string(userNum); }
    // Whether the server has deleted the account; it keeps every deletion
    // of the suite's run, so only the number counts.
    bool Withdrawn(std::int64_t account) const {
        const pf::JsonValue gone = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/withdrawals"));
        const pf::JsonValue& nums = gone.Get("rst").Get("userNums");
        for (std::size_t i = 0; i < nums.Size(); ++i)
            if (nums.At(i).AsInt64() == account) return true;
        return false;
    }
    // The condition never holds, so this steps until the limit of 0.4 has passed. It gives a
    // request that should not happen the time to show up before a test checks for its absence.
    void Settle() { dwtest::StepUntilReal(engine, [] { return false; }, 0.4); }

    dwtest::RecordingMessageBox* box = nullptr;
    ZuUIL_NickCheckPopup* popup = nullptr;
};

// The wrong inputs differ by a blank at either end, by case, or by being empty, so trimming or
// ignoring case in the comparison would fail here. The upper-case input is only wrong if the
// nickname has a lower-case letter.
TEST_F(AccountDeletionTest, OnlyTheExactNicknameReachesTheLastQuestion) {
    const std::string nickname = ZuPlayerInfo::Get().p_user()->nickname;
    ASSERT_FALSE(nickname.empty());
    std::string upper = nickname;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& typed : {nickname + " ", " " + nickname, upper, std::string()}) {
        box->shown.clear();
        Confirm(typed);
        ASSERT_EQ(box->shown.size(), 1u) << "[" << typed << "]";
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(ZuUIL_NickCheckPopup::WRONG_KEY));
        EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    }
    box->shown.clear();
    Confirm(nickname);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(ZuUIL_NickCheckPopup::ASK_KEY));
    box->AnswerLast(DeletionAnswer::CANCEL);
    Settle();
    EXPECT_EQ(Received(Path()), 0);
    EXPECT_EQ(popup->p_nameInput()->Value(), nickname) << "kept until the popup closes";
    popup->Close();
    // The popup goes inactive some frames after Close, and only then is the field expected to be
    // empty.
    ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->ActiveSelf(); }));
    EXPECT_EQ(popup->p_nameInput()->Value(), "");
}

TEST_F(AccountDeletionTest, ARefusedDeletionKeepsThePopupAndThePlayer) {
    const std::int64_t own = ZuPlayerInfo::Get().p_user()->userNum;
    // The signed-in record names another account: the server refuses its path.
    ZuPlayerInfo::Get().p_user()->userNum = own + 1;
    // The nickname is untouched by the changed number, so the popup still gets as far as the last
    // question and the refusal comes from the server.
    Confirm(ZuPlayerInfo::Get().p_user()->nickname);
    box->AnswerLast(DeletionAnswer::OK);
    Settle();
    // The real number is put back before the checks, so nothing after this test's request works
    // with the wrong account.
    ZuPlayerInfo::Get().p_user()->userNum = own;
    // Looks at every message and not at their count: other messages may appear, but not the one
    // that reports success.
    for (const auto& shown : box->shown)
        EXPECT_NE(shown.message, LocalizationDB::Dynamic(ZuUIL_NickCheckPopup::DONE_KEY));
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "ENC-" + std::to_string(userNum));
    EXPECT_FALSE(Withdrawn(own));
    EXPECT_FALSE(Withdrawn(own + 1));
}

TEST_F(AccountDeletionTest, ADeletedAccountLeavesNothingOfThePlayerOnTheDevice) {
    int tutorialResets = 0;
    dwtest::CoreRoles().Tutorial().tutorialResetForDeletedAccount = [&] { ++tutorialResets; };
    // The guide flag and isFirstLobby start as the opposite of what the deletion should leave, so
    // the checks at the end cannot pass by default.
    ZuGameConfig::Set(ZuUIL_NickCheckPopup::SDROOM_GUIDE_KEY, true);
    ZuPlayerInfo::Get().isFirstLobby = false;
    Confirm(ZuPlayerInfo::Get().p_user()->nickname);
    box->AnswerLast(DeletionAnswer::OK);
    // The first message is the question, the second the server's success. By then the account is
    // gone, but the device has not forgotten the player yet.
    ASSERT_TRUE(StepUntil([&] { return box->shown.size() >= 2; }));
    EXPECT_EQ(Received(Path()), 1);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(ZuUIL_NickCheckPopup::DONE_KEY));
    EXPECT_EQ(tutorialResets, 0) << "nothing is forgotten before the message closes";
    EXPECT_TRUE(Withdrawn(userNum));

    // Closing the message does the clean-up within the call: the checks below follow without a
    // frame in between.
    box->AnswerLast(DeletionAnswer::OK);
    EXPECT_EQ(tutorialResets, 1);
    // Starts as true so that the false below must have come from the stored value.
    bool guide = true;
    EXPECT_TRUE(ZuGameConfig::Get(ZuUIL_NickCheckPopup::SDROOM_GUIDE_KEY, guide));
    EXPECT_FALSE(guide) << "the room guide shows again";
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "") << "the next start signs in afresh";
    EXPECT_TRUE(ZuPlayerInfo::Get().isFirstLobby);
}

} // namespace
