// The nickname change popup as the popup manager makes it, against the
// development server: the local rules refuse before any request (the box's
// OK opening the popup again, empty), a free name is confirmed with the
// particle-fixed question, a name the server refuses is never called
// available, and a change refused as taken offers the popup again.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/OwnedGoods.h"
#include "data/records/User.h"
#include "features/social/SocialRegistration.h"
#include "features/social/popups/ZuUIL_NickChangePopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// Drives the popup through its own members and checks the boxes it asked for, the requests the
// server received and the popup's state. The fixture puts a recording message box and a counting
// loading overlay in the global UI, signs in a new user, opens the popup with a ticket and then
// marks the requests, so that sign-in traffic stays out of the counts. Tests type a name, tap
// confirm, wait for a box or a request, and answer the recorded box by hand. Settle lets time pass
// where a test must show that nothing more happens.
class NickChangeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override {
        shown = show;
        // Counts only the calls that switch the overlay on, so one show and hide pair adds one. A
        // count of 1 after a confirm therefore means a single loading spell.
        if (show) ++shows;
    }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
    int shows = 0;
};

class NickChangePopupTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<NickChangeLoading>();
        // The same two objects go into the global registry and into the direct pointers set below,
        // so code that reaches the box or the overlay either way lands on these doubles.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuUIManager::Instance().set_p_s_loading(loading);
        // The row holds the same text sixteen times, so the result does not hang on which entry
        // the chosen language reads.
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{ZuUIL_NickChangePopup::AVAILABLE_KEY,
                                 std::vector<std::string>(16, "{0}(은)는 사용 가능한 닉네임입니다. 변경할까요?")}});
        SignInFreshUser();
        popup = ZuUIPopupManager::Instance().p_nickChange<ZuUIL_NickChangePopup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use popup
        // without checking it again.
        ASSERT_NE(popup, nullptr);
        popup->SetData(std::any(ticket));
        MarkRequests();
    }
    void Type(const std::string& name) { popup->p_nameInput()->SetValue(name); }
    void Confirm() { dwtest::TapWidget(popup, ZuUIL_NickChangePopup::CONFIRM_BUTTON); }
    // A popup that is closing can still be active, so both are asked: once the closing has begun
    // it counts as shut.
    bool Open() const { return popup->gameObject()->ActiveSelf() && !popup->p_isClosing(); }
    std::string CheckPath() const { return "/users/" + std::to_string(userNum) + "/nickname/duplicationCheck"; }
    std::string ChangePath() const { return "/users/" + std::to_string(userNum) + "/nickname"; }
    // Real time, for the sockets, until a box beyond `count` was asked for.
    bool BoxesUntil(std::size_t count) {
        // The count is a total since SetUp, as the recorded boxes are not cleared here: after one
        // answered box the next wait is for 2. The overlay must be off too, so a box that comes up
        // during a request does not end the wait early.
        return StepUntil([&] { return box->shown.size() >= count && !loading->shown; });
    }
    // The condition never holds, so the whole 0.6 passes each time. This gives a stray request or
    // a late box the chance to show up before a test claims there was none.
    void Settle() { dwtest::StepUntilReal(engine, [] { return false; }, 0.6); }

    InvenGoods ticket{GoodsType::TICKET, "NICKNAME_CHANGE", 1};
    dwtest::RecordingMessageBox* box = nullptr;
    NickChangeLoading* loading = nullptr;
    ZuUIL_NickChangePopup* popup = nullptr;
};

TEST_F(NickChangePopupTest, OpensWithThePromptAndAnEmptyInputAndIgnoresOtherData) {
    EXPECT_TRUE(Open());
    EXPECT_EQ(popup->p_textLabel()->Text(), LocalizationDB::Dynamic(ZuUIL_NickChangePopup::PROMPT_KEY));
    EXPECT_EQ(popup->p_priceLabel()->Text(), LocalizationDB::Dynamic("확인"));
    // Typed before the next call so that an ignored payload can be told from one that resets the
    // input.
    Type("someone");
    popup->SetData(std::any(std::string("not a ticket")));
    EXPECT_EQ(popup->p_nameInput()->Value(), "someone") << "other data changes nothing";
    // The collection's item view hands over the plain goods record.
    popup->SetData(std::any(static_cast<const Goods&>(ticket)));
    ASSERT_TRUE(popup->p_bindGoods().has_value());
    EXPECT_EQ(popup->p_bindGoods()->subType(), "NICKNAME_CHANGE");
    EXPECT_EQ(popup->p_nameInput()->Value(), "") << "each opening empties the input";
}

TEST_F(NickChangePopupTest, TheLocalRulesRefuseBeforeAnyRequestAndTheBoxReopensThePopup) {
    struct Case {
        std::string name;
        std::string messageKey;
    };
    const std::string own = ZuPlayerInfo::Instance()->p_user()->nickname;
    // An empty own name would turn the third case into a repeat of the first.
    ASSERT_FALSE(own.empty());
    // Each name breaks one rule: nothing typed, one character where two are the minimum, and the
    // name the player already has.
    for (const Case& c : std::vector<Case>{{"", "불가능한 닉네임 설명"},
                                          {"a", "최소 2글자 이상\\n 닉네임을 설정해주세요."},
                                          {own, "사용하고 있는 닉네임입니다."}}) {
        SCOPED_TRACE(c.name);
        popup->SetData(std::any(ticket));
        Settle();
        // Typed after SetData, since opening the popup empties the input.
        Type(c.name);
        const std::size_t before = box->shown.size();
        Confirm();
        // Checked straight after the tap without BoxesUntil, because a local refusal has no reply
        // to wait for.
        ASSERT_EQ(box->shown.size(), before + 1);
        EXPECT_EQ(box->Last().message, c.messageKey);
        EXPECT_TRUE(box->Last().fromGameText());
        EXPECT_FALSE(Open()) << "the popup closes under the box";
        // Lets the closing finish, so OK has to open the popup again and cannot just catch it half
        // closed.
        Settle();
        box->AnswerLast(Confirm::OK);
        EXPECT_TRUE(Open());
        EXPECT_EQ(popup->p_nameInput()->Value(), "");
    }
    Settle();
    // Requests are marked only in SetUp, so this zero covers all three names.
    EXPECT_EQ(Received(CheckPath()), 0);
}

TEST_F(NickChangePopupTest, AFreeNameIsConfirmedAndCancelKeepsThePopupWithTheTypedName) {
    Type("하늘");
    Confirm();
    ASSERT_TRUE(BoxesUntil(1));
    EXPECT_EQ(loading->shows, 1);
    EXPECT_EQ(Received(CheckPath()), 1);
    // The loaded text carries both particles, "(은)는". The name 하늘 ends in a consonant, so "은" is
    // kept and the other one dropped.
    EXPECT_EQ(box->Last().message, "하늘은 사용 가능한 닉네임입니다. 변경할까요?");
    EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic(ZuUIL_NickChangePopup::AVAILABLE_TITLE_KEY));
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    box->AnswerLast(Confirm::CANCEL);
    // Waits before looking at the change path, so a request sent in spite of the cancel would have
    // time to arrive.
    Settle();
    EXPECT_TRUE(Open());
    EXPECT_EQ(popup->p_nameInput()->Value(), "하늘");
    EXPECT_EQ(Received(ChangePath()), 0);
}

TEST_F(NickChangePopupTest, ConfirmingChangesTheNicknameAsksForTheInventoryAndCloses) {
    Type("brightfox");
    Confirm();
    ASSERT_TRUE(BoxesUntil(1));
    box->AnswerLast(Confirm::OK);
    // The second box in all: the first was the question, this one reports the change.
    ASSERT_TRUE(BoxesUntil(2));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(ZuUIL_NickChangePopup::CHANGED_KEY));
    EXPECT_EQ(ZuPlayerInfo::Instance()->p_user()->nickname, "brightfox");
    // Waited for on its own, since the box may come up before the inventory request reaches the
    // server.
    ASSERT_TRUE(StepUntil([&] { return Received("/inven") == 1; })) << "the spent ticket is read again";
    Settle();
    EXPECT_FALSE(Open());
    // An emptied label shows that the popup was reset and not merely hidden.
    EXPECT_EQ(popup->p_textLabel()->Text(), "") << "reset on close";
}

TEST_F(NickChangePopupTest, ANameTheServerRefusesIsNeverCalledAvailable) {
    // "declined" is answered with purchaseResult false, "taken" with 9101.
    for (const std::string name : {"declined", "taken"}) {
        SCOPED_TRACE(name);
        popup->SetData(std::any(ticket));
        Type(name);
        // Remembered so that the loop below looks only at boxes this name brought up.
        const std::size_t before = box->shown.size();
        Confirm();
        ASSERT_TRUE(StepUntil([&] { return Received(CheckPath()) >= 1 && !loading->shown; }));
        Settle();
        // Looks at every new box and not just the last, because an OK_CANCEL box anywhere among
        // them would be the question asked for a free name.
        for (std::size_t i = before; i < box->shown.size(); ++i)
            EXPECT_NE(box->shown[i].type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL) << box->shown[i].message;
        // Only "declined" must bring up the popup's own message. For "taken" the test leaves open
        // which box appears, as long as it is not the question.
        if (name == "declined") {
            ASSERT_GT(box->shown.size(), before);
            EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(ZuUIL_NickChangePopup::TAKEN_KEY));
        }
        EXPECT_TRUE(Open());
        EXPECT_EQ(popup->p_nameInput()->Value(), name);
        // Starts the count again, so the wait for the next name needs that name's own check and is
        // not met by this one's.
        MarkRequests();
    }
    EXPECT_EQ(Received(ChangePath()), 0);
}

TEST_F(NickChangePopupTest, AChangeRefusedAsTakenOffersThePopupAgain) {
    const std::string before = ZuPlayerInfo::Instance()->p_user()->nickname;
    Type("taken");
    // Calls the change directly, because the duplicate check would already stop this name and the
    // change request would never be sent.
    popup->ChangeNickName("taken");
    ASSERT_TRUE(StepUntil([&] {
        // Goes through all recorded boxes, so the wait ends wherever in the list the message
        // stands.
        for (const auto& shown : box->shown)
            if (shown.message == LocalizationDB::Dynamic(ZuUIL_NickChangePopup::TAKEN_KEY)) return true;
        return false;
    }));
    EXPECT_EQ(ZuPlayerInfo::Instance()->p_user()->nickname, before);
    box->AnswerLast(Confirm::OK);
    EXPECT_TRUE(Open());
    // The typed "taken" is gone, which shows that the popup was opened afresh and not just left
    // standing.
    EXPECT_EQ(popup->p_nameInput()->Value(), "");
}

TEST_F(NickChangePopupTest, TheProfilePageIsToldOnlyWhileItIsShown) {
    std::vector<std::string> told;
    const pf::EventToken token = ZuUIL_NickChangePopup::OnProfileNicknameChanged().Add(
        [&](std::string name) { told.push_back(std::move(name)); });
    popup->ChangeNickName("firstname");
    ASSERT_TRUE(BoxesUntil(1));
    EXPECT_TRUE(told.empty()) << "no profile page is shown";

    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_Profile);
    // Makes sure the profile screen is really current, so a failure in the wait below points at
    // the event and not at the scene change.
    ASSERT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Profile);
    // The first change closed the popup, so it is opened again with the ticket.
    popup->SetData(std::any(ticket));
    popup->ChangeNickName("secondname");
    ASSERT_TRUE(StepUntil([&] { return !told.empty(); }));
    // Compares the whole list, so "firstname" arriving late or "secondname" arriving twice would
    // fail as well.
    EXPECT_EQ(told, std::vector<std::string>{"secondname"});
    // The event belongs to the class and outlives this test, while the handler refers to the local
    // list. It is taken off before that list goes.
    ZuUIL_NickChangePopup::OnProfileNicknameChanged().Remove(token);
}

} // namespace
