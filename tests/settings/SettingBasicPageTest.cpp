// The settings popup's basic page against the development server: coupons
// typed with dashes, dropped when they hold "/", and the account moved from
// one signed-in device to another with the code the first one shows.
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
#include "platform/ui/InputField.h"
#include "settings/SettingsRegistration.h"
#include "settings/pages/ZuUIL_SettingPopup.h"
#include "settings/pages/ZuUIL_Setting_Basic.h"
#include "settings/popups/ZuUIL_CodeInputPopup.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using BasicPage = ZuUIL_Setting_Basic;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

class SettingLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

class SettingBasicPageTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterSettings();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<SettingLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuUIManager::Instance().set_p_s_loading(loading);
        SignInFreshUser();
        popup = ZuUIPopupManager::Instance().p_setting<ZuUIL_SettingPopup>();
        ASSERT_NE(popup, nullptr);
        popup->SetData(std::any());
        ASSERT_FALSE(popup->p_listTabUI().empty());
        page = dynamic_cast<BasicPage*>(popup->p_listTabUI().front().Get());
        ASSERT_NE(page, nullptr);
        codePopup = ZuUIPopupManager::Instance().p_codeInput<ZuUIL_CodeInputPopup>();
        ASSERT_NE(codePopup, nullptr);
        MarkRequests();
    }
    void Tap(const char* button) { dwtest::TapWidget(page, button); }
    void TypeAndConfirm(const std::string& text) {
        ASSERT_TRUE(codePopup->gameObject()->ActiveSelf());
        codePopup->p_input()->SetValue(text);
        dwtest::TapWidget(codePopup, "Table/Button/Btn_OK");
    }
    bool BoxesUntil(std::size_t count) {
        return StepUntil([&] { return box->shown.size() >= count && !loading->shown; });
    }
    // Real time, for the sockets, with no reply awaited.
    void Settle() { dwtest::StepUntilReal(engine, [] { return false; }, 0.5); }

    dwtest::RecordingMessageBox* box = nullptr;
    SettingLoading* loading = nullptr;
    ZuUIL_SettingPopup* popup = nullptr;
    BasicPage* page = nullptr;
    ZuUIL_CodeInputPopup* codePopup = nullptr;
};

TEST_F(SettingBasicPageTest, ACouponGoesWithoutItsDashesAndOneWithASlashOrNothingLeftIsDropped) {
    struct Case {
        const char* typed;
        const char* sentAs; // empty: nothing sent
    };
    const Case dropped[] = {{"AB/CD-12", ""}, {"---", ""}, {"", ""}};
    for (const Case& c : dropped) {
        Tap("Btn_Coupon");
        TypeAndConfirm(c.typed);
    }
    Settle();
    EXPECT_TRUE(box->shown.empty()) << "a dropped coupon asks nothing";

    Tap("Btn_Coupon");
    TypeAndConfirm("AB-CD-12");
    ASSERT_TRUE(BoxesUntil(1));
    EXPECT_EQ(Received("/products/coupon/ABCD12"), 1);
    // The server's refusal is told by the standard error handling's box.
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_NE(box->Last().message, LocalizationDB::Dynamic(BasicPage::COUPON_DONE_KEY));

    ZuPlayerInfo::Get().p_user()->newPostArrived = false;
    Tap("Btn_Coupon");
    TypeAndConfirm("DUSK-WELCOME");
    ASSERT_TRUE(BoxesUntil(2));
    EXPECT_EQ(Received("/products/coupon/DUSKWELCOME"), 1);
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::COUPON_DONE_KEY));
    EXPECT_TRUE(ZuPlayerInfo::Get().p_user()->newPostArrived);
    EXPECT_EQ(Received("/products/coupon/AB%2FCD12"), 0);
    EXPECT_EQ(Received("/products/coupon/AB/CD12"), 0);
}

TEST_F(SettingBasicPageTest, TheCodeShownOnOneDeviceMovesTheAccountToAnotherAndStaysOutOfTheLog) {
    std::vector<std::string> logged;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
    Tap("Btn_SendOtherDevice");
    ASSERT_TRUE(StepUntil([&] { return !codePopup->p_input()->Value().empty() || !box->shown.empty(); }));
    ASSERT_TRUE(codePopup->gameObject()->ActiveSelf());
    const std::string code = codePopup->p_input()->Value();
    ASSERT_EQ(code.size(), 8u);
    EXPECT_FALSE(codePopup->p_input()->Enabled()) << "a shown code is read-only";
    EXPECT_FALSE(codePopup->p_lblTimer()->Text().empty());
    codePopup->Close();

    // The other device, signed in as another account.
    SignInFreshUser();
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-" + std::to_string(userNum));
    MarkRequests();

    // An empty code is refused without a request; a wrong one by the server.
    for (const std::string& typed : {std::string(), std::string("WRONG/CODE")}) {
        const std::size_t before = box->shown.size();
        Tap("Btn_GetOtherDevice");
        TypeAndConfirm(typed);
        ASSERT_EQ(box->shown.size(), before + 1);
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::GET_WARNING_KEY));
        box->AnswerLast(Confirm::OK);
        ASSERT_TRUE(BoxesUntil(before + 2)) << typed;
        EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::WRONG_CODE_KEY)) << typed;
    }
    const std::string userPath = "/users/" + std::to_string(userNum) + "/receiveValidationCode/";
    EXPECT_EQ(Received(userPath + "WRONG/CODE"), 1) << "the code went as one escaped segment";

    // Cancel at the warning sends nothing.
    Tap("Btn_GetOtherDevice");
    TypeAndConfirm(code);
    box->AnswerLast(Confirm::CANCEL);
    Settle();
    EXPECT_EQ(Received(userPath + code), 0);

    const std::size_t before = box->shown.size();
    Tap("Btn_GetOtherDevice");
    TypeAndConfirm(code);
    box->AnswerLast(Confirm::OK);
    ASSERT_TRUE(BoxesUntil(before + 2));
    EXPECT_EQ(box->Last().message, LocalizationDB::Dynamic(BasicPage::MOVED_KEY));
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "") << "the next start signs in anew";
    ZuFirebase::SetLineView({});
    ASSERT_FALSE(logged.empty());
    for (const std::string& line : logged) EXPECT_EQ(line.find(code), std::string::npos) << line;
}

} // namespace
