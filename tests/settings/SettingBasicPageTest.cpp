// The settings popup's basic page against the development server: coupons
// typed with dashes, dropped when they hold "/", the account moved from one
// signed-in device to another with the code the first one shows, the
// languages and the push switch sent, the device's sliders, the community
// and help menus and the contents hidden where they must not show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Application.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Table.h"
#include "settings/popups/ZuUIL_ButtonPopup.h"
#include "settings/popups/ZuUIL_NickCheckPopup.h"
#include "ui/studio/ZuUIComboBox.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIToggleOnOff.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/pages/ZuUIL_Setting_Basic.h"
#include "settings/popups/ZuUIL_CodeInputPopup.h"
#include "core/log/ZuFirebase.h"
#include "platform/lib/Json.h"
#include "tests/settings/SettingsStage.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"

namespace {

using BasicPage = ZuUIL_Setting_Basic;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// Runs the settings popup's basic page as a player would, by tapping named widgets and answering
// recorded boxes, and checks the result on the screen, in the stored user and device settings, and
// in the requests the server received. SetUp opens the popup, takes its first tab as the page,
// switches to Korean and marks the requests only after the page has started. Boxes pile up in one
// list until a test clears it, so the expected counts include the questions asked on the way.
// Language, platform and player flags are shared state, and a test or TearDown puts back what it
// changes there.
class SettingBasicPageTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        const settingstest::Overlays overlays = settingstest::StartSettingsStage();
        box = overlays.box;
        loading = overlays.loading;
        SignInFreshUser();
        popup = ZuUIPopupManager::Instance().p_setting<ZuUIL_SettingPopup>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(std::any());
        ASSERT_FALSE(popup->p_listTabUI().empty());
        // Relies on the basic page being the first entry of the tab list; with another order the
        // cast gives null and the set-up stops here.
        page = dynamic_cast<BasicPage*>(popup->p_listTabUI().front().Get());
        ASSERT_NE(page, nullptr);
        codePopup = ZuUIPopupManager::Instance().p_codeInput<ZuUIL_CodeInputPopup>();
        ASSERT_NE(codePopup, nullptr);
        // Saved before the switch to Korean, because TearDown puts this value back for the tests
        // that follow.
        languageBefore = LocalizationDB::language;
        LocalizationDB::SetLanguage(SupportLanguage::Korean);
        engine.Step(0.016f); // the page starts
        // Marked last, after the sign-in and the page's first frame, so that a test's counts start
        // from a page at rest.
        MarkRequests();
    }
    void TearDown() override {
        LocalizationDB::SetLanguage(languageBefore);
        dwtest::RestSessionTest::TearDown();
    }
    void Tap(const char* button) { dwtest::TapWidget(page, button); }
    // A failed ASSERT leaves only this helper, not the calling test, and needs a void function.
    // The popup must already be open, so a button that opens it is tapped first.
    void TypeAndConfirm(const std::string& text) {
        ASSERT_TRUE(codePopup->gameObject()->ActiveSelf());
        codePopup->p_input()->SetValue(text);
        dwtest::TapWidget(codePopup, "Table/Button/Btn_OK");
    }
    // Counts every box since the list was last cleared, questions included, and also waits for the
    // overlay to go. A flow that asks and then reports therefore needs the earlier count plus two.
    bool BoxesUntil(std::size_t count) {
        return StepUntil([&] { return box->shown.size() >= count && !loading->showing; });
    }
    // Real time, for the sockets, with no reply awaited.
    void Settle() { dwtest::StepUntilReal(engine, [] { return false; }, 0.5); }

    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
    ZuUIL_SettingPopup* popup = nullptr;
    BasicPage* page = nullptr;
    ZuUIL_CodeInputPopup* codePopup = nullptr;
    // TearDown runs even when an ASSERT ends SetUp early, so this needs a usable value before the
    // real language is read.
    SupportLanguage languageBefore = SupportLanguage::Korean;
};

TEST_F(SettingBasicPageTest, ACouponGoesWithoutItsDashesAndOneWithASlashOrNothingLeftIsDropped) {
    struct Case {
        const char* typed;
        const char* sentAs; // empty: nothing sent
    };
    // The first is dropped for its slash; the second has nothing left once its dashes are removed.
    const Case dropped[] = {{"AB/CD-12", ""}, {"---", ""}, {"", ""}};
    for (const Case& c : dropped) {
        Tap("Btn_Coupon");
        TypeAndConfirm(c.typed);
    }
    // Gives a request sent by mistake time to reach the server and raise its box, so that the
    // empty list below means something.
    Settle();
    EXPECT_TRUE(box->shown.empty()) << "a dropped coupon asks nothing";

    Tap("Btn_Coupon");
    TypeAndConfirm("AB-CD-12");
    ASSERT_TRUE(BoxesUntil(1));
    // The dashes are removed before the path is built: AB-CD-12 is sent as ABCD12.
    EXPECT_EQ(Received("/products/coupon/ABCD12"), 1);
    // The server's refusal is told by the standard error handling's box.
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_NE(box->Last().message, LocalizationDB::Dynamic(BasicPage::COUPON_DONE_KEY));

    // Cleared first, so that finding it true afterwards can only come from the accepted coupon.
    ZuPlayerInfo::Get().p_user()->newPostArrived = false;
    Tap("Btn_Coupon");
    TypeAndConfirm("DUSK-WELCOME");
    // Two, because the refusal of the first coupon is still in the list.
    ASSERT_TRUE(BoxesUntil(2));
    EXPECT_EQ(Received("/products/coupon/DUSKWELCOME"), 1);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::COUPON_DONE_KEY));
    EXPECT_TRUE(ZuPlayerInfo::Get().p_user()->newPostArrived);
    // A slash could have gone out escaped or raw, so both forms of the first dropped coupon, less
    // its dash, are looked for.
    EXPECT_EQ(Received("/products/coupon/AB%2FCD12"), 0);
    EXPECT_EQ(Received("/products/coupon/AB/CD12"), 0);
}

TEST_F(SettingBasicPageTest, TheCodeShownOnOneDeviceMovesTheAccountToAnotherAndStaysOutOfTheLog) {
    std::vector<std::string> logged;
    // The view holds a reference to the local list, so it is unset further down before that list
    // goes out of scope.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
    Tap("Btn_SendOtherDevice");
    // A box also ends the wait, so a refused request shows up at once in the checks below instead
    // of running to the time limit.
    ASSERT_TRUE(StepUntil([&] { return !codePopup->p_input()->Value().empty() || !box->shown.empty(); }));
    ASSERT_TRUE(codePopup->gameObject()->ActiveSelf());
    // Copied while the popup still shows it; the second device types it later through the same
    // input field.
    const std::string code = codePopup->p_input()->Value();
    ASSERT_EQ(code.size(), 8u);
    EXPECT_FALSE(codePopup->p_input()->Enabled()) << "a shown code is read-only";
    EXPECT_FALSE(codePopup->p_lblTimer()->Text().empty());
    codePopup->Close();

    // The other device, signed in as another account.
    SignInFreshUser();
    // Gives this device a stored account, so that the empty value checked after the move shows
    // that the move cleared it.
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-" + std::to_string(userNum));
    MarkRequests();

    // An empty code is refused without a request; a wrong one by the server.
    for (const std::string& typed : {std::string(), std::string("WRONG/CODE")}) {
        // Taken anew each round since the list is not cleared: the warning is box before + 1 and
        // the refusal, after OK, is box before + 2.
        const std::size_t before = box->shown.size();
        Tap("Btn_GetOtherDevice");
        TypeAndConfirm(typed);
        // The warning is there without stepping the engine, as it is raised straight from the
        // confirm tap.
        ASSERT_EQ(box->shown.size(), before + 1);
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::GET_WARNING_KEY));
        box->AnswerLast(Confirm::OK);
        ASSERT_TRUE(BoxesUntil(before + 2)) << typed;
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::WRONG_CODE_KEY)) << typed;
    }
    // Built after the second sign-in, so it holds the receiving account's number, not that of the
    // account being moved.
    const std::string userPath = "/users/" + std::to_string(userNum) + "/receiveValidationCode/";
    EXPECT_EQ(Received(userPath + "WRONG/CODE"), 1) << "the code went as one escaped segment";

    // Cancel at the warning sends nothing.
    Tap("Btn_GetOtherDevice");
    TypeAndConfirm(code);
    box->AnswerLast(Confirm::CANCEL);
    // The zero below is only meaningful after the sockets had time to deliver a request.
    Settle();
    EXPECT_EQ(Received(userPath + code), 0);

    const std::size_t before = box->shown.size();
    Tap("Btn_GetOtherDevice");
    TypeAndConfirm(code);
    box->AnswerLast(Confirm::OK);
    // Two more boxes again: the warning answered with OK, then the report that the account has
    // moved.
    ASSERT_TRUE(BoxesUntil(before + 2));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::MOVED_KEY));
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "") << "the next start signs in anew";
    ZuFirebase::SetLineView({});
    // With no lines captured the loop below would pass without having checked anything.
    ASSERT_FALSE(logged.empty());
    for (const std::string& line : logged) EXPECT_EQ(line.find(code), std::string::npos) << line;
}

// The last settings change's body, as the server received it.
pf::JsonValue BasicLastModify(pf::JsonValue all, std::int64_t userNum) {
    const std::string path = "/users/" + std::to_string(userNum);
    // Goes from the newest entry to the oldest. The test compares before it decrements, so a log
    // of 3 visits 2, 1, 0 and an empty log visits nothing, without wrapping the unsigned index.
    // The path must match whole, so longer paths below the same user are passed over.
    for (std::size_t i = all.Size(); i-- > 0;)
        if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) return all.At(i).Get("body");
    // With no matching change the caller gets a default value, and its check of a field then
    // fails.
    return {};
}

TEST_F(SettingBasicPageTest, ALanguageChangeIsAskedSentAndOnFailureTakenBackAndTold) {
    const SupportLanguage before = LocalizationDB::language;
    const std::string path = "/users/" + std::to_string(userNum);
    // The current language: told, nothing asked or sent.
    page->ChangeLangeage(before);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("같은 언어로 변경할 수 없습니다."));
    // Cancel changes nothing.
    page->ChangeLangeage(SupportLanguage::Japanese);
    // The question is box two; it stays in the list and counts towards the totals below.
    box->AnswerLast(Confirm::CANCEL);
    EXPECT_EQ(LocalizationDB::language, before);
    Settle();
    EXPECT_EQ(Received(path), 0);

    // The server refuses (another account's number): the device and the drop-down go back, and say so.
    const std::int64_t own = ZuPlayerInfo::Get().p_user()->userNum;
    // The session still belongs to the real account, so a change sent for the next number is
    // refused. The number is put back before the successful attempt.
    ZuPlayerInfo::Get().p_user()->userNum = own + 1;
    page->ChangeLangeage(SupportLanguage::Japanese);
    box->AnswerLast(Confirm::OK);
    // The language changes as soon as OK is pressed, before the reply, which is why a refusal has
    // to undo it.
    EXPECT_EQ(LocalizationDB::language, SupportLanguage::Japanese) << "switched while the request runs";
    // Four boxes by now: the same-language notice, the cancelled question, the confirmed question
    // and the failure.
    ASSERT_TRUE(BoxesUntil(4));
    ZuPlayerInfo::Get().p_user()->userNum = own;
    EXPECT_EQ(LocalizationDB::language, before);
    EXPECT_TRUE(dw::SameEnumName(page->p_comboLanguage()->p_selectType(), dw::EnumObject::Make(before)));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::FAILED_KEY));

    page->ChangeLangeage(SupportLanguage::Japanese);
    box->AnswerLast(Confirm::OK);
    // The new question is the fifth box and the success notice the sixth.
    ASSERT_TRUE(BoxesUntil(6));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic("언어가 변경되었습니다."));
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    // Checks what was really sent: the language travels as a short code, ja for Japanese.
    EXPECT_EQ(BasicLastModify(pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests")), userNum).Get("appLanguageCode").AsString(), "ja");
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->appLanguageCode, "ja") << "the reply's record is stored";
    EXPECT_TRUE(dw::SameEnumName(page->p_comboLanguage()->p_selectType(),
                                 dw::EnumObject::Make(SupportLanguage::Japanese)));
    LocalizationDB::SetLanguage(before);
}

TEST_F(SettingBasicPageTest, ThePushSwitchWorksOnPhonesOnlyAndTellsHowToAllowItWhenTurnedOn) {
    // The platform is a static setting that TearDown leaves alone, so the test itself saves it and
    // puts it back at the end.
    const pf::RuntimePlatform platform = pf::Application::Platform();
    const std::string path = "/users/" + std::to_string(userNum);
    pf::Application::SetPlatform(pf::RuntimePlatform::WindowsPlayer);
    Tap("Toggle_Push/Btn_Toogle");
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::MOBILE_ONLY_KEY));
    // Waits before counting, so that a request sent in spite of the notice would be seen.
    Settle();
    EXPECT_EQ(Received(path), 0);

    pf::Application::SetPlatform(pf::RuntimePlatform::Android);
    struct Case {
        bool stored;
        std::size_t boxes; // after the switch: the hint only when turned on
    };
    // From on to off gives no box; from off to on gives one, the hint.
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        box->shown.clear();
        ZuPlayerInfo::Get().p_user()->receivePushMsg = c.stored;
        // Counts add up over the rounds, so each round compares with the number seen just before
        // its own tap.
        const int sent = Received(path);
        Tap("Toggle_Push/Btn_Toogle");
        // The tap asks for the opposite of the stored flag, so with true stored the switch has to
        // end at false.
        ASSERT_TRUE(StepUntil([&] { return page->p_togglePush()->p_value() == !c.stored; })) << c.stored;
        EXPECT_EQ(Received(path), sent + 1);
        EXPECT_EQ(BasicLastModify(pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests")), userNum).Get("receivePushMsg").AsBool(), !c.stored);
        EXPECT_EQ(ZuPlayerInfo::Get().p_user()->receivePushMsg, !c.stored);
        EXPECT_FALSE(loading->showing);
        ASSERT_EQ(box->shown.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::PUSH_ON_KEY));
        }
    }
    pf::Application::SetPlatform(platform);
}

TEST_F(SettingBasicPageTest, TheSlidersKeepTheirValuesOnTheDeviceAndShowThemAgain) {
    // A pointer to the getter that reads the stored value, which lets one loop check four sliders
    // against four different settings.
    struct Case {
        const char* slider;
        float (ZuUserConfig::*stored)();
    };
    const Case cases[] = {{"Slider_BGM", &ZuUserConfig::GetVolumeBGM},
                          {"Slider_FX", &ZuUserConfig::GetVolumeFX},
                          {"Slider_Notch", &ZuUserConfig::GetNotch},
                          {"Slider_LobbyBlur", &ZuUserConfig::GetLobbyBlur}};
    ZuUserConfig& config = ZuUserConfig::Instance();
    for (const Case& c : cases) {
        auto* slider = page->transform()->Find(c.slider)->gameObject()->GetComponent<pf::ui::Slider>();
        ASSERT_NE(slider, nullptr) << c.slider;
        slider->SetValue(0.25f);
        EXPECT_FLOAT_EQ((config.*c.stored)(), 0.25f) << c.slider;
        // Moves the handle to 0.9 without notifying, so the stored 0.25 stays. The slider and the
        // setting now differ, and only a reload from the setting can bring 0.25 back below.
        slider->Set(0.9f, false);
    }
    popup->SetData(std::any()); // a new opening shows the stored values
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(page->transform()->Find(c.slider)->gameObject()->GetComponent<pf::ui::Slider>()->Value(), 0.25f)
            << c.slider;
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(SettingBasicPageTest, TheHelpMenuOpensTheLanguagesSupportPageOrTheDeletionAndCommunityHasTwoEntries) {
    // Each key has its own address, so the last opened one tells which key the page picked.
    ZuGameManager::Instance().SetURLData({{"helpShiftAll", "https://help.example/ko"},
                                          {"helpShiftEn", "https://help.example/en"},
                                          {"chinaCS", "https://help.example/cn"},
                                          {"communityEtc", "https://community.example"}});
    auto* list = ZuUIPopupManager::Instance().p_button<ZuUIL_ButtonPopup>();
    ASSERT_NE(list, nullptr);
    // Buttons outlive a single menu, so only the active ones count as entries; empty slots in the
    // list are skipped.
    auto shownEntries = [&] {
        int n = 0;
        for (const auto& b : list->p_listButtons()) n += b && b->gameObject()->ActiveSelf();
        return n;
    };
    // Set before the popup is opened again, because opening is when the page decides whether to
    // show the new icon on the help button.
    ZuPlayerInfo::Get().p_HelpshiftNotiCount = 2;
    popup->SetData(std::any());
    EXPECT_TRUE(page->transform()->Find("Btn_Help/Sprite_newIcon")->gameObject()->ActiveSelf());

    Tap("Btn_Community");
    EXPECT_EQ(shownEntries(), 2);
    // The same popup serves both menus with different layouts: two entries in one column here,
    // four entries in two columns for help.
    EXPECT_EQ(list->p_table()->columns, 1);
    dwtest::TapWidget(list, "Table/Btn_0");
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://community.example");

    Tap("Btn_Help");
    EXPECT_EQ(shownEntries(), 4);
    EXPECT_EQ(list->p_table()->columns, 2);
    dwtest::TapWidget(list, "Table/Btn_1");
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://help.example/ko") << "Korean: the page of all languages";
    // Opening the support page also clears the new icon.
    EXPECT_FALSE(page->transform()->Find("Btn_Help/Sprite_newIcon")->gameObject()->ActiveSelf());
    EXPECT_TRUE(list->gameObject()->ActiveSelf()) << "a click leaves the menu open";

    // Entries are numbered from 0, so this is the last of the four. It asks first, and OK leads on
    // to the nickname popup instead of deleting at once.
    dwtest::TapWidget(list, "Table/Btn_3");
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::ASK_WITHDRAWAL_KEY));
    box->AnswerLast(Confirm::OK);
    auto* deletion = ZuUIPopupManager::Instance().p_nickCheck<ZuUIL_NickCheckPopup>();
    ASSERT_NE(deletion, nullptr);
    EXPECT_TRUE(deletion->gameObject()->ActiveSelf());
    deletion->Close();
    list->Close();
    // Closing takes some frames. Without the wait, the check at the end could see this menu still
    // open and take it for a newly opened one.
    ASSERT_TRUE(StepUntil([&] { return !list->gameObject()->ActiveSelf(); }));

    // Simplified Chinese opens its pages directly, without the menu.
    LocalizationDB::SetLanguage(SupportLanguage::ChineseSimplified);
    Tap("Btn_Help");
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://help.example/cn");
    EXPECT_FALSE(list->gameObject()->ActiveSelf());
}

TEST_F(SettingBasicPageTest, HiddenContentsKeepTheAccountToolsAndTheDeviceTitleHidden) {
    // Both values are tried, so a widget that is simply always hidden or always shown fails one of
    // the rounds.
    for (const bool hide : {true, false}) {
        ZuPlayerInfo::Get().IsHideContents = hide;
        // A popup of its own from the registered template, made and started
        // under the flag as the client makes it.
        pf::SceneObject* root = dwtest::InstantiateRegisteredTemplate(ZuUIL_SettingPopup::TEMPLATE_NAME);
        ASSERT_NE(root, nullptr);
        // One frame, so that the new popup's start code runs with the flag already set.
        engine.Step(0.016f);
        // The argument makes the search include inactive objects, so the page is found even if its
        // tab is not showing.
        auto* own = root->GetComponentInChildren<BasicPage>(true);
        ASSERT_NE(own, nullptr);
        pf::Transform* basic = own->transform();
        for (const char* name : {"Btn_Community", "Btn_SendOtherDevice", "Btn_GetOtherDevice", "Btn_Help",
                                 "Btn_Coupon", "Label_TitleDevice"})
            EXPECT_EQ(basic->Find(name)->gameObject()->ActiveSelf(), !hide) << name;
        // Logging out stays available whether or not contents are hidden.
        EXPECT_TRUE(basic->Find("Btn_LogOut")->gameObject()->ActiveSelf());
        // Removed at once, so the next round does not run beside this round's popup.
        pf::DestroyImmediate(root);
    }
    // The flag sits on the shared player info, so it is switched off again for later tests.
    ZuPlayerInfo::Get().IsHideContents = false;
}

TEST_F(SettingBasicPageTest, TheTabsAreOneGroupWhoseChosenTabShowsSelectedOverItsPage) {
    auto selected = [&](const char* tab) {
        return popup->transform()->Find(std::string(tab) + "/Selected")->gameObject()->ActiveSelf();
    };
    // Returns a list and not a single type, so two pages shown together, or none, also fail the
    // comparison.
    auto shownPage = [&] {
        std::vector<ZuE_SettingType> shown;
        for (const auto& p : popup->p_listTabUI())
            if (p->gameObject()->ActiveSelf()) shown.push_back(p->GetSettingType());
        return shown;
    };
    EXPECT_EQ(popup->transform()->Find("Btn_Game/Selected/Label_SelectTitle")->gameObject()
                  ->GetComponent<pf::ui::Label>()->Text(),
              LocalizationDB::Dynamic("게임 설정"));
    struct Step {
        const char* tap; // none: the popup opened again
        const char* selectedTab;
        ZuE_SettingType page;
    };
    // The opening rows go there and back between the tabs. The last one reopens the popup while
    // Game is chosen, which shows that a new opening starts on Basic again and does not keep the
    // former tab.
    const Step steps[] = {
        {nullptr, "Btn_Basic", ZuE_SettingType::Basic},
        {"Btn_Game", "Btn_Game", ZuE_SettingType::Game},
        {"Btn_Basic", "Btn_Basic", ZuE_SettingType::Basic},
        {"Btn_Game", "Btn_Game", ZuE_SettingType::Game},
        {nullptr, "Btn_Basic", ZuE_SettingType::Basic},
    };
    for (const Step& step : steps) {
        const std::string what = step.tap ? step.tap : "reopened";
        if (step.tap) {
            // A test's taps come faster than a tab's guard against double taps.
            popup->transform()->Find(step.tap)->gameObject()->GetComponent<ZuUITabButton>()->_time =
                pf::DateTime::MinValue;
            // Works only because the tab's last-tap time was just reset; otherwise the guard could
            // swallow this tap and the former tab would stay chosen.
            dwtest::TapWidget(popup, step.tap);
        } else {
            popup->SetData(std::any());
        }
        for (const char* tab : {"Btn_Basic", "Btn_Game"})
            EXPECT_EQ(selected(tab), std::string_view(tab) == step.selectedTab) << what << ": " << tab;
        // Checked along with the tab marks, since a tab could look selected while another page is
        // showing.
        EXPECT_EQ(shownPage(), std::vector<ZuE_SettingType>{step.page}) << what;
    }
    EXPECT_FALSE(popup->transform()->Find("Btn_Steam")->gameObject()->ActiveSelf());
}

TEST_F(SettingBasicPageTest, LoggingOutAsksFirstAndOnlyOkEndsTheSession) {
    ZuUserConfig& config = ZuUserConfig::Instance();
    const std::string device = "ENC-" + std::to_string(userNum);
    struct Row {
        Confirm answer;
        bool loggedOut;
    };
    // Each round first stores the account and clears the session flag, so what is found afterwards
    // comes from this round's answer alone.
    for (const Row& row : {Row{Confirm::CANCEL, false}, Row{Confirm::OK, true}}) {
        config.SaveEncryptedUserNum(device);
        ZuNetworkManager::Instance().isSigninSession = false;
        box->shown.clear();
        Tap("Btn_LogOut");
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::LOGOUT_ASK_KEY));
        EXPECT_EQ(box->Last().title, LocalizationDB::Dynamic(BasicPage::LOGOUT_TITLE_KEY));
        // Read between the tap and the answer: asking must not yet touch the stored account.
        EXPECT_EQ(config.GetEncryptedUserNum(), device) << "nothing happens before the answer";
        box->AnswerLast(row.answer);
        EXPECT_EQ(config.GetEncryptedUserNum(), row.loggedOut ? "" : device) << row.loggedOut;
        // OK empties the stored account and sets this flag; Cancel leaves both as they were.
        EXPECT_EQ(ZuNetworkManager::Instance().isSigninSession, row.loggedOut) << row.loggedOut;
    }
}

} // namespace
