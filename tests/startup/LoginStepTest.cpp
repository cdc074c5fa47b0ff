// The login step in the start scene the game builds, against the development
// server on loopback: the other steps end at once, the message box is a fake
// that keeps its answers, the kits are the stand-ins' doubles. Game time runs
// on the manual clock; real time passes only for the sockets.
#include "startup/ZuUIS_Step_Login.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MobTech.h"
#include "platform/kits/TapTap.h"
#include "platform/lib/Box.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "startup/StartSceneBuild.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuUIS_MobTechLoginBox.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "tests/startup/LoginTestSupport.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"
#include "ui/UiRegistration.h"
#include "ui/base/UiSound.h"

namespace {

using AuthProvider = Duskwarden::Model::AuthProvider;
using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using logintest::FakeBox;

// The steps around the login: each ends as soon as it runs.
template <E_STEP_TYPE T>
class PassStep : public ZuUIS_StepBase {
public:
    // The type comes from the template argument, so one class replaces seven different steps.
    E_STEP_TYPE GetStepType() const override { return T; }

protected:
    void _Execute() override { End(); }
};

// Fixture that runs the real login step inside the start scene's own queue: a test prepares stored
// settings, kit doubles and the server's variant, calls Load, answers boxes and then reads what
// was sent, stored and logged. Reaching the lobby scene is the sign that the step has ended and
// the queue has run out. The order matters: variant and settings come before Load, because the
// step may send its first request as soon as it runs.
class LoginStepTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        // Kept before the folder is changed, for TearDown.
        savedData = pf::Application::DataPath();
        // The stored preferences stay in the test's folder: the preferences
        // keep the file they were read from, so they are read anew from here.
        pf::PlayerPrefs::Reset();
        pf::Application::SetDataFolder(dir.path());
        pf::Time::UseManualClock();
        pf::Application::SetFocused(true);
        // This identifier is expected as "machineNum" in the login requests and as the
        // authorization code of a guest's first sign-in.
        pf::SystemInfo::SetDeviceUniqueIdentifier("device-login-1");
        pf::TypeRegistry::Clear();
        // The start screen hands out its own box, built from "UIS_MessageBox";
        // the fake stands in for it there and for the global box. The first
        // template registered under a name is the one loaded, so these come
        // before the start-up's own.
        for (const char* name : {"UIG_MessageBox", "UIS_MessageBox"})
            pf::RegisterTemplate(name, [](pf::SceneObject& root) { root.AddComponent<FakeBox>(); },
                                 pf::TemplateRoot::UI);
        // The overlays as the client registers them, the fade among them.
        RegisterUi();
        RegisterStartup();
        // The names are forgotten and registered anew after RegisterStartup and before the scene
        // is loaded, so that the queue creates the passing steps and only the login has work to
        // do.
        pf::TypeRegistry::Forget("ZuUIS_Step_Logo");
        pf::TypeRegistry::Register<PassStep<E_STEP_TYPE::Logo>, ZuUIS_StepBase>("ZuUIS_Step_Logo");
        pf::TypeRegistry::Forget("ZuUIS_Step_TermsAgree");
        pf::TypeRegistry::Register<PassStep<E_STEP_TYPE::TermsAgree>, ZuUIS_StepBase>("ZuUIS_Step_TermsAgree");
        pf::TypeRegistry::Forget("ZuUIS_Step_ResourceDown");
        pf::TypeRegistry::Register<PassStep<E_STEP_TYPE::ResourceDown>, ZuUIS_StepBase>("ZuUIS_Step_ResourceDown");
        pf::TypeRegistry::Forget("ZuUIS_Step_GameTextLoad");
        pf::TypeRegistry::Register<PassStep<E_STEP_TYPE::GameTextLoad>, ZuUIS_StepBase>("ZuUIS_Step_GameTextLoad");
        pf::TypeRegistry::Forget("ZuUIS_Step_GameDBLoad");
        pf::TypeRegistry::Register<PassStep<E_STEP_TYPE::GameDBLoad>, ZuUIS_StepBase>("ZuUIS_Step_GameDBLoad");
        pf::TypeRegistry::Forget("ZuUIS_Step_PromotionInfoLoad");
        pf::TypeRegistry::Register<PassStep<E_STEP_TYPE::PromotionInfoLoad>, ZuUIS_StepBase>(
            "ZuUIS_Step_PromotionInfoLoad");
        pf::TypeRegistry::Forget("ZuUIS_Step_ScenarioRequest");
        pf::TypeRegistry::Register<PassStep<E_STEP_TYPE::ScenarioRequest>, ZuUIS_StepBase>(
            "ZuUIS_Step_ScenarioRequest");
        pf::TypeRegistry::Register<FakeBox>("FakeBox");
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", BuildStartScene);
        // An empty scene with build index 1: InLobby needs nothing but the index. The scene at 6
        // is empty too.
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(6, "PrologueTutorial", [](pf::Scene&) {});

        tap = std::make_shared<pf::kits::ScriptedTapTapLogin>();
        // By default a TapTap token is already there, so the login goes through without the
        // real-name box. Tests of that box take the token away.
        tap->accessTokenScript.token = pf::kits::TapAccessToken{pf::kits::AttributeMap().Set("kid", "tap-1")};
        pf::kits::Kits::SetTapLogin(tap);
        playTime = std::make_shared<pf::kits::ScriptedAntiAddiction>();
        pf::kits::Kits::SetPlayTime(playTime);
        share = std::make_shared<pf::kits::ScriptedMobTechShare>();
        // This text is what the server should receive as the authorization code of a QQ sign-in.
        share->authInfo = R"({"openid":"qq-1"})";
        pf::kits::Kits::SetShare(share);
        pf::kits::Kits::SetSms(std::make_shared<pf::kits::ScriptedMobTechSms>());

        // Every log line is kept, because several tests count lines to see how often something
        // ran. The callback uses this fixture, so TearDown has to remove it.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        ApiConstants::SetServerUrl(server->url("/"));
        ZuUserConfig& config = ZuUserConfig::Instance();
        // With number, provider and SMS details removed, the step starts as on a first
        // installation; a test stores just what its case needs.
        config.RemoveEncryptedUserNum();
        config.RemoveMobtechLoginType();
        config.RemoveMobtechSMS_Zone();
        config.RemoveMobtechSMS_Phone();
        config.RemoveMobtechSMS_Token();
        LocalizationDB::language = SupportLanguage::English;
        Variant("normal");
        // Taken last, so that requests already on the server's list, the variant request above
        // included, are not counted as this test's.
        firstRequest = Requests().Size();
    }
    void TearDown() override {
        // The variant lives on the server, not in the fixture, so it is put back first, while the
        // server address and the engine are still usable.
        Variant("normal");
        ZuFirebase::SetLineView({});
        // The editor test changes the platform, which is static and would carry over to the next
        // test.
        pf::Application::SetPlatform(pf::RuntimePlatform::LinuxPlayer);
        pf::TypeRegistry::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        // Forgotten before the folder goes back, so nothing of this test is
        // written outside its own folder.
        pf::PlayerPrefs::Reset();
        pf::Application::SetDataFolder(savedData);
        pf::SetLogEcho(true);
    }

    // --- the server ---
    pf::JsonValue Fetch(std::shared_ptr<Tolvane::Http::HttpRequest> request) {
        // Waiting here steps the engine, so Requests, Sent and Variant each let some game time
        // pass, 0.016 s a frame. Tests with a delay leave room for it: they look after 2.5 s where
        // 3 s are needed.
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return pf::JsonValue::Parse(request->ResponseText().value_or("null"));
    }
    // Tells the development server how to answer from now on. It returns once the reply is in, so
    // a Load after it meets the new behaviour.
    void Variant(const std::string& name) {
        pf::JsonValue body = pf::JsonValue::Object();
        body.Set("variant", pf::JsonValue(name));
        Fetch(Tolvane::Http::HttpRequestFactory::Post(server->url("/_dev/login/variant"), pf::Box(std::move(body))));
    }
    pf::JsonValue Requests() { return Fetch(Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"))); }
    // The bodies this test sent to a path, in order.
    std::vector<pf::JsonValue> Sent(const std::string& path) {
        const pf::JsonValue all = Requests();
        std::vector<pf::JsonValue> out;
        // Starts at the mark, so tests that load the scene several times move firstRequest forward
        // to count only the current round.
        for (std::size_t i = firstRequest; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path)
                out.push_back(all.At(i).Get("body"));
        return out;
    }

    // --- frames ---
    bool StepUntil(const std::function<bool()>& done, float dt = 0.016f, double capSeconds = 10.0) {
        // The cap is real time. At least one frame runs before the condition is looked at, and a
        // condition that comes true is not evaluated again.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
        while (std::chrono::steady_clock::now() < until) {
            engine.Step(dt);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Game time passes in frames of dt while real time lets replies in.
    void Pass(float seconds, float dt = 0.05f) {
        // Pass(2.5f) is about 50 frames of 0.05 s. The real sleep of 1 ms in each lets replies
        // arrive between frames, so a request that should not have been sent would have time to
        // show up.
        for (float t = 0; t < seconds; t += dt) {
            engine.Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // One frame after LoadScene the start screen must be there. Called again within a test, it
    // begins a new start-up while the stored settings stay as they are.
    void Load() {
        pf::SceneManager::LoadScene(0);
        engine.Step(0.016f);
        ASSERT_NE(screen(), nullptr);
    }
    std::string StateText() {
        pf::Transform* label = screen()->transform()->Find(ZuUIS_StartSceneUI::kStateLabel);
        return label ? label->gameObject()->GetComponent<pf::ui::Label>()->Text() : "<none>";
    }
    int Logged(const std::string& text) const {
        int n = 0;
        // Counts lines equal to the whole text, not lines that merely contain it; each comparison
        // adds 0 or 1.
        for (const std::string& line : lines) n += line == text;
        return n;
    }

    // --- the scene ---
    ZuUIS_StartSceneUI* screen() { return ZuUIManager::Instance().p_startUI(); }
    // Null when the child is not the real login step.
    ZuUIS_Step_Login* login() { return dynamic_cast<ZuUIS_Step_Login*>(screen()->FindStep("Step_LoginRequest")); }
    ZuUIS_MobTechLoginBox_SelectBox* selectBox() { return screen()->p_mobtechLogin_SelectBox(); }
    ZuUIS_MobTechLoginBox_InputSMSBox* smsBox() { return screen()->p_mobtechLogin_InputSMSBox(); }
    // May be null before the scene has built its box, which is why waits for a message test box()
    // before they look at its list.
    FakeBox* box() { return ZuUIManager::Instance().p_s_messageBox<FakeBox>(); }
    // -1 when no scene is active, a value no registered index has.
    int activeScene() { return engine.ActiveScene() ? engine.ActiveScene()->BuildIndex() : -1; }
    bool InLobby() { return activeScene() == 1; }
    // Expects the named field to exist; there is no check in between.
    static pf::ui::InputField* Field(ZuUIS_MobTechLoginBox_InputSMSBox* sms, const char* name) {
        return sms->transform()->Find(name)->gameObject()->GetComponent<pf::ui::InputField>();
    }
    // Types into the SMS box and presses its entry button.
    void EnterSms(const std::string& phone, const std::string& code) {
        // Both fields are filled before the press, as the press sends what they hold at that time.
        ZuUIS_MobTechLoginBox_InputSMSBox* sms = smsBox();
        Field(sms, "Input_PhoneNumber")->SetValue(phone);
        Field(sms, "Input_AuthNumber")->SetValue(code);
        sms->OnClick_Btn_Enter();
    }

    // Declared before the engine and therefore destroyed after it, so the folder is still there
    // while the engine shuts down.
    dwtest::TempDir dir;
    std::string savedData;
    pf::Engine engine;
    std::shared_ptr<pf::kits::ScriptedTapTapLogin> tap;
    std::shared_ptr<pf::kits::ScriptedAntiAddiction> playTime;
    std::shared_ptr<pf::kits::ScriptedMobTechShare> share;
    std::vector<std::string> lines;
    // Index into the server's list where this test, or its current round, begins.
    std::size_t firstRequest = 0;
};

// Two start-ups in one test: the first goes through choice box and SMS box and stores its details,
// the second must sign in from those alone. The stored token has the form "sms-token-", zone, "-",
// phone, so zone 86 and phone 13800000000 give "sms-token-86-13800000000".
TEST_F(LoginStepTest, ANewPlayerSignsInBySmsAndTheNextStartUsesTheStoredToken) {
    Load();
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    EXPECT_TRUE(Sent("/isGuest").empty()) << "no stored number: no guest check";
    EXPECT_TRUE(login()->p_isFirstInstall());

    selectBox()->OnClick_SMS();
    EXPECT_FALSE(selectBox()->IsShown());
    ASSERT_TRUE(smsBox()->IsShown());
    EnterSms("13800000000", "123456");
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));

    const std::vector<pf::JsonValue> sent = Sent("/authenticate");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Get("authProvider").AsInt64(), 22);
    // No number is stored yet, so 0 is sent for it.
    EXPECT_EQ(sent[0].Get("userNum").AsInt64(), 0);
    EXPECT_EQ(sent[0].Get("machineNum").AsString(), "device-login-1");
    EXPECT_EQ(sent[0].Get("authorizationCode").AsString(), "13800000000");
    EXPECT_EQ(sent[0].Get("authorizationParam").Get("zone").AsString(), "86");
    EXPECT_EQ(sent[0].Get("authorizationParam").Get("code").AsString(), "123456");

    ZuUserConfig& config = ZuUserConfig::Instance();
    EXPECT_EQ(config.GetMobtechLoginType(), "MOBTECH_SMS");
    EXPECT_EQ(config.GetMobtechSMS_Zone(), "86");
    EXPECT_EQ(config.GetMobtechSMS_Phone(), "13800000000");
    EXPECT_EQ(config.GetMobtechSMS_Token(), "sms-token-86-13800000000");
    const std::string number = config.GetEncryptedUserNum();
    // rfind with position 0 matches only at the start, so this tests for the prefix.
    EXPECT_EQ(number.rfind("ENC-", 0), 0u);
    EXPECT_TRUE(ZuNetworkManager::Instance().isSigninSession);
    EXPECT_FALSE(ZuMobtechManager::Instance().actionSMSCall) << "no SMS answer is pending once signed in";
    // The kit gets the plain number: substr(4) drops the four characters of "ENC-".
    EXPECT_EQ(playTime->lastUserId, number.substr(4)) << "the play-time kit started for the user";
    EXPECT_TRUE(playTime->lastUseTapLogin);
    // The log must contain neither the SMS token, nor a session key, nor the stored number,
    // whichever line it might be part of.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("sms-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("session-"), std::string::npos) << line;
        EXPECT_EQ(line.find(number), std::string::npos) << line;
    }

    // The next start: the stored number is no guest's, the stored details sign in without a box.
    firstRequest = Requests().Size();
    // The flag is kept outside the scene, so loading the scene again would not clear it.
    ZuNetworkManager::Instance().isSigninSession = false;
    Load();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(Sent("/isGuest").size(), 1u);
    // The server says the number is no guest's, so the step signs in with the provider's details
    // and leaves "/login", the guest's way, alone.
    EXPECT_TRUE(Sent("/login").empty());
    const std::vector<pf::JsonValue> again = Sent("/authenticate");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].Get("authorizationParam").Get("code").AsString(), "sms-token-86-13800000000")
        << "the stored token goes as the code";
    EXPECT_EQ(Logged("Login.isGuest: False"), 1);
}

// A stored MobTech provider is used without asking. Any other stored text leads to the choice box
// and is removed, so it cannot decide the next start either.
TEST_F(LoginStepTest, TheStoredProviderDecidesWhetherTheChoiceBoxShows) {
    struct Case {
        const char* stored;
        bool choiceBox; // shown before any token
        int authenticated; // provider of the one "/authenticate", 0: none
    };
    const Case cases[] = {
        {"MOBTECH_QQ", false, 21},
        {"NONE", true, 0},
        {"GOOGLE_PLAY", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        firstRequest = Requests().Size();
        ZuNetworkManager::Instance().isSigninSession = false;
        ZuUserConfig::Instance().SaveMobtechLoginType(c.stored);
        Load();
        if (c.choiceBox) {
            ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
            EXPECT_EQ(ZuUserConfig::Instance().GetMobtechLoginType(), "") << "a stored type that is no MobTech "
                                                                             "provider is forgotten";
            EXPECT_TRUE(Sent("/authenticate").empty());
            // These rows stop at the open box with nothing sent. The login left waiting there is
            // given up when the next round loads the scene again.
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return InLobby(); })) << "signed in without an answer from the choice box";
        const std::vector<pf::JsonValue> sent = Sent("/authenticate");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Get("authProvider").AsInt64(), c.authenticated);
        EXPECT_EQ(sent[0].Get("authorizationCode").AsString(), R"({"openid":"qq-1"})");
    }
}

TEST_F(LoginStepTest, QQFromTheChoiceBoxClosesTheBoxWhenItsTokenArrives) {
    // Holds the kit's answer back for five frames, so the box can be seen still open after the
    // first one.
    share->delayFrames = 5;
    Load();
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    selectBox()->OnClick_QQ();
    engine.Step(0.016f);
    EXPECT_TRUE(selectBox()->IsShown()) << "open while the share kit authorises";
    ASSERT_TRUE(StepUntil([&] { return !selectBox()->IsShown(); }));
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(ZuUserConfig::Instance().GetMobtechLoginType(), "MOBTECH_QQ");
}

// Calls no click method: the press starts as a screen position and has to find the button through
// camera, layer and collider. It therefore also fails when the button has no collider, when no
// camera serves its layer or when something lies over it.
TEST_F(LoginStepTest, AFingerOnTheChoiceBoxsQQButtonReachesItThroughTheStartScenesCamera) {
    // Keeps the press from playing a real sound; the empty function at the end takes the double
    // out again.
    dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
    pf::ManualWallClock wall(pf::WallClock::UtcNowTicks());
    Load();
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    pf::SceneObject* qq = selectBox()->transform()->Find("BTN_QQ")->gameObject();
    const pf::BoxCollider* area = qq->GetComponent<pf::BoxCollider>();
    ASSERT_NE(area, nullptr) << "the button takes a touch";
    pf::ui::UiCamera* eye = pf::ui::UiCamera::FindCameraForLayer(qq->Layer());
    ASSERT_TRUE(eye && eye->CachedCamera()) << "the start scene's camera reads the fingers";
    // The collider's centre is local to the button, so it is turned into a world position first
    // and then into the screen position a finger would have.
    const pf::Vector3 at = eye->CachedCamera()->WorldToScreenPoint(qq->transform()->TransformPoint(area->Center()));
    const pf::Vector2 finger{at.x, at.y};
    ASSERT_EQ(pf::ui::UiCamera::Raycast(finger), qq) << "nothing covers the button";
    // The button ignores presses that follow too closely by the wall clock, and that clock stands
    // still here unless it is advanced.
    wall.Advance(pf::TimeSpan::FromSeconds(1));
    pf::ui::UiCamera::SimulateTap(finger);
    ASSERT_TRUE(StepUntil([&] { return !selectBox()->IsShown(); }));
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(ZuUserConfig::Instance().GetMobtechLoginType(), "MOBTECH_QQ");
    dw::SetUiSoundPlayerForTests({});
}

TEST_F(LoginStepTest, AFailedQQTokenClosesTheChoiceBoxAndAStartOverShowsItPressableAgain) {
    // Presses go through the box's button as a touch does; the wall clock
    // moves on before each so the button's double-click guard lets it in.
    dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
    pf::ManualWallClock wall(pf::WallClock::UtcNowTicks());
    auto pressQQ = [&] {
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        pf::ui::UiCamera::Notify(selectBox()->transform()->Find("BTN_QQ")->gameObject(), pf::ui::UiEventKind::Click);
    };
    // This kit never yields a token, so pressing QQ leads to the failure box. The fixture's own
    // kit is put back later for the second press.
    pf::kits::Kits::SetShare(std::make_shared<pf::kits::UnavailableMobTechShare>());
    Load();
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    pressQQ();
    ASSERT_TRUE(StepUntil([&] { return !box()->shown.empty(); }));
    ASSERT_EQ(box()->shown[0].ok, "게스트 로그인") << "the token failure box";
    EXPECT_FALSE(selectBox()->IsShown()) << "the choice is over once its token failed";

    // The guest sign-in fails (no server), so the login starts over at the choice.
    ApiConstants::SetServerUrl("http://127.0.0.1:1/");
    box()->shown[0].handler(Confirm::ERROR_OK);
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    EXPECT_FALSE(InLobby());
    // The working address must be back before the second press, whose sign-in has to succeed.
    ApiConstants::SetServerUrl(server->url("/"));

    // Shown again, the box's QQ button answers as the first time did.
    pf::kits::Kits::SetShare(share);
    pressQQ();
    ASSERT_TRUE(StepUntil([&] { return !selectBox()->IsShown(); })) << "its token closes it";
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    const std::vector<pf::JsonValue> sent = Sent("/authenticate");
    ASSERT_EQ(sent.size(), 1u) << "the failed guest sign-in never reached the server";
    EXPECT_EQ(sent[0].Get("authProvider").AsInt64(), 21);
    // Only the second press reached this kit; the first went to the unavailable one.
    EXPECT_EQ(share->AuthorizeCount(), 1);
    EXPECT_EQ(ZuUserConfig::Instance().GetMobtechLoginType(), "MOBTECH_QQ");
    dw::SetUiSoundPlayerForTests({});
}

TEST_F(LoginStepTest, ClosingTheSmsBoxGoesBackToTheChoice) {
    Load();
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    selectBox()->OnClick_SMS();
    ASSERT_TRUE(smsBox()->IsShown());
    smsBox()->OnClick_Btn_Close();
    // The way back to the choice is given one frame to happen; no reply is involved.
    engine.Step(0.016f);
    EXPECT_FALSE(smsBox()->IsShown());
    EXPECT_TRUE(selectBox()->IsShown());
    EXPECT_TRUE(Sent("/authenticate").empty());
}

TEST_F(LoginStepTest, AGuestSignsInWithTheStoredNumber) {
    // The development server treats 4242 as a guest's number, so the check on "/isGuest" is
    // followed by "/login" and not by "/authenticate".
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4242");
    Load();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    ASSERT_EQ(Sent("/isGuest").size(), 1u);
    const std::vector<pf::JsonValue> sent = Sent("/login");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Get("encryptedUserNum").AsString(), "ENC-4242");
    EXPECT_EQ(sent[0].Get("machineNum").AsString(), "device-login-1");
    EXPECT_EQ(ZuUserConfig::Instance().GetMobtechLoginType(), "NONE") << "no MobTech provider was chosen in this run";
    EXPECT_TRUE(ZuNetworkManager::Instance().isSigninSession);
    ASSERT_TRUE(ZuPlayerInfo::Instance());
    // The record's number is the stored "ENC-4242" without its prefix.
    EXPECT_EQ(ZuPlayerInfo::Instance()->p_user()->userNum, 4242);
    EXPECT_EQ(Logged("[SceneTitle.RequestLogin] Success: SeveUserNum 4242"), 1);
}

TEST_F(LoginStepTest, AFailedGuestCheckIsAskedAgainNoSoonerThanThreeSecondsAndOnlyWithFocus) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4242");
    // Set before Load, as the check is sent as soon as the step runs.
    Variant("guest_check_error");
    Load();
    ASSERT_TRUE(StepUntil([&] { return Sent("/isGuest").size() == 1; }));
    // Half a second short of the 3 s, which leaves room for the frames spent while asking the
    // server for its list.
    Pass(2.5f);
    EXPECT_EQ(Sent("/isGuest").size(), 1u) << "the delay has not passed";
    EXPECT_EQ(StateText(), "Doing user login");
    ASSERT_TRUE(StepUntil([&] { return Sent("/isGuest").size() == 2; }));

    // The second failure while the application is in the background: nothing until it is back.
    pf::Application::SetFocused(false);
    // Twice the delay passes without focus, so a retry that looked only at the time would have
    // been sent.
    Pass(6.0f);
    EXPECT_EQ(Sent("/isGuest").size(), 2u) << "not while the application is in the background";
    // The server is put right while the application is still in the background, so the third check
    // is the one that succeeds.
    Variant("normal");
    pf::Application::SetFocused(true);
    // Focus alone does not trigger the request: half a second later the count is still 2.
    Pass(0.5f);
    EXPECT_EQ(Sent("/isGuest").size(), 2u) << "a last delay once it is back";
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(Sent("/isGuest").size(), 3u);
    EXPECT_EQ(Logged("<========================= Execute Step Step_LoginRequest"), 1)
        << "the step runs its start again, not the queue";
    EXPECT_EQ(ZuUserConfig::Instance().GetMobtechLoginType(), "NONE");
}

// Follows the count of refusals: the first retries at once, the second after the delay, the third
// opens a box. Each round sends one "/login", so three refusals mean three requests.
TEST_F(LoginStepTest, ARefusedMachineNumberRetriesAtOnceThenWithADelayThenAsks) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4242");
    Variant("machine_mismatch");
    Load();
    const std::string refused = "[GameInitializeEntry_Login] MachineNum Not Matched";
    ASSERT_TRUE(StepUntil([&] { return Logged(refused) == 1; }));
    // The first refusal starts again at once: the second round needs no game time to speak of.
    ASSERT_TRUE(StepUntil([&] { return Logged(refused) == 2; }, 0.001f));
    // The second waits for the delayed retry.
    Pass(2.5f);
    EXPECT_EQ(Logged(refused), 2);
    ASSERT_TRUE(StepUntil([&] { return Logged(refused) == 3; }));
    // The third asks instead of looping on.
    ASSERT_TRUE(StepUntil([&] { return box() && !box()->shown.empty(); }));
    // Longer than the retry delay, so a retry still running behind the box would add a fourth
    // refusal.
    Pass(5.0f);
    EXPECT_EQ(Logged(refused), 3) << "nothing is sent while the box asks";
    EXPECT_EQ(Sent("/login").size(), 3u);
    ASSERT_EQ(box()->shown.size(), 1u);
    // A copy, so its handler can be called whatever happens to the box's list meanwhile.
    const logintest::Shown asked = box()->shown[0];
    EXPECT_EQ(asked.type, BoxType::ERROR_OK_CANCEL);
    EXPECT_EQ(asked.message, "유저 정보가 일치하지 않습니다.\\n다시 계정을 선택해주세요.");

    // Trying again counts anew; choosing an account again forgets the stored number.
    asked.handler(Confirm::CANCEL);
    ASSERT_TRUE(StepUntil([&] { return Logged(refused) == 4; }));
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "ENC-4242");
    // The count starts again at the fourth refusal: the fourth retries at once, the fifth after
    // the delay, and the sixth asks for the second time. Larger frames and a cap of 20 s leave
    // room for that round.
    ASSERT_TRUE(StepUntil([&] { return box()->shown.size() == 2; }, 0.05f, 20.0));
    box()->shown[1].handler(Confirm::ERROR_OK);
    // Checked right after the handler: the number is forgotten within the answer itself, before
    // the choice box appears.
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    EXPECT_FALSE(InLobby());
}

TEST_F(LoginStepTest, ATokenFailureOffersTheGuestOrQuits) {
    // With the provider stored and the kit unavailable, each round fails at the token without
    // passing the choice box.
    pf::kits::Kits::SetShare(std::make_shared<pf::kits::UnavailableMobTechShare>());
    for (Confirm answer : {Confirm::ERROR_OK, Confirm::CANCEL}) {
        SCOPED_TRACE(PfEnumTable(answer).ToString(answer));
        firstRequest = Requests().Size();
        ZuNetworkManager::Instance().isSigninSession = false;
        // The guest sign-in of the first round stores a number, which would give the second round
        // a different start.
        ZuUserConfig::Instance().RemoveEncryptedUserNum();
        ZuUserConfig::Instance().SaveMobtechLoginType("MOBTECH_QQ");
        Load();
        ASSERT_TRUE(StepUntil([&] { return box() && !box()->shown.empty(); }));
        const logintest::Shown failed = box()->shown[0];
        EXPECT_EQ(failed.form(), "custom");
        EXPECT_EQ(failed.type, BoxType::ERROR_OK_CANCEL);
        EXPECT_EQ(failed.message, "소셜 로그인에 실패했습니다.\n재시도하려면 게임을 다시시작해주세요.");
        EXPECT_EQ(failed.title, "계정 정보 요청 실패");
        EXPECT_EQ(failed.ok, "게스트 로그인");
        EXPECT_EQ(failed.cancel, "확인");
        failed.handler(answer);
        if (answer == Confirm::ERROR_OK) {
            ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
            const std::vector<pf::JsonValue> sent = Sent("/authenticate");
            ASSERT_EQ(sent.size(), 1u);
            // The guest signs in through "/authenticate" as provider 20, with the device's
            // identifier in place of a provider's code.
            EXPECT_EQ(sent[0].Get("authProvider").AsInt64(), 20);
            EXPECT_EQ(sent[0].Get("authorizationCode").AsString(), "device-login-1");
        } else {
            EXPECT_EQ(Logged("[GameManager] QuitApplication"), 1);
            // Gives a sign-in sent in spite of the quit a second to appear on the server's list.
            Pass(1.0f);
            EXPECT_TRUE(Sent("/authenticate").empty());
        }
    }
}

TEST_F(LoginStepTest, MaintenanceAndBlockedAccountsAreRefusedWithTheirBoxes) {
    // Each row names the server's variant, the language and the box expected from them. The same
    // maintenance answer gives a plain box with one button in Korean and a box with a community
    // button in English; the block that lies in the past differs from the current one by having no
    // date line.
    struct Case {
        const char* variant;
        SupportLanguage language;
        BoxType type;
        const char* form;
        const char* messageStart;
        bool untilLine; // the message carries " ~ " and a date
        const char* okText;
    };
    const Case cases[] = {
        {"maintenance", SupportLanguage::Korean, BoxType::ERROR_OK, "text", "서버 점검이 진행중입니다.\n", true, ""},
        {"maintenance", SupportLanguage::English, BoxType::ERROR_OK_CANCEL, "custom", "서버 점검이 진행중입니다.\n",
         true, "네이버카페"},
        {"blocked", SupportLanguage::English, BoxType::ERROR_OK_CANCEL, "custom", "사용 정지된 아이디입니다.", true,
         "문의"},
        {"blocked_past", SupportLanguage::English, BoxType::ERROR_OK_CANCEL, "custom", "사용 정지된 아이디입니다.",
         false, "문의"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + PfEnumTable(c.language).ToString(c.language));
        firstRequest = Requests().Size();
        ZuNetworkManager::Instance().isSigninSession = false;
        // The start scene chooses the stored language again.
        LocalizationDB::language = c.language;
        // Both the static language and the stored one are set, since loading the scene reads the
        // stored one and would otherwise undo the choice made above.
        pf::PlayerPrefs::SetString("YvLanguage", SupportLanguageExtension::Name(c.language));
        // A stored number spares the choice box, so the login request that the server refuses goes
        // out without any answer from the player.
        ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4243");
        Variant(c.variant);
        Load();
        ASSERT_TRUE(StepUntil([&] { return box() && !box()->shown.empty(); }));
        // One more second shows that the refusal opens one box only and that no retry follows it.
        Pass(1.0f);
        ASSERT_EQ(box()->shown.size(), 1u);
        const logintest::Shown shown = box()->shown[0];
        EXPECT_EQ(shown.type, c.type);
        EXPECT_EQ(shown.form(), c.form);
        EXPECT_EQ(shown.message.rfind(c.messageStart, 0), 0u) << shown.message;
        EXPECT_EQ(shown.message.find(" ~ ") != std::string::npos || shown.message.find("~") != std::string::npos,
                  c.untilLine)
            << shown.message;
        EXPECT_EQ(shown.ok, c.okText);
        EXPECT_FALSE(ZuNetworkManager::Instance().isSigninSession);
        EXPECT_FALSE(InLobby()) << "no lobby";
        // A refused player must not reach the play-time kit.
        EXPECT_EQ(playTime->calls.size(), 0u);
    }
}

TEST_F(LoginStepTest, TheCommunityButtonOfTheMaintenanceBoxReloadsTheStartScene) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4243");
    Variant("maintenance");
    Load();
    ASSERT_TRUE(StepUntil([&] { return box() && !box()->shown.empty(); }));
    const std::string executed = "<========================= Execute Step Step_LoginRequest";
    // The count of this line is the measure here: a retry within the step would leave it at 1,
    // while a reload of the scene runs the queue, and so the step, again.
    ASSERT_EQ(Logged(executed), 1);
    box()->shown[0].handler(Confirm::ERROR_OK);
    ASSERT_TRUE(StepUntil([&] { return Logged(executed) == 2; })) << "the start-up runs again";
    // The scene loaded is the start scene, index 0, not the lobby, and the line checked below
    // shows that no quit was involved.
    EXPECT_EQ(activeScene(), 0);
    EXPECT_EQ(Logged("[GameManager] QuitApplication"), 0);
}

TEST_F(LoginStepTest, AStoredSmsTokenRefusedAsAWrongCodeAsksForANewCode) {
    // All four SMS settings are stored, so the step signs in with the token and shows no box
    // before the server refuses it.
    ZuUserConfig& config = ZuUserConfig::Instance();
    config.SaveMobtechLoginType("MOBTECH_SMS");
    config.SaveMobtechSMS_Zone("86");
    config.SaveMobtechSMS_Phone("13900000000");
    config.SaveMobtechSMS_Token("sms-token-86-13900000000");
    // The variant stays on for the whole test: it turns the stored token away but accepts the
    // typed code "123456".
    Variant("sms_token_rejected");
    Load();
    ASSERT_TRUE(StepUntil([&] { return smsBox()->IsShown(); }));
    EXPECT_EQ(box()->Messages(), std::vector<std::string>{"CNYV_SMS_Confirm_Auth"});
    ASSERT_EQ(Sent("/authenticate").size(), 1u);

    EnterSms("13900000000", "123456");
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    const std::vector<pf::JsonValue> sent = Sent("/authenticate");
    // The first request carried the stored token, the second the typed code.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Get("authorizationParam").Get("code").AsString(), "123456");
    EXPECT_EQ(config.GetMobtechSMS_Token(), "sms-token-86-13900000000") << "the new sign-in's token is stored";
}

TEST_F(LoginStepTest, AWrongTypedCodeShowsTheSmsBoxAgain) {
    Load();
    ASSERT_TRUE(StepUntil([&] { return selectBox()->IsShown(); }));
    selectBox()->OnClick_SMS();
    EnterSms("13700000000", "654321");
    // The entry hides the box at once. This has to hold before the wait below, which would
    // otherwise be met by the box that was never closed.
    ASSERT_FALSE(smsBox()->IsShown());
    ASSERT_TRUE(StepUntil([&] { return smsBox()->IsShown(); })) << "the server-error handler asks again";
    EXPECT_EQ(box()->Messages(), std::vector<std::string>{"CNYV_SMS_Confirm_Auth"});
    // The same box is used again, now with the code the server accepts.
    EnterSms("13700000000", "123456");
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_EQ(Sent("/authenticate").size(), 2u);
    EXPECT_EQ(ZuUserConfig::Instance().GetMobtechSMS_Token(), "sms-token-86-13700000000");
}

TEST_F(LoginStepTest, WithoutAStoredTapTapTokenThePlayerIsAskedAndTheStepEndsEitherWay) {
    // storedToken and loginGivesToken set up the TapTap double; asks and startups are what should
    // follow. In the last row no token is ever obtained: the play-time kit is not started, yet the
    // lobby must still be reached.
    struct Case {
        const char* name;
        bool storedToken;
        bool loginGivesToken;
        bool asks; // the real-name box "CNYV_Name_Auth"
        int startups;
    };
    const Case cases[] = {
        {"stored token", true, false, false, 1},
        {"interactive login", false, true, true, 1},
        {"interactive login fails", false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZuNetworkManager::Instance().isSigninSession = false;
        if (c.storedToken) tap->accessTokenScript.token = pf::kits::TapAccessToken{};
        else tap->accessTokenScript.token.reset();
        if (c.loginGivesToken) tap->loginScript.token = pf::kits::TapAccessToken{};
        else tap->loginScript.token.reset();
        // The kit's double serves all rows, so its list is emptied to count the start-ups of this
        // row alone.
        playTime->calls.clear();
        ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4244");
        Load();
        if (c.asks) {
            ASSERT_TRUE(StepUntil([&] { return box() && !box()->shown.empty(); }));
            EXPECT_EQ(box()->Messages(), std::vector<std::string>{"CNYV_Name_Auth"});
            EXPECT_EQ(box()->shown[0].type, BoxType::OK);
            // However long the box waits, the step waits with it.
            Pass(5.0f);
            EXPECT_EQ(screen()->p_curStep(), login()) << "the step ended before the box was answered";
            EXPECT_FALSE(InLobby());
            EXPECT_TRUE(playTime->calls.empty()) << "the play-time kit waits for the answer";
            box()->shown[0].handler(Confirm::OK);
        }
        bool askedOnTheWay = false;
        ASSERT_TRUE(StepUntil([&] {
            // Remembered during the wait, because once the lobby is loaded the start scene's box
            // can no longer tell whether it had asked.
            if (!c.asks && box() && !box()->shown.empty()) askedOnTheWay = true;
            return InLobby();
        }));
        EXPECT_FALSE(askedOnTheWay) << "a stored token asks nothing";
        int startups = 0;
        // Compares only the beginning of the entry, so a call noted with further details after
        // "Startup" counts as well.
        for (const std::string& call : playTime->calls) startups += call.rfind("Startup", 0) == 0;
        EXPECT_EQ(startups, c.startups);
    }
}

TEST_F(LoginStepTest, InTheEditorTheStepEndsRightAfterTheLogin) {
    // Set before Load so that the step sees it when it decides how to go on after the login.
    // Neither TapTap nor the play-time kit may be touched then.
    pf::Application::SetPlatform(pf::RuntimePlatform::LinuxEditor);
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4245");
    Load();
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    EXPECT_FALSE(tap->initialised);
    EXPECT_TRUE(playTime->calls.empty());
}

TEST_F(LoginStepTest, ThePlayTimeKitsAnswers) {
    ZuUserConfig::Instance().SaveEncryptedUserNum("ENC-4246");
    // With no token the real-name box opens and is left unanswered, which keeps the step current
    // while the codes are fed in by hand.
    tap->accessTokenScript.token.reset(); // the step waits at the TapTap stage's box
    Load();
    ASSERT_TRUE(StepUntil([&] { return box() && !box()->shown.empty(); }));
    ASSERT_EQ(screen()->p_curStep(), login());

    struct Case {
        int code;
        std::optional<pf::kits::AntiAddictionExtras> extras;
        std::vector<std::string> boxes;
        const char* call; // the kit's last call, "" for none
    };
    // The first four codes do nothing visible. 9002 starts the kit again. A code not known to the
    // step shows a box: with the kit's own title and text if it sent them, otherwise with the
    // number, as in "Result Code : 778".
    const Case cases[] = {
        {1000, std::nullopt, {}, ""},
        {1001, std::nullopt, {}, ""},
        {1030, std::nullopt, {}, ""},
        {1095, std::nullopt, {}, ""},
        {9002, std::nullopt, {}, "Startup"},
        {777, pf::kits::AntiAddictionExtras{"Limit", "Play time is over"}, {"Play time is over"}, ""},
        {778, std::nullopt, {"Result Code : 778"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Box and kit double are shared by the rows, so both lists are emptied before each code.
        box()->shown.clear();
        playTime->calls.clear();
        // The callback is static, as the kit would call it, and has to act on the running step by
        // itself. Its effects are checked without a frame in between.
        ZuUIS_Step_Login::OnCallback_AntiAddiction({c.code, c.extras});
        EXPECT_EQ(box()->Messages(), c.boxes);
        if (!c.boxes.empty()) {
            EXPECT_EQ(box()->shown[0].type, BoxType::ERROR_OK);
        }
        if (c.extras) {
            EXPECT_EQ(box()->shown[0].title, "Limit");
        }
        // An empty text has the terminating zero as its first character, so *c.call is false and
        // no call is expected.
        EXPECT_EQ(playTime->calls, *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        EXPECT_EQ(screen()->p_curStep(), login()) << "only code 500 ends the step";
    }
    // Left by the restart on code 9002: the user is "ENC-4246" without its prefix, and the TapTap
    // login is not used because there was no token.
    EXPECT_EQ(playTime->lastUserId, "4246");
    EXPECT_FALSE(playTime->lastUseTapLogin);

    box()->shown.clear();
    ZuUIS_Step_Login::OnException_AntiAddiction("kit down");
    EXPECT_EQ(box()->Messages(), std::vector<std::string>{"Exception : kit down"});

    playTime->calls.clear();
    // Code 500 ends the step although the real-name box is still unanswered, and the kit is told
    // within the call.
    ZuUIS_Step_Login::OnCallback_AntiAddiction({500, std::nullopt});
    EXPECT_EQ(playTime->calls, std::vector<std::string>{"EnterGame"});
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }));
    // After the step has ended, 500 only tells the kit that play begins.
    playTime->calls.clear();
    // The step is no longer current here, so the callback has to do without it and must not try to
    // end it a second time.
    ZuUIS_Step_Login::OnCallback_AntiAddiction({500, std::nullopt});
    EXPECT_EQ(playTime->calls, std::vector<std::string>{"EnterGame"});
}

} // namespace
