// A new player names themselves inside a story, as the application plays
// it against the development server on loopback: the script's
// "showNickChange" opens the entry, a taken name comes back refused (9101)
// with three suggestions from it, a free name is confirmed, created once on
// the server and printed by the script. A server whose creation fails is
// asked again after 1, 4 and 7 s of game time (the manual clock), and the
// script goes on once it creates the name. Another player then finds the
// created name held.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Registration.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/story/ScriptAsset.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/CheckHeader.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"
#include "story/commands/mode/ZuUIT_NickChangePopup.h"
#include "story/engine/Engine.h"
#include "story/engine/script/ScriptPlayer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace {

using ZovuzaPass::Story::ZuUIT_NickChangePopup;

// The first command holds the script until a name exists, so the printed line can only appear
// after the creation. {nickName} is filled in as that line prints, and "Guide: " names the
// speaker, so a player called N64100 gets "Welcome, N64100.".
constexpr const char* kScript = "@showNickChange\nGuide: Welcome, {nickName}.\n@endStory";
// Logged once for each creation sent, the first as well as the retries; the tests match it as a
// line's beginning.
constexpr const char* kCreating = "[ZuUIT_NickChangePopup.RequestMakeNickName] creating the nickname";
constexpr const char* kRetry = "[CreateNicknameUI] DelayCall - delay : ";

// Each test signs in its own new player, starts one story with StartStory, drives the popup
// through its real input field and buttons, and reads the outcome from the printed texts, the log
// and the server's request list. Nothing moves between calls: every answer needs frames, so each
// action is followed by a wait through Steps.
class StoryNicknameLoopbackTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        dwtest::StartInEmptyScene();
        // Game time now advances only with the stepped frames, so the retry delays can be measured
        // exactly, however long the sockets take.
        pf::Time::UseManualClock();
        pf::Input::Reset();
        app::RegisterGameModules({});
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        ApiConstants::SetServerUrl(server->url("/"));
        // Each line is stored with its game time, which TimesOf later hands back. The view
        // captures the fixture, so TearDown has to replace it before the fixture goes.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) {
            lines.push_back({std::string(text), pf::Time::TimeSinceStart()});
        });
        // Only this one script exists for the story; a request for another asset gets null. The
        // story is started as "Naming", and the extension is part of the name asked for here.
        dwtest::CoreRoles().Resources().loadAsset = [](const std::string& name) -> pf::Asset* {
            return name == "Naming.kesto" ? ScriptAsset::Create(name, kScript) : nullptr;
        };
        LocalizationDB::localData.Set("Naming", "Guide: Welcome, {nickName}.");
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                        [](pf::Scene&) {});
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        ASSERT_TRUE(Steps([] { return ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
        // Comes last in SetUp: if the sign-in fails, gtest skips the test body but still runs
        // TearDown.
        SignInNewPlayer();
    }
    void TearDown() override {
        // Runs after a test that stopped at an assertion too, so "init_failing" can not carry over
        // to the next test on the same server.
        dwtest::DevControl(*server, "/_dev/nickname/variant", R"({"variant": "normal"})");
        ZuKestrovaManager::ResetInstanceForTests();
        Kestrova::Engine::Destroy();
        // Gives whatever is still pending half a second of game time before the player record and
        // the role doubles are taken away.
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        ZuPlayerInfo::Clear();
        dwtest::CoreRoles().Reset();
        LocalizationDB::localData.clear();
        pf::SceneManager::ClearBuildList();
        ZuFirebase::SetLineView({});
        ApiConstants::apiRoot.clear();
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::Input::Reset();
        pf::Application::Reset();
    }

    // A user number of its own, signed in as the start scene leaves a new account.
    void SignInNewPlayer() {
        userNum = nextUser++;
        std::optional<UserApi::LoginResult> login;
        // The callback drops the error, so a login that brings no result shows up only as the wait
        // below running out.
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(userNum)), false,
            [&](std::optional<RequestDelegateError>, std::optional<UserApi::LoginResult> r) { login = r; });
        ASSERT_TRUE(Steps([&] { return login.has_value(); }));
        // Later requests go out under this session. A second sign-in within a test therefore makes
        // the following requests the new player's.
        ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
        ZuPlayerInfo::Create().Initialize(login->userIdentity, login->user);
        ZuPlayerInfo::Get().isNewUser = true;
    }

    // Frames of 16 ms on the manual clock, with real time for the sockets.
    bool Steps(const std::function<bool()>& done, double capSeconds = 20) {
        // Returns false when the cap is reached first. The retry test raises the cap to 60, since
        // its delays of 1 + 4 + 7 = 12 s alone take 750 frames of 16 ms.
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    void StartStory() {
        ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>("Naming"),
                                                      [this] { ++ended; }, true, {});
        // The story engine needs frames to start and build its screen; until then Popup() is null,
        // which the condition allows for.
        ASSERT_TRUE(Steps([] { return Popup() && Popup()->gameObject()->ActiveSelf(); }));
    }
    static pf::SceneObject* Screen() {
        auto* controller = ZuKestrovaManager::Instance().p_customUIController();
        return controller ? controller->gameObject() : nullptr;
    }
    // Null while the screen or the popup is not there yet. PopupPart and Confirmation do not check
    // for that, so they may be used only once StartStory has seen the popup.
    static ZuUIT_NickChangePopup* Popup() {
        pf::SceneObject* object = Screen() ? ZuObjectFinder::FindChild(Screen(), "UIT_NickChangePopup") : nullptr;
        return object ? object->GetComponent<ZuUIT_NickChangePopup>() : nullptr;
    }
    static pf::SceneObject* PopupPart(const char* name) { return ZuObjectFinder::FindChild(Popup()->gameObject(), name); }
    static pf::SceneObject* Confirmation() { return ZuObjectFinder::FindChild(Screen(), "UIT_SimplePopup"); }
    // Types and presses only. The press sends the duplication check, and the caller must step
    // frames to see its answer.
    void Enter(const std::string& name) {
        PopupPart("InputField")->GetComponent<pf::canvas::InputField>()->SetText(name);
        PopupPart("ConfirmButton")->GetComponent<pf::canvas::Button>()->Press();
    }
    // Waits for the confirmation and applies it.
    void Confirm() {
        ASSERT_TRUE(Steps([] { return Confirmation()->ActiveSelf(); }));
        ZuObjectFinder::FindChild(Confirmation(), "ConfirmButton")->GetComponent<pf::canvas::Button>()->Press();
    }
    // The script waits at its printed line.
    static bool Waiting() {
        const auto players = Kestrova::Engine::GetAllServices<Kestrova::ScriptPlayer>();
        return !players.empty() && players.front()->IsWaitingForInput;
    }
    // Return at the printed line: the script reaches its end and the story ends.
    void FinishStory() {
        pf::Input::Driver().TapKey(pf::KeyCode::Return);
        ASSERT_TRUE(Steps([this] { return ended > 0; }));
        // The engine's services end with the story, so Printed() and Waiting() have to be read
        // before this.
        EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    }
    static std::string Samples() { return PopupPart("SampleText")->GetComponent<pf::canvas::Text>()->text(); }
    static std::vector<std::string> Printed() {
        const auto printers = Kestrova::Engine::GetAllServices<Kestrova::TextPrinterManager>();
        return printers.empty() ? std::vector<std::string>{} : printers.front()->PrintedTexts();
    }
    // How many requests went to the player's path with this tail.
    int Sent(const std::string& tail) const {
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        // The whole path is compared, as in "/users/64100/initNickname", so requests of other
        // players on the same server do not count.
        const std::string path = "/users/" + std::to_string(userNum) + tail;
        int count = 0;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) ++count;
        return count;
    }
    // The game times of the log lines that begin so.
    std::vector<float> TimesOf(const std::string& start) const {
        std::vector<float> times;
        for (const auto& [text, time] : lines)
            if (text.rfind(start, 0) == 0) times.push_back(time);
        return times;
    }

    struct Line {
        std::string text;
        float time = 0;
    };
    dwtest::TempDir dir;
    pf::Engine engine;
    std::vector<Line> lines;
    std::int64_t userNum = 0;
    int ended = 0;
    // Static, so that it runs on across the tests of one process: the first test takes 64100 and
    // 64101 for its two players, the next one 64102.
    static inline std::int64_t nextUser = 64100;
};

} // namespace

TEST_F(StoryNicknameLoopbackTest, ATakenNameIsRefusedAndAFreeOneIsCreatedOnceAndPrinted) {
    StartStory();
    EXPECT_TRUE(Printed().empty()) << "the script waits for the name";

    Enter("taken");
    ASSERT_TRUE(Steps([] { return Samples().find(" / ") != std::string::npos; }));
    const std::string samples = Samples();
    EXPECT_EQ(samples.rfind("taken", 0), 0u) << samples;
    // Three names of 13 characters and two " / " separators of 3 make 45.
    EXPECT_EQ(samples.size(), 3 * 13 + 2 * 3u) << "three suggestions of width 13\n" << samples;
    // Still entering after the refusal, so the next name can be typed without opening the popup
    // again.
    EXPECT_EQ(Popup()->p_state(), ZuUIT_NickChangePopup::State::Entering);

    const std::string name = "N" + std::to_string(userNum);
    Enter(name);
    Confirm();
    ASSERT_TRUE(Steps(Waiting));
    EXPECT_FALSE(Popup()->gameObject()->ActiveSelf());
    EXPECT_EQ(Printed(), std::vector<std::string>{"Welcome, " + name + "."});
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->nickname, name);
    EXPECT_EQ(Sent("/initNickname"), 1);
    // One check for each name entered, while the refused name never led to a creation.
    EXPECT_EQ(Sent("/nickname/duplicationCheck"), 2);
    const pf::JsonValue kept = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/nicknames"));
    EXPECT_EQ(kept.Get(std::to_string(userNum)).AsString(), name);
    // The name may appear in the log only in the story's own lines, which begin with "[Story] ".
    for (const Line& line : lines)
        EXPECT_TRUE(line.text.find(name) == std::string::npos || line.text.rfind("[Story] ", 0) == 0)
            << "the wished name in the log: " << line.text;
    FinishStory();

    // Another player finds the name held: the check and the creation both refuse it.
    SignInNewPlayer();
    std::optional<RequestDelegateError> checked, created;
    // Kept apart from the errors: a request that wrongly succeeds leaves its error empty, and the
    // wait must still end so that the assertion below can report it.
    bool checkDone = false, createDone = false;
    RequestDelegate::request<UserApi::ExistNickNameResult>(
        UserApi::checkExistNickName(name), false,
        [&](std::optional<RequestDelegateError> error, std::optional<UserApi::ExistNickNameResult>) {
            checked = error;
            checkDone = true;
        });
    // Sent without waiting for the check, so the refusal has to come from the creation itself.
    RequestDelegate::request<UserApi::NicknameModifyResult>(
        UserApi::createNickname(name), false,
        [&](std::optional<RequestDelegateError> error, std::optional<UserApi::NicknameModifyResult>) {
            created = error;
            createDone = true;
        });
    ASSERT_TRUE(Steps([&] { return checkDone && createDone; }));
    for (const auto& error : {checked, created}) {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(static_cast<int>(error->errorType), 9101);
    }
}

TEST_F(StoryNicknameLoopbackTest, AFailingCreationIsAskedAgainAfterOneFourAndSevenSeconds) {
    // Only the creation fails in this variant; the duplication check still passes, which is why
    // the confirmation opens below.
    dwtest::DevControl(*server, "/_dev/nickname/variant", R"({"variant": "init_failing"})");
    StartStory();
    const std::string name = "F" + std::to_string(userNum);
    Enter(name);
    Confirm();
    // The first creation and three retries, each failing.
    ASSERT_TRUE(Steps([this] { return TimesOf(kRetry).size() == 4; }, 60));
    // The fourth failure has just scheduled its retry 10 s ahead. No game time passes during this
    // call, so the server is back to normal before that retry is sent.
    dwtest::DevControl(*server, "/_dev/nickname/variant", R"({"variant": "normal"})");
    const std::vector<float> creations = TimesOf(kCreating);
    const std::vector<float> failures = TimesOf(kRetry);
    ASSERT_EQ(creations.size(), 4u);
    const float delays[] = {1, 4, 7};
    // Failure i is paired with the creation after it: creations[1] - failures[0] is 1 s,
    // creations[2] - failures[1] is 4 s. The tolerance of 0.05 s covers about three frames.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Scheduled as the failure came in, sent that many seconds of game time later.
        EXPECT_NEAR(creations[i + 1] - failures[i], delays[i], 0.05f);
    }
    EXPECT_TRUE(Printed().empty()) << "no name yet: the script waits";
    EXPECT_TRUE(Popup()->gameObject()->ActiveSelf());

    // The fourth retry, 10 s on, meets a server that creates the name.
    ASSERT_TRUE(Steps(Waiting, 60));
    EXPECT_NEAR(TimesOf(kCreating).back() - failures.back(), 10.f, 0.05f);
    EXPECT_EQ(Printed(), std::vector<std::string>{"Welcome, " + name + "."});
    // The first creation and four retries.
    EXPECT_EQ(Sent("/initNickname"), 5);
    EXPECT_EQ(Sent("/nickname/duplicationCheck"), 1) << "a retry never skips to an unconfirmed name";
    FinishStory();
}
