// The MobTech sign-in boxes touched on the headless view: the provider
// choice, and the SMS box's field checks, code request, entry, closing and
// the SMS kit's failures while it is shown.
#include "startup/ZuUIS_MobTechLoginBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MobTech.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuMobtechManager.h"
#include "tests/startup/LoginTestSupport.h"
#include "tests/support/InputFixture.h"
#include "ui/base/UiSound.h"

namespace {

using AuthProvider = Duskwarden::Model::AuthProvider;
using pf::Input;

// The constructor installs a scripted SMS kit and a fake message box before a test builds its
// sign-in box, so a test can read what the kit was asked and which messages were shown.
class MobTechLoginBoxTest : public uiinput::InputFixture {
protected:
    MobTechLoginBoxTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        // Replaces the sound player with one that ignores its requests. The destructor passes an
        // empty function, so this replacement does not outlive the fixture.
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        RegisterStartup();
        // The fixture keeps its own shared pointer beside the one given to the kits, so a test can
        // script errors and read the recorded calls later.
        sms = std::make_shared<pf::kits::ScriptedMobTechSms>();
        pf::kits::Kits::SetSms(sms);
        box = logintest::FakeBox::Install();
    }
    ~MobTechLoginBoxTest() override { dw::SetUiSoundPlayerForTests({}); }

    template <class T>
    T* Make(const char* name) {
        // The template is built under the fixture's root, and one frame runs before the component
        // is looked up, so a test starts with a box that has already lived through a step.
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>(name), root);
        Step();
        return object->GetComponent<T>();
    }
    // A touch at a point of the box (its root sits at the world origin); the
    // wall clock moves on so no button's double-click guard drops it.
    void Tap(float x, float y) {
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        pf::ui::UiCamera::SimulateTap(Screen(x, y));
        Step();
    }
    void Type(float x, float y, const std::string& text) {
        // The text goes to the input driver, not to a named field, so the tap has to come first to
        // focus the field that should receive it.
        Tap(x, y);
        Input::Driver().TypeText(text);
        Step();
    }
    static std::string LabelOf(pf::Component* box, const char* path) {
        pf::Transform* child = box->transform()->Find(path);
        return child ? child->gameObject()->GetComponent<pf::ui::Label>()->Text() : "<none>";
    }

    pf::ManualWallClock wall;
    std::shared_ptr<pf::kits::ScriptedMobTechSms> sms;
    // Tests clear its shown list before an action, so that Messages() afterwards covers that
    // action alone.
    logintest::FakeBox* box = nullptr;
};

// The SMS box's children (BuildTemplate's layout).
constexpr float kZone[] = {-300, 100};
// Each pair is x, y with the box's root as origin and is handed to Tap as it stands, so these
// points have to follow any change to the template's layout.
constexpr float kPhone[] = {50, 100};
constexpr float kCode[] = {-100, -40};
constexpr float kRequest[] = {250, -40};
constexpr float kEnter[] = {0, -160};
constexpr float kClose[] = {400, 230};

TEST_F(MobTechLoginBoxTest, QQAnswersAndStaysOpenSMSAnswersAndCloses) {
    auto* select = Make<ZuUIS_MobTechLoginBox_SelectBox>("UIS_MobTechLoginBox_SelectBox");
    ASSERT_TRUE(select);
    EXPECT_FALSE(select->IsShown()) << "a new box starts closed";
    std::vector<AuthProvider> answers;
    // The answers are collected in order, so the list shows both which provider was chosen and how
    // often the callback ran.
    select->Show([&](AuthProvider provider) { answers.push_back(provider); });
    Step();
    EXPECT_TRUE(select->IsShown());
    EXPECT_EQ(LabelOf(select, "BTN_QQ/Label"), "CNYV_Auth_QQ");
    EXPECT_EQ(LabelOf(select, "BTN_SMS/Label"), "CNYV_Auth_SMS");
    EXPECT_EQ(LabelOf(select, "Label_Notice"), "CNYV_Auth_Title");
    // The box does not take the back action while it is open, and the taps below show that it
    // still answers after being asked.
    EXPECT_FALSE(select->OnBack());

    Tap(-150, 0);
    EXPECT_EQ(answers, std::vector<AuthProvider>{AuthProvider::MOBTECH_QQ});
    EXPECT_TRUE(select->IsShown());
    Tap(150, 0);
    EXPECT_EQ(answers, (std::vector<AuthProvider>{AuthProvider::MOBTECH_QQ, AuthProvider::MOBTECH_SMS}));
    EXPECT_FALSE(select->IsShown());
    // This point chose QQ above, so an unchanged count of two shows that the closed box ignores
    // the touch, not that the tap missed a button.
    Tap(-150, 0);
    EXPECT_EQ(answers.size(), 2u) << "a closed box answers nothing";
}

TEST_F(MobTechLoginBoxTest, TheCodeRequestChecksZoneThenPhone) {
    auto* smsBox = Make<ZuUIS_MobTechLoginBox_InputSMSBox>("UIS_MobTechLoginBox_InputSMSBox");
    // This test does not look at the answer, but Show has to run so that the box is open before it
    // is touched.
    smsBox->Show([](const std::optional<Mobtech_SMS_Info>&) {});
    Step();
    auto* zone = smsBox->transform()->Find("Input_ZoneNumber")->gameObject()->GetComponent<pf::ui::InputField>();
    auto* phone = smsBox->transform()->Find("Input_PhoneNumber")->gameObject()->GetComponent<pf::ui::InputField>();
    EXPECT_EQ(zone->Value(), "86") << "a new box holds the normal zone";
    EXPECT_EQ(LabelOf(smsBox, "BTN_AuthRequest/Label"), "CNYV_SMS_Call_Auth");
    EXPECT_EQ(LabelOf(smsBox, "Label_Notice"), "CNYV_SMS_Enter_Notice");

    struct Case {
        const char* zone;
        const char* phone;
        const char* box;
        const char* call; // what the SMS kit was asked, "" for nothing
    };
    // Each refused row has one bad field, so the expected message names the check that stopped it.
    // "8 6" and "+86" hold characters that are not digits and end at the country message; "138
    // 0000 0000" passes the zone check and ends at the phone message. In the last row both pass,
    // and the kit's record lists the phone before the zone.
    const Case cases[] = {
        {"", "13800000000", "CNYV_SMS_Confirm_Country", ""},
        {"8 6", "13800000000", "CNYV_SMS_Confirm_Country", ""},
        {"+86", "13800000000", "CNYV_SMS_Confirm_Country", ""},
        {"86", "", "CNYV_SMS_Confirm_Phone", ""},
        {"86", "138 0000 0000", "CNYV_SMS_Confirm_Phone", ""},
        {"86", "+8613800000000", "CNYV_SMS_Confirm_Phone", ""},
        {"86", "1380000000a", "CNYV_SMS_Confirm_Phone", ""},
        {"86", "13800000000", "CNYV_SMS_Send", "GetCode 0 13800000000 86"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " / " + c.phone);
        zone->SetValue(c.zone);
        phone->SetValue(c.phone);
        // Both records are emptied for each row; a message left from the row before would make the
        // list two entries long and fail the exact comparison.
        box->shown.clear();
        sms->calls.clear();
        Tap(kRequest[0], kRequest[1]);
        EXPECT_EQ(box->Messages(), std::vector<std::string>{c.box});
        EXPECT_EQ(box->shown.at(0).type, ZuE_MESSAGE_BOX_TYPE::OK);
        // An empty call text turns into an empty list, so a refused row also proves that the kit
        // was not asked at all.
        EXPECT_EQ(sms->calls, *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST_F(MobTechLoginBoxTest, TheEntryNeedsSixDigitsThenAnswersTheDetailsAndCloses) {
    auto* smsBox = Make<ZuUIS_MobTechLoginBox_InputSMSBox>("UIS_MobTechLoginBox_InputSMSBox");
    // The optional tells the two ways out apart: it holds details after a completed entry and is
    // empty when the box is closed without one.
    std::vector<std::optional<Mobtech_SMS_Info>> answers;
    smsBox->Show([&](const std::optional<Mobtech_SMS_Info>& info) { answers.push_back(info); });
    Step();
    // Just the phone is typed; the zone keeps its starting value "86", which the details checked
    // below rely on.
    Type(kPhone[0], kPhone[1], "13800000000");

    struct Case {
        const char* code;
        const char* box;
    };
    // "12345" is one digit short. "12345a" has the right length but a letter, so counting
    // characters would not be enough, and "123 456" has its six digits split by a space.
    const Case refused[] = {{"", "CNYV_SMS_Confirm_Auth"},
                            {"12345", "CNYV_SMS_Confirm_Auth"},
                            {"12345a", "CNYV_SMS_Confirm_Auth"},
                            {"123 456", "CNYV_SMS_Confirm_Auth"}};
    auto* code = smsBox->transform()->Find("Input_AuthNumber")->gameObject()->GetComponent<pf::ui::InputField>();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.code);
        code->SetValue(c.code);
        box->shown.clear();
        Tap(kEnter[0], kEnter[1]);
        EXPECT_EQ(box->Messages(), std::vector<std::string>{c.box});
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(smsBox->IsShown());
    }

    // The last refused row left "123 456" in the field, so it is emptied to make the typed digits
    // the whole code.
    code->SetValue("");
    Type(kCode[0], kCode[1], "123456");
    box->shown.clear();
    Tap(kEnter[0], kEnter[1]);
    EXPECT_TRUE(box->shown.empty());
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->_zone_number, "86");
    EXPECT_EQ(answers[0]->_phone_number, "13800000000");
    EXPECT_EQ(answers[0]->_auth_number, "123456");
    // The details are also kept in the manager, apart from the copy the callback received.
    ASSERT_TRUE(ZuMobtechManager::Instance().p_inputSMSInfo());
    EXPECT_EQ(ZuMobtechManager::Instance().p_inputSMSInfo()->_auth_number, "123456");
    EXPECT_FALSE(smsBox->IsShown());

    // Shown again, the fields keep what was typed.
    smsBox->Show([](const std::optional<Mobtech_SMS_Info>&) {});
    // The field object from before the close is read again, so the box reuses its fields when it
    // is shown a second time.
    EXPECT_EQ(code->Value(), "123456");
}

TEST_F(MobTechLoginBoxTest, ClosingAnswersNoDetailsAndStopsListeningToTheKit) {
    auto* smsBox = Make<ZuUIS_MobTechLoginBox_InputSMSBox>("UIS_MobTechLoginBox_InputSMSBox");
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    std::vector<std::optional<Mobtech_SMS_Info>> answers;
    smsBox->Show([&](const std::optional<Mobtech_SMS_Info>& info) { answers.push_back(info); });
    // Both callbacks push into the same list, so the single answer after the close shows that the
    // two Show calls lead to one answer and not two.
    smsBox->Show([&](const std::optional<Mobtech_SMS_Info>& info) { answers.push_back(info); });
    Step();
    EXPECT_EQ(mobtech.cb_OnError.Count(), 1u) << "a second Show listens once";
    EXPECT_EQ(mobtech.cb_OnComplete.Count(), 1u);

    Tap(kClose[0], kClose[1]);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(smsBox->IsShown());
    // The manager is a singleton shared beyond this box, so the box has to take its handlers off
    // when it closes; otherwise later kit events would still reach it.
    EXPECT_EQ(mobtech.cb_OnError.Count(), 0u);
    EXPECT_EQ(mobtech.cb_OnComplete.Count(), 0u);
}

TEST_F(MobTechLoginBoxTest, KitFailuresWhileShownHaveTheirBoxes) {
    auto* smsBox = Make<ZuUIS_MobTechLoginBox_InputSMSBox>("UIS_MobTechLoginBox_InputSMSBox");
    smsBox->Show([](const std::optional<Mobtech_SMS_Info>&) {});
    Step();
    sms->error = "limit reached";
    sms->delayFrames = 1;
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();

    struct Case {
        int action;
        std::vector<std::string> boxes;
    };
    // The action of the failed call picks the message: a failed request and a failed commit have
    // their own, and an action that is neither, such as 7, shows nothing.
    const Case cases[] = {
        {pf::kits::SmsAction::GetCode, {"CNYV_SMS_Request_Fail"}},
        {pf::kits::SmsAction::CommitCode, {"CNYV_SMS_Auth_Fail"}},
        {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        box->shown.clear();
        // Raising the manager's event directly skips the kit and its delay, so the message can be
        // checked without a step.
        mobtech.cb_OnError.Raise(c.action, "limit reached");
        EXPECT_EQ(box->Messages(), c.boxes);
    }

    // Through the kit: the code request's failure arrives a frame later.
    box->shown.clear();
    mobtech.GetCode(pf::kits::SmsCodeType::TextCode, "13800000000", "86");
    // Two steps cover the scripted delay of one frame.
    Step(2);
    EXPECT_EQ(box->Messages(), std::vector<std::string>{"CNYV_SMS_Request_Fail"});

    smsBox->Close();
    box->shown.clear();
    // This repeats the request that produced a message above, with the same scripted error, so the
    // closed box is the one difference.
    mobtech.GetCode(pf::kits::SmsCodeType::TextCode, "13800000000", "86");
    Step(2);
    EXPECT_TRUE(box->shown.empty()) << "a closed box no longer reports";
}

TEST(MobTechSmsNumber, DigitsOnlyWithinSixtyFourBits) {
    struct Case {
        const char* text;
        bool number;
    };
    // The first long value is the largest unsigned 64-bit number and is accepted; the next one,
    // larger by 1, consists of digits too but overflows and is refused. Leading zeros are allowed.
    // The full-width digit is three bytes in UTF-8, none of them an ASCII digit.
    const Case cases[] = {
        {"0", true},       {"007", true},   {"18446744073709551615", true}, {"18446744073709551616", false},
        {"", false},       {" 1", false},   {"1 ", false},                  {"+1", false},
        {"-1", false},     {"1.0", false},  {"\xEF\xBC\x91", false}, // a full-width one
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZuUIS_MobTechLoginBox_InputSMSBox::IsNumber(c.text), c.number) << '"' << c.text << '"';
}

} // namespace
